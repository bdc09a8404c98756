#include "fmuFNOperation.h"

#include "LangUtils.h"
#include "fmuExpayments.h"
#include "fmuFNAgent.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace tessarin {

using Tambrel::Currency;
using Tambrel::Prop;

namespace {

const Prop kSummProps[17] = {Prop::Summ1,  Prop::Summ1,  Prop::Summ2,  Prop::Summ3,  Prop::Summ4,  Prop::Summ5,
                             Prop::Summ6,  Prop::Summ7,  Prop::Summ8,  Prop::Summ9,  Prop::Summ10, Prop::Summ11,
                             Prop::Summ12, Prop::Summ13, Prop::Summ14, Prop::Summ15, Prop::Summ16};
const Prop kTaxValueProps[11] = {Prop::TaxValue1, Prop::TaxValue1, Prop::TaxValue2, Prop::TaxValue3,
                                 Prop::TaxValue4, Prop::TaxValue5, Prop::TaxValue6, Prop::TaxValue7,
                                 Prop::TaxValue8, Prop::TaxValue9, Prop::TaxValue10};

// Items whose value is the number each text begins with ("31. АТМ" -> 31).
void FillValueList(QComboBox *combo, const QStringList &items)
{
    combo->clear();
    for (const QString &item : items)
        combo->addItem(item, item.section(QLatin1Char('.'), 0, 0).toInt());
    combo->setCurrentIndex(0);
}

int ItemValue(const QComboBox *combo)
{
    return combo->currentData().toInt();
}

// A number typed with the user's decimal separator; anything else (digit grouping included: "1,500" is no
// quantity) raises the conversion error.
double StrToFloat(const QString &Text)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(Text.trimmed(), &ok);
    if (!ok)
        throw Exception(GetRes(QT_TRANSLATE_NOOP("Res", "'%1' is not a valid floating point value")).arg(Text));
    return value;
}

// The shortest decimal text of an amount, with the user's decimal separator and no digit grouping.
QString ShortAmount(Currency Value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Value.toDouble(), 'f', QLocale::FloatingPointShortest);
}

} // namespace

QStringList MeasureUnitItems()
{
    return {QStringLiteral("0. шт. или ед."),
            QStringLiteral("10. Грамм"),
            QStringLiteral("11. Килограмм"),
            QStringLiteral("12. Тонна"),
            QStringLiteral("20. Сантиметр"),
            QStringLiteral("21. Дециметр"),
            QStringLiteral("22. Метр"),
            QStringLiteral("30. Квадратный сантиметр"),
            QStringLiteral("31. Квадратный дециметр"),
            QStringLiteral("32. Квадратный метр"),
            QStringLiteral("40. Миллилитр"),
            QStringLiteral("41. Литр"),
            QStringLiteral("42. Кубический метр"),
            QStringLiteral("50. Киловатт час"),
            QStringLiteral("51. Гигакалория"),
            QStringLiteral("70. Сутки"),
            QStringLiteral("71. Час"),
            QStringLiteral("72. Минута"),
            QStringLiteral("73. Секунда"),
            QStringLiteral("80. Килобайт"),
            QStringLiteral("81. Мегабайт"),
            QStringLiteral("82. Гигабайт"),
            QStringLiteral("83. Терабайт"),
            QStringLiteral("255. Иное")};
}

TfmFNOperation::TfmFNOperation(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFNOperation"));
    setWindowTitle(tr("Операции ФН"));

    const auto edit = [this](const char *name, const QString &text, int maxLength) {
        auto *e = new QLineEdit(text, this);
        e->setObjectName(QLatin1String(name));
        if (maxLength > 0)
            e->setMaxLength(maxLength);
        return e;
    };
    const auto combo = [this](const char *name, const QStringList &items = {}) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(12);
        c->addItems(items);
        c->setCurrentIndex(items.isEmpty() ? -1 : 0);
        return c;
    };
    const auto check = [this](const char *name, const QString &text) {
        auto *c = new QCheckBox(text, this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    const auto label = [this](const QString &text, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };

    // ---- position ----
    edtName = edit("edtName", tr("Товар"), 4096);
    edtPrice = edit("edtPrice", QStringLiteral("100"), 16);
    edtQuantity = edit("edtQuantity", QStringLiteral("1"), 25);
    chbTaxValue = check("chbTaxValue", tr("Налог:"));
    edtTaxValue = edit("edtTaxValue", QStringLiteral("0"), 16);
    chkSumm1EnabledPosition = check("chkSumm1EnabledPosition", tr("Сумма:"));
    edtSumm1Position = edit("edtSumm1Position", QStringLiteral("0"), 16);
    cbPaymentTypeSign = combo("cbPaymentTypeSign",
                              {tr("1. Предоплата 100%"), tr("2. Частичная предоплата"), tr("3. Аванс"),
                               tr("4. Полный расчет"), tr("5. Частичный расчет и кредит"), tr("6. Передача в кредит"),
                               tr("7. Оплата кредита")});
    cbPaymentItemSign = combo("cbPaymentItemSign");
    cbProductAssignedStatus = combo("cbProductAssignedStatus");
    chkDivisionalQuantity = check("chkDivisionalQuantity", tr("Дробное кол-во (ФФД 1.2):"));
    edtNumerator = edit("edtNumerator", QStringLiteral("1"), 25);
    edtDenominator = edit("edtDenominator", QStringLiteral("1"), 25);
    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    edtNumerator->setValidator(digits);
    edtDenominator->setValidator(digits);
    cbMeasureUnit = combo("cbMeasureUnit");
    cbTax1 = combo("cbTax1", {tr("1. НДС 20%"), tr("2. НДС 10%"), tr("3. НДС 0%"), tr("4. БЕЗ НДС"),
                              tr("5. НДС 20/120"), tr("6. НДС 10/110"), tr("7. НДС 5%"), tr("8. НДС 7%"),
                              tr("9. НДС 5/105"), tr("10.НДС 7/107")});
    cbCheckType = combo("cbCheckType", {tr("Приход"), tr("Возврат прихода"), tr("Расход"), tr("Возврат расхода")});
    QStringList departments;
    for (int i = 0; i <= 16; ++i)
        departments << tr("%1 отдел").arg(i);
    cbDepartment = combo("cbDepartment", departments);

    // ---- closing ----
    edtStringForPrint = edit("edtStringForPrint", tr("Строка для печати"), 4096);
    edtSumm1 = edit("edtSumm1", QStringLiteral("0"), 16);
    edtSumm2 = edit("edtSumm2", QStringLiteral("0"), 16);
    edtSumm14 = edit("edtSumm14", QStringLiteral("0"), 16);
    edtSumm15 = edit("edtSumm15", QStringLiteral("0"), 16);
    edtSumm16 = edit("edtSumm16", QStringLiteral("0"), 16);
    FTaxValueEdits[0] = nullptr;
    for (int i = 1; i <= 10; ++i) {
        FTaxValueEdits[i] = new QLineEdit(QStringLiteral("0"), this);
        FTaxValueEdits[i]->setObjectName(QStringLiteral("edtTaxValue%1").arg(i));
        if (i <= 6)
            FTaxValueEdits[i]->setMaxLength(16);
    }
    chkAddTaxes = check("chkAddTaxes", tr("Передавать НДС: 5%, 7%, 5/105, 7/107  "));
    edtRoundingSumm = edit("edtRoundingSumm", QStringLiteral("0"), 100);
    cbTaxSystem = combo("cbTaxSystem");

    // Lists built with the form: the value of the chosen item is what is sent.
    cbTaxSystem->clear();
    const std::pair<const char *, int> taxSystems[] = {{QT_TRANSLATE_NOOP("Res", "ОСН"), 1},
                                                       {QT_TRANSLATE_NOOP("Res", "УСНД"), 2},
                                                       {QT_TRANSLATE_NOOP("Res", "УСНДМР"), 4},
                                                       {QT_TRANSLATE_NOOP("Res", "ЕСХН"), 16},
                                                       {QT_TRANSLATE_NOOP("Res", "ПСН"), 32}};
    for (const auto &[text, value] : taxSystems)
        cbTaxSystem->addItem(GetRes(text), value);
    cbTaxSystem->setCurrentIndex(0);
    FillValueList(cbPaymentItemSign,
                  {tr("1. Товар"), tr("2. Подакцизный товар"), tr("3. Работа"), tr("4. Услуга"),
                   tr("5. Ставка азартной игры"), tr("6. Выигрыш азартной игры"), tr("7. Лотерейный билет"),
                   tr("8. Выигрыш лотереи"), tr("9. Предоставление РИД"), tr("10. Платеж"),
                   tr("11. Агентское вознаграждение"), tr("12. Выплата"), tr("13. Иной предмет расчета"),
                   tr("14. Имущественное право"), tr("15. Внереализационный доход"), tr("16. Страховые взносы"),
                   tr("17. Торговый сбор"), tr("18. Туристический налог"), tr("19. Залог"), tr("20. Расход"),
                   tr("21. Взносы на ОПС ИП"), tr("22. Взносы на ОПС"), tr("23. Взносы на ОМС ИП"),
                   tr("24. Взносы на ОМС"), tr("25. Взносы на ОСС"), tr("26. Платеж казино"), tr("27. Выдача ДС"),
                   tr("30. АТНМ"), tr("31. АТМ"), tr("32. ТНМ"), tr("33. ТМ")});
    FillValueList(cbMeasureUnit, MeasureUnitItems());
    FillValueList(cbProductAssignedStatus,
                  {tr("0. Автоматический выбор"), tr("1. Штучный товар реализован"),
                   tr("2. Мерный товар в стадии реализации"), tr("3. Штучный товар возвращен"),
                   tr("4. Часть товара возвращена"), tr("5. Штучный товар, в стадии реализации"),
                   tr("6. Мерный товар, реализован"), tr("255. Статус товара не изменился")});

    memResult = new QPlainTextEdit(this);
    memResult->setObjectName(QStringLiteral("memResult"));
    memResult->setReadOnly(true);

    // ---- buttons ----
    const auto button = [this](const char *name, const QString &caption, void (TfmFNOperation::*handler)()) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        BindClick(b, this, handler);
        return b;
    };
    auto *btnOpenCheck = button("btnOpenCheck", tr("Открыть чек"), &TfmFNOperation::btnOpenCheckClick);
    auto *btnFNOpenCorrectionReceipt = button("btnFNOpenCorrectionReceipt", tr("Открыть чек коррекции"),
                                              &TfmFNOperation::btnFNOpenCorrectionReceiptClick);
    auto *btnFNOperation = button("btnFNOperation", tr("Добавить позицию v2"), &TfmFNOperation::btnFNOperationClick);
    auto *btnFNOperationAgent = button("btnFNOperationAgent", tr("Добавить позицию v2 + Агент*"),
                                       &TfmFNOperation::btnFNOperationAgentClick);
    auto *btnSubtotal = button("btnSubtotal", tr("Подытог чека"), &TfmFNOperation::btnSubtotalClick);
    auto *btnFNCloseCheckEx = button("btnFNCloseCheckEx", tr("Закрытие чека расширенное v2"),
                                     &TfmFNOperation::btnFNCloseCheckExClick);
    auto *btnCashIncome = button("btnCashIncome", tr("Внесение"), &TfmFNOperation::btnCashIncomeClick);
    auto *btnCashOutcome = button("btnCashOutcome", tr("Выплата"), &TfmFNOperation::btnCashOutcomeClick);
    auto *btnContinuePrint = button("btnContinuePrint", tr("Продолжить печать"),
                                    &TfmFNOperation::btnContinuePrintClick);
    auto *btnRepeatDocument = button("btnRepeatDocument", tr("Печать копии последнего документа"),
                                     &TfmFNOperation::btnRepeatDocumentClick);
    auto *btnCancelCheck = button("btnCancelCheck", tr("Адм. отмена чека"), &TfmFNOperation::btnCancelCheckClick);
    auto *btnFNGetClearableSumm = button("btnFNGetClearableSumm", tr("Запрос необнуляемых сумм"),
                                         &TfmFNOperation::btnFNGetClearableSummClick);
    auto *btnSummEx = button("btnSummEx", tr("Расширен. типы оплат..."), &TfmFNOperation::btnSummExClick);
    auto *lblAgent = new QLabel(tr("*Данные агента указываются на закладке \"Агент\""), this);
    lblAgent->setWordWrap(true);

    BindEvent(cbPaymentItemSign, &QComboBox::currentIndexChanged, this, &TfmFNOperation::cbPaymentItemSignChange);
    BindEvent(chkDivisionalQuantity, &QCheckBox::toggled, this, &TfmFNOperation::chkDivisionalQuantityClick);

    // ---- layout ----
    auto *position = new QGridLayout;
    int row = 0;
    position->addWidget(label(tr("Наименов.:"), edtName), row, 0);
    position->addWidget(edtName, row++, 1, 1, 3);
    position->addWidget(label(tr("Цена:"), edtPrice), row, 0);
    position->addWidget(edtPrice, row, 1);
    position->addWidget(label(tr("Кол-во:"), edtQuantity), row, 2);
    position->addWidget(edtQuantity, row++, 3);
    position->addWidget(chbTaxValue, row, 0);
    position->addWidget(edtTaxValue, row, 1);
    position->addWidget(chkSumm1EnabledPosition, row, 2);
    position->addWidget(edtSumm1Position, row++, 3);
    position->addWidget(label(tr("Призн. способа расч.:"), cbPaymentTypeSign), row, 0);
    position->addWidget(cbPaymentTypeSign, row, 1);
    position->addWidget(label(tr("Призн. предм. расч.:"), cbPaymentItemSign), row, 2);
    position->addWidget(cbPaymentItemSign, row++, 3);
    position->addWidget(label(tr("Присв. статус товара:"), cbProductAssignedStatus), row, 0);
    position->addWidget(cbProductAssignedStatus, row, 1);
    position->addWidget(label(tr("Мера кол-ва (ФФД 1.2):"), cbMeasureUnit), row, 2);
    position->addWidget(cbMeasureUnit, row++, 3);
    position->addWidget(chkDivisionalQuantity, row, 0);
    auto *fraction = new QHBoxLayout;
    fraction->addWidget(label(tr("Числитель:"), edtNumerator));
    fraction->addWidget(edtNumerator);
    fraction->addWidget(label(tr("Знаменатель:"), edtDenominator));
    fraction->addWidget(edtDenominator);
    position->addLayout(fraction, row++, 1, 1, 3);
    position->addWidget(label(tr("Налог:"), cbTax1), row, 0);
    position->addWidget(cbTax1, row, 1);
    position->addWidget(label(tr("Тип:"), cbCheckType), row, 2);
    position->addWidget(cbCheckType, row++, 3);
    position->addWidget(label(tr("Отдел:"), cbDepartment), row, 0);
    position->addWidget(cbDepartment, row++, 1);

    auto *closing = new QGridLayout;
    row = 0;
    closing->addWidget(new QLabel(tr("Закрытие чека:"), this), row++, 0, 1, 4);
    closing->addWidget(label(tr("Текст:"), edtStringForPrint), row, 0);
    closing->addWidget(edtStringForPrint, row++, 1, 1, 3);
    const std::pair<QString, QLineEdit *> payments[] = {{tr("Наличн.:"), edtSumm1}, {tr("Безнал.:"), edtSumm2},
                                                        {tr("Аванс:"), edtSumm14},   {tr("Кредит:"), edtSumm15},
                                                        {tr("ВП:"), edtSumm16}};
    const QString taxCaptions[11] = {QString(),
                                     tr("НДС 20%, сумма:"),
                                     tr("НДС 10%, сумма:"),
                                     tr("НДС 0%, сумма:"),
                                     tr("БЕЗ НДС, сумма:"),
                                     tr("НДС 20/120, сумма:"),
                                     tr("НДС 10/110, сумма:"),
                                     tr("НДС 5%, сумма:"),
                                     tr("НДС 7%, сумма:"),
                                     tr("НДС 5/105, сумма:"),
                                     tr("НДС 7/107, сумма:")};
    const int first = row;
    for (const auto &[caption, e] : payments) {
        closing->addWidget(label(caption, e), row, 0);
        closing->addWidget(e, row++, 1);
    }
    closing->addWidget(btnSummEx, row++, 0, 1, 2);
    closing->addWidget(label(tr("Округление до рубля, коп.:"), edtRoundingSumm), row, 0);
    closing->addWidget(edtRoundingSumm, row++, 1);
    closing->addWidget(label(tr("СНО:"), cbTaxSystem), row, 0);
    closing->addWidget(cbTaxSystem, row++, 1);
    int taxRow = first;
    for (int i = 1; i <= 10; ++i) {
        closing->addWidget(label(taxCaptions[i], FTaxValueEdits[i]), taxRow, 2);
        closing->addWidget(FTaxValueEdits[i], taxRow++, 3);
    }
    closing->addWidget(chkAddTaxes, taxRow, 2, 1, 2);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {btnOpenCheck, btnFNOpenCorrectionReceipt, btnFNOperation, btnFNOperationAgent})
        buttons->addWidget(b);
    buttons->addWidget(lblAgent);
    for (QPushButton *b : {btnSubtotal, btnFNCloseCheckEx, btnCashIncome, btnCashOutcome, btnContinuePrint,
                           btnRepeatDocument, btnCancelCheck, btnFNGetClearableSumm})
        buttons->addWidget(b);
    buttons->addStretch();

    auto *left = new QVBoxLayout;
    left->addLayout(position);
    left->addLayout(closing);
    left->addWidget(memResult, 1);
    // The page scrolls when the window is smaller than its controls need.
    auto *layout = new QHBoxLayout;
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
    SetScrolledContent(layout);

    UpdateForm();
}

void TfmFNOperation::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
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
    const int sign = ItemValue(cbPaymentItemSign);
    cbProductAssignedStatus->setEnabled(sign >= 30 && sign <= 33); // the marked-goods signs
}

void TfmFNOperation::UpdateForm()
{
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
    if (!fmExPayments)
        throw Exception(tr("Диалог дополнительных типов оплаты не создан"));
    for (int i = 3; i <= 13; ++i)
        FSumm[i] = fmExPayments->Summ(i);
}

// ---- commands --------------------------------------------------------------------------------------------

void TfmFNOperation::btnOpenCheckClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    memResult->clear();
    TDriver &drv = Driver();
    drv.setCheckType(GetCheckType());
    drv.OpenCheck();
}

void TfmFNOperation::btnFNOpenCorrectionReceiptClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    memResult->clear();
    TDriver &drv = Driver();
    drv.setCheckType(GetCheckType());
    drv.FNOpenCheckCorrection();
}

int TfmFNOperation::PositionResult()
{
    TDriver &drv = Driver();
    drv.setTaxValueEnabled(chbTaxValue->isChecked());
    drv.setSumm1Enabled(chkSumm1EnabledPosition->isChecked());
    drv.setCheckType(cbCheckType->currentIndex() + 1);
    const QString quantity = edtQuantity->text();
    CheckIntStr(quantity, QStringLiteral("Количество"));
    drv.setTaxValue(GetSumm(edtTaxValue->text(), QStringLiteral("TaxValue")));
    drv.setTax1(cbTax1->currentIndex() + 1);
    drv.setSumm1(GetSumm(edtSumm1Position->text(), QStringLiteral("Summ1")));
    drv.setPaymentTypeSign(cbPaymentTypeSign->currentIndex() + 1);
    drv.setPaymentItemSign(ItemValue(cbPaymentItemSign));
    drv.setProductAssignedStatus(cbProductAssignedStatus->isEnabledTo(this) ? ItemValue(cbProductAssignedStatus) : 0);
    drv.setDepartment(cbDepartment->currentIndex());
    drv.setPrice(GetSumm(edtPrice->text(), QStringLiteral("Price")));
    drv.setQuantity(StrToFloat(quantity));
    drv.setStringForPrinting(edtName->text());
    drv.setMeasureUnit(ItemValue(cbMeasureUnit));
    drv.setDivisionalQuantity(chkDivisionalQuantity->isChecked());
    drv.setNumerator(edtNumerator->text());
    drv.setDenominator(edtDenominator->text());
    return drv.FNOperation();
}

void TfmFNOperation::btnFNOperationClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    memResult->clear();
    PositionResult();
}

void TfmFNOperation::btnFNOperationAgentClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    memResult->clear();
    Check(PositionResult());
    TfmFNAgent *agent = Owner() ? Owner()->PageByClass<TfmFNAgent>() : nullptr;
    if (!agent)
        throw Exception(QStringLiteral("Cannot find Agent page"));
    agent->SendAgentSignPosition();
    agent->SendAgentDataPosition();
    agent->SendSupplierINN();
    agent->SendSupplierDataPosition();
}

void TfmFNOperation::btnSubtotalClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    memResult->clear();
    TDriver &drv = Driver();
    Check(drv.CheckSubTotal());
    AddLine(tr("Подытог чека: ") + drv.AmountToStr(drv.Summ1()));
}

void TfmFNOperation::btnFNCloseCheckExClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    memResult->clear();
    TDriver &drv = Driver();
    UpdateExPayments();
    drv.setSumm1(GetSumm(edtSumm1->text(), QStringLiteral("Summ1")));
    drv.setSumm2(GetSumm(edtSumm2->text(), QStringLiteral("Summ2")));
    for (int i = 3; i <= 13; ++i)
        drv.setProperty(kSummProps[i], QVariant::fromValue(FSumm[i]));
    drv.setSumm14(GetSumm(edtSumm14->text(), QStringLiteral("Summ14")));
    drv.setSumm15(GetSumm(edtSumm15->text(), QStringLiteral("Summ15")));
    drv.setSumm16(GetSumm(edtSumm16->text(), QStringLiteral("Summ16")));
    for (int i = 1; i <= 10; ++i)
        drv.setProperty(kTaxValueProps[i],
                        QVariant::fromValue(GetSumm(FTaxValueEdits[i]->text(), QStringLiteral("TaxValue%1").arg(i))));
    drv.setAddTaxesEnabled(chkAddTaxes->isChecked());
    drv.setRoundingSumm(StrToInt(edtRoundingSumm->text()));
    drv.setTaxType(ItemValue(cbTaxSystem));
    drv.setStringForPrinting(edtStringForPrint->text());
    if (drv.FNCloseCheckEx() != 0)
        return;
    AddLine(tr("Сдача: ") + drv.AmountToStr(drv.Change()));
    AddLine(tr("№ ФД : ") + QString::number(quint32(drv.DocumentNumber())));
    AddLine(tr("ФП   : ") + QString::number(quint32(drv.FiscalSign())));
}

void TfmFNOperation::CashOperation(bool Income)
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    TDriver &drv = Driver();
    CheckIntStr(edtSumm1->text(), QStringLiteral("Сумма 1"));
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
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    Driver().ContinuePrint();
}

void TfmFNOperation::btnRepeatDocumentClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    Driver().RepeatDocument();
}

void TfmFNOperation::btnCancelCheckClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    memResult->clear();
    TDriver &drv = Driver();
    drv.SysAdminCancelCheck();
    drv.setOperationBlockFirstString(0);
}

void TfmFNOperation::btnFNGetClearableSummClick()
{
    EnableButtons(false);
    const auto done = qScopeGuard([this] { EnableButtons(true); });
    memResult->clear();
    TDriver &drv = Driver();
    // Sums left from an earlier call are no answer: only a successful query writes them.
    if (drv.FNGetNonClearableSumm() != 0)
        return;
    const Currency summs[4] = {drv.Summ1(), drv.Summ2(), drv.Summ3(), drv.Summ4()};
    for (int i = 0; i < 4; ++i)
        AddLine(tr("Сумма %1: ").arg(i + 1) + ShortAmount(summs[i]));
}

void TfmFNOperation::btnSummExClick()
{
    if (!fmExPayments)
        throw Exception(tr("Диалог дополнительных типов оплаты не создан"));
    fmExPayments->exec();
}

} // namespace tessarin
