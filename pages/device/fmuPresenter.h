#pragma once
// The presenter page: the receipt presenter's output modes, its paper gate and its two paper sensors.

#include "untPages.h"

class QPlainTextEdit;
class QPushButton;

namespace tessarin {

class TfmPresenter : public TPage
{
    Q_OBJECT
public:
    explicit TfmPresenter(QWidget *AOwner = nullptr);

private:
    void OutputReceipt(int ReceiptOutputType);
    void btnOutputReceipt0Click();
    void btnOutputReceipt1Click();
    void btnOutputReceipt2Click();
    void btnOpenScreenClick();
    void btnCloseScreenClick();
    void btnGetECRStatusClick();

    QPushButton *btnOutputReceipt0;
    QPushButton *btnOutputReceipt1;
    QPushButton *btnOutputReceipt2;
    QPushButton *btnOpenScreen;
    QPushButton *btnCloseScreen;
    QPushButton *btnGetECRStatus;
    QPlainTextEdit *Memo;
};

} // namespace tessarin
