/*
 * A wizard page with connection instructions that gates the wizard on the installed driver.
 * FormShow tries to create the driver and compares its four-part version with the minimum. When
 * either check fails it shows a warning and disables Next. Next repeats both checks, throwing
 * tessarin::Exception with the same texts, and then picks the port-type page.
 */
#include "fmuConnectDevice.h"

#include "Exceptions.h"
#include "fmuSelectPortType.h"
#include "untController.h"
#include "untDriver.h"
#include "untUtils.h"

#include <QLabel>
#include <QVBoxLayout>

namespace orvelle {

TfmConnectDevice::TfmConnectDevice(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmConnectDevice"));
    setWindowTitle(QStringLiteral("Подключите устройство"));

    lbl1 = new QLabel(this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setText(QStringLiteral("1. Подключите устройство к  ПК\n"
                                 "2. Включите устройство, дождитесь звукового сигнала\n"
                                 "3. Нажмите \"Далее\""));
    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    layout->addWidget(lbl1);
    layout->addSpacing(16);
    layout->addWidget(lblInfo);
    layout->addStretch();
}

QString TfmConnectDevice::DriverMissingText()
{
    return QStringLiteral("Внимание! Не установлен драйвер ФР\r\nДля корректной работы установите драйвер версии не ниже ")
        + MinDriverVersionText() + QStringLiteral(" и перезапустите приложение");
}

QString TfmConnectDevice::DriverTooOldText()
{
    return QStringLiteral("Внимание! Установленная версия драйвера ФР меньше минимальной\r\nДля корректной работы необходима версия не ниже ")
        + MinDriverVersionText();
}

int TfmConnectDevice::CompareWithMinimum()
{
    Tambrel::TQuorin &d = Driver();
    // The result is negative only when the driver is older; for example, equal major and minor
    // with a lower release gives -1 whatever the builds.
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
    // An equal or newer version (0 or 1) clears the warning and enables Next.
    if (CompareWithMinimum() < 0) {
        lblInfo->setText(DriverTooOldText());
        lblInfo->show();
        Controller().EnableNext(false);
    } else {
        lblInfo->hide();
        Controller().EnableNext(true);
    }
}

void TfmConnectDevice::Next()
{
    // The same two checks guard the move, so the thrown message matches the page's warning text.
    if (!DriverExists())
        throw tessarin::Exception(DriverMissingText());
    if (CompareWithMinimum() < 0)
        throw tessarin::Exception(DriverTooOldText());
    Controller().NextPageClass = TPageClass::of<TfmSelectPortType>();
}

} // namespace orvelle
