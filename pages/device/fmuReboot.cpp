#include "fmuReboot.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QPushButton>
#include <QScopeGuard>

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
    EnableButtons(false);
    auto done = qScopeGuard([this] { EnableButtons(true); });
    Driver().RebootKKT();
}

} // namespace tessarin
