/*
 * Page for the register's ware base, keyed by the ware code in the spin box. Reading fills the
 * price, department, text and four tax combos from the driver; updating sends those fields back;
 * deleting removes the record by its code; the register button lists the ware's eight money
 * registers in the memo. Every handler holds a TButtonsDisabled frame while it runs and sets the
 * ware code on the driver before its command.
 */
#include "fmuWares.h"

#include "FormKit.h"
#include "MemoLines.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>

namespace tessarin {

TfmWares::TfmWares(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmWares"));
    setWindowTitle(tr("Товары"));

    edtWareCode = kit::Spin(this, "edtWareCode", INT_MIN, INT_MAX, 0);
    // The price is kept as typed text and is parsed only when updating.
    edtPrice = kit::Edit(this, "edtPrice", {.text = QStringLiteral("0"), .maxLength = 100});
    edtDepartment = kit::Spin(this, "edtDepartment", 0, 255, 0);
    edtStringForPrinting = kit::Edit(this, "edtStringForPrinting");
    // A combo's index is the tax group number itself: 0 is "нет", and 1 to 4 are the groups. The
    // index is sent to setTax1 through setTax4 unchanged and read back the same way.
    const QStringList taxes{tr("нет"), tr("1 группа"), tr("2 группа"), tr("3 группа"), tr("4 группа")};
    const char *taxNames[4] = {"cbTax1", "cbTax2", "cbTax3", "cbTax4"};
    for (int i = 0; i < 4; ++i)
        cbTax[i] = kit::Combo(this, taxNames[i], taxes);
    memOut = kit::Memo(this, "memOut");
    memOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *btnReadWare = kit::Button(this, "btnReadWare", tr("Считать товар из базы товаров"));
    auto *btnUpdateWare = kit::Button(this, "btnUpdateWare", tr("Обновить товар в базе товаров"));
    auto *btnDeleteWare = kit::Button(this, "btnDeleteWare", tr("Удалить товар"));
    auto *btnGetWareBaseCashRegs = kit::Button(this, "btnGetWareBaseCashRegs", tr("Прочитать регистры"));

    kit::Column{
        kit::Row{
            kit::Column{
                kit::Form{
                    {"lblWareCode", tr("Код товара:"), edtWareCode},
                    {"lblPrice", tr("Цена:"), edtPrice},
                    {"lblDepartment", tr("Отдел:"), edtDepartment},
                    {"lblStringForPrinting", tr("Текст:"), edtStringForPrinting},
                    {"lblTax1", tr("Налог 1:"), cbTax[0]},
                    {"lblTax2", tr("Налог 2:"), cbTax[1]},
                    {"lblTax3", tr("Налог 3:"), cbTax[2]},
                    {"lblTax4", tr("Налог 4:"), cbTax[3]},
                },
            },
            kit::Buttons{btnReadWare, btnUpdateWare, btnDeleteWare, btnGetWareBaseCashRegs},
        },
        kit::Stretched(memOut),
    }.attachTo(this);

    BindClick(btnReadWare, this, &TfmWares::btnReadWareClick);
    BindClick(btnUpdateWare, this, &TfmWares::btnUpdateWareClick);
    BindClick(btnDeleteWare, this, &TfmWares::btnDeleteWareClick);
    BindClick(btnGetWareBaseCashRegs, this, &TfmWares::btnGetWareBaseCashRegsClick);
}

void TfmWares::btnReadWareClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setWareCode(edtWareCode->value());
    // On a nonzero result the fields keep whatever they showed before.
    if (d.ReadWare() != 0)
        return;
    edtDepartment->setValue(d.Department());
    edtPrice->setText(d.AmountToStr(d.Price()));
    edtStringForPrinting->setText(d.StringForPrinting());
    const int taxes[4] = {d.Tax1(), d.Tax2(), d.Tax3(), d.Tax4()};
    for (int i = 0; i < 4; ++i)
        cbTax[i]->setCurrentIndex(taxes[i] >= 0 && taxes[i] < cbTax[i]->count() ? taxes[i] : -1);
}

void TfmWares::btnUpdateWareClick()
{
    const TButtonsDisabled frame(this);
    // The price is parsed first, before any driver property is set.
    const Currency price = GetSumm(edtPrice->text(), tr("Цена"));
    TDriver &d = Driver();
    d.setWareCode(edtWareCode->value());
    d.setDepartment(edtDepartment->value());
    d.setPrice(price);
    d.setStringForPrinting(edtStringForPrinting->text());
    d.setTax1(cbTax[0]->currentIndex());
    d.setTax2(cbTax[1]->currentIndex());
    d.setTax3(cbTax[2]->currentIndex());
    d.setTax4(cbTax[3]->currentIndex());
    d.UpdateWare();
}

void TfmWares::btnDeleteWareClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    d.setWareCode(edtWareCode->value());
    d.RemoveWare();
}

void TfmWares::btnGetWareBaseCashRegsClick()
{
    const TButtonsDisabled frame(this);
    // The memo is cleared first, so a failed query leaves it empty.
    memOut->clear();
    TDriver &d = Driver();
    d.setWareCode(edtWareCode->value());
    if (d.GetWareBaseCashRegs() != 0)
        return;
    // Each register line reads "label: amount" and is formatted with AmountToStr2, not with the
    // driver's AmountToStr.
    const auto add = [this](const QString &Label, Currency Value) {
        memOut->appendPlainText(QStringLiteral("%1: %2").arg(Label, AmountToStr2(Value)));
    };
    // The heading shows the ware code as read back from the driver after the query.
    memOut->appendPlainText(QStringLiteral("%1: %2").arg(tr("Запрос денежных регистров по коду товара")).arg(d.WareCode()));
    memOut->appendPlainText(QString());
    add(tr("Регистр продаж по данному товару в чеке"), d.RegSaleRec());
    add(tr("Регистр покупок по данному товару в чеке"), d.RegBuyRec());
    add(tr("Регистр возврата продаж по данному товару в чеке"), d.RegSaleReturnRec());
    add(tr("Регистр возврата покупок по данному товару в чеке"), d.RegBuyReturnRec());
    add(tr("Регистр продаж по данному товару за смену"), d.RegSaleSession());
    add(tr("Регистр покупок по данному товару за смену"), d.RegBuySession());
    add(tr("Регистр возврата продаж по данному товару за смену"), d.RegSaleReturnSession());
    add(tr("Регистр возврата покупок по данному товару за смену"), d.RegBuyReturnSession());
}

} // namespace tessarin
