/*
 * A page with a drawer number and one button. A click sets the driver's drawer number and then
 * opens the drawer, with the page's buttons disabled while both calls run.
 */
#include "fmuCashDrawer.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QPushButton>
#include <QSpinBox>

#include <climits>

namespace tessarin {

TfmCashDrawer::TfmCashDrawer(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmCashDrawer"));
    setWindowTitle(tr("Денежный ящик"));

    // Any int is accepted; the value goes to the driver as entered.
    seDrawer = kit::Spin(this, "seDrawer", INT_MIN, INT_MAX, 0);
    btnOpenDrawer = kit::Button(this, "btnOpenDrawer", tr("Открыть денежный ящик"));

    kit::Column{
        kit::Row{kit::Form{{"lblDrawer", tr("Номер денежного ящика:"), seDrawer}}, kit::Stretch{}},
        kit::Row{btnOpenDrawer, kit::Stretch{}},
        kit::Stretch{},
    }.attachTo(this);

    BindClick(btnOpenDrawer, this, &TfmCashDrawer::btnOpenDrawerClick);
}

void TfmCashDrawer::btnOpenDrawerClick()
{
    const TButtonsDisabled frame(this);
    // The number is set first, so OpenDrawer runs with it already set.
    Driver().setDrawerNumber(seDrawer->value());
    Driver().OpenDrawer();
}

} // namespace tessarin
