/*
 * Builds a receipt-operations page that gathers item-position and receipt-closing values from its
 * fields, sets them as properties on the driver returned by Driver() and calls the driver's
 * receipt commands, with a read-only memo for results. Each combo list sends either its index
 * (sometimes plus one, sometimes remapped) or a value parsed from the number that begins each item
 * text. The extended-payment dialog supplies sums 3 to 13 through UpdateExPayments. In the agent
 * variant, the agent page supplies the tags that follow a position. UpdateForm keeps the quantity
 * fields and the product status list enabled only when the divisional check box and the item sign
 * call for them.
 */
#include "fmuFNOperation.h"

#include "FormKit.h"
#include "Listing.h"
#include "LangUtils.h"
#include "fmuExpayments.h"
#include "fmuFNAgent.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace tessarin {

using Tambrel::Currency;
using Tambrel::Prop;

namespace {

// Indexed by payment number, so kSummProps[i] is Summi. Entry 0 repeats Summ1 only to keep that
// alignment, and the closing reads entries 3 to 13 only.
const Prop kSummProps[17] = {Prop::Summ1,  Prop::Summ1,  Prop::Summ2,  Prop::Summ3,  Prop::Summ4,  Prop::Summ5,
                             Prop::Summ6,  Prop::Summ7,  Prop::Summ8,  Prop::Summ9,  Prop::Summ10, Prop::Summ11,
                             Prop::Summ12, Prop::Summ13, Prop::Summ14, Prop::Summ15, Prop::Summ16};
// Same alignment as kSummProps: kTaxValueProps[i] is TaxValuei, entry 0 is padding, and the
// closing reads entries 1 to 10.
const Prop kTaxValueProps[11] = {Prop::TaxValue1, Prop::TaxValue1, Prop::TaxValue2, Prop::TaxValue3,
                                 Prop::TaxValue4, Prop::TaxValue5, Prop::TaxValue6, Prop::TaxValue7,
                                 Prop::TaxValue8, Prop::TaxValue9, Prop::TaxValue10};

// Must equal the context string in the QT_TRANSLATE_NOOP marks below, so that translate() in
// MeasureUnitItems finds the marked entries.
const char *const kContext = "tessarin::TfmFNOperation";

// Each text starts with the unit's code and a dot. The item value is parsed from that prefix after
// translation, so a translation must keep it: "41. Литр" gives 41.
const char *const kMeasureUnits[] = {
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "0. шт. или ед."),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "10. Грамм"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "11. Килограмм"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "12. Тонна"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "20. Сантиметр"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "21. Дециметр"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "22. Метр"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "30. Квадратный сантиметр"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "31. Квадратный дециметр"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "32. Квадратный метр"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "40. Миллилитр"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "41. Литр"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "42. Кубический метр"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "50. Киловатт час"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "51. Гигакалория"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "70. Сутки"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "71. Час"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "72. Минута"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "73. Секунда"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "80. Килобайт"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "81. Мегабайт"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "82. Гигабайт"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "83. Терабайт"),
    QT_TRANSLATE_NOOP("tessarin::TfmFNOperation", "255. Иное"),
};

// Items whose value is the number each text begins with ("31. АТМ" -> 31).
std::vector<kit::Item> NumberedItems(const QStringList &texts)
{
    std::vector<kit::Item> items;
    // section() takes the text before the first dot. A text without a leading number makes toInt
    // return 0, so "АТМ" alone would give 0.
    for (const QString &text : texts)
        items.push_back({text, text.section(QLatin1Char('.'), 0, 0).toInt()});
    return items;
}

int ItemValue(const QComboBox *combo)
{
    // An empty combo or an item without data yields an invalid QVariant, which reads as 0.
    return combo->currentData().toInt();
}

// The shortest decimal text of an amount, with the user's decimal separator and no digit grouping.
QString ShortAmount(Currency Value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // FloatingPointShortest gives the fewest digits that read back as the same double. Under a
    // comma locale, 1500.50 shows as "1500,5" and 1000 as "1000", with no grouping.
    return locale.toString(Value.toDouble(), 'f', QLocale::FloatingPointShortest);
}

} // namespace

QStringList MeasureUnitItems()
{
    QStringList items;
    // Translated at call time, so the list follows the translator installed when the page is
    // built.
    for (const char *text : kMeasureUnits)
        items.append(QCoreApplication::translate(kContext, text));
    return items;
}

// Creates the widgets, lays them out, binds the handlers and ends with UpdateForm, so the quantity
// fields and the status list start in the state the check box and the first item sign imply.
TfmFNOperation::TfmFNOperation(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFNOperation"));
    setWindowTitle(tr("Операции ФН"));

    // ---- position ----
    auto *gbPosition = kit::Group(this, "gbPosition", tr("Позиция"));
    edtName = kit::Edit(gbPosition, "edtName", {.text = tr("Товар"), .maxLength = 4096});
    edtPrice = kit::Edit(gbPosition, "edtPrice", {.text = QStringLiteral("100"), .maxLength = 16});
    edtQuantity = kit::Edit(gbPosition, "edtQuantity", {.text = QStringLiteral("1"), .maxLength = 25});
    chbTaxValue = kit::Check(gbPosition, "chbTaxValue", tr("Налог:"));
    edtTaxValue = kit::Edit(gbPosition, "edtTaxValue", {.text = QStringLiteral("0"), .maxLength = 16});
    chkSumm1EnabledPosition = kit::Check(gbPosition, "chkSumm1EnabledPosition", tr("Сумма:"));
    edtSumm1Position = kit::Edit(gbPosition, "edtSumm1Position", {.text = QStringLiteral("0"), .maxLength = 16});
    // Plain texts: the position command sends the index plus one, so the list order must stay the
    // code order 1 to 7.
    cbPaymentTypeSign = kit::Combo(gbPosition, "cbPaymentTypeSign",
                                   {tr("1. Предоплата 100%"), tr("2. Частичная предоплата"), tr("3. Аванс"),
                                    tr("4. Полный расчет"), tr("5. Частичный расчет и кредит"),
                                    tr("6. Передача в кредит"), tr("7. Оплата кредита")});
    // Values come from the number prefix because the codes skip 28 and 29. "30. АТНМ" is index 27
    // but sends 30.
    cbPaymentItemSign = kit::Combo(
        gbPosition, "cbPaymentItemSign",
        NumberedItems({tr("1. Товар"), tr("2. Подакцизный товар"), tr("3. Работа"), tr("4. Услуга"),
                       tr("5. Ставка азартной игры"), tr("6. Выигрыш азартной игры"), tr("7. Лотерейный билет"),
                       tr("8. Выигрыш лотереи"), tr("9. Предоставление РИД"), tr("10. Платеж"),
                       tr("11. Агентское вознаграждение"), tr("12. Выплата"), tr("13. Иной предмет расчета"),
                       tr("14. Имущественное право"), tr("15. Внереализационный доход"),
                       tr("16. Страховые взносы"), tr("17. Торговый сбор"), tr("18. Туристический налог"),
                       tr("19. Залог"), tr("20. Расход"), tr("21. Взносы на ОПС ИП"), tr("22. Взносы на ОПС"),
                       tr("23. Взносы на ОМС ИП"), tr("24. Взносы на ОМС"), tr("25. Взносы на ОСС"),
                       tr("26. Платеж казино"), tr("27. Выдача ДС"), tr("30. АТНМ"), tr("31. АТМ"),
                       tr("32. ТНМ"), tr("33. ТМ")}));
    // Parsed from the prefix as well, since the last item's code is 255 while its index is 7.
    cbProductAssignedStatus = kit::Combo(
        gbPosition, "cbProductAssignedStatus",
        NumberedItems({tr("0. Автоматический выбор"), tr("1. Штучный товар реализован"),
                       tr("2. Мерный товар в стадии реализации"), tr("3. Штучный товар возвращен"),
                       tr("4. Часть товара возвращена"), tr("5. Штучный товар, в стадии реализации"),
                       tr("6. Мерный товар, реализован"), tr("255. Статус товара не изменился")}));
    chkDivisionalQuantity = kit::Check(gbPosition, "chkDivisionalQuantity", tr("Дробное кол-во (ФФД 1.2):"));
    edtNumerator = kit::Edit(gbPosition, "edtNumerator", {.text = QStringLiteral("1"), .maxLength = 25, .filter = kit::Digits});
    edtDenominator = kit::Edit(gbPosition, "edtDenominator", {.text = QStringLiteral("1"), .maxLength = 25, .filter = kit::Digits});
    cbMeasureUnit = kit::Combo(gbPosition, "cbMeasureUnit", NumberedItems(MeasureUnitItems()));
    // Sent as the index plus one, so "10.НДС 7/107" at index 9 sends 10 even though it has no
    // space after the dot.
    cbTax1 = kit::Combo(gbPosition, "cbTax1",
                        {tr("1. НДС 20%"), tr("2. НДС 10%"), tr("3. НДС 0%"), tr("4. БЕЗ НДС"), tr("5. НДС 20/120"),
                         tr("6. НДС 10/110"), tr("7. НДС 5%"), tr("8. НДС 7%"), tr("9. НДС 5/105"),
                         tr("10.НДС 7/107")});
    // The index has two meanings. GetCheckType remaps it for opening a receipt, while
    // PositionResult sends index plus one.
    cbCheckType = kit::Combo(gbPosition, "cbCheckType",
                             {tr("Приход"), tr("Возврат прихода"), tr("Расход"), tr("Возврат расхода")});
    QStringList departments;
    // Seventeen entries, 0 to 16. The chosen index is sent directly as the department number.
    for (int i = 0; i <= 16; ++i)
        departments << tr("%1 отдел").arg(i);
    cbDepartment = kit::Combo(gbPosition, "cbDepartment", departments);

    // ---- closing ----
    auto *gbClosing = kit::Group(this, "gbClosing", tr("Закрытие чека:"));
    edtStringForPrint = kit::Edit(gbClosing, "edtStringForPrint", {.text = tr("Строка для печати"), .maxLength = 4096});
    // Shared by the five payment-sum edits of the closing.
    const kit::EditOptions amount{.text = QStringLiteral("0"), .maxLength = 16};
    edtSumm1 = kit::Edit(gbClosing, "edtSumm1", amount);
    edtSumm2 = kit::Edit(gbClosing, "edtSumm2", amount);
    edtSumm14 = kit::Edit(gbClosing, "edtSumm14", amount);
    edtSumm15 = kit::Edit(gbClosing, "edtSumm15", amount);
    edtSumm16 = kit::Edit(gbClosing, "edtSumm16", amount);
    // The tax sums 1 to 6 take at most 16 characters, 7 to 10 any number.
    FTaxValueEdits[0] = nullptr;
    // Slot 0 stays null so that FTaxValueEdits[i] pairs with kTaxValueProps[i] for tax sums 1 to
    // 10.
    for (int i = 1; i <= 10; ++i)
        FTaxValueEdits[i] = kit::Edit(gbClosing, QStringLiteral("edtTaxValue%1").arg(i).toLatin1().constData(),
                                      {.text = QStringLiteral("0"), .maxLength = i <= 6 ? 16 : 0});
    chkAddTaxes = kit::Check(gbClosing, "chkAddTaxes", tr("Передавать НДС: 5%, 7%, 5/105, 7/107  "));
    edtRoundingSumm = kit::Edit(gbClosing, "edtRoundingSumm", {.text = QStringLiteral("0"), .maxLength = 100});
    // The value of the chosen item is what is sent.
    cbTaxSystem = kit::Combo(gbClosing, "cbTaxSystem",
                             {{tr("ОСН"), 1}, {tr("УСНД"), 2}, {tr("УСНДМР"), 4}, {tr("ЕСХН"), 16}, {tr("ПСН"), 32}});
    auto *btnSummEx = kit::Button(gbClosing, "btnSummEx", tr("Расширен. типы оплат..."));

    // Long item texts do not widen the page: the lists show about a dozen characters and open wide.
    for (QComboBox *combo : findChildren<QComboBox *>()) {
        // findChildren sees only the combos created so far, all of them above this point. A combo
        // added later keeps the default sizing.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(8);
    }

    // ---- commands and result ----
    auto *btnOpenCheck = kit::Button(this, "btnOpenCheck", tr("Открыть чек"));
    auto *btnFNOpenCorrectionReceipt = kit::Button(this, "btnFNOpenCorrectionReceipt", tr("Открыть чек коррекции"));
    auto *btnFNOperation = kit::Button(this, "btnFNOperation", tr("Добавить позицию v2"));
    auto *btnFNOperationAgent = kit::Button(this, "btnFNOperationAgent", tr("Добавить позицию v2 + Агент*"));
    auto *lblAgent = kit::Label(this, "lblAgent", tr("*Данные агента указываются на закладке \"Агент\""));
    lblAgent->setWordWrap(true);
    auto *btnSubtotal = kit::Button(this, "btnSubtotal", tr("Подытог чека"));
    auto *btnFNCloseCheckEx = kit::Button(this, "btnFNCloseCheckEx", tr("Закрытие чека расширенное v2"));
    auto *btnCashIncome = kit::Button(this, "btnCashIncome", tr("Внесение"));
    auto *btnCashOutcome = kit::Button(this, "btnCashOutcome", tr("Выплата"));
    auto *btnContinuePrint = kit::Button(this, "btnContinuePrint", tr("Продолжить печать"));
    auto *btnRepeatDocument = kit::Button(this, "btnRepeatDocument", tr("Печать копии последнего документа"));
    auto *btnCancelCheck = kit::Button(this, "btnCancelCheck", tr("Адм. отмена чека"));
    auto *btnFNGetClearableSumm = kit::Button(this, "btnFNGetClearableSumm", tr("Запрос необнуляемых сумм"));
    memResult = kit::Memo(this, "memResult", {.readOnly = true});
    // At least six text lines high, whatever the font.
    memResult->setMinimumHeight(memResult->fontMetrics().lineSpacing() * 6);
    // The report column is as wide as its widest button; the report shows at least 30 characters of a line.
    memResult->setMinimumWidth(memResult->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 31
                               + memResult->verticalScrollBar()->sizeHint().width() + 2 * memResult->frameWidth());

    using kit::Caption;
    using kit::Span;
    // The position and the closing on the left, two label/field pairs a row; the commands and their result
    // in a column on the right. A low window scrolls the page.
    kit::Row{
        kit::Stretched(kit::Column{
            kit::Boxed(gbPosition, kit::Grid{
                {Caption(edtName, tr("Наименов.:")), Span(edtName, 3)},
                {Caption(edtPrice, tr("Цена:")), edtPrice, Caption(edtQuantity, tr("Кол-во:")), edtQuantity},
                {chbTaxValue, edtTaxValue, chkSumm1EnabledPosition, edtSumm1Position},
                {Caption(cbTax1, tr("Налог:")), cbTax1, Caption(cbCheckType, tr("Тип:")), cbCheckType},
                {Caption(cbDepartment, tr("Отдел:")), cbDepartment},
                {Caption(cbPaymentTypeSign, tr("Призн. способа расч.:")), Span(cbPaymentTypeSign, 3)},
                {Caption(cbPaymentItemSign, tr("Призн. предм. расч.:")), Span(cbPaymentItemSign, 3)},
                {Caption(cbProductAssignedStatus, tr("Присв. статус товара:")), Span(cbProductAssignedStatus, 3)},
                {Caption(cbMeasureUnit, tr("Мера кол-ва (ФФД 1.2):")), Span(cbMeasureUnit, 3)},
                {Span(chkDivisionalQuantity, 4)},
                {Caption(edtNumerator, tr("Числитель:")), edtNumerator, Caption(edtDenominator, tr("Знаменатель:")),
                 edtDenominator},
            }.columnStretch(1, 1).columnStretch(3, 1)),
            kit::Boxed(gbClosing, kit::Grid{
                {Caption(edtStringForPrint, tr("Текст:")), Span(edtStringForPrint, 3)},
                {Caption(edtSumm1, tr("Наличн.:")), edtSumm1,
                 Caption(FTaxValueEdits[1], tr("НДС 20%, сумма:")), FTaxValueEdits[1]},
                {Caption(edtSumm2, tr("Безнал.:")), edtSumm2,
                 Caption(FTaxValueEdits[2], tr("НДС 10%, сумма:")), FTaxValueEdits[2]},
                {Caption(edtSumm14, tr("Аванс:")), edtSumm14,
                 Caption(FTaxValueEdits[3], tr("НДС 0%, сумма:")), FTaxValueEdits[3]},
                {Caption(edtSumm15, tr("Кредит:")), edtSumm15,
                 Caption(FTaxValueEdits[4], tr("БЕЗ НДС, сумма:")), FTaxValueEdits[4]},
                {Caption(edtSumm16, tr("ВП:")), edtSumm16,
                 Caption(FTaxValueEdits[5], tr("НДС 20/120, сумма:")), FTaxValueEdits[5]},
                {Span(btnSummEx, 2), Caption(FTaxValueEdits[6], tr("НДС 10/110, сумма:")), FTaxValueEdits[6]},
                {Caption(edtRoundingSumm, tr("Округление до рубля, коп.:")), edtRoundingSumm,
                 Caption(FTaxValueEdits[7], tr("НДС 5%, сумма:")), FTaxValueEdits[7]},
                {Caption(cbTaxSystem, tr("СНО:")), cbTaxSystem,
                 Caption(FTaxValueEdits[8], tr("НДС 7%, сумма:")), FTaxValueEdits[8]},
                {nullptr, nullptr, Caption(FTaxValueEdits[9], tr("НДС 5/105, сумма:")), FTaxValueEdits[9]},
                {nullptr, nullptr, Caption(FTaxValueEdits[10], tr("НДС 7/107, сумма:")), FTaxValueEdits[10]},
                {Span(chkAddTaxes, 4)},
            }.columnStretch(1, 1).columnStretch(3, 1)),
            kit::Stretch{},
        }),
        kit::Column{
            btnOpenCheck, btnFNOpenCorrectionReceipt, btnFNOperation, btnFNOperationAgent, lblAgent, btnSubtotal,
            btnFNCloseCheckEx, btnCashIncome, btnCashOutcome, btnContinuePrint, btnRepeatDocument, btnCancelCheck,
            btnFNGetClearableSumm, kit::Space{}, kit::Stretched(memResult),
        },
    }.attachScrolled(this);

    BindClick(btnOpenCheck, this, &TfmFNOperation::btnOpenCheckClick);
    BindClick(btnFNOpenCorrectionReceipt, this, &TfmFNOperation::btnFNOpenCorrectionReceiptClick);
    BindClick(btnFNOperation, this, &TfmFNOperation::btnFNOperationClick);
    BindClick(btnFNOperationAgent, this, &TfmFNOperation::btnFNOperationAgentClick);
    BindClick(btnSubtotal, this, &TfmFNOperation::btnSubtotalClick);
    BindClick(btnFNCloseCheckEx, this, &TfmFNOperation::btnFNCloseCheckExClick);
    BindClick(btnCashIncome, this, &TfmFNOperation::btnCashIncomeClick);
    BindClick(btnCashOutcome, this, &TfmFNOperation::btnCashOutcomeClick);
    BindClick(btnContinuePrint, this, &TfmFNOperation::btnContinuePrintClick);
    BindClick(btnRepeatDocument, this, &TfmFNOperation::btnRepeatDocumentClick);
    BindClick(btnCancelCheck, this, &TfmFNOperation::btnCancelCheckClick);
    BindClick(btnFNGetClearableSumm, this, &TfmFNOperation::btnFNGetClearableSummClick);
    BindClick(btnSummEx, this, &TfmFNOperation::btnSummExClick);
    // Changing the item sign refreshes the status list's enabled state, and toggling the
    // divisional box re-runs UpdateForm.
    BindEvent(cbPaymentItemSign, &QComboBox::currentIndexChanged, this, &TfmFNOperation::cbPaymentItemSignChange);
    BindEvent(chkDivisionalQuantity, &QCheckBox::toggled, this, &TfmFNOperation::chkDivisionalQuantityClick);

    // The first item sign, 1, is outside 30 to 33, so the status list starts disabled.
    UpdateForm();
}

void TfmFNOperation::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
    // Re-applies the enabled states every time the page becomes visible.
    UpdateForm();
}

void TfmFNOperation::AddLine(const QString &Line)
{
    memResult->appendPlainText(Line);
}

int TfmFNOperation::GetCheckType() const
{
    switch (cbCheckType->currentIndex()) {
    case 1: return 2; // return of sale
    case 2: return 1; // purchase
    case 3: return 3; // return of purchase
    default: return 0; // sale, or nothing chosen
    }
}

void TfmFNOperation::UpdateProductAssignedStatus()
{
    // The value comes from the text prefix, not the index. Sign 31 enables the list, and 27
    // disables it.
    const int sign = ItemValue(cbPaymentItemSign);
    cbProductAssignedStatus->setEnabled(sign >= 30 && sign <= 33); // the marked-goods signs
}

void TfmFNOperation::UpdateForm()
{
    // Divisional mode disables the plain quantity and enables the numerator and denominator, and
    // the reverse when unchecked.
    const bool divisional = chkDivisionalQuantity->isChecked();
    edtQuantity->setEnabled(!divisional);
    edtNumerator->setEnabled(divisional);
    edtDenominator->setEnabled(divisional);
    UpdateProductAssignedStatus();
}

void TfmFNOperation::cbPaymentItemSignChange()
{
    UpdateProductAssignedStatus();
}

void TfmFNOperation::chkDivisionalQuantityClick()
{
    UpdateForm();
}

void TfmFNOperation::UpdateExPayments()
{
    // Throws before FSumm is touched when the dialog does not exist. FSumm[0] to FSumm[2] are
    // never written here.
    if (!fmExPayments)
        throw Exception(tr("Диалог дополнительных типов оплаты не создан"));
    for (int i = 3; i <= 13; ++i)
        FSumm[i] = fmExPayments->Summ(i);
}

// ---- commands --------------------------------------------------------------------------------------------

void TfmFNOperation::btnOpenCheckClick()
{
    // The guard lives until the handler returns, including on an exception.
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &drv = Driver();
    // Sends the remapped code. "Расход" at index 2 opens the receipt with type 1.
    drv.setCheckType(GetCheckType());
    drv.OpenCheck();
}

void TfmFNOperation::btnFNOpenCorrectionReceiptClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &drv = Driver();
    drv.setCheckType(GetCheckType());
    drv.FNOpenCheckCorrection();
}

int TfmFNOperation::PositionResult()
{
    TDriver &drv = Driver();
    // These setters run before CheckIntStr below, so a rejected quantity leaves these three
    // properties already set on the driver.
    drv.setTaxValueEnabled(chbTaxValue->isChecked());
    drv.setSumm1Enabled(chkSumm1EnabledPosition->isChecked());
    // Unlike opening a receipt, the position uses index plus one, so "Расход" sends 3 here.
    drv.setCheckType(cbCheckType->currentIndex() + 1);
    // Read once, so the text that CheckIntStr checked is the same text StrToFloat converts.
    const QString quantity = edtQuantity->text();
    CheckIntStr(quantity, tr("Количество"));
    drv.setTaxValue(GetSumm(edtTaxValue->text(), QStringLiteral("TaxValue")));
    drv.setTax1(cbTax1->currentIndex() + 1);
    drv.setSumm1(GetSumm(edtSumm1Position->text(), QStringLiteral("Summ1")));
    drv.setPaymentTypeSign(cbPaymentTypeSign->currentIndex() + 1);
    drv.setPaymentItemSign(ItemValue(cbPaymentItemSign));
    // isEnabledTo(this) looks only at the combo and its parents up to the page. The status is sent
    // for signs 30 to 33 and is 0 otherwise, even while the page itself is disabled.
    drv.setProductAssignedStatus(cbProductAssignedStatus->isEnabledTo(this) ? ItemValue(cbProductAssignedStatus) : 0);
    drv.setDepartment(cbDepartment->currentIndex());
    drv.setPrice(GetSumm(edtPrice->text(), QStringLiteral("Price")));
    // The quantity and both fraction texts are sent whatever the check box says. Only the
    // divisional flag below reflects the choice.
    drv.setQuantity(StrToFloat(quantity));
    drv.setStringForPrinting(edtName->text());
    drv.setMeasureUnit(ItemValue(cbMeasureUnit));
    drv.setDivisionalQuantity(chkDivisionalQuantity->isChecked());
    drv.setNumerator(edtNumerator->text());
    drv.setDenominator(edtDenominator->text());
    // Returns the driver's result code. btnFNOperationClick ignores it, while the agent variant
    // passes it to Check before any agent tag is sent.
    return drv.FNOperation();
}

void TfmFNOperation::btnFNOperationClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    PositionResult();
}

// The position and then the agent page's tags bound to it; the window's messages run between the calls. A
// window closed meanwhile ends the run between two of its parts, never inside a structure of tags.
void TfmFNOperation::btnFNOperationAgentClick()
{
    // Uses a TPageLoop instead of the button guard, because the window's messages run between the
    // steps below.
    TPageLoop loop(this);
    memResult->clear();
    Check(PositionResult());
    // A missing owner or agent page throws only after the position has already been sent to the
    // driver.
    TfmFNAgent *agent = Owner() ? Owner()->PageByClass<TfmFNAgent>() : nullptr;
    if (!agent)
        throw Exception(QStringLiteral("Cannot find Agent page"));
    loop.Step();
    agent->SendAgentSignPosition();
    loop.Step();
    // Only the data parts receive the loop pointer. The single-value parts are sent without it.
    agent->SendAgentDataPosition(&loop);
    loop.Step();
    agent->SendSupplierINN();
    loop.Step();
    agent->SendSupplierDataPosition(&loop);
}

void TfmFNOperation::btnSubtotalClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &drv = Driver();
    // The subtotal line is built only after Check has seen the CheckSubTotal result, and it reads
    // the amount from Summ1.
    Check(drv.CheckSubTotal());
    AddLine(tr("Подытог чека: ") + drv.AmountToStr(drv.Summ1()));
}

void TfmFNOperation::btnFNCloseCheckExClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &drv = Driver();
    // Runs first, so a missing payments dialog throws before any sum is set on the driver.
    UpdateExPayments();
    drv.setSumm1(GetSumm(edtSumm1->text(), QStringLiteral("Summ1")));
    drv.setSumm2(GetSumm(edtSumm2->text(), QStringLiteral("Summ2")));
    // Sums 3 to 13 go through the generic property setter from FSumm. Index 5, for example, sets
    // Summ5.
    for (int i = 3; i <= 13; ++i)
        drv.setProperty(kSummProps[i], QVariant::fromValue(FSumm[i]));
    drv.setSumm14(GetSumm(edtSumm14->text(), QStringLiteral("Summ14")));
    drv.setSumm15(GetSumm(edtSumm15->text(), QStringLiteral("Summ15")));
    drv.setSumm16(GetSumm(edtSumm16->text(), QStringLiteral("Summ16")));
    // Edit i goes to TaxValuei, and GetSumm receives "TaxValue" plus i as the field name, e.g.
    // TaxValue7.
    for (int i = 1; i <= 10; ++i)
        drv.setProperty(kTaxValueProps[i],
                        QVariant::fromValue(GetSumm(FTaxValueEdits[i]->text(), QStringLiteral("TaxValue%1").arg(i))));
    drv.setAddTaxesEnabled(chkAddTaxes->isChecked());
    // The rounding is read as whole kopecks through StrToInt.
    drv.setRoundingSumm(StrToInt(edtRoundingSumm->text()));
    // Sends the item value, not the index: "УСНДМР" at index 2 sends 4.
    drv.setTaxType(ItemValue(cbTaxSystem));
    drv.setStringForPrinting(edtStringForPrint->text());
    // A nonzero result leaves the report empty, because change, document number and fiscal sign
    // are shown only after a successful close.
    if (drv.FNCloseCheckEx() != 0)
        return;
    AddLine(tr("Сдача: ") + drv.AmountToStr(drv.Change()));
    // The document number and fiscal sign are both shown as unsigned 32-bit numbers.
    AddLine(tr("№ ФД : ") + QString::number(quint32(drv.DocumentNumber())));
    AddLine(tr("ФП   : ") + QString::number(quint32(drv.FiscalSign())));
}

void TfmFNOperation::CashOperation(bool Income)
{
    const TButtonsDisabled frame(this);
    TDriver &drv = Driver();
    // The amount text is checked before it is converted. Cash operations do not clear the report
    // memo.
    CheckIntStr(edtSumm1->text(), tr("Сумма 1"));
    drv.setSumm1(GetSumm(edtSumm1->text(), QStringLiteral("Summ1")));
    if (Income)
        drv.CashIncome();
    else
        drv.CashOutcome();
}

void TfmFNOperation::btnCashIncomeClick()
{
    CashOperation(true);
}

void TfmFNOperation::btnCashOutcomeClick()
{
    CashOperation(false);
}

void TfmFNOperation::btnContinuePrintClick()
{
    const TButtonsDisabled frame(this);
    Driver().ContinuePrint();
}

void TfmFNOperation::btnRepeatDocumentClick()
{
    const TButtonsDisabled frame(this);
    Driver().RepeatDocument();
}

void TfmFNOperation::btnCancelCheckClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &drv = Driver();
    drv.SysAdminCancelCheck();
    // After the cancel, the driver's OperationBlockFirstString is set back to 0.
    drv.setOperationBlockFirstString(0);
}

void TfmFNOperation::btnFNGetClearableSummClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &drv = Driver();
    // Sums left from an earlier call are no answer: only a successful query writes them.
    if (drv.FNGetNonClearableSumm() != 0)
        return;
    // Read once after a successful query. A sum of 250 prints as "Сумма 1: 250", and 12.5 as
    // "Сумма 1: 12,5" under a comma locale.
    const Currency summs[4] = {drv.Summ1(), drv.Summ2(), drv.Summ3(), drv.Summ4()};
    for (int i = 0; i < 4; ++i)
        AddLine(tr("Сумма %1: ").arg(i + 1) + ShortAmount(summs[i]));
}

void TfmFNOperation::btnSummExClick()
{
    if (!fmExPayments)
        throw Exception(tr("Диалог дополнительных типов оплаты не создан"));
    // Shown modally. Its sums are read only later, by UpdateExPayments when the receipt is closed.
    fmExPayments->ShowModal();
}

} // namespace tessarin
