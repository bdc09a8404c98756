/*
 * Builds the driver object on each visit and decides whether the wizard may leave the start page.
 * A failed creation disables both "Далее >" and the settings; a driver older than the minimum
 * disables "Далее >" only. Next repeats both checks, throws with the same texts, and then moves on
 * to the port type page.
 */
#include "fmuConnectDevice.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "fmuSelectPortType.h"
#include "untController.h"
#include "untDriver.h"
#include "untUtils.h"

#include <QLabel>

namespace orvelle {

namespace kit = tessarin::kit;

TfmConnectDevice::TfmConnectDevice(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmConnectDevice"));
    setWindowTitle(tr("Подключите устройство"));

    lbl1 = kit::Label(this, "lbl1", tr("1. Подключите устройство к ПК\n"
                                         "2. Включите устройство, дождитесь звукового сигнала\n"
                                         "3. Нажмите \"Далее\""));
    lblInfo = kit::Label(this, "lblInfo");
    lblInfo->setWordWrap(true);
    lblInfo->hide();

    kit::Column{lbl1, kit::Space{16}, lblInfo, kit::Stretch{}}.margins(24, 16, 24, 16).attachTo(this);
}

QString TfmConnectDevice::DriverMissingText()
{
    return tr("Внимание! Не установлен драйвер ФР\r\nДля корректной работы установите драйвер версии не ниже %1 и "
              "перезапустите приложение")
        .arg(MinDriverVersionText());
}

QString TfmConnectDevice::DriverTooOldText()
{
    return tr("Внимание! Установленная версия драйвера ФР меньше минимальной\r\nДля корректной работы необходима "
              "версия не ниже %1")
        .arg(MinDriverVersionText());
}

int TfmConnectDevice::CompareWithMinimum()
{
    Tambrel::TQuorin &d = Driver();
    // The four version parts come from the driver object, so it must have been created before this
    // is called; a negative result means the driver is too old.
    return CompareVersion(quint32(d.DriverMajorVersion()), quint32(d.DriverMinorVersion()),
                          quint32(d.DriverRelease()), quint32(d.DriverBuild()),
                          MinDriverMajor, MinDriverMinor, MinDriverRelease, MinDriverBuild);
}

void TfmConnectDevice::FormShow()
{
    lblInfo->hide();
    try {
        CreateDriver();
    } catch (const std::exception &) {
        lblInfo->setText(DriverMissingText());
        Controller().EnableNext(false);
        Controller().EnableSettings(false);
        lblInfo->show();
        return;
    }
    if (CompareWithMinimum() < 0) {
        lblInfo->setText(DriverTooOldText());
        lblInfo->show();
        Controller().EnableNext(false);
    } else {
        lblInfo->hide();
        // Enabled explicitly on success, so a visit that passes the check is not left blocked by
        // an earlier disabling.
        Controller().EnableNext(true);
    }
}

void TfmConnectDevice::Next()
{
    // DriverExists is checked instead of creating the driver again, so leaving the page without a
    // created driver fails with the missing-driver text.
    if (!DriverExists())
        throw tessarin::Exception(DriverMissingText());
    if (CompareWithMinimum() < 0)
        throw tessarin::Exception(DriverTooOldText());
    Controller().NextPageClass = TPageClass::of<TfmSelectPortType>();
}

} // namespace orvelle
