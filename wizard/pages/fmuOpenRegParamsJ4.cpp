#include "fmuOpenRegParamsJ4.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "Prompts.h"
#include "RNMUtil.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"
#include "untUtils.h"

#include <QLabel>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

TfmOpenRegParamsJ4::TfmOpenRegParamsJ4(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmOpenRegParamsJ4"));
    setWindowTitle(tr("Открыть файл с параметрами (J4)"));

    lbl2 = kit::Label(this, "lbl2", tr("Нажмите \"Далее\", чтобы выбрать файл с параметрами регистрации"));
    QFont bold = lbl2->font();
    bold.setBold(true);
    lbl2->setFont(bold);

    kit::Column{lbl2, kit::Stretch{}}.attachTo(this);
}

void TfmOpenRegParamsJ4::Next()
{
    TController &c = Controller();
    const QString fileName = tessarin::Prompts::OpenFileName(this, tr("Открыть файл с параметрами"), {}, TextFileFilter);
    if (fileName.isEmpty()) {
        // Cancelled: the wizard stays on this page.
        c.NextPageClass = TPageClass::of<TfmOpenRegParamsJ4>();
        return;
    }
    TRegParams &p = c.RegParams;
    // Every value is checked as the ordinary road's pages check theirs, long before anything is written to
    // the register.
    p.LoadFromJ4File(fileName);
    // The extended work modes the file speaks of (excise goods, games, lottery, printer in an automat);
    // every other extended mode stays off.
    p.WorkModeEx = (p.ExciseSign ? 0x01 : 0) | (p.GameSign ? 0x02 : 0) | (p.LotterySign ? 0x04 : 0)
                 | (p.PrinterInAutomat ? 0x08 : 0);
    RunStep([&p] {
        Tambrel::TQuorin &d = Driver();
        const auto disconnect = qScopeGuard([&d] { d.Disconnect(); });
        Check(d.FNGetSerial());
        p.FNSerial = d.SerialNumber();
        Check(d.ReadSerialNumber());
        p.KKTSerial = d.SerialNumber();
        // The file carries neither the OFD site nor the marking-code server: the registration writes back
        // what the register holds (the server and its port only if FFD 1.2 is chosen on the next page).
        p.OFDUrl = ReadTableStr(18, 1, 11);
        p.ServerKM = ReadTableStrOpt(19, 1, 5);
        p.PortKM = ReadTableIntOpt(19, 1, 6);
    });
    if (!CheckRNM(p.RNM, p.INN, p.KKTSerial.trimmed()) && !ConfirmRNM(p.RNM))
        throw tessarin::EAbort();
    c.NextPageClass = TPageClass("TfmRegParamsJ4");
}

bool TfmOpenRegParamsJ4::ConfirmRNM(const QString &rnm)
{
    const auto answer = tessarin::Prompts::Message(
        this, QMessageBox::Warning, tr("Внимание!"),
        tr("Рег. номер ККТ из файла параметров (%1) некорректен для данной ККТ\r\nВсе равно продолжить?").arg(rnm),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    return answer == QMessageBox::Ok;
}

} // namespace orvelle
