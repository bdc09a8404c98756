/*
 * The fiscalization page collects the registration data in edits, combo boxes and check boxes,
 * then asks the driver to begin or build a registration or reregistration report. It also reads
 * fiscalization results and registration documents back into the form and the report memo. The
 * check boxes are the editable form of the tax and work-mode bit masks: each toggle recomposes the
 * read-only number edits, and BuildReport reads those numbers. Results go the other way: the boxes
 * are set with their signals blocked, and the click handlers are then called once so the edits and
 * the form follow. UpdateForm keeps the INN validator's length and the automat-number edit in step
 * with the current choices.
 */
#include "fmuFNFiscalization.h"

#include "AnsiText.h"
#include "BinUtils.h"
#include "FormKit.h"
#include "Prompts.h"
#include "StringUtils.h"
#include "fmuReasonCodes.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QValidator>

#include <algorithm>
#include <memory>

namespace tessarin {

namespace {

// Lower bound for the driver's Timeout value while the report is built; BuildReport raises a
// smaller value to this and restores the old one afterwards.
constexpr int kMinTimeout = 10000;
const QString kNumberKeys = QStringLiteral("[0-9.]*"); // the digits and the point

// The time zones of the settlement place: the item, and the hint's lines.
struct TTimeZone
{
    const char *Item;
    // TimeZoneHint translates these lines and joins them with CRLF into the combo box's tool tip.
    std::initializer_list<const char *> Hint;
};

// The order is the combo box order: the item at index i is written to the device as i + 1 by
// BuildReport, so inserting or reordering entries changes the written values.
const TTimeZone kTimeZones[] = {
    {QT_TRANSLATE_NOOP("TfmFNFiscalization", "1-я часовая зона (МСК-1, UTC+2)"),
     {QT_TRANSLATE_NOOP("TfmFNFiscalization", "1-я часовая зона (МСК-1, московское время минус 1 час, UTC+2):"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Калининградская область")}},
    {QT_TRANSLATE_NOOP("TfmFNFiscalization", "2-я часовая зона (МСК, UTC+3)"),
     {QT_TRANSLATE_NOOP("TfmFNFiscalization", "2-я часовая зона (МСК, московское время, UTC+3):"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Республика Адыгея (Адыгея), Республика Дагестан, Донецкая Народная Республика, Республика Ингушетия,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Кабардино-Балкарская Республика, Республика Калмыкия, Карачаево-Черкесская Республика"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Республика Карелия, Республика Коми, Республика Крым, Луганская Народная Республика,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Республика Марий Эл, Республика Мордовия, Республика Северная Осетия - Алания,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Республика Татарстан (Татарстан), Чеченская Республика, Чувашская Республика - Чувашия,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Краснодарский край, Ставропольский край, Архангельская область, Белгородская область,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Брянская область, Владимирская область, Волгоградская область, Вологодская область,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Воронежская область, Запорожская область, Ивановская область, Калужская область,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Кировская область, Костромская область, Курская область, Ленинградская область,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Липецкая область, Московская область, Мурманская область, Нижегородская область,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Новгородская область, Орловская область, Пензенская область, Псковская область,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Ростовская область, Рязанская область, Смоленская область, Тамбовская область,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Тверская область, Тульская область, Херсонская область, Ярославская область,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "города федерального значения Москва, Санкт-Петербург, Севастополь и Ненецкий автономный округ")}},
    {QT_TRANSLATE_NOOP("TfmFNFiscalization", "3-я часовая зона (МСК+1, UTC+4)"),
     {QT_TRANSLATE_NOOP("TfmFNFiscalization", "3-я часовая зона (МСК+1, московское время плюс 1 час, UTC+4):"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Удмуртская Республика, Астраханская область, Самарская область, Саратовская область и Ульяновская область")}},
    {QT_TRANSLATE_NOOP("TfmFNFiscalization", "4-я часовая зона (МСК+2, UTC+5)"),
     {QT_TRANSLATE_NOOP("TfmFNFiscalization", "4-я часовая зона (МСК+2, московское время плюс 2 часа, UTC+5):"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Республика Башкортостан, Пермский край, Курганская область,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Оренбургская область, Свердловская область, Тюменская область,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Челябинская область, Ханты-Мансийский автономный округ - Югра и Ямало-Ненецкий автономный округ")}},
    {QT_TRANSLATE_NOOP("TfmFNFiscalization", "5-я часовая зона (МСК+3, UTC+6)"),
     {QT_TRANSLATE_NOOP("TfmFNFiscalization", "5-я часовая зона (МСК+3, московское время плюс 3 часа, UTC+6): Омская область")}},
    {QT_TRANSLATE_NOOP("TfmFNFiscalization", "6-я часовая зона (МСК+4, UTC+7)"),
     {QT_TRANSLATE_NOOP("TfmFNFiscalization", "6-я часовая зона (МСК+4, московское время плюс 4 часа, UTC+7):"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Республика Алтай, Республика Тыва, Республика Хакасия, Алтайский край,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Красноярский край, Кемеровская область, Новосибирская область и Томская область")}},
    {QT_TRANSLATE_NOOP("TfmFNFiscalization", "7-я часовая зона (МСК+5, UTC+8)"),
     {QT_TRANSLATE_NOOP("TfmFNFiscalization", "7-я часовая зона (МСК+5, московское время плюс 5 часов, UTC+8): Республика Бурятия и Иркутская область")}},
    {QT_TRANSLATE_NOOP("TfmFNFiscalization", "8-я часовая зона (МСК+6, UTC+9)"),
     {QT_TRANSLATE_NOOP("TfmFNFiscalization", "8-я часовая зона (МСК+6, московское время плюс 6 часов, UTC+9):"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Республика Саха (Якутия) (Алданский, Амгинский, Анабарский,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Булунский, Верхневилюйский, Вилюйский, Горный, Жиганский национальный эвенкийский,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Кобяйский, Ленский, Мегино-Кангаласский, Мирнинский, Намский, Нерюнгринский,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Нюрбинский, Олекминский, Оленекский эвенкийский национальный, Сунтарский,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Таттинский, Томпонский, Усть-Алданский, Усть-Майский, Хангаласский,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Чурапчинский и Эвено-Бытантайский улусы (районы), город республиканского значения Якутск), Забайкальский край и Амурская область")}},
    {QT_TRANSLATE_NOOP("TfmFNFiscalization", "9-я часовая зона (МСК+7, UTC+10)"),
     {QT_TRANSLATE_NOOP("TfmFNFiscalization", "9-я часовая зона (МСК+7, московское время плюс 7 часов, UTC+10):"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Республика Саха (Якутия) (Верхоянский, Оймяконский и Усть-Янский улусы (районы),"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Приморский край, Хабаровский край и Еврейская автономная область")}},
    {QT_TRANSLATE_NOOP("TfmFNFiscalization", "10-я часовая зона (МСК+8, UTC+11)"),
     {QT_TRANSLATE_NOOP("TfmFNFiscalization", "10-я часовая зона (МСК+8, московское время плюс 8 часов, UTC+11):"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Республика Саха (Якутия) (Абыйский, Аллаиховский, Верхнеколымский,"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Момский, Нижнеколымский и Среднеколымский улусы (районы),"),
      QT_TRANSLATE_NOOP("TfmFNFiscalization", "Магаданская область, Сахалинская область")}},
    {QT_TRANSLATE_NOOP("TfmFNFiscalization", "11-я часовая зона (МСК+9, UTC+12)"),
     {QT_TRANSLATE_NOOP("TfmFNFiscalization", "11-я часовая зона (МСК+9, московское время плюс 9 часов, UTC+12): Камчатский край и Чукотский автономный округ")}},
};

// The context matches the one given to QT_TRANSLATE_NOOP above, so the marked literals are found
// in the translation at run time.
QString Translate(const char *Text)
{
    return QCoreApplication::translate("TfmFNFiscalization", Text);
}

// The drop-down list is as wide as its widest item (plus 10 pixels), however narrow the box is.
void SetComboDropDownWidth(QComboBox *ComboBox)
{
    const QFontMetrics metrics(ComboBox->font());
    int width = 0;
    for (int i = 0; i < ComboBox->count(); ++i)
        width = qMax(width, metrics.horizontalAdvance(ComboBox->itemText(i)));
    // Only the popup view is widened; the closed box keeps the size set by its size policy.
    ComboBox->view()->setMinimumWidth(width + 10);
}

// Bit i of the result is set when box i of the list is checked, so the list order is the bit
// order; for example, with boxes 0 and 2 checked the result is 1 | 4 = 5.
int Mask(const QList<QCheckBox *> &Boxes)
{
    int value = 0;
    for (int bit = 0; bit < Boxes.size(); ++bit)
        if (Boxes[bit]->isChecked())
            value |= 1 << bit;
    return value;
}

// The INN edit: digits only, and no typing beyond the length of the INN type. A text that is
// already longer (the type was changed, or a result was read) stays as it is, so that the length check
// reports it instead of the edit cutting it silently; it can be shortened.
bool IsAsciiDigit(QChar c)
{
    // Only the characters '0' to '9' pass, not other Unicode digits, which QChar::isDigit would
    // accept.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

class TINNValidator : public QValidator
{
public:
    // FLength starts at the edit's text length and follows every textChanged, including texts set
    // by code, so an INN that is read back longer than MaxLength is kept rather than rejected.
    explicit TINNValidator(QLineEdit *Edit) : QValidator(Edit), FLength(Edit->text().size())
    {
        QObject::connect(Edit, &QLineEdit::textChanged, this, [this](const QString &text) { FLength = text.size(); });
    }
    // Set by UpdateForm from the INN type: 12 for the first item, 10 for the second.
    int MaxLength = 12;

    State validate(QString &input, int &) const override
    {
        // Any character that is not an ASCII digit makes the whole input invalid, so pasted text
        // with spaces or dashes is refused.
        for (const QChar c : input)
            if (!IsAsciiDigit(c))
                return Invalid;
        // Input only grows past MaxLength if it was already that long: with MaxLength 10 and a
        // 12-digit text, deleting a digit gives 11, which is accepted because it is not above 12,
        // while typing a 13th digit is refused.
        if (input.size() > MaxLength && input.size() > FLength)
            return Invalid;
        // There is no Intermediate state: any input that is all digits and within the length rule
        // is Acceptable, and CheckINN enforces the exact length later.
        return Acceptable;
    }

private:
    qsizetype FLength; // of the text as it stands (the edit already holds the new text while it asks)
};

} // namespace

// Memo is created in the initializer list because FLines is constructed on it.
TfmFNFiscalization::TfmFNFiscalization(QWidget *AOwner)
    : TPage(AOwner), Memo(kit::Memo(this, "Memo", {.readOnly = true})), FLines(Memo, 24, 40)
{
    setObjectName(QStringLiteral("fmFNFiscalization"));
    setWindowTitle(tr("Фискализация ФН"));
    SetupReportMemo(Memo);

    // The default text has 12 digits, which matches the default INN type, the first combo item.
    edtINN = kit::Edit(this, "edtINN", {.text = QStringLiteral("123456789012")});
    // The validator's parent is the edit, which owns it; the pointer is kept so that UpdateForm
    // can change MaxLength.
    FINNValidator = new TINNValidator(edtINN);
    edtINN->setValidator(FINNValidator);
    cbINNType = kit::Combo(this, "cbINNType", {tr("ИП (12 цифр)"), tr("ЮР. лицо (10 цифр)")});
    edtKKTRegistrationNumber = kit::Edit(this, "edtKKTRegistrationNumber");
    // The number is composed from the tax boxes by TaxSystemClick and filled by AddTaxSystem, so
    // the user does not type it.
    edtTaxType = kit::Edit(this, "edtTaxType", {.text = QStringLiteral("0"), .filter = kNumberKeys, .readOnly = true});
    chbTax0 = kit::Check(this, "chbTax0", tr("ОСН"));
    chbTax1 = kit::Check(this, "chbTax1", tr("УСН доход"));
    chbTax2 = kit::Check(this, "chbTax2", tr("УСН доход минус расход"));
    chbTax4 = kit::Check(this, "chbTax4", tr("ЕСХН"));
    chbTax5 = kit::Check(this, "chbTax5", tr("ПСН"));
    edtWorkMode = kit::Edit(this, "edtWorkMode", {.text = QStringLiteral("0"), .filter = kNumberKeys, .readOnly = true});
    const QString osuHint = tr("Требуется ФФД 1.2 и ФН с поддержкой ОСУ");
    // The list order is the bit order for Mask and SetBoxes. Box 2 enables the automat number, and
    // boxes 6 and 7 trigger the OSU check before a report.
    FWorkModeBoxes = {
        kit::Check(this, "chbWorkmode0", tr("Шифрование")),
        kit::Check(this, "chbWorkMode1", tr("Автономный режим")),
        kit::Check(this, "chbWorkMode2", tr("Автоматический режим")),
        kit::Check(this, "chbWorkMode3", tr("Применение в сфере услуг")),
        kit::Check(this, "chbWorkMode4", tr("Режим БСО")),
        kit::Check(this, "chbWorkMode5", tr("Применение в Интернет ")),
        kit::Check(this, "chbWorkMode6", tr("ККТ в обществ. питании*")),
        kit::Check(this, "chbWorkMode7", tr("Опт. торговля с организациями и ИП*")),
    };
    FWorkModeBoxes[6]->setToolTip(osuHint);
    FWorkModeBoxes[7]->setToolTip(osuHint);
    edtWorkModeEx = kit::Edit(this, "edtWorkModeEx", {.text = QStringLiteral("0"), .filter = kNumberKeys, .readOnly = true});
    // As with the work-mode boxes, the index is the bit number in the extended mode; box 7 is the
    // one that triggers the OSU check.
    FWorkModeExBoxes = {
        kit::Check(this, "chkWorkModeEx0", tr("Продажа подакцизн. товара")),
        kit::Check(this, "chkWorkModeEx1", tr("Проведение азартных игр")),
        kit::Check(this, "chkWorkModeEx2", tr("Проведение лотереи")),
        kit::Check(this, "chkWorkModeEx3", tr("Призн. устан. принтера в автомате")),
        kit::Check(this, "chkWorkModeEx4", tr("Торговля маркиров. товарами (1.2)")),
        kit::Check(this, "chkWorkModeEx5", tr("Ломбардная деятельность (1.2)")),
        kit::Check(this, "chkWorkModeEx6", tr("Страховая деятельность (1.2)")),
        kit::Check(this, "chkWorkModeEx7", tr("ККТ с торговым автоматом (1.2) *")),
    };
    FWorkModeExBoxes[7]->setToolTip(osuHint);
    lblInfosupport = kit::Label(this, "lblInfosupport", tr("* Требуется ФФД 1.2 и ФН с поддержкой ОСУ"));
    edtAutomatNumber = kit::Edit(this, "edtAutomatNumber");
    cbTimeZone = kit::Combo(this, "cbTimeZone");
    for (const TTimeZone &zone : kTimeZones)
        cbTimeZone->addItem(Translate(zone.Item));
    // Index -1 leaves no item chosen, so the placeholder shows and BuildReport writes no time
    // zone.
    cbTimeZone->setCurrentIndex(-1);
    cbTimeZone->setPlaceholderText(tr("Выберите часовой пояс, если необходимо"));
    // The zone is a choice for the next registration only: it starts unchosen in every program run.
    kit::NoSave(cbTimeZone);
    edtReasonCodeEx = kit::Edit(this, "edtReasonCodeEx", {.text = QStringLiteral("0")});
    btn1 = kit::Button(this, "btn1", QStringLiteral("..."));
    // The button is three widths of its own text wide at most, so the reason-code edit next to it
    // takes the rest of the row.
    btn1->setMaximumWidth(btn1->fontMetrics().horizontalAdvance(QStringLiteral("...")) * 3);
    cbReportTypeInt = kit::Combo(this, "cbReportTypeInt",
                                 {tr("Отчет о регистрации ККТ"),
                                  tr("Отчет об изменении параметров регистрации ККТ в связи с заменой ФН"),
                                  tr("Отчет об изменении параметров регистрации ККТ без замены ФН")});
    cbReasonCode = kit::Combo(this, "cbReasonCode",
                              {tr("1. Замена ФН"), tr("2. Замена ОФД"), tr("3. Изменение реквизитов"),
                               tr("4. Изменение настроек ККТ")});
    // The second item is the default; BuildReport sends index + 1, so the default reason code sent
    // is 2.
    cbReasonCode->setCurrentIndex(1);
    // A minimum of 16 characters keeps the long item texts from widening the form; the popups are
    // widened separately below.
    for (QComboBox *combo : {cbReportTypeInt, cbReasonCode, cbTimeZone, cbINNType}) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(16);
    }
    edtRegistrationNumber = kit::Edit(this, "edtRegistrationNumber", {.text = QStringLiteral("1")});
    edtTagNumber = kit::Edit(this, "edtTagNumber", {.text = QStringLiteral("0")});

    btnFNBeginFiscalization = kit::Button(this, "btnFNBeginFiscalization", tr("Начать отчет о регистрации ККТ"));
    btnFNBeginFiscalization->setToolTip(QStringLiteral("FNBeginRegistrationReport"));
    btnFNFiscalization = kit::Button(this, "btnFNFiscalization", tr("Сформировать отчет о регистрации ККТ"));
    btnFNFiscalization->setToolTip(QStringLiteral("FNBuildRegistrationReport"));
    btnFNBuildReregistrationReport =
        kit::Button(this, "btnFNBuildReregistrationReport", tr("Сформ. отчет о перерегистрации ККТ"));
    btnFNBuildReregistrationReport->setToolTip(QStringLiteral("FNBuildReregistrationReport"));
    btnFNGetFiscalizationResult = kit::Button(this, "btnFNGetFiscalizationResult", tr("Запрос итогов фискализации"));
    btnFNGetFiscalizationResult->setToolTip(QStringLiteral("FNGetFiscalizationResult"));
    btnFNGetFiscalizationResultByNumber =
        kit::Button(this, "btnFNGetFiscalizationResultByNumber", tr("Запрос итогов фискализ. по номеру"));
    btnFNGetFiscalizationResultByNumber->setToolTip(QStringLiteral("FNGetFiscalizationResultByNumber"));
    btnReadRegistrationDoc = kit::Button(this, "btnReadRegistrationDoc", tr("Запрос документа о регистрации"));
    btnReadRegistrationTag = kit::Button(this, "btnReadRegistrationTag", tr("Запрос тега документа о регистрации"));

    // The lambda splits a box list into grid rows of the given number of columns, in list order;
    // for example, 8 boxes in 2 columns give 4 rows of 2.
    auto boxes = [](const QList<QCheckBox *> &list, int columns) {
        std::vector<std::vector<kit::Cell>> rows;
        for (int i = 0; i < list.size(); ++i) {
            if (i % columns == 0)
                rows.emplace_back();
            rows.back().push_back(list[i]);
        }
        return kit::Grid(rows);
    };
    // One column that scrolls up and down: the registration data, the tax and work-mode boxes, the buttons and
    // the report below them.
    kit::Column{
        kit::Form{
            {"lblINN", tr("ИНН:"), edtINN},
            {"lblINNType", tr("Тип ИНН:"), cbINNType},
            {"lblKKTRegistrationNumber", tr("РНМ ККТ:"), edtKKTRegistrationNumber},
            {"lblAutomatNumber", tr("Номер автомата:"), edtAutomatNumber},
            {"lblTimeZone", tr("Час. зона расчета:"), cbTimeZone},
            {"lblReasonCodeEx", tr("Коды причин изм. сведений о ККТ (ФФД 1.2):"),
             kit::Row{kit::Stretched(edtReasonCodeEx), btn1}},
            {"lblReportTypeInt", tr("Тип отчета:"), cbReportTypeInt},
            {"lblReasonCode", tr("Код причины перерегистрации:"), cbReasonCode},
            {"lblRegistrationNumber", tr("Номер фискализации:"), edtRegistrationNumber},
            {"lblTagNumber", tr("Номер тега:"), edtTagNumber},
        },
        kit::Row{
            kit::Stretched(kit::Column{kit::Form{{"lblTaxType", tr("Код налогообложения:"), edtTaxType}},
                                       boxes({chbTax0, chbTax1, chbTax2, chbTax4, chbTax5}, 1), kit::Stretch{}}),
            kit::Stretched(kit::Column{kit::Form{{"lblWorkMode", tr("Режим работы:"), edtWorkMode}},
                                       boxes(FWorkModeBoxes, 1)}),
        },
        kit::Form{{"lblWorkModeEx", tr("Расш. режим работы:"), edtWorkModeEx}},
        boxes(FWorkModeExBoxes, 2),
        lblInfosupport,
        kit::Grid{
            {btnFNBeginFiscalization, btnFNFiscalization},
            {btnFNBuildReregistrationReport, btnFNGetFiscalizationResult},
            {btnFNGetFiscalizationResultByNumber, btnReadRegistrationDoc},
            {btnReadRegistrationTag, nullptr},
        },
        kit::Stretched(Memo),
    }.attachScrolled(this);
    // The memo is at least 24 text lines tall inside the scrolled column.
    Memo->setMinimumHeight(Memo->fontMetrics().lineSpacing() * 24);

    // Done after the items are added, since the width is measured from them.
    SetComboDropDownWidth(cbReportTypeInt);
    SetComboDropDownWidth(cbReasonCode);
    SetComboDropDownWidth(cbTimeZone);
    // The empty choice's placeholder would widen the box beyond the others.
    cbTimeZone->setMinimumWidth(cbReportTypeInt->minimumSizeHint().width());

    BindClick(btnFNBeginFiscalization, this, &TfmFNFiscalization::btnFNBeginFiscalizationClick);
    BindClick(btnFNFiscalization, this, &TfmFNFiscalization::btnFNFiscalizationClick);
    BindClick(btnFNBuildReregistrationReport, this, &TfmFNFiscalization::btnFNBuildReregistrationReportClick);
    BindClick(btnFNGetFiscalizationResult, this, &TfmFNFiscalization::btnFNGetFiscalizationResultClick);
    BindClick(btnFNGetFiscalizationResultByNumber, this, &TfmFNFiscalization::btnFNGetFiscalizationResultByNumberClick);
    BindClick(btnReadRegistrationDoc, this, &TfmFNFiscalization::btnReadRegistrationDocClick);
    BindClick(btnReadRegistrationTag, this, &TfmFNFiscalization::btnReadRegistrationTagClick);
    BindClick(btn1, this, &TfmFNFiscalization::btn1Click);
    // Every tax box toggle recomposes edtTaxType from all five boxes.
    for (QCheckBox *box : {chbTax0, chbTax1, chbTax2, chbTax4, chbTax5})
        BindEvent(box, &QCheckBox::toggled, this, &TfmFNFiscalization::TaxSystemClick);
    // Both lists share one handler, which recomposes both mask edits and refreshes the form.
    for (QCheckBox *box : FWorkModeBoxes + FWorkModeExBoxes)
        BindEvent(box, &QCheckBox::toggled, this, &TfmFNFiscalization::WorkModeClick);
    BindEvent(cbINNType, &QComboBox::currentIndexChanged, this, &TfmFNFiscalization::cbINNTypeChange);
    BindEvent(cbTimeZone, &QComboBox::currentIndexChanged, this, &TfmFNFiscalization::cbTimeZoneChange);
    cbTimeZone->setToolTip(tr("Часовая зона места (адреса) расчетов")); // until a zone is chosen or cleared
    // Sets the initial enabled state of the automat number and the validator's length from the
    // defaults above.
    UpdateForm();
}

// ---- texts ------------------------------------------------------------------------------------------------

QString TfmFNFiscalization::ReasonCodeToStr(int Code)
{
    // Codes 1 to 4 match the cbReasonCode items in order, 0 gives an empty text, and any other
    // code gives the unknown-code text.
    switch (Code) {
    case 0: return QString();
    case 1: return tr("Замена ФН");
    case 2: return tr("Замена ОФД");
    case 3: return tr("Изменение реквизитов");
    case 4: return tr("Изменение настроек ККТ");
    default: return tr("Неизвестный код");
    }
}

QString TfmFNFiscalization::TimeZoneHint(int Index)
{
    // Also covers -1, the unchosen state, which gives the same prompt as the placeholder.
    if (Index < 0 || Index >= int(std::size(kTimeZones)))
        return tr("Выберите часовой пояс, если необходимо");
    QStringList lines;
    for (const char *line : kTimeZones[Index].Hint)
        lines.append(Translate(line));
    return lines.join(QStringLiteral("\r\n"));
}

// The text is trimmed and parsed as decimal. A leading '+' is rejected although toULongLong
// accepts it, and values above 32 bits are rejected: " 7 " gives 7, "+7" gives no value and
// "4294967296" gives no value.
std::optional<quint32> TfmFNFiscalization::TryReasonCodeExValue(const QString &Text)
{
    const QString text = Text.trimmed();
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 10);
    if (!ok || text.startsWith(QLatin1Char('+')) || value > 0xFFFFFFFFull)
        return std::nullopt;
    return quint32(value);
}

// The throwing form of TryReasonCodeExValue, used where an unreadable code must stop the
// operation.
quint32 TfmFNFiscalization::ReasonCodeExValue(const QString &Text)
{
    const std::optional<quint32> value = TryReasonCodeExValue(Text);
    if (!value)
        throw Exception(tr("Коды причин изменения сведений о ККТ: \"%1\" не является числом от 0 до 4294967295")
                            .arg(Text));
    return *value;
}

// ---- form -------------------------------------------------------------------------------------------------

void TfmFNFiscalization::showEvent(QShowEvent *event)
{
    // The base class handles the event first. Only show events caused by the program, not by the
    // window system, run FormShow, and they run through CallHandler.
    TPage::showEvent(event);
    if (!event->spontaneous())
        CallHandler([this] { FormShow(); });
}

void TfmFNFiscalization::FormShow()
{
    // The program start sets every list to its first item before it restores the settings: the time zone is
    // unchosen when the page is first shown, and keeps what the user chooses from then on.
    if (!FShown) {
        FShown = true;
        cbTimeZone->setCurrentIndex(-1);
    }
    // Runs on every such show, so the form follows the boxes and the INN type as restored from the
    // settings.
    UpdateForm();
}

void TfmFNFiscalization::UpdateForm()
{
    // The automat number is only editable while work-mode bit 2 is checked; BuildReport writes it
    // only in that case.
    edtAutomatNumber->setEnabled(FWorkModeBoxes[2]->isChecked());
    // The cast holds because the constructor created FINNValidator as a TINNValidator.
    static_cast<TINNValidator *>(FINNValidator)->MaxLength = cbINNType->currentIndex() == 0 ? 12 : 10;
}

void TfmFNFiscalization::cbINNTypeChange()
{
    UpdateForm();
}

void TfmFNFiscalization::cbTimeZoneChange()
{
    // The hint follows the choice; clearing the choice to -1 brings back the prompt text.
    cbTimeZone->setToolTip(TimeZoneHint(cbTimeZone->currentIndex()));
}

// Bit 3 has no box and stays clear: for example, the first and the last box checked give 0x01 |
// 0x20 = 33.
int TfmFNFiscalization::TaxTypeMask() const
{
    return (chbTax0->isChecked() ? 0x01 : 0) | (chbTax1->isChecked() ? 0x02 : 0) | (chbTax2->isChecked() ? 0x04 : 0)
           | (chbTax4->isChecked() ? 0x10 : 0) | (chbTax5->isChecked() ? 0x20 : 0);
}

void TfmFNFiscalization::TaxSystemClick()
{
    edtTaxType->setText(QString::number(TaxTypeMask()));
}

void TfmFNFiscalization::WorkModeClick()
{
    edtWorkMode->setText(QString::number(Mask(FWorkModeBoxes)));
    edtWorkModeEx->setText(QString::number(Mask(FWorkModeExBoxes)));
    UpdateForm();
}

// Box i gets bit i of Value; bits beyond the list are ignored. The blocker keeps each change from
// firing WorkModeClick, so callers recompose once afterwards: for example, Value 5 checks boxes 0
// and 2 only.
void TfmFNFiscalization::SetBoxes(const QList<QCheckBox *> &Boxes, int Value)
{
    for (int bit = 0; bit < Boxes.size(); ++bit) {
        const QSignalBlocker block(Boxes[bit]);
        Boxes[bit]->setChecked(TestBit(Value, bit));
    }
}

// ---- checks before the operation ------------------------------------------------------------------------

bool TfmFNFiscalization::CheckAndQueryforOSU()
{
    // Unless one of the three OSU-dependent boxes is checked, no driver call is made and the
    // operation goes ahead.
    if (!FWorkModeExBoxes[7]->isChecked() && !FWorkModeBoxes[6]->isChecked() && !FWorkModeBoxes[7]->isChecked())
        return true;
    TDriver &d = Driver();
    const int code = d.FNGetOSUSupportStatus();
    QStringList text;
    // A return of 55 or 51 from the status call selects the firmware message. Otherwise, a support
    // status of 255 selects the storage message, and any other status goes ahead without a prompt.
    if (code == 55 || code == 51) {
        text = {tr("Текущая прошивка ККТ "), tr("не поддерживает следующие параметры: ")};
    } else if (d.FNOSUSupportStatus() == 255) {
        text = {tr("ФН не поддерживает ОСУ."), tr("Следующие параметры не поддерживаются:")};
    } else {
        return true;
    }
    text << tr(" ККТ в обществ. питании,") << tr(" Опт. торговля с организациями и ИП,")
         << tr(" ККТ с торговым автоматом.") << tr("Продолжить в любом случае?");
    // Only Ok lets the operation go on; Cancel is the default button.
    return Prompts::Message(this, QMessageBox::Warning, tr("Внимание"), text.join(QStringLiteral("\r\n")),
                            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
           == QMessageBox::Ok;
}

// The validator only limits typing, so an INN that is read back, or typed before the type was
// changed, can have the wrong length; it is refused here before anything is sent.
void TfmFNFiscalization::CheckINN()
{
    const QString inn = edtINN->text();
    const int length = cbINNType->currentIndex() == 0 ? 12 : 10;
    if (inn.length() != length)
        throw Exception(length == 12 ? tr("Длина ИНН должна быть 12 символов") : tr("Длина ИНН должна быть 10 символов"));
    if (!std::all_of(inn.begin(), inn.end(), IsAsciiDigit))
        throw Exception(tr("ИНН должен состоять только из цифр"));
}

// The same condition BuildReport uses before it writes the extended reason codes, so a code is
// demanded only where it will be written. This costs a table read on the device.
bool TfmFNFiscalization::WritesReasonCodes()
{
    TDriver &d = Driver();
    return !d.IsModelType2() && d.ReadTableInt(17, 1, 17) > 2;
}

// ---- handlers ---------------------------------------------------------------------------------------------

void TfmFNFiscalization::btnFNBeginFiscalizationClick()
{
    // The prompt comes before the buttons are disabled; declining returns without any driver call.
    if (!CheckAndQueryforOSU())
        return;
    const TButtonsDisabled frame(this);
    TDriver &d = Driver();
    // The report type is set on the driver before the begin command, which is the call that uses
    // it.
    d.setReportTypeInt(cbReportTypeInt->currentIndex());
    Check(d.FNBeginRegistrationReport());
}

void TfmFNFiscalization::btnFNFiscalizationClick()
{
    BuildReport(false);
}

void TfmFNFiscalization::btnFNBuildReregistrationReportClick()
{
    BuildReport(true);
}

// The steps run in a set order: the OSU prompt, the INN check, the parsing of every typed value,
// the time zone write, the driver properties, the automat and storage table writes, the report
// command, and then the document number and fiscal sign.
void TfmFNFiscalization::BuildReport(bool Reregistration)
{
    if (!CheckAndQueryforOSU())
        return;
    CheckINN();
    // Every typed number is read before anything goes to the register: a bad one changes nothing there.
    const int taxType = StrToInt(edtTaxType->text());
    const int workMode = StrToInt(edtWorkMode->text());
    // A reregistration never writes the time zone, whatever is chosen.
    const int timeZone = Reregistration ? -1 : cbTimeZone->currentIndex();
    const QString reasonText = edtReasonCodeEx->text();

    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    // The extended reason codes are read only where they are written (a model of the first family at FFD
    // 1.1 or later): an unreadable field elsewhere is no reason to refuse the registration, and where it is
    // written it is refused before the first write.
    if (!TryReasonCodeExValue(reasonText) && WritesReasonCodes())
        ReasonCodeExValue(reasonText);
    if (timeZone >= 0) {
        try {
            // The zone index is written as index + 1: the first item writes 1 and the eleventh
            // writes 11.
            d.WriteTableInt(17, 1, 66, timeZone + 1);
        } catch (const EAbort &) {
            throw Exception(tr("Не удалось записать часовую зону: (%1) %2")
                                .arg(d.ResultCode())
                                .arg(d.ResultCodeDescription()));
        }
    }
    FLines.AddMemoLine(Reregistration ? tr("Сформировать отчет о перерегистрации")
                                      : tr("Сформировать отчет о регистрации ККТ"));
    FLines.AddSeparator();
    if (Reregistration)
        d.setRegistrationReasonCode(cbReasonCode->currentIndex() + 1);
    d.setINN(edtINN->text());
    // The INN is sent as typed, since CheckINN has already proved it; the registration number is
    // trimmed first.
    d.setKKTRegistrationNumber(edtKKTRegistrationNumber->text().trimmed());
    d.setTaxType(taxType);
    d.setWorkMode(workMode);
    if (FWorkModeBoxes[2]->isChecked()) {
        // The table to write is the one named by the value of model parameter 75; the automat
        // number goes to its row 1, field 1.
        d.setModelParamNumber(75);
        Check(d.ReadModelParamValue());
        d.setTableNumber(d.ModelParamValue().toInt());
        d.setRowNumber(1);
        d.setFieldNumber(1);
        d.setValueOfFieldString(edtAutomatNumber->text());
        Check(d.WriteTable());
    }
    // Read before the writes because both of them address this table.
    const int table = d.FSTableNumber();
    if (!d.IsModelType2()) {
        d.WriteTableInt(table, 1, 21, Mask(FWorkModeExBoxes));
        // When this holds, the reason text was proven readable at the check above, so the
        // conversion here does not throw.
        if (d.ReadTableInt(17, 1, 17) > 2)
            d.WriteTableInt(table, 1, 22, int(ReasonCodeExValue(reasonText)));
    }
    {
        // The timeout is raised only when it is smaller: 3000 becomes 10000 and is restored
        // afterwards, while 15000 is left as is. The guard restores it even if Check throws.
        const int timeout = d.Timeout();
        auto restore = qScopeGuard([&d, timeout] { d.setTimeout(timeout); });
        if (timeout < kMinTimeout)
            d.setTimeout(kMinTimeout);
        Check(Reregistration ? d.FNBuildReregistrationReport() : d.FNBuildRegistrationReport());
    }
    // These are read from the driver after the report command, which fills them.
    FLines.AddLine(tr("Номер ФД"), UIntToStr(d.DocumentNumber()));
    FLines.AddLine(tr("Фискальный признак"), UIntToStr(d.FiscalSign()));
}

void TfmFNFiscalization::btnFNGetFiscalizationResultClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    // Read before the result command; it is used only for the fallbacks below.
    const int table = d.FSTableNumber();
    Check(d.FNGetFiscalizationResult());
    QString innOFD = d.INNOFD();
    // When the driver gives no OFD INN and the model is not IsModelType2, field 12 of the storage
    // table is used instead.
    if (innOFD.isEmpty() && !d.IsModelType2())
        innOFD = d.ReadTableStr(table, 1, 12);
    int workModeEx = d.WorkModeEx();
    // The same fallback for the extended mode: a 0 from the driver is replaced by field 21 of the
    // table, or by 0 if that cannot be read.
    if (workModeEx == 0 && !d.IsModelType2())
        workModeEx = d.ReadTableDef(table, 1, 21, 0);
    AddResultLines(tr("Запрос итогов фискализации ФН"), innOFD, workModeEx, false);
}

void TfmFNFiscalization::btnFNGetFiscalizationResultByNumberClick()
{
    const int number = StrToInt(edtRegistrationNumber->text());
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    d.setRegistrationNumber(number);
    Check(d.FNGetFiscalizationResultByNumber());
    // The by-number result has no table fallbacks; the INN from the driver is trimmed before it
    // goes into the edit.
    AddResultLines(tr("Запрос итогов фискализации ФН по номеру"), d.INNOFD(), d.WorkModeEx(), true);
}

// The shared tail of both result requests. It writes the report lines and also puts the INN,
// registration number, masks and boxes back into the form, so a following BuildReport sends what
// was read.
void TfmFNFiscalization::AddResultLines(const QString &Title, const QString &INNOFD, int WorkModeEx, bool TrimINN)
{
    TDriver &d = Driver();
    FLines.AddMemoLine(Title);
    FLines.AddSeparator();
    const QString inn = d.INN();
    FLines.AddLine(tr("ИНН"), inn);
    // Setting the text fires textChanged, so the validator's FLength takes the new length and a
    // longer INN is kept.
    edtINN->setText(TrimINN ? inn.trimmed() : inn);
    FLines.AddLine(tr("ИНН ОФД"), INNOFD);
    const QString rnm = d.KKTRegistrationNumber();
    FLines.AddLine(tr("Рег. номер ККТ"), rnm);
    edtKKTRegistrationNumber->setText(rnm.trimmed());
    AddTaxSystem();
    AddWorkMode();
    AddWorkModeEx(WorkModeEx);
    // The boxes were set without their click handlers: the composed edits and the form follow them once.
    TaxSystemClick();
    WorkModeClick();
    FLines.AddLine(tr("Дата"), DateToStr(d.Date()));
    FLines.AddLine(tr("Время"), TimeToStr(d.Time()));
    const int reason = d.RegistrationReasonCode();
    FLines.AddLine(tr("Код причины перерегистрации"),
                   QStringLiteral("%1, %2").arg(reason).arg(ReasonCodeToStr(reason)));
    AddRegistrationReasonCodeEx();
    FLines.AddLine(tr("Номер ФД"), UIntToStr(d.DocumentNumber()));
    FLines.AddLine(tr("Фискальный признак"), UIntToStr(d.FiscalSign()));
}

// The report lists all six bits, including bit 3; the boxes are set with signals blocked, and
// AddResultLines recomposes edtTaxType afterwards.
void TfmFNFiscalization::AddTaxSystem()
{
    const int value = Driver().TaxType();
    edtTaxType->setText(QString::number(value));
    FLines.AddLine(tr("Код сист. налогообложения"), QString::number(value));
    const QString names[] = {tr("ОСН"), tr("УСН доход"), tr("УСН доход минус расход"), tr("ЕНВД"), tr("ЕСХН"),
                             tr("Патент")};
    // Each line shows one bit of the value as a yes or no flag.
    for (int bit = 0; bit < 6; ++bit)
        FLines.AddBool(QStringLiteral("  ") + names[bit], TestBit(value, bit));
    // There is no box for bit 3.
    const std::pair<QCheckBox *, int> boxes[] = {{chbTax0, 0}, {chbTax1, 1}, {chbTax2, 2}, {chbTax4, 4}, {chbTax5, 5}};
    for (const auto &[box, bit] : boxes) {
        const QSignalBlocker block(box);
        box->setChecked(TestBit(value, bit));
    }
}

void TfmFNFiscalization::AddWorkMode()
{
    const int value = Driver().WorkMode();
    edtWorkMode->setText(QString::number(value));
    FLines.AddLine(tr("Режим работы"), QString::number(value));
    const QString names[] = {tr("Шифрование"), tr("Автономный режим"), tr("Автоматический режим"),
                             tr("Применение в сфере услуг"), tr("Режим БСО"), tr("Применение в Интернет"),
                             tr("ККТ в общественном питании"), tr("Оптовая торговля с организациями и ИП")};
    for (int bit = 0; bit < 8; ++bit)
        FLines.AddBool(QStringLiteral("  ") + names[bit], TestBit(value, bit));
    // Sets all eight work-mode boxes from the value without firing WorkModeClick.
    SetBoxes(FWorkModeBoxes, value);
}

// The value comes from the caller, because the general result request may have replaced the
// driver's value with a table field.
void TfmFNFiscalization::AddWorkModeEx(int Value)
{
    FLines.AddLine(tr("Расширенные признаки работы ККТ"), QString::number(Value));
    const QString names[] = {tr("Продажа подакцизного товара"), tr("Признак проведения азартных игр"),
                             tr("Признак проведения лотереи"), tr("Признак установки принтера в автомате"),
                             tr("Признак торговли маркиров. товарами (1.2)"), tr("Признак ломбардной деятельности (1.2)"),
                             tr("Признак страховой деятельности (1.2)"), tr("ККТ с торговым автоматом (1.2)")};
    for (int bit = 0; bit < 8; ++bit)
        FLines.AddBool(QStringLiteral("  ") + names[bit], TestBit(Value, bit));
    // Sets all eight extended-mode boxes from the value without firing WorkModeClick.
    SetBoxes(FWorkModeExBoxes, Value);
}

void TfmFNFiscalization::AddRegistrationReasonCodeEx()
{
    // Only the set bits that have a text in ReasonTexts are listed; other set bits show only in
    // the number.
    const int value = Driver().RegistrationReasonCodeEx();
    FLines.AddLine(tr("Код причины изменения сведений о ККТ"), UIntToStr(value));
    // The value is cast to quint32 for the test, so bit 31 is tested as an unsigned bit.
    for (const auto &[bit, text] : TfmReasonCodes::ReasonTexts())
        if (TestBit(quint32(value), bit))
            FLines.AddBool(QStringLiteral("  ") + text, true);
}

void TfmFNFiscalization::btnReadRegistrationDocClick()
{
    const int number = StrToInt(edtRegistrationNumber->text());
    const TButtonsDisabled frame(this);
    Memo->clear();
    TDriver &d = Driver();
    // Asks for the registration document by number as text, with the tag numbers shown.
    d.setRequestDocumentType(1);
    d.setShowTagNumber(true);
    d.setRegistrationNumber(number);
    // A failed read shows nothing: the text property may still hold an earlier document.
    if (d.FNGetDocumentAsString() == 0)
        Memo->setPlainText(d.StringForPrinting());
}

void TfmFNFiscalization::btnReadRegistrationTagClick()
{
    // Both numbers are parsed before the buttons are disabled and the memo is cleared, so a bad
    // number leaves the memo as it was.
    const int tag = StrToInt(edtTagNumber->text());
    const int number = StrToInt(edtRegistrationNumber->text());
    const TButtonsDisabled frame(this);
    Memo->clear();
    TDriver &d = Driver();
    d.setTagNumber(tag);
    d.setRegistrationNumber(number);
    // The TLV text is turned into ANSI bytes and then into hex; a failed request leaves the memo
    // empty.
    if (d.FNRequestRegistrationTLV() == 0)
        Memo->setPlainText(QString::fromLatin1(StrToHex(Tambrel::textToAnsi(d.TLVData()))));
}

void TfmFNFiscalization::btn1Click()
{
    // An unreadable code throws before any dialog opens.
    const quint32 value = ReasonCodeExValue(edtReasonCodeEx->text());
    // The shared fmReasonCodes dialog is used when it exists; otherwise a temporary dialog is made
    // and deleted when the method returns.
    std::unique_ptr<TfmReasonCodes> own;
    TfmReasonCodes *dialog = fmReasonCodes;
    if (!dialog) {
        own = std::make_unique<TfmReasonCodes>(this);
        dialog = own.get();
    }
    dialog->SetCode(value);
    // Only an accepted dialog writes the chosen code back, as a decimal number.
    if (Prompts::Exec(*dialog) == QDialog::Accepted)
        edtReasonCodeEx->setText(QString::number(dialog->GetCode()));
}

} // namespace tessarin
