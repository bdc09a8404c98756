/*
 * Page that asks the driver for the text of an error code: the code typed in the spin box is set
 * on the driver, ReadErrorDescription is called, and the read-only edit shows the result.
 */
#include "fmuCashCore.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>

namespace tessarin {

TfmCashCore::TfmCashCore(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmCashCore"));
    setWindowTitle(QStringLiteral("CashCore"));

    // The full int range, so any code can be entered, negative ones included.
    edtErrorCode = kit::Spin(this, "edtErrorCode", INT_MIN, INT_MAX, 0);
    edtErrorDescription = kit::Edit(this, "edtErrorDescription", {.readOnly = true});
    btnOpenDrawer = kit::Button(this, "btnOpenDrawer", tr("Получить описание ошибки"));

    kit::Column{
        kit::Form{{"lblErrorCode", tr("Код ошибки:"), edtErrorCode},
                  {"lblErrorDescription", tr("Описание:"), edtErrorDescription}},
        kit::Row{kit::Stretch{}, btnOpenDrawer},
        kit::Stretch{},
    }.attachTo(this);

    BindClick(btnOpenDrawer, this, &TfmCashCore::btnOpenDrawerClick);
}

void TfmCashCore::btnOpenDrawerClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setErrorCode(edtErrorCode->value());
    // Only a zero result replaces the description; otherwise the earlier text stays.
    if (d.ReadErrorDescription() == 0)
        edtErrorDescription->setText(d.ErrorDescription());
}

} // namespace tessarin
