/*
 * Builds the legacy receipt page and sends each command to the register driver. The constructor
 * creates the input fields and fills the check-type and operation lists with driver codes as item
 * data. It then builds every button from one table that gives each button its handler and column.
 * Each handler copies the fields it needs into driver properties, through SetParams, SetTaxes,
 * SetSumms1To4 or its own writes, then calls one driver method; the closings pass the result to
 * ShowChange. UpdatePage recaptions the four kept buttons from model parameter 31, and sums 5 to
 * 16 reach the driver through FSumm from the second payment dialog.
 */
#include "fmuReceipt.h"

#include "FormKit.h"
#include "LangUtils.h"
#include "fmuExpayments2.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <climits>
#include <vector>

namespace tessarin {

using Tambrel::Prop;
using Tambrel::TQuorin;

namespace {

constexpr int kVariantParam = 31;     // model parameter: the register's variant
constexpr int kVariantCorrection = 3; // the variant that calls storno a correction
constexpr int kMinPageWidth = 551;

// Indexed by sum number from 1 to 16, so kSummProps[i] is the property for Summ i; element 0 is
// filler that no loop here reads, since the loops start at 1 and 5.
const Prop kSummProps[17] = {Prop::Summ1, Prop::Summ1,  Prop::Summ2,  Prop::Summ3,  Prop::Summ4,  Prop::Summ5,
                             Prop::Summ6, Prop::Summ7,  Prop::Summ8,  Prop::Summ9,  Prop::Summ10, Prop::Summ11,
                             Prop::Summ12, Prop::Summ13, Prop::Summ14, Prop::Summ15, Prop::Summ16};

} // namespace

TfmReceipt::TfmReceipt(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmReceipt"));
    setWindowTitle(tr("Регистрация (устаревш.)"));

    // The defaults give a ready line: quantity 1 at price 100.
    edtQuantity = kit::Edit(this, "edtQuantity", {.text = QStringLiteral("1"), .maxLength = 25});
    edtPrice = kit::Edit(this, "edtPrice", {.text = QStringLiteral("100"), .maxLength = 16});
    seDepartment = kit::Spin(this, "seDepartment", 0, 255, 1);
    edtName = kit::Edit(this, "edtName", {.text = tr("Булка")});
    // Tax groups: the index is the group, 0 none.
    QStringList taxItems{tr("нет")};
    // Appending after the "нет" item keeps item i equal to group i: "2 группа" is index 2, and
    // SetTaxes sends that index to the driver unchanged.
    for (int i = 1; i <= 6; ++i)
        taxItems.append(tr("%1 группа").arg(i));
    cbTax1 = kit::Combo(this, "cbTax1", taxItems);
    cbTax2 = kit::Combo(this, "cbTax2", taxItems);
    cbTax3 = kit::Combo(this, "cbTax3", taxItems);
    cbTax4 = kit::Combo(this, "cbTax4", taxItems);
    cbUseWareCode = kit::Check(this, "cbUseWareCode", tr("Исп. код товара"));
    edtWareCode = kit::Spin(this, "edtWareCode", 0, INT_MAX, 1);
    edtSumm1 = kit::Edit(this, "edtSumm1", {.text = QStringLiteral("0"), .maxLength = 16});
    edtSumm2 = kit::Edit(this, "edtSumm2", {.text = QStringLiteral("0"), .maxLength = 16});
    edtSumm3 = kit::Edit(this, "edtSumm3", {.text = QStringLiteral("0"), .maxLength = 16});
    edtSumm4 = kit::Edit(this, "edtSumm4", {.text = QStringLiteral("0"), .maxLength = 16});
    edtDiscountOnCheck = kit::Edit(this, "edtDiscountOnCheck", {.text = QStringLiteral("0")});
    edtStringForPrint = kit::Edit(this, "edtStringForPrint", {.text = tr("Строка для печати")});
    edtCheckSubTotal = kit::Edit(this, "edtCheckSubTotal", {.readOnly = true});
    edtChange = kit::Edit(this, "edtChange", {.readOnly = true});
    edtKPKStr = kit::Edit(this, "edtKPKStr", {.readOnly = true});

    // Lists whose items carry the driver's codes.
    cbCheckType = kit::Combo(this, "cbCheckType");
    // Each item's data is the driver code, not the list position; btnOpenCheckClick sends
    // currentData, so the list order can change as long as each text stays paired with its code.
    const std::pair<const char *, int> checkTypes[] = {{QT_TRANSLATE_NOOP("Res", "Продажа"), 0},
                                                       {QT_TRANSLATE_NOOP("Res", "Покупка"), 1},
                                                       {QT_TRANSLATE_NOOP("Res", "Возврат продажи"), 2},
                                                       {QT_TRANSLATE_NOOP("Res", "Возврат покупки"), 3}};
    for (const auto &[text, code] : checkTypes)
        cbCheckType->addItem(GetRes(text), code);
    cbCheckType->setCurrentIndex(0);
    cbOperationType = kit::Combo(this, "cbOperationType");
    // The storno codes start at 16, so position and code differ: "Сторно продажи" sits at index 4
    // but btnExcisableOperationClick sends 16.
    const std::pair<const char *, int> operations[] = {{QT_TRANSLATE_NOOP("Res", "Продажа"), 0},
                                                       {QT_TRANSLATE_NOOP("Res", "Покупка"), 1},
                                                       {QT_TRANSLATE_NOOP("Res", "Возврат продажи"), 2},
                                                       {QT_TRANSLATE_NOOP("Res", "Возврат покупки"), 3},
                                                       {QT_TRANSLATE_NOOP("Res", "Сторно продажи"), 16},
                                                       {QT_TRANSLATE_NOOP("Res", "Сторно покупки"), 17},
                                                       {QT_TRANSLATE_NOOP("Res", "Сторно возврата продажи"), 18},
                                                       {QT_TRANSLATE_NOOP("Res", "Сторно возврата покупки"), 19}};
    for (const auto &[text, code] : operations)
        cbOperationType->addItem(GetRes(text), code);
    cbOperationType->setCurrentIndex(0);
    // The lists are widened only after they are filled, because the width is measured from the
    // items present at the time of the call.
    SetComboDropDownWidth(cbCheckType);
    SetComboDropDownWidth(cbOperationType);
    seExciseCode = kit::Spin(this, "seExciseCode", 0, INT_MAX, 1);
    edtBarcode = kit::Edit(this, "edtBarcode", {.text = QStringLiteral("0")});
    edtDiscountValue = kit::Edit(this, "edtDiscountValue", {.text = QStringLiteral("0"), .maxLength = 25});
    edtChargeValue = kit::Edit(this, "edtChargeValue", {.text = QStringLiteral("0"), .maxLength = 25});
    cbNumber = kit::Combo(this, "cbNumber", {tr("без номера"), tr("№ ТРК"), tr("№ счета")});
    cbNumber->setCurrentIndex(0);
    seNumber = kit::Spin(this, "seNumber", 0, INT_MAX, 1);

    // The commands in the order of their two columns: lines and cash, then the receipt as a whole. The
    // storno and cancel buttons are kept, their captions follow the register's variant.
    struct Command
    {
        const char *name;
        QString caption;
        // The handler is bound to the button's click. The field, when not null, receives the
        // button so that UpdatePage can recaption it. The column picks the left (0) or the right
        // (1) button column.
        void (TfmReceipt::*handler)();
        QPushButton **field;
        int column;
    };
    const Command commands[] = {
        {"btnSale", tr("Продажа"), &TfmReceipt::btnSaleClick, nullptr, 0},
        {"btnBuy", tr("Покупка"), &TfmReceipt::btnBuyClick, nullptr, 0},
        {"btnReturnSale", tr("Возврат продажи"), &TfmReceipt::btnReturnSaleClick, nullptr, 0},
        {"btnReturnBuy", tr("Возврат покупки"), &TfmReceipt::btnReturnBuyClick, nullptr, 0},
        {"btnStorno", tr("Сторно"), &TfmReceipt::btnStornoClick, &btnStorno, 0},
        {"btnCharge", tr("Надбавка"), &TfmReceipt::btnChargeClick, nullptr, 0},
        {"btnStornoCharge", tr("Сторно надбавки"), &TfmReceipt::btnStornoChargeClick, &btnStornoCharge, 0},
        {"btnDiscount", tr("Скидка"), &TfmReceipt::btnDiscountClick, nullptr, 0},
        {"btnStornoDiscount", tr("Сторно скидки"), &TfmReceipt::btnStornoDiscountClick, &btnStornoDiscount, 0},
        {"btnSaleEx", tr("Продажа (Точно)"), &TfmReceipt::btnSaleExClick, nullptr, 0},
        {"btnExcisableOperation", tr("Подакцизн. операция"), &TfmReceipt::btnExcisableOperationClick, nullptr, 0},
        {"btnCashIncome", tr("Внесение"), &TfmReceipt::btnCashIncomeClick, nullptr, 0},
        {"btnCashOutcome", tr("Выплата"), &TfmReceipt::btnCashOutcomeClick, nullptr, 0},
        {"btnOpenCheck", tr("Открыть чек"), &TfmReceipt::btnOpenCheckClick, nullptr, 1},
        {"btnCheckSubTotal", tr("Подытог чека"), &TfmReceipt::btnCheckSubTotalClick, nullptr, 1},
        {"btnCloseCheck", tr("Закрыть чек"), &TfmReceipt::btnCloseCheckClick, nullptr, 1},
        {"btnCloseCheckWithKPK", tr("Закр. чека c КПК"), &TfmReceipt::btnCloseCheckWithKPKClick, nullptr, 1},
        {"btnCloseCheckEx", tr("Закрыть чек расш."), &TfmReceipt::btnCloseCheckExClick, nullptr, 1},
        {"btnSummEx", tr("Сумма5 – Сумма16..."), &TfmReceipt::btnSummExClick, nullptr, 1},
        {"btnCloseCheckBel", tr("Закрыть чек Бел."), &TfmReceipt::btnCloseCheckBelClick, nullptr, 1},
        {"btnSysAdminCancelCheck", tr("Адм. отмена чека"), &TfmReceipt::btnSysAdminCancelCheckClick, nullptr, 1},
        {"btnCancelCheck", tr("Аннулировать"), &TfmReceipt::btnCancelCheckClick, &btnCancelCheck, 1},
        {"btnRepeatDocument", tr("Печать копии чека"), &TfmReceipt::btnRepeatDocumentClick, nullptr, 1},
        {"btnBeep", tr("Гудок"), &TfmReceipt::btnBeepClick, nullptr, 1},
        {"btnContinuePrint", tr("Продолжить печать"), &TfmReceipt::btnContinuePrintClick, nullptr, 1},
    };
    // One cell list per button column, filled in table order, which becomes their order from top
    // to bottom.
    std::vector<kit::Cell> columns[2];
    for (const Command &command : commands) {
        QPushButton *b = kit::Button(this, command.name, command.caption);
        BindClick(b, this, command.handler);
        // Only the four buttons that UpdatePage recaptions have a field; every other button is
        // kept only by its click binding and the layout.
        if (command.field)
            *command.field = b;
        columns[command.column].push_back(b);
    }

    BindEvent(cbNumber, &QComboBox::currentIndexChanged, this, &TfmReceipt::cbNumberChange);

    kit::Row{
        kit::Stretched(kit::Column{
            kit::Column{
                kit::Stretched(kit::Form{
                    {"lblQuantity", tr("Кол-во:"), edtQuantity},
                    {"lblPrice", tr("Цена:"), edtPrice},
                    {"lblDepartment", tr("Отдел:"), seDepartment},
                    {"lblName", tr("Название:"), edtName},
                    {"lblTax1", tr("Налог1:"), cbTax1},
                    {"lblTax2", tr("Налог2:"), cbTax2},
                    {"lblTax3", tr("Налог3:"), cbTax3},
                    {"lblTax4", tr("Налог4:"), cbTax4},
                    {cbUseWareCode},
                    {"lblWareCode", tr("Код товара:"), edtWareCode},
                    {"lblCheckType", tr("Тип:"), cbCheckType},
                    {"lblNumber", tr("Номер:"), cbNumber},
                    {"lblUseNumber", tr("Исп. номер:"), seNumber},
                }),
                kit::Stretched(kit::Form{
                    {"lblSumm1", tr("Сумма1:"), edtSumm1},
                    {"lblSumm2", tr("Сумма2:"), edtSumm2},
                    {"lblSumm3", tr("Сумма3:"), edtSumm3},
                    {"lblSumm4", tr("Сумма4:"), edtSumm4},
                    {"lblDiscountOnCheck", tr("Скидка на чек,%"), edtDiscountOnCheck},
                    {"lblStringForPrint", tr("Строка:"), edtStringForPrint},
                    {"lblCheckSubTotal", tr("Подытог:"), edtCheckSubTotal},
                    {"lblChange", tr("Сдача"), edtChange},
                    {"lblKPKStr", tr("КПК:"), edtKPKStr},
                    {"lblOperationType", tr("Операция:"), cbOperationType},
                    {"lblExciseCode", tr("Акциз:"), seExciseCode},
                    {"lblBarcode", tr("Штрихкод:"), edtBarcode},
                    {"lblDiscountValue", tr("Абс. скидка (Бел.):"), edtDiscountValue},
                    {"lblChargeValue", tr("Абс. надбавка (Бел.):"), edtChargeValue},
                }),
            },
            kit::Stretch{},
        }),
        kit::Buttons(std::move(columns[0])),
        kit::Buttons(std::move(columns[1])),
    }.attachScrolled(this);
    // If no child named pnlContent exists, no minimum width is set.
    if (auto *content = findChild<QWidget *>(QStringLiteral("pnlContent")))
        content->setMinimumWidth(kMinPageWidth);

    // Applies the initial state: index 0 ("без номера") leaves the number edit disabled.
    cbNumberChange();
}

void TfmReceipt::SetComboDropDownWidth(QComboBox *Combo)
{
    // Text is measured with the popup view's font. For example, a widest item of 180 pixels gives
    // the popup a minimum width of 190.
    const QFontMetrics metrics(Combo->view()->font());
    int width = 0;
    for (int i = 0; i < Combo->count(); ++i)
        width = qMax(width, metrics.horizontalAdvance(Combo->itemText(i)));
    Combo->view()->setMinimumWidth(width + 10);
}

void TfmReceipt::cbNumberChange()
{
    // The number only switches its edit on and off; it is not sent.
    seNumber->setEnabled(cbNumber->currentIndex() > 0);
}

void TfmReceipt::UpdatePage()
{
    // The base update runs first. Each early return below leaves the captions set by the previous
    // call or by the constructor.
    TPage::UpdatePage();
    if (!DriverExists())
        return;
    // The sequence keeps the parameter selection, the read and the value fetch together as one
    // unit on the driver.
    TDriverSequence sequence;
    TDriver &d = Driver();
    // Model index 0 skips the parameter read altogether.
    if (d.ModelIndex() == 0)
        return;
    d.setModelParamNumber(kVariantParam);
    // A nonzero read result leaves the captions unchanged.
    if (d.ReadModelParamValue() != 0)
        return;
    // A value that is no integer leaves the captions as they are.
    bool ok = false;
    // For example, " 3 " trims to 3 and gives the correction captions, while "2" restores the
    // storno ones, so switching to a register of another variant switches the captions back.
    const int variant = d.ModelParamValue().toString().trimmed().toInt(&ok);
    if (!ok)
        return;
    const bool correction = variant == kVariantCorrection;
    btnStorno->setText(correction ? tr("Коррекция") : tr("Сторно"));
    btnStornoCharge->setText(correction ? tr("Коррекция надбавки") : tr("Сторно надбавки"));
    btnStornoDiscount->setText(correction ? tr("Коррекция скидки") : tr("Сторно скидки"));
    btnCancelCheck->setText(correction ? tr("Отменить чек") : tr("Аннулировать"));
}

void TfmReceipt::UpdateExPayments()
{
    // Throws before FSumm is touched, so when the dialog is missing the previous sums stay as they
    // were.
    if (!fmExPayments2)
        throw Exception(tr("Диалог дополнительных типов оплаты не создан"));
    // Only elements 5 to 16 are filled here, and only those are read, in btnCloseCheckExClick.
    for (int i = 5; i <= 16; ++i)
        FSumm[i] = fmExPayments2->Summ(i);
}

// ---- parameters ------------------------------------------------------------------------------------------

void TfmReceipt::SetTaxes()
{
    TDriver &d = Driver();
    // The combo index is the group number, with 0 for none.
    d.setTax1(cbTax1->currentIndex());
    d.setTax2(cbTax2->currentIndex());
    d.setTax3(cbTax3->currentIndex());
    d.setTax4(cbTax4->currentIndex());
}

void TfmReceipt::SetParams()
{
    // The quantity text is checked first, before any driver property is written.
    CheckIntStr(edtQuantity->text(), tr("Количество"));
    TDriver &d = Driver();
    d.setSumm1(GetSumm(edtSumm1->text(), QStringLiteral("Summ1")));
    d.setPrice(GetSumm(edtPrice->text(), QStringLiteral("Price")));
    d.setQuantity(StrToFloat(edtQuantity->text()));
    d.setDepartment(seDepartment->value());
    SetTaxes();
    d.setUseWareCode(cbUseWareCode->isChecked());
    d.setWareCode(edtWareCode->value());
    d.Connect();
    // StringForPrinting receives the item name here. The closings and the excise operation later
    // overwrite the same property with edtStringForPrint.
    d.setStringForPrinting(edtName->text());
}

void TfmReceipt::SetSumms1To4()
{
    // The array is indexed from 0 while i counts sums from 1, hence edits[i - 1] and
    // kSummProps[i]; for example, i = 3 reads edtSumm3 into Summ3.
    const QLineEdit *edits[4] = {edtSumm1, edtSumm2, edtSumm3, edtSumm4};
    for (int i = 1; i <= 4; ++i)
        Driver().setProperty(kSummProps[i],
                             QVariant::fromValue(GetSumm(edits[i - 1]->text(), QStringLiteral("Summ%1").arg(i))));
}

// The checks of the extended and the absolute closing: the four payment texts and the discount.
void TfmReceipt::CheckClosingInput(bool AllSums)
{
    // Only the extended and the absolute closings check the four sums here. The plain closings
    // pass false, so their sums go through GetSumm in SetSumms1To4 only.
    if (AllSums) {
        const QLineEdit *edits[4] = {edtSumm1, edtSumm2, edtSumm3, edtSumm4};
        for (int i = 1; i <= 4; ++i)
            CheckIntStr(edits[i - 1]->text(), tr("Сумма %1").arg(i));
    }
    CheckIntStr(edtDiscountOnCheck->text(), tr("Скидка на чек"));
}

void TfmReceipt::ShowChange(int ResultCode)
{
    // The change is shown only after a successful closing. Any other code clears the field, so the
    // change from an earlier receipt does not stay on screen.
    if (ResultCode == 0)
        edtChange->setText(Driver().AmountToStr(Driver().Change()));
    else
        edtChange->clear();
}

// ---- commands --------------------------------------------------------------------------------------------

void TfmReceipt::LineCommand(int (TQuorin::*Method)())
{
    // The frame spans both SetParams and the driver call; the method's return code is not read
    // here.
    const TButtonsDisabled frame(this);
    SetParams();
    (Driver().*Method)();
}

void TfmReceipt::btnSaleClick() { LineCommand(&TQuorin::Sale); }
void TfmReceipt::btnBuyClick() { LineCommand(&TQuorin::Buy); }
void TfmReceipt::btnReturnSaleClick() { LineCommand(&TQuorin::ReturnSale); }
void TfmReceipt::btnReturnBuyClick() { LineCommand(&TQuorin::ReturnBuy); }
void TfmReceipt::btnStornoClick() { LineCommand(&TQuorin::Storno); }
void TfmReceipt::btnChargeClick() { LineCommand(&TQuorin::Charge); }
void TfmReceipt::btnStornoChargeClick() { LineCommand(&TQuorin::StornoCharge); }
void TfmReceipt::btnDiscountClick() { LineCommand(&TQuorin::Discount); }
void TfmReceipt::btnStornoDiscountClick() { LineCommand(&TQuorin::StornoDiscount); }
void TfmReceipt::btnSaleExClick() { LineCommand(&TQuorin::SaleEx); }

void TfmReceipt::CashCommand(int (TQuorin::*Method)())
{
    const TButtonsDisabled frame(this);
    // Cash in and out send only Summ1, checked as an integer string first; the line fields are not
    // sent.
    CheckIntStr(edtSumm1->text(), tr("Сумма 1"));
    Driver().setSumm1(GetSumm(edtSumm1->text(), QStringLiteral("Summ1")));
    (Driver().*Method)();
}

void TfmReceipt::btnCashIncomeClick() { CashCommand(&TQuorin::CashIncome); }
void TfmReceipt::btnCashOutcomeClick() { CashCommand(&TQuorin::CashOutcome); }

void TfmReceipt::btnCheckSubTotalClick()
{
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // After a successful subtotal the driver holds it in Summ1. On failure the field is cleared
    // rather than keeping an old subtotal.
    if (d.CheckSubTotal() == 0)
        edtCheckSubTotal->setText(d.AmountToStr(d.Summ1()));
    else
        edtCheckSubTotal->clear();
}

void TfmReceipt::btnOpenCheckClick()
{
    const TButtonsDisabled frame(this);
    // Sends the item's code from 0 to 3, not its index.
    Driver().setCheckType(cbCheckType->currentData().toInt());
    Driver().OpenCheck();
}

void TfmReceipt::btnCloseCheckClick()
{
    const TButtonsDisabled frame(this);
    // With false, only the discount text is checked; the four sums are parsed by SetSumms1To4.
    CheckClosingInput(false);
    SetSumms1To4();
    SetTaxes();
    TDriver &d = Driver();
    d.setDiscountOnCheck(StrToFloat(edtDiscountOnCheck->text()));
    d.setStringForPrinting(edtStringForPrint->text());
    // By now StringForPrinting holds edtStringForPrint, replacing any item name that SetParams put
    // there.
    ShowChange(d.CloseCheck());
}

void TfmReceipt::btnCloseCheckWithKPKClick()
{
    const TButtonsDisabled frame(this);
    CheckClosingInput(false);
    SetSumms1To4();
    SetTaxes();
    TDriver &d = Driver();
    d.setDiscountOnCheck(StrToFloat(edtDiscountOnCheck->text()));
    d.setStringForPrinting(edtStringForPrint->text());
    // The code is kept in a variable because both the change and the KPK string depend on it; the
    // KPK string is read only on success.
    const int code = d.CloseCheckWithKPK();
    ShowChange(code);
    if (code == 0)
        edtKPKStr->setText(d.KPKStr());
    else
        edtKPKStr->clear();
}

// Sums 5 to 16 are those the second payment dialog holds (and shows) now.
void TfmReceipt::btnCloseCheckExClick()
{
    const TButtonsDisabled frame(this);
    // This runs first, so a missing dialog throws before any driver property is written; after it,
    // FSumm holds the sums the dialog has now.
    UpdateExPayments();
    CheckClosingInput(true);
    SetSumms1To4();
    TDriver &d = Driver();
    for (int i = 5; i <= 16; ++i)
        d.setProperty(kSummProps[i], QVariant::fromValue(FSumm[i]));
    SetTaxes();
    d.setDiscountOnCheck(StrToFloat(edtDiscountOnCheck->text()));
    d.setStringForPrinting(edtStringForPrint->text());
    ShowChange(d.CloseCheckEx());
}

void TfmReceipt::btnCloseCheckBelClick()
{
    const TButtonsDisabled frame(this);
    // With true, all four sums and the discount are checked. This closing adds the absolute
    // discount and surcharge from their own edits to the percentage discount. It sets neither the
    // taxes nor the print string.
    CheckClosingInput(true);
    SetSumms1To4();
    TDriver &d = Driver();
    d.setDiscountValue(GetSumm(edtDiscountValue->text(), QStringLiteral("DiscountValue")));
    d.setChargeValue(GetSumm(edtChargeValue->text(), QStringLiteral("ChargeValue")));
    d.setDiscountOnCheck(StrToFloat(edtDiscountOnCheck->text()));
    ShowChange(d.CloseCheckBel());
}

void TfmReceipt::btnExcisableOperationClick()
{
    const TButtonsDisabled frame(this);
    // Only the price text is checked. The excise code and the department come from spin boxes,
    // whose ranges already bound them.
    CheckIntStr(edtPrice->text(), tr("Цена"));
    TDriver &d = Driver();
    // The operation code comes from the item data; for example, "Сторно покупки" sends 17.
    d.setOperationType(cbOperationType->currentData().toInt());
    d.setExciseCode(seExciseCode->value());
    d.setDepartment(seDepartment->value());
    d.setPrice(GetSumm(edtPrice->text(), QStringLiteral("Price")));
    SetTaxes();
    d.setStringForPrinting(edtStringForPrint->text());
    d.setBarCode(edtBarcode->text());
    d.ExcisableOperation();
}

void TfmReceipt::btnSysAdminCancelCheckClick()
{
    const TButtonsDisabled frame(this);
    Driver().SysAdminCancelCheck();
    // OperationBlockFirstString is set to 0 after the cancel call, whatever that call returned;
    // the same holds in btnCancelCheckClick.
    Driver().setOperationBlockFirstString(0);
}

void TfmReceipt::btnCancelCheckClick()
{
    const TButtonsDisabled frame(this);
    Driver().CancelCheck();
    Driver().setOperationBlockFirstString(0);
}

void TfmReceipt::btnRepeatDocumentClick()
{
    const TButtonsDisabled frame(this);
    Driver().RepeatDocument();
}

void TfmReceipt::btnBeepClick()
{
    const TButtonsDisabled frame(this);
    Driver().Beep();
}

void TfmReceipt::btnContinuePrintClick()
{
    const TButtonsDisabled frame(this);
    Driver().ContinuePrint();
}

void TfmReceipt::btnSummExClick()
{
    if (!fmExPayments2)
        throw Exception(tr("Диалог дополнительных типов оплаты не создан"));
    // Only shows the dialog. Its sums reach the driver later, when btnCloseCheckExClick reads
    // them.
    fmExPayments2->ShowModal();
}

} // namespace tessarin
