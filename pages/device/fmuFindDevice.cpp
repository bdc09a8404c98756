/*
 * Offers one button that asks the driver to find the register and reports the result in a text
 * box. IntToBaudRate turns the driver's speed code into bits per second for that report.
 */
#include "fmuFindDevice.h"

#include "FormKit.h"
#include "LangUtils.h"
#include "MemoLines.h"
#include "untDriver.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace tessarin {

TfmFindDevice::TfmFindDevice(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFindDevice"));
    setWindowTitle(tr("Поиск устройства"));

    Memo = kit::Memo(this, "Memo");
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    btnRead = kit::Button(this, "btnRead", tr("Поиск"));

    kit::Row{kit::Stretched(Memo), kit::Buttons{btnRead}}.attachTo(this);

    BindClick(btnRead, this, &TfmFindDevice::btnReadClick);
}

int TfmFindDevice::IntToBaudRate(int Code)
{
    static const int rates[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};
    // Codes 0 to 9 index the table, e.g. 6 gives 115200; any other code, such as 10 or -1, gives
    // 4800.
    return Code >= 0 && Code <= 9 ? rates[Code] : 4800;
}

void TfmFindDevice::btnReadClick()
{
    const TButtonsDisabled frame(this);
    auto shown = HoldUpdates(Memo);
    // The previous search's report is cleared, so only this one shows.
    Memo->clear();
    TDriver &d = Driver();
    // Any nonzero result counts as not found, so port and speed are reported only after a success.
    if (d.FindDevice() != 0) {
        Memo->appendPlainText(GetRes(QT_TRANSLATE_NOOP("Res", "Устройство не найдено.")));
        return;
    }
    Memo->appendPlainText(GetRes(QT_TRANSLATE_NOOP("Res", "Устройство найдено.")));
    Memo->appendPlainText(GetRes(QT_TRANSLATE_NOOP("Res", "Порт: COM%1, Скорость: %2"))
                              .arg(d.ComNumber())
                              .arg(IntToBaudRate(d.BaudRate())));
}

} // namespace tessarin
