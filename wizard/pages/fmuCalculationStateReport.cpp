#include "fmuCalculationStateReport.h"

#include "FormKit.h"
#include "Prompts.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"

#include <QLabel>
#include <QScopeGuard>

namespace orvelle {

namespace kit = tessarin::kit;

TfmCalculationStateReport::TfmCalculationStateReport(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmCalculationStateReport"));
    setWindowTitle(tr("Отчет о текущем состоянии расчетов"));

    lblSerialEntered = kit::Label(this, "lblSerialEntered", tr("Нажмите \"Далее\" чтобы распечатать отчет о состоянии расчетов"));
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    lblSerialEntered->setFont(bold);
    lblSerialEntered->setWordWrap(true);

    kit::Column{lblSerialEntered, kit::Stretch{}}.attachTo(this);
}

void TfmCalculationStateReport::Next()
{
    Controller().NextPageClass = TPageClass("TfmSelectWorkType");
    // On a worker: a busy register is waited for (up to a hundred tries) while the window stays alive. A
    // failure keeps the wizard on this page, so that the report can be printed again.
    RunStep([] {
        const auto disconnect = qScopeGuard([] { if (DriverExists()) Driver().Disconnect(); });
        Check(CallRepeated(Tambrel::Method::FNBuildCalculationStateReport));
    });
    tessarin::Prompts::Information(this, windowTitle(), tr("Отчет успешно распечатан"));
}

} // namespace orvelle
