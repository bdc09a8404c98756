/*
 * Builds the customer-edition page that takes the factory code, automat number and fiscal storage
 * model. On "Далее" it reads the register's serial number, model description and model number, and
 * then the fiscal storage serial, in one step on the register. It saves the collected record to a
 * text file whose name the user picks. The automat number and factory code are also kept in the
 * registration data. Cancelling the save dialog keeps the wizard on this page; a completed save
 * moves it to TfmOpenRegParamsJ4.
 */
#include "fmuKKTParamsJ4.h"

#include "FormKit.h"
#include "J4File.h"
#include "J4RegParams.h"
#include "Prompts.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"
#include "untUtils.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

namespace {

// Version suffixes for FNModelText, in the same order as the combo's items; the combo shows "1.0"
// where the file gets "1".
const char *const kFNModels[] = {"1", "1.05", "1.1"};

} // namespace

TfmKKTParamsJ4::TfmKKTParamsJ4(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmKKTParamsJ4"));
    setWindowTitle(tr("Сохранить параметры ФР (J4)"));

    edtFactoryCode = kit::Edit(this, "edtFactoryCode");
    // The automat number goes into the register's field of that length, as on the work-mode page.
    edtAutomatNumber = kit::Edit(this, "edtAutomatNumber", {.maxLength = RegisterFieldLength::AutomatNumber});
    cbbModelFN = kit::Combo(this, "cbbModelFN", {QStringLiteral("1.0"), QStringLiteral("1.05"), QStringLiteral("1.1")});
    lbl1 = kit::Label(this, "lbl1", tr("Нажмите \"Далее\", чтобы сохранить параметры ФР"));
    QFont bold = lbl1->font();
    bold.setBold(true);
    lbl1->setFont(bold);

    kit::Column{
        kit::Form{{"Label1", tr("Код завода:"), edtFactoryCode},
                  {"Label2", tr("Номер автомата:"), edtAutomatNumber},
                  {"lbl2", tr("Модель ФН:"), cbbModelFN}},
        lbl1,
        kit::Stretch{},
    }.attachTo(this);
}

QString TfmKKTParamsJ4::FNModelText(int index)
{
    // An index outside the list, such as -1 when the combo has no current item, gives an empty
    // model text.
    if (index < 0 || index >= int(std::size(kFNModels)))
        return {};
    return QStringLiteral("ФН Шифровальное (криптографическое) средство защиты фискальных данных фискальный накопитель ФН-")
        + QLatin1String(kFNModels[index]);
}

void TfmKKTParamsJ4::Next()
{
    TController &c = Controller();
    TRegParams &p = c.RegParams;
    TJ4KKTParamsRec r;
    r.FactoryCode = edtFactoryCode->text();
    r.AutomatNumber = edtAutomatNumber->text();
    p.AutomatNumber = edtAutomatNumber->text();
    // SerialNumber is read twice, after ReadSerialNumber for the register and after FNGetSerial
    // for the fiscal storage, so this call order decides which serial goes into which field. The
    // guard disconnects however the lambda is left.
    RunStep([&r] {
        Tambrel::TQuorin &d = Driver();
        const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
        Check(d.ReadSerialNumber());
        r.KKTSerial = d.SerialNumber();
        Check(d.GetDeviceMetrics());
        r.KKTModel = d.UDescription();
        r.KKTModelNumber = QString::number(d.UModel());
        Check(d.FNGetSerial());
        r.FNSerial = d.SerialNumber();
    });
    p.J4FactoryCode = edtFactoryCode->text();
    r.FNModel = FNModelText(cbbModelFN->currentIndex());

    // The proposed name uses the register serial read above, so it must come after the step.
    const QString proposed = J4FileName(J4DocKKTParams, r.KKTSerial, QDateTime::currentDateTime(), p.J4FactoryCode);
    const QString fileName =
        tessarin::Prompts::SaveFileName(this, tr("Сохранить параметры ФР"), proposed, TextFileFilter, QStringLiteral("txt"));
    if (fileName.isEmpty()) {
        // Cancelled: the wizard stays on this page.
        c.NextPageClass = TPageClass::of<TfmKKTParamsJ4>();
        return;
    }
    r.SaveToFile(fileName);
    c.NextPageClass = TPageClass("TfmOpenRegParamsJ4");
}

} // namespace orvelle
