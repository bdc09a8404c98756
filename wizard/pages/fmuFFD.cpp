/*
 * Chooses the FFD code for registration. FillPage selects the register's current code in the
 * combo. Next runs ConfirmFirmware and only then stores the chosen code in RegParams.FFD and moves
 * to the OFD page. ConfirmFirmware is static and takes the page for its prompt, so it also runs
 * from outside this page.
 */
#include "fmuFFD.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "Prompts.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

namespace {

// FFD codes as the register reads and writes them; they also serve as the combo's item data.
constexpr int kFFD105 = 2;
constexpr int kFFD12 = 4;
// For this model the firmware is not checked, and FFD 1.2 counts as supported.
constexpr int kModelWithoutFirmwareCheck = 152;

// Firmware versions known to carry FFD 1.2: any "D..." and C.3, C.4, E.3.
bool FirmwareKnowsFFD12(const QString &version)
{
    // Apart from the "D" prefix the matches are exact, so for example "C.40" or "E.30" do not
    // count as known.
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

void TfmFFD::FillPage()
{
    int code = 0;
    RunStep([&code] { code = ReadFFD(); });
    // A code not in the combo (findData gives -1) falls back to the first item, FFD 1.05.
    const int index = cbbFFD->findData(code);
    cbbFFD->setCurrentIndex(index < 0 ? 0 : index);
}

bool TfmFFD::ConfirmFirmware(QWidget *page, int code, bool thenDisconnect)
{
    bool known = false;
    RunStep([&known, code, thenDisconnect] {
        Tambrel::TQuorin &d = Driver();
        const auto disconnect = qScopeGuard([&d, thenDisconnect] {
            if (thenDisconnect)
                d.Disconnect();
        });
        Check(d.GetDeviceMetrics());
        // The firmware version is not read for that model, or when NewModelParam is true; either
        // case counts as known.
        if (d.UModel() == kModelWithoutFirmwareCheck || NewModelParam()) {
            known = true;
            return;
        }
        Check(d.GetECRStatus());
        // Example: version "C.2" with code 4 gives false and the warning; any version with code 2
        // gives true.
        known = FirmwareKnowsFFD12(d.ECRSoftVersion()) || code != kFFD12;
    });
    if (known)
        return true;
    // Cancel is the default button, so only an explicit Ok lets the choice through.
    return tessarin::Prompts::Message(
               page, QMessageBox::Warning, tr("Внимание!"),
               tr("Установленная в ККТ версия прошивки\r\nскорее всего несовместима ФФД 1.2\r\nВы уверены, что хотите продолжить?"),
               QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
        == QMessageBox::Ok;
}

void TfmFFD::Next()
{
    const int code = cbbFFD->currentData().toInt();
    if (!ConfirmFirmware(this, code))
        throw tessarin::EAbort();
    Controller().RegParams.FFD = code;
    Controller().NextPageClass = TPageClass("TfmOFDParams");
}

} // namespace orvelle
