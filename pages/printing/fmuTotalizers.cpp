/*
 * Page that reads one register by the number in the spin box. Its three buttons query an operation
 * register, a cash register or the extended cash register query, and each handler holds a
 * TButtonsDisabled frame for the duration of its driver call. On a zero result, ShowRegister fills
 * the two read-only edits with the register's name and contents; on any other result both edits
 * are cleared.
 */
#include "fmuTotalizers.h"

#include "FormKit.h"
#include "untDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>

namespace tessarin {

TfmTotalizers::TfmTotalizers(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmTotalizers"));
    setWindowTitle(tr("Регистры"));
    // Register numbers run from 0 to INT_MAX and are passed unchanged to setRegisterNumber.
    seRegisterNumber = kit::Spin(this, "seRegisterNumber", 0, INT_MAX, 0);
    edtRegName = kit::Edit(this, "edtRegName", {.readOnly = true});
    edtRegContent = kit::Edit(this, "edtRegContent", {.readOnly = true});
    btnGetOperationReg = kit::Button(this, "btnGetOperationReg", tr("Операционный регистр"));
    btnGetCashReg = kit::Button(this, "btnGetCashReg", tr("Денежный регистр"));
    btnGetCashRegEx = kit::Button(this, "btnGetCashRegEx", tr("Денежный регистр (K)"));
    kit::Row{
        kit::Stretched(kit::Column{
            kit::Form{
                {"lblRegisterNumber", tr("Номер регистра:"), seRegisterNumber},
                {"lblRegName", tr("Название регистра:"), edtRegName},
                {"lblRegContent", tr("Содержимое регистра:"), edtRegContent},
            },
            kit::Stretch{},
        }),
        kit::Buttons{btnGetOperationReg, btnGetCashReg, btnGetCashRegEx},
    }.attachTo(this);
    BindClick(btnGetOperationReg, this, &TfmTotalizers::btnGetOperationRegClick);
    BindClick(btnGetCashReg, this, &TfmTotalizers::btnGetCashRegClick);
    BindClick(btnGetCashRegEx, this, &TfmTotalizers::btnGetCashRegExClick);
}

// On success the register's name and contents; otherwise both edits are cleared.
void TfmTotalizers::ShowRegister(int ResultCode, const QString &Name, const QString &Contents)
{
    edtRegName->setText(ResultCode == 0 ? Name : QString());
    edtRegContent->setText(ResultCode == 0 ? Contents : QString());
}

void TfmTotalizers::btnGetOperationRegClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setRegisterNumber(seRegisterNumber->value());
    const int rc = d.GetOperationReg();
    // Returning early on a nonzero result means the name and contents getters are read only after
    // a successful query.
    if (rc != 0)
        return ShowRegister(rc, {}, {});
    // The operation register holds an integer count, so Currency::fromUnits turns it into a
    // Currency before AmountToStr formats it. The cash registers below pass their value straight
    // to AmountToStr.
    ShowRegister(rc, d.NameOperationReg(), d.AmountToStr(Currency::fromUnits(d.ContentsOfOperationRegister())));
}

void TfmTotalizers::btnGetCashRegClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setRegisterNumber(seRegisterNumber->value());
    const int rc = d.GetCashReg();
    if (rc != 0)
        return ShowRegister(rc, {}, {});
    ShowRegister(rc, d.NameCashReg(), d.AmountToStr(d.ContentsOfCashRegister()));
}

void TfmTotalizers::btnGetCashRegExClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setRegisterNumber(seRegisterNumber->value());
    const int rc = d.GetCashRegEx();
    if (rc != 0)
        return ShowRegister(rc, {}, {});
    // The extended query reads its contents through the same ContentsOfCashRegister getter as
    // GetCashReg, but takes its name from NameCashRegEx.
    ShowRegister(rc, d.NameCashRegEx(), d.AmountToStr(d.ContentsOfCashRegister()));
}

} // namespace tessarin
