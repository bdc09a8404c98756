#pragma once
// The control tape: the documents of one shift in the driver's receipt database, each printed, or each
// receipt's date, type and total listed in the memo.

#include "fmuDB.h"

class QPushButton;

namespace tessarin {

class TfmDBSession : public TfmDBBase
{
    Q_OBJECT
public:
    explicit TfmDBSession(QWidget *AOwner = nullptr);

    static QString DBDocTypeToStr(int DocType);

private:
    void SetNumber() override;
    void btnDBPrintKLClick();
    void btn1Click();
    void btnStopPrintKLClick();

    QLineEdit *edtSessionNumber;
    QPlainTextEdit *Memo;
    QPushButton *btnStopPrintKL;
    bool FStopFlag = false;
};

} // namespace tessarin
