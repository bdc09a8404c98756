#pragma once
// Marking-code checks page (format 1.2): a marking code sent for recognition, checked by the fiscal storage and
// the marking server with the planned item status and quantity, accepted or declined; the state of the
// notification transfer, the storage's marking work status, clearing its check results, and the block-wise
// reading and confirmation of marking notifications. Results go as aligned lines into a read-only memo.

#include "untPages.h"

#include <QPlainTextEdit>

namespace Tambrel { class TQuorin; }

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tessarin {

// The memo of a marking code. The group separator (code 29) that separates GS1 elements is written as the six
// characters "<0x1D>": typing it (Ctrl+]) inserts them, and a paste inserts the clipboard's text with every
// separator so written (the clipboard itself is left as it is).
class TMarkingCodeMemo : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit TMarkingCodeMemo(QWidget *parent = nullptr);
    static const QString kGSText; // "<0x1D>"
    static QString ShowSeparators(QString Text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
};

class TfmFNKTN2 : public TPage
{
    Q_OBJECT
public:
    explicit TfmFNKTN2(QWidget *AOwner = nullptr);

    // Vocabularies of the marking commands.
    static QString MarkingTypeToStr(int MarkingType, int MarkingTypeEx);
    static QString MarkingTypeexToStr(int Value);
    static QString MarkingTypeToStr2(int Value);
    static QString CheckItemLocalErrorToStr(int Value);
    static QString KMServerErrorCodeToStr(int Value);
    static QString ReasonErrorToStr(int Value);
    static QString MessageStateToStr(int Value);
    static QString MCCheckStatusToStr(int Value);
    static QString MCNotificationStatusToStr(int Value);
    static QString MCStorageSizeToStr(int Value);
    // Bit texts: lines of two blanks and the quoted text, joined by CR LF.
    static QString CheckItemLocalResultToStr(int Value);
    static QString KMServerCheckingStatusToStr(int Value);

    // What reading one notification gave.
    enum class TNotificationRead {
        Read,    // a whole notification: its number and bytes
        NoMore,  // the storage has no further notification (result 8 before any block)
        Refused, // a notification that cannot be read whole: its size is 0 or beyond 65535 bytes, its first
                 // block does not start it, or its blocks do not make it up; Number names it and Reason
                 // says why
    };
    // Reads one whole notification block by block (FNReadNotificationBlock). A result other than 0 and 8
    // ends the running handler (Check). BeforeBlock, when given, runs before each block's read (a long
    // notification is many blocks: an export lets the window's messages run there).
    static TNotificationRead ReadNotification(int &Number, QByteArray &Data, QString *Reason = nullptr,
                                              const std::function<void()> &BeforeBlock = {});

    void UpdateForm();

private:
    void btnFNSendItemBarcodeClick();
    void btnFNCheckItemBarcodeClick();
    void btnFNAcceptMakringCodeClick();
    void btnFNDeclineMarkingCodeClick();
    void btnFNGetKMServerExchangeStatusClick();
    void btnFNGetMarkingCodeWorkStatusClick();
    void btnFNMarkingClearBufferClick();
    void btnFNBeginReadNotificationsClick();
    void btnFNReadNotificationBlockClick();
    void btnReadNotificationClick();
    void btnFNConfirmNotificationReadClick();
    void chkOSUSignClick();

    // The memo's code without its line breaks.
    QString CodeText() const;
    // The code to BarcodeHex (HEX mode) or, with every "<0x1D>" made the separator, to BarCode.
    void SendCodeText();
    void AddCheckResult(int ReasonWidth); // the reason line's name takes ReasonWidth characters
    void Add(const QString &Text);
    void SavedCheckResult(int (Tambrel::TQuorin::*Method)());

protected:
    void showEvent(QShowEvent *event) override;

private:
    TMarkingCodeMemo *memBarcode;
    QRadioButton *rbASCII, *rbHEX;
    QCheckBox *chkOSUSign, *chkSeparateKT, *chkDivisionalQuantity;
    QComboBox *cbItemStatus, *cbMeasureUnit;
    QLineEdit *edtQuantity, *edtNumerator, *edtDenominator, *edtNotificationNumber, *edtCheckSum;
    QPlainTextEdit *memResult;
};

} // namespace tessarin
