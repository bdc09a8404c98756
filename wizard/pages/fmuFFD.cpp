#include "fmuFFD.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "Prompts.h"
#include "untController.h"
#include "untDriver.h"

#include <QComboBox>
#include <QLabel>

namespace orvelle {

namespace kit = tessarin::kit;

namespace {

constexpr int kFFD105 = 2;
constexpr int kFFD12 = 4;
constexpr int kModelWithoutFirmwareCheck = 152;

// Firmware versions known to carry FFD 1.2: any "D..." and C.3, C.4, E.3.
bool FirmwareKnowsFFD12(const QString &version)
{
    return version.startsWith(QLatin1Char('D')) || version == QLatin1String("C.4") || version == QLatin1String("C.3")
        || version == QLatin1String("E.3");
}

} // namespace

TfmFFD::TfmFFD(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmFFD"));
    setWindowTitle(tr("Версия ФФД"));

    lbl2 = kit::Label(this, "lbl2", tr("Укажите нужные параметры и нажмите \"Далее\""));
    lbl3 = kit::Label(this, "lbl3", tr("Версия ФФД:"));
    // FormCreate: the two versions this wizard registers with, each with its code.
    cbbFFD = kit::Combo(this, "cbbFFD", {{tr("ФФД 1.05"), kFFD105}, {tr("ФФД 1.2"), kFFD12}});

    kit::Column{lbl2, kit::Space{12}, kit::Row{lbl3, cbbFFD, kit::Stretch{}}, kit::Stretch{}}.attachTo(this);
}

void TfmFFD::FormShow()
{
    const int code = ReadFFD();
    const int index = cbbFFD->findData(code);
    cbbFFD->setCurrentIndex(index < 0 ? 0 : index);
}

void TfmFFD::Next()
{
    const int code = cbbFFD->currentData().toInt();
    Tambrel::TQuorin &d = Driver();
    Check(d.GetDeviceMetrics());
    if (d.UModel() != kModelWithoutFirmwareCheck && !NewModelParam()) {
        Check(d.GetECRStatus());
        const QString version = d.ECRSoftVersion();
        if (!FirmwareKnowsFFD12(version) && code == kFFD12) {
            const auto answer = tessarin::Prompts::Message(
                this, QMessageBox::Warning, tr("Внимание!"),
                tr("Установленная в ККТ версия прошивки\r\nскорее всего несовместима ФФД 1.2\r\nВы уверены, что хотите продолжить?"),
                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
            if (answer != QMessageBox::Ok)
                throw tessarin::EAbort();
        }
    }
    Controller().RegParams.FFD = code;
    Controller().NextPageClass = TPageClass("TfmOFDParams");
}

} // namespace orvelle
