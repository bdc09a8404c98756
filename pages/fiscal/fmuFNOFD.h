#pragma once
// The OFD exchange page: the fiscal storage's exchange with the fiscal data operator (status bits and queue,
// and an extended view with the register's OFD exchange log, the OFD connection parameters, the network and
// Socks5 settings and the state of the local OFD proxy service), unconfirmed documents, the OFD ticket of a
// document, the marking-notification exchange, printing the operator confirmation, and printing or saving
// the memo.

#include "MemoLines.h"
#include "untPages.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tessarin {

class TPageLoop;

class TfmFNOFD : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNOFD(QWidget *AOwner = nullptr);

    static QString OFDErrorToStr(int Flag, int Code);
    static QString MessageStateToStr(int Value);
    // The local OFD proxy service whose state the extended status shows.
    static const char *const kProxyService;

private:
    void btnFNGetInfoExchangeStatusClick();
    void btnFNGetInfoExchangeStatusExClick();
    void btnFNGetUnconfirmedDocCountClick();
    void btnFNGetOFDTicketByDocNumberClick();
    void btnFNPrintOperatorConfirmClick();
    void btnFNGetKMServerExchangeStatusClick();
    void btnPrintClick();
    void btnSaveAsClick();
    void AddInfoExchangeStatus();
    void AddExchangeLog(TPageLoop &Loop);
    QString ServiceLine() const;

    QPlainTextEdit *Memo;
    TMemoLines FLines;
    QPushButton *btnFNGetInfoExchangeStatus;
    QPushButton *btnFNGetInfoExchangeStatusEx;
    QPushButton *btnFNGetUnconfirmedDocCount;
    QLineEdit *edtDocumentNumber;
    QPushButton *btnFNGetOFDTicketByDocNumber;
    QPushButton *btnFNPrintOperatorConfirm;
    QPushButton *btnFNGetKMServerExchangeStatus;
    QPushButton *btnPrint;
    QPushButton *btnSaveAs;
};

} // namespace tessarin
