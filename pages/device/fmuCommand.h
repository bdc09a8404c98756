#pragma once
// The raw command page: one command as hexadecimal text, the list of command codes the register does not
// support, and a ping made by the register.

#include "untPages.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tessarin {

class TfmCommand : public TPage
{
    Q_OBJECT
public:
    explicit TfmCommand(QWidget *AOwner = nullptr);

private:
    void btnSendClick();
    void btnSupportedCommandsClick();
    void btnStopClick();
    void TntBitBtn1Click();

    QLineEdit *edtTxData;
    QLineEdit *edtRxData;
    QPushButton *btnSend;
    QPlainTextEdit *memOut;
    QPushButton *btnSupportedCommands;
    QPushButton *btnStop;
    QLineEdit *edtURL;
    QPushButton *TntBitBtn1;
    QLineEdit *edtPingResult;
    QLineEdit *edtPingTime;

    bool FStopped = false;
};

} // namespace tessarin
