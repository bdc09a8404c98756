/*
 * One button restarts the register through the driver's RebootKKT, with a TButtonsDisabled guard
 * held for the call and the result code not looked at here.
 */
#include "fmuReboot.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QPushButton>

namespace tessarin {

TfmReboot::TfmReboot(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmReboot"));
    setWindowTitle(tr("Перезагрузка"));

    btnReboot = kit::Button(this, "btnReboot", tr("Перезагрузить ККТ"));
    kit::Column{kit::Row{btnReboot, kit::Stretch{}}, kit::Stretch{}}.attachTo(this);

    BindClick(btnReboot, this, &TfmReboot::btnRebootClick);
}

void TfmReboot::btnRebootClick()
{
    const TButtonsDisabled frame(this);
    Driver().RebootKKT();
}

} // namespace tessarin
