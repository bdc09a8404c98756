#include "fmuCommand.h"

#include "FormKit.h"
#include "LangUtils.h"
#include "Listing.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

namespace tessarin {

namespace {


// The code the scan skips: the technological reset.
constexpr int kResetSettingsCode = 0x16;
constexpr int kNotSupported = 55;

} // namespace

TfmCommand::TfmCommand(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmCommand"));
    setWindowTitle(tr("Команда"));

    // The default command carries an operator password, and after a failed exchange the answer field holds
    // the command sent: both are kept in the secret store, not in the settings. They stay readable: the user
    // reads the bytes.
    edtTxData = kit::Edit(this, "edtTxData", {.text = QStringLiteral("13 2A 5C 19 03")});
    edtRxData = kit::Edit(this, "edtRxData");
    for (QLineEdit *bytes : {edtTxData, edtRxData}) {
        kit::Secret(bytes);
        bytes->setEchoMode(QLineEdit::Normal);
    }
    btnSend = kit::Button(this, "btnSend", tr("Передать"));
    memOut = kit::Memo(this, "memOut", {.readOnly = true});
    memOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnSupportedCommands = kit::Button(this, "btnSupportedCommands", tr("Список неподдерживаемых команд"));
    btnStop = kit::Button(this, "btnStop", tr("Прервать"));
    btnStop->setEnabled(false); // while the scan runs
    edtURL = kit::Edit(this, "edtURL");
    TntBitBtn1 = kit::Button(this, "TntBitBtn1", tr("Пинг"));
    edtPingResult = kit::Edit(this, "edtPingResult", {.readOnly = true});
    edtPingTime = kit::Edit(this, "edtPingTime", {.readOnly = true});

    kit::Column{
        kit::Form{
            {"lblTxData", tr("Команда, HEX:"), kit::Row{kit::Stretched(edtTxData), btnSend}.noMargins()},
            {"lblRxData", tr("Ответ, HEX:"), edtRxData},
        },
        kit::Row{kit::Stretch{}, btnSupportedCommands, btnStop},
        kit::Stretched(memOut),
        kit::Form{
            {"lblURL", tr("URL:"), kit::Row{kit::Stretched(edtURL), TntBitBtn1}.noMargins()},
            {"lblPingResult", tr("Результат пинга:"), edtPingResult},
            {"lblPingTime", tr("Время пинга, мс:"), edtPingTime},
        },
    }.attachTo(this);

    BindClick(btnSend, this, &TfmCommand::btnSendClick);
    BindClick(btnSupportedCommands, this, &TfmCommand::btnSupportedCommandsClick);
    BindClick(btnStop, this, &TfmCommand::btnStopClick);
    BindClick(TntBitBtn1, this, &TfmCommand::TntBitBtn1Click);
}

void TfmCommand::btnSendClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setBinaryConversion(1);
    d.setTransferBytes(edtTxData->text());
    d.ExchangeBytes();
    edtRxData->setText(d.TransferBytes());
}

// Every code from 00h to FFh but the technological reset, alone: an answer 55 marks it unsupported, a
// negative result (no device answer) ends the scan. The window goes on working between the codes; only the
// stop button of this page stays usable.
void TfmCommand::btnSupportedCommandsClick()
{
    EnableButtons(false);
    QPointer<TfmCommand> self(this);
    // A scan that "Прервать" ended says so in the status line, after the panel's result.
    bool stoppedByUser = false;
    auto done = qScopeGuard([this, self, &stoppedByUser] {
        if (!self)
            return;
        EnableButtons(true);
        if (stoppedByUser)
            NoteStopped();
    });
    FStopped = false;
    btnStop->setEnabled(true);
    memOut->clear();
    memOut->appendPlainText(GetRes(QT_TRANSLATE_NOOP("Res", "Неподдерживаемые команды")));
    TMessagePump pump(this);
    for (int c = 0; c <= 0xFF; ++c) {
        if (c == kResetSettingsCode)
            continue;
        // The object is asked for anew at every code.
        TDriver &d = Driver();
        d.setBinaryConversion(1);
        d.setTransferBytes(IntToHex(c, 2));
        const int r = d.ExchangeBytes();
        if (r == kNotSupported)
            memOut->appendPlainText(IntToHex(c, 2));
        if (r < 0) {
            memOut->appendPlainText(QStringLiteral("Error: ") + IntToHex(r, 2));
            return;
        }
        const bool windowShown = pump.Pump();
        if (!self)
            return;
        if (FStopped || !windowShown) {
            stoppedByUser = windowShown;
            memOut->appendPlainText(UserAbortLine());
            return;
        }
    }
}

void TfmCommand::btnStopClick() { FStopped = true; }

void TfmCommand::TntBitBtn1Click()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setURL(edtURL->text());
    Check(d.Ping());
    edtPingResult->setText(QString::number(d.PingResult()));
    edtPingTime->setText(QString::number(quint32(d.PingTime())));
}

} // namespace tessarin
