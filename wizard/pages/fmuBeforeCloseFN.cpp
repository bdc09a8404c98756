#include "fmuBeforeCloseFN.h"

#include "Exceptions.h"
#include "FormKit.h"
#include "StepTask.h"
#include "untController.h"
#include "untDriver.h"

#include <QLabel>
#include <QLineEdit>

namespace orvelle {

namespace kit = tessarin::kit;

TfmBeforeCloseFN::TfmBeforeCloseFN(QWidget *parent) : TParamPage(parent)
{
    setObjectName(QStringLiteral("fmBeforeCloseFN"));
    setWindowTitle(tr("Закрытие архива ФН"));

    lblSerialEntered = kit::Label(this, "lblSerialEntered",
                                  tr("Введите имя и должность кассира и нажмите \"Далее\", \r\nчтобы закрыть архив ФН"));
    QFont bold(QStringLiteral("Arial"));
    bold.setBold(true);
    lblSerialEntered->setFont(bold);
    edtCashier = kit::Edit(this, "edtCashier", {.maxLength = 64});
    lblCashier = kit::Label(this, "lblCashier", tr("Имя и должность кассира:"));

    kit::Column{lblSerialEntered, kit::Form{{lblCashier, edtCashier}}, kit::Stretch{}}.attachTo(this);
}

void TfmBeforeCloseFN::Next()
{
    RequireText(edtCashier, tr("Введите имя и должность кассира"));
    const QString cashier = edtCashier->text();
    RunStep([&cashier] { WriteTableStr(2, 30, 2, cashier); });
    Controller().NextPageClass = TPageClass("TfmCloseFN");
}

} // namespace orvelle
