/*
 * Runs the fiscal storage's marking-code commands, one button each. The commands send and check a
 * code, accept or decline it, read the work and exchange status, and read and confirm
 * notifications. Each handler clears the result memo, calls the driver and writes an aligned
 * report built by Name and the vocabulary functions. TMarkingCodeMemo shows the group separator as
 * the text <0x1D>, and SendCodeText turns that text back into the real character before the code
 * reaches the driver. Reading a whole notification with ReadNotification fills the number and CRC
 * fields that the confirm button sends back.
 */
#include "fmuFNKTN2.h"

#include "AnsiText.h"
#include "BinUtils.h"
#include "FormKit.h"
#include "LangUtils.h"
#include "MemoLines.h"
#include "Notifications.h"
#include "fmuFNOperation.h"
#include "gs1_parser.h"
#include "untDriver.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

namespace tessarin {

namespace {

// The group separator (code 29, 0x1D) that the memo displays as kGSText.
const QChar kGSChar(29);

// The longest notification the fiscal storage keeps (its size is a 16-bit count).
constexpr int kMaxNotificationSize = 0xFFFF;

// A sample GS1 DataMatrix marking code: GTIN, serial number, key identifier and a 44-character check value.
const char *const kSampleCode = "0104601234567893215Rt9kJxy2Lbc<0x1D>91EE10<0x1D>92\n"
                                "Ab3dEf7hIj1kLm5nOp9qRs2tUv6wXy0zAb4cDe8fGh==";

// The zero date-time (nothing dated): no date, or the first day of the date scale at midnight.
bool IsZeroDateTime(const QDateTime &Value)
{
    // An invalid value also counts as zero, so a date the driver parts cannot form is reported
    // like an empty one.
    return !Value.isValid() || Value == QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

// "%-*s: ": a report line's name padded with blanks to its column.
QString Name(const QString &Text, int Width)
{
    // With an empty value only the padded name and separator remain, and the callers append the
    // value after it.
    return FormatNameValue(Text, QString(), Width);
}

QString Quoted(const QString &Text)
{
    // For example, abc becomes two blanks followed by "abc" in double quotes, which indents the
    // vocabulary lines under their heading.
    return QStringLiteral("  \"") + Text + QLatin1Char('"');
}

} // namespace

// ---- the code memo ----------------------------------------------------------------------------------------

const QString TMarkingCodeMemo::kGSText = QStringLiteral("<0x1D>");

TMarkingCodeMemo::TMarkingCodeMemo(QWidget *parent) : QPlainTextEdit(parent) {}

QString TMarkingCodeMemo::ShowSeparators(QString Text)
{
    // Replaces every 0x1D with <0x1D>. Text is taken by value, so the caller's string is not
    // changed.
    return Text.replace(kGSChar, kGSText);
}

void TMarkingCodeMemo::keyPressEvent(QKeyEvent *event)
{
    // The separator may arrive as the raw character or be typed as Ctrl+].
    const bool separator = event->text() == QString(kGSChar)
                           || (event->key() == Qt::Key_BracketRight && (event->modifiers() & Qt::ControlModifier));
    // In a read-only memo the key goes to the base handler, so nothing is inserted.
    if (separator && !isReadOnly()) {
        insertPlainText(kGSText);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMarkingCodeMemo::insertFromMimeData(const QMimeData *source)
{
    // Pasted or dropped text has its raw separators replaced by the visible marker. Payloads
    // without text get the default handling.
    if (source && source->hasText()) {
        insertPlainText(ShowSeparators(source->text()));
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

// ---- the page ---------------------------------------------------------------------------------------------

TfmFNKTN2::TfmFNKTN2(QWidget *AOwner) : TPage(AOwner)
{
    setObjectName(QStringLiteral("fmFNKTN2"));
    setWindowTitle(tr("КТ 2"));

    auto *lblBarcode = kit::Label(this, "lblBarcode",
                                  tr("Код маркировки (символ 0x1D пишется как \"<0x1D>\", Ctrl+]; "
                                     "при вставке заменяется автоматически):"));
    lblBarcode->setWordWrap(true);
    memBarcode = kit::Named<TMarkingCodeMemo>(this, "memBarcode");
    memBarcode->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Starts with the sample code so every command can be tried at once.
    memBarcode->setPlainText(QString::fromLatin1(kSampleCode));
    // At least four text lines tall, measured in the fixed font set just above.
    memBarcode->setMinimumHeight(memBarcode->fontMetrics().lineSpacing() * 4);
    rbASCII = kit::Radio(this, "rbASCII", tr("Интерпретировать как ASCII"), true);
    rbHEX = kit::Radio(this, "rbHEX", tr("Интерпретировать как HEX"));
    chkOSUSign = kit::Check(this, "chkOSUSign", tr("Признак ОСУ"));
    chkSeparateKT = kit::Check(this, "chkSeparateKT", tr("Выделять КТ из КМ"));

    cbItemStatus = kit::Combo(this, "cbItemStatus",
                              {tr("1. Штучный товар, реализован"), tr("2. Мерный товар, в стадии реализации"),
                               tr("3. Штучный товар, возвращен"), tr("4. Часть товара, возвращена"),
                               tr("5. Штучный товар, в стадии реализации"), tr("6. Мерный товар, реализован")});
    cbItemStatus->setCurrentIndex(-1); // the stored setting chooses
    std::vector<kit::Item> units;
    for (const QString &text : MeasureUnitItems())
        units.push_back({text, text.section(QLatin1Char('.'), 0, 0).toInt()});
    cbMeasureUnit = kit::Combo(this, "cbMeasureUnit", units);
    edtQuantity = kit::Edit(this, "edtQuantity", {.text = QStringLiteral("1"), .maxLength = 25});
    chkDivisionalQuantity = kit::Check(this, "chkDivisionalQuantity", tr("Дробное кол-во (ФФД 1.2):"));
    edtNumerator = kit::Edit(this, "edtNumerator", {.text = QStringLiteral("1"), .maxLength = 25});
    edtDenominator = kit::Edit(this, "edtDenominator", {.text = QStringLiteral("1"), .maxLength = 25});
    edtNotificationNumber = kit::Edit(this, "edtNotificationNumber", {.text = QStringLiteral("1"), .maxLength = 25});
    edtCheckSum = kit::Edit(this, "edtCheckSum", {.text = QStringLiteral("1"), .maxLength = 25});
    auto *lblArchive = kit::Label(this, "lblArchive", tr("Выгрузка уведомлений на закладке \"Архив ФН\""));
    memResult = kit::Memo(this, "memResult", {.readOnly = true});
    memResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memResult->setMinimumHeight(memResult->fontMetrics().lineSpacing() * 10);

    // Makes a command button whose tooltip names the driver method it calls, and binds its click
    // to the handler.
    const auto button = [this](const char *name, const QString &caption, const QString &hint,
                               void (TfmFNKTN2::*handler)()) {
        QPushButton *b = kit::Button(this, name, caption);
        b->setToolTip(hint);
        BindClick(b, this, handler);
        return b;
    };
    QPushButton *btnFNSendItemBarcode = button("btnFNSendItemBarcode", tr("Передать и распознать КТ"),
                                               QStringLiteral("FNSendItemBarcode"), &TfmFNKTN2::btnFNSendItemBarcodeClick);
    QPushButton *btnFNCheckItemBarcode = button("btnFNCheckItemBarcode", tr("Проверить код маркировки"),
                                                QStringLiteral("FNCheckItemBarcode"), &TfmFNKTN2::btnFNCheckItemBarcodeClick);
    QPushButton *btnFNAcceptMakringCode = button("btnFNAcceptMakringCode", tr("Принять КМ"),
                                                 QStringLiteral("FNAcceptMakringCode"), &TfmFNKTN2::btnFNAcceptMakringCodeClick);
    QPushButton *btnFNDeclineMarkingCode = button("btnFNDeclineMarkingCode", tr("Отвергнуть КМ"),
                                                  QStringLiteral("FNDeclineMarkingCode"),
                                                  &TfmFNKTN2::btnFNDeclineMarkingCodeClick);
    QPushButton *btnFNGetKMServerExchangeStatus = button(
        "btnFNGetKMServerExchangeStatus", tr("Получить сост. передачи увед."),
        QStringLiteral("FNGetKMServerExchangeStatus"), &TfmFNKTN2::btnFNGetKMServerExchangeStatusClick);
    QPushButton *btnFNGetMarkingCodeWorkStatus = button(
        "btnFNGetMarkingCodeWorkStatus", tr("Запрос статуса по работе с КМ"),
        QStringLiteral("FNGetMarkingCodeWorkStatus"), &TfmFNKTN2::btnFNGetMarkingCodeWorkStatusClick);
    QPushButton *btnFNMarkingClearBuffer = button("btnFNMarkingClearBuffer", tr("Очистить рез-ты проверок КМ"),
                                                  QStringLiteral("FNMarkingClearBuffer"),
                                                  &TfmFNKTN2::btnFNMarkingClearBufferClick);
    QPushButton *btnFNBeginReadNotifications = button(
        "btnFNBeginReadNotifications", tr("Начать чтение уведомлений"), QStringLiteral("FNBeginReadNotifications"),
        &TfmFNKTN2::btnFNBeginReadNotificationsClick);
    QPushButton *btnFNReadNotificationBlock = button(
        "btnFNReadNotificationBlock", tr("Прочитать блок уведомления"), QStringLiteral("FNReadNotificationBlock"),
        &TfmFNKTN2::btnFNReadNotificationBlockClick);
    // Shares its hint with the block button because it calls FNReadNotificationBlock repeatedly
    // until the notification is complete.
    QPushButton *btnReadNotification = button("btnReadNotification", tr("Прочитать уведомление"),
                                              QStringLiteral("FNReadNotificationBlock"),
                                              &TfmFNKTN2::btnReadNotificationClick);
    QPushButton *btnFNConfirmNotificationRead = button(
        "btnFNConfirmNotificationRead", tr("Подтвердить выгрузку"), QStringLiteral("FNConfirmNotificationRead"),
        &TfmFNKTN2::btnFNConfirmNotificationReadClick);

    // The OSU box, the divisional box and the status combo each change which inputs UpdateForm
    // enables.
    BindEvent(chkOSUSign, &QCheckBox::toggled, this, &TfmFNKTN2::chkOSUSignClick);
    BindEvent(chkDivisionalQuantity, &QCheckBox::toggled, this, &TfmFNKTN2::UpdateForm);
    BindEvent(cbItemStatus, &QComboBox::currentIndexChanged, this, &TfmFNKTN2::UpdateForm);

    using kit::Caption;
    using kit::Span;
    auto *gbNotification = kit::Group(this, "gbNotification", tr("Уведомление"));
    // The code and what goes with its check on the left, the commands on the right, the report below.
    kit::Column{
        kit::Row{
            kit::Stretched(kit::Column{
                lblBarcode,
                kit::Stretched(memBarcode),
                kit::Row{rbASCII, rbHEX, kit::Stretch{}},
                kit::Row{chkOSUSign, chkSeparateKT, kit::Stretch{}},
                kit::Grid{
                    {Caption(cbItemStatus, tr("Планируемый статус:")), Span(cbItemStatus, 3)},
                    {Caption(cbMeasureUnit, tr("Мера количества:")), Span(cbMeasureUnit, 3)},
                    {Caption(edtQuantity, tr("Количество:")), edtQuantity, Span(chkDivisionalQuantity, 2)},
                    {Caption(edtNumerator, tr("Числитель:")), edtNumerator, Caption(edtDenominator, tr("Знаменатель:")),
                     edtDenominator},
                }.columnStretch(1, 1).columnStretch(3, 1),
                kit::Boxed(gbNotification, kit::Row{Caption(edtNotificationNumber, tr("№")), edtNotificationNumber,
                                                    Caption(edtCheckSum, tr("CRC")), edtCheckSum}),
                lblArchive,
            }),
            kit::Buttons{btnFNSendItemBarcode, btnFNCheckItemBarcode, btnFNAcceptMakringCode, btnFNDeclineMarkingCode,
                         btnFNGetKMServerExchangeStatus, btnFNGetMarkingCodeWorkStatus, btnFNMarkingClearBuffer,
                         btnFNBeginReadNotifications, btnFNReadNotificationBlock, btnReadNotification,
                         btnFNConfirmNotificationRead},
        },
        kit::Stretched(memResult),
    }.attachScrolled(this);

    // Sets the enabled state for the initial, unset status.
    UpdateForm();
}

void TfmFNKTN2::showEvent(QShowEvent *event)
{
    TPage::showEvent(event);
    UpdateForm();
}

void TfmFNKTN2::UpdateForm()
{
    // Indices 1 and 3 are the two measured-goods items (statuses 2 and 4). The unset index -1
    // counts as not measured.
    const int status = cbItemStatus->currentIndex();
    const bool measured = status == 1 || status == 3;
    const bool divisional = chkDivisionalQuantity->isChecked();
    cbMeasureUnit->setEnabled(measured);
    // The quantity is typed either as one number or as a numerator and denominator. Only the pair
    // that matches the divisional box is enabled.
    edtQuantity->setEnabled(measured && !divisional);
    edtNumerator->setEnabled(measured && divisional);
    edtDenominator->setEnabled(measured && divisional);
    // Separating the KT depends on the OSU sign. A disabled box is also unchecked, so it cannot
    // stay in effect unseen.
    chkSeparateKT->setEnabled(chkOSUSign->isChecked());
    if (!chkSeparateKT->isEnabled())
        chkSeparateKT->setChecked(false);
}

void TfmFNKTN2::chkOSUSignClick()
{
    UpdateForm();
}

// ---- vocabularies -----------------------------------------------------------------------------------------

QString TfmFNKTN2::MarkingTypeToStr(int MarkingType, int MarkingTypeEx)
{
    switch (MarkingType) {
    case 0: return tr("Нераспознанный код");
    case 17672: return tr("Код EAN-8, UPC-E");
    case 17677: return tr("Код EAN-13, UPC-A");
    case 18702: return tr("Код ITF-14");
    // Only 17485 is extended with its subtype. An unknown subtype leaves nothing after the colon.
    case 17485: return tr("Код GS1 Data Matrix") + QStringLiteral(": ") + MarkingTypeexToStr(MarkingTypeEx);
    case 20232: return tr("ОСУ EAN-8");
    case 20237: return tr("ОСУ EAN-13");
    case 20238: return tr("ОСУ GTIN ITF14");
    case 21062: return tr("Код мехового изделия");
    case 50452: return tr("Код EGAIS 2.0 PDF14");
    case 50462: return tr("Код EGAIS 3.0 Data Matrix");
    default: return tr("Неизвестный тип");
    }
}

QString TfmFNKTN2::MarkingTypeexToStr(int Value)
{
    switch (Value) {
    case 0: return tr("КМ-88");
    case 1: return tr("Симметричный");
    case 2: return tr("Табачный");
    case 3: return tr("КМ-44");
    case 255: return tr("GS-1 без маркировки");
    // Unknown subtypes give an empty text rather than a placeholder.
    default: return {};
    }
}

QString TfmFNKTN2::MarkingTypeToStr2(int Value)
{
    switch (Value) {
    case 0: return tr("Тип КМ не идентифицирован");
    case 1: return tr("Короткий КМ");
    case 2: return tr("КМ со значением кода проверки длиной 88 символов, подлежащим проверке в ФН");
    case 3: return tr("КМ со значением кода проверки длиной 44 символа, не подлежащим проверке в ФН");
    case 4: return tr("КМ со значением кода проверки длиной 44 символа, подлежащим проверке в ФН");
    case 5: return tr("КМ со значением кода проверки длиной 4 символа, не подлежащим проверке в ФН");
    case 255: return tr("КМ не подлежит проверке");
    default: return tr("неизвестное значение");
    }
}

QString TfmFNKTN2::CheckItemLocalErrorToStr(int Value)
{
    switch (Value) {
    case 0: return tr("КМ проверен в ФН");
    case 1: return tr("КМ данного типа не подлежит проверке в ФН");
    case 2: return tr("ФН не содержит ключ проверки кода проверки этого КМ");
    case 3: return tr("Проверка невозможна, так как отсутствуют теги 91 и / или 92 или их формат неверный");
    case 4: return tr("Внутренняя ошибка в ФН при проверке этого КМ");
    default: return tr("неизвестное значение");
    }
}

QString TfmFNKTN2::KMServerErrorCodeToStr(int Value)
{
    switch (Value) {
    case 0: return tr("Ошибок нет");
    case 255: return tr("Сервер не ответил в течение таймаута или онлайн-проверка не выполнялась");
    // Any other code gives an empty text, so its report line ends with the number and a comma.
    default: return {};
    }
}

QString TfmFNKTN2::ReasonErrorToStr(int Value)
{
    switch (Value) {
    case 1: return tr("Неверный фискальный признак");
    case 2: return tr("Неверный формат ответа");
    case 3: return tr("Неверный номер запроса в ответе");
    case 4: return tr("Неверный номер ФН");
    case 5: return tr("Неверный CRC блока данных");
    case 7: return tr("Неверная длина ответа");
    default: return tr("неизвестное значение");
    }
}

QString TfmFNKTN2::MessageStateToStr(int Value)
{
    switch (Value) {
    case 0: return tr("нет активного обмена");
    case 1: return tr("начато чтение уведомления");
    case 2: return tr("ожидание квитанции на уведомление");
    default: return tr("неизвестное значение");
    }
}

QString TfmFNKTN2::MCCheckStatusToStr(int Value)
{
    switch (Value) {
    case 0: return tr("работа с КМ временно заблокирована");
    case 1: return tr("нет КМ на проверке");
    case 2: return tr("передан КМ в команде B1h");
    case 3: return tr("сформирован запрос о статусе КМ в команде B5h");
    case 4: return tr("получен ответ на запрос о статусе КМ в команде B6h");
    default: return tr("неизвестное значение");
    }
}

QString TfmFNKTN2::MCNotificationStatusToStr(int Value)
{
    switch (Value) {
    case 0: return tr("уведомление о реализации не формируется");
    case 1: return tr("начато формирование уведомления о реализации");
    default: return tr("неизвестное значение");
    }
}

QString TfmFNKTN2::MCStorageSizeToStr(int Value)
{
    switch (Value) {
    case 0: return tr("менее чем 50%");
    case 1: return tr("от 50 до 80%");
    case 2: return tr("от 80 до 90%");
    case 3: return tr("более чем 90%");
    default: return tr("неизвестное значение");
    }
}

QString TfmFNKTN2::CheckItemLocalResultToStr(int Value)
{
    // Bit 0 says whether the storage could check the code with its key, and bit 1 whether that
    // check passed. Value 3 gives the checked line plus the positive line, and value 1 the checked
    // line plus the negative line. Value 2 gives the not-checked line plus the positive line, and
    // 0 only the not-checked line.
    QString result = Quoted(TestBit(Value, 0)
                                ? tr("код маркировки проверен фискальным накопителем с использованием ключа проверки КП")
                                : tr("код маркировки не может быть проверен фискальным накопителем с использованием "
                                     "ключа проверки КП"));
    if (TestBit(Value, 1))
        result += QStringLiteral("\r\n")
                  + Quoted(tr("результат проверки КП КМ фискальным накопителем с использованием ключа проверки КП "
                              "положительный"));
    else if (TestBit(Value, 0))
        result += QStringLiteral("\r\n")
                  + Quoted(tr("результат проверки КП КМ фискальным накопителем с использованием ключа проверки КП "
                              "отрицательный"));
    return result;
}

QString TfmFNKTN2::KMServerCheckingStatusToStr(int Value)
{
    // Bits 0 to 4 each produce one quoted line, using the set text or the clear text at the same
    // index. For example, value 3 gives the set texts for bits 0 and 1 and the clear texts for
    // bits 2 to 4.
    const QString set[5] = {
        tr("код маркировки проверен"),
        tr("результат проверки КП КМ положительный"),
        tr("проверка статуса ОИСМ выполнена"),
        tr("от ОИСМ получены сведения, что планируемый статус товара корректен"),
        tr("результат проверки КП КМ сформирован ККТ, работающей в автономном режиме"),
    };
    const QString clear[5] = {
        tr("код маркировки не был проверен ФН и (или) ОИСМ"),
        tr("результат проверки КП КМ отрицательный или код маркировки не был проверен"),
        tr("сведения о статусе товара от ОИСМ не получены"),
        tr("от ОИСМ получены сведения, что планируемый статус товара некорректен или сведения о статусе товара от "
           "ОИСМ не получены"),
        tr("результат проверки КП КМ и статуса товара сформирован ККТ, работающей в режиме передачи данных"),
    };
    QStringList lines;
    for (int bit = 0; bit < 5; ++bit)
        lines.append(Quoted(TestBit(Value, bit) ? set[bit] : clear[bit]));
    return lines.join(QStringLiteral("\r\n"));
}

// ---- helpers ----------------------------------------------------------------------------------------------

void TfmFNKTN2::Add(const QString &Text)
{
    QString text = Text;
    // Texts built with CRLF line ends are turned into LF lines before they are appended as one
    // block.
    memResult->appendPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

QString TfmFNKTN2::CodeText() const
{
    // Line breaks from wrapping or pasting are dropped, so the code is one line. The <0x1D>
    // markers stay for SendCodeText.
    QString text = memBarcode->toPlainText();
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    return text;
}

void TfmFNKTN2::SendCodeText()
{
    TDriver &d = Driver();
    const QString text = CodeText();
    // In HEX mode the text goes to the driver unchanged. Markers are replaced only in ASCII mode.
    if (rbHEX->isChecked()) {
        d.setBarcodeHex(text);
        return;
    }
    QString code = text;
    // The match ignores case, so <0x1d> typed by hand is also turned into the real separator.
    d.setBarCode(code.replace(TMarkingCodeMemo::kGSText, QString(kGSChar), Qt::CaseInsensitive));
}

void TfmFNKTN2::AddCheckResult(int ReasonWidth)
{
    TDriver &d = Driver();
    const int local = d.CheckItemLocalResult();
    // A local result of -1 ends the report here, and so does a server code of -1 below.
    if (local == -1)
        return;
    const int error = d.CheckItemLocalError();
    const int type2 = d.MarkingType2();
    Add(Name(tr("Статус локальной проверки"), 29) + QString::number(local));
    Add(CheckItemLocalResultToStr(local));
    Add(Name(tr("Результат локальной проверки"), 29) + QString::number(error) + QStringLiteral(", ")
        + CheckItemLocalErrorToStr(error));
    Add(Name(tr("Распознанный тип КМ"), 29) + QString::number(type2) + QStringLiteral(", ")
        + MarkingTypeToStr2(type2));
    const int serverCode = d.KMServerErrorCode();
    if (serverCode == -1)
        return;
    Add(Name(tr("Код ответа ФН на команду онлайн-проверки"), 40) + QString::number(serverCode)
        + QStringLiteral(", ") + KMServerErrorCodeToStr(serverCode));
    const int status = d.KMServerCheckingStatus();
    // Server code 0 adds the checking status bits and the response tags in hex. Code 32 reads the
    // same status property as an error reason, aligned to ReasonWidth, which the two callers set
    // to 29 and 27. Any other code stops after its own line.
    if (serverCode == 0) {
        Add(Name(tr("Результат проверки КМ"), 29) + QString::number(status));
        Add(KMServerCheckingStatusToStr(status));
        Add(Name(tr("Реквизиты ответа сервера"), 29) + d.TLVDataHex());
    } else if (serverCode == 32) {
        Add(Name(tr("Причина ошибки"), ReasonWidth) + QString::number(status) + QStringLiteral(", ")
            + ReasonErrorToStr(status));
    }
}

// Reads blocks until one notification is complete and returns Read, with its number and bytes in
// Number and Data. It returns NoMore when the first read gives code 8 before any data. It returns
// Refused, writing the reason to Reason when one is given, when the first block is not at offset
// 0, when the size is outside 1 to 65535, or when a later block does not continue the same
// notification. BeforeBlock runs before each read, and any other failure goes to Check.
TfmFNKTN2::TNotificationRead TfmFNKTN2::ReadNotification(int &Number, QByteArray &Data, QString *Reason,
                                                         const std::function<void()> &BeforeBlock)
{
    TDriver &d = Driver();
    Data.clear();
    int size = 0;
    const auto refused = [Reason](const QString &Why) {
        if (Reason)
            *Reason = Why;
        return TNotificationRead::Refused;
    };
    const auto broken = [&refused] { return refused(tr("его блоки не составляют одно уведомление")); };
    for (;;) {
        if (BeforeBlock)
            BeforeBlock();
        const int rc = d.FNReadNotificationBlock();
        // Code 8 before any data means there is nothing to read. After some data it means the
        // notification stopped short.
        if (rc == 8)
            return Data.isEmpty() ? TNotificationRead::NoMore : broken(); // the storage ended it early
        // Any other non-zero code is handed to Check before the block properties are used.
        Check(rc);
        const int offset = d.DataOffset();
        // The first block fixes the number and size that every later block must repeat.
        if (Data.isEmpty()) {
            size = d.NotificationSize();
            Number = d.NotificationNumber();
            if (offset != 0)
                return refused(tr("чтение начато не с начала уведомления"));
            if (size <= 0 || size > kMaxNotificationSize)
                return refused(tr("размер %1 байт (допустимо от 1 до %2)").arg(size).arg(kMaxNotificationSize));
        } else if (offset != Data.size() || d.NotificationNumber() != Number || d.NotificationSize() != size) {
            return broken(); // a block of another notification, or one missing
        }
        // DataBlock is text, and textToAnsi turns it back into bytes so lengths are counted in
        // bytes.
        const QByteArray block = Tambrel::textToAnsi(d.DataBlock());
        // An empty block would make no progress, and a block past the size would overrun the
        // notification. Both end the read as broken.
        if (block.isEmpty() || Data.size() + block.size() > size)
            return broken();
        Data.append(block);
        // Reaching exactly the announced size ends the read. Fewer bytes go round for another
        // block.
        if (Data.size() == size)
            return TNotificationRead::Read;
    }
}

// ---- commands ---------------------------------------------------------------------------------------------

void TfmFNKTN2::btnFNSendItemBarcodeClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &d = Driver();
    // The OSU sign is set on the driver before the code and before the send.
    d.setMCOSUSign(chkOSUSign->isChecked());
    SendCodeText();
    if (chkOSUSign->isChecked() && chkSeparateKT->isChecked()) {
        // Only the product code of the marking code goes out, when one can be taken from it.
        QString gtin;
        // GetGTIN may throw on a code it cannot parse. An exception, like an empty result, leaves
        // the full code in the driver.
        try {
            gtin = GetGTIN(d.BarCode());
        } catch (...) {
            gtin.clear();
        }
        if (!gtin.isEmpty())
            d.setBarCode(gtin);
    }
    // A non-zero result skips the whole report.
    if (d.FNSendItemBarcode() != 0)
        return;
    Add(Name(tr("Распознанный тип КТ"), 19) + MarkingTypeToStr(d.MarkingType(), d.MarkingTypeEx()));
    AddCheckResult(29);
}

void TfmFNKTN2::btnFNCheckItemBarcodeClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &d = Driver();
    // Combo indices 0 to 5 become statuses 1 to 6. With no item chosen, the index -1 gives status
    // 0.
    d.setItemStatus(cbItemStatus->currentIndex() + 1);
    // Cleared first so tags from a previous check are not sent again for piece goods.
    d.setTLVDataHex(QString());
    const int status = d.ItemStatus();
    // Statuses 2 and 4 are the measured ones, matching UpdateForm's indices 1 and 3.
    if (status == 2 || status == 4) {
        // The measure and quantity of goods sold by measure, as TLV.
        const bool divisional = chkDivisionalQuantity->isChecked();
        // With a divisional quantity the quantity tag is 1, and the fraction goes into the
        // structured tag below.
        const double quantity = divisional ? 1 : StrToFloat(edtQuantity->text());
        QString tlv;
        // Each tag is set on the driver by number, type and value, and GetTagAsTLV yields its hex,
        // which is appended to tlv in order: the unit, the quantity, then the fraction if any.
        d.setTagNumber(2108);
        d.setTagType(0);
        d.setTagValueInt(cbMeasureUnit->currentData().toInt());
        Check(d.GetTagAsTLV());
        tlv += d.TLVDataHex();
        d.setTagNumber(1023);
        d.setTagType(11);
        d.setTagValueFVLND(quantity);
        Check(d.GetTagAsTLV());
        tlv += d.TLVDataHex();
        // The fraction is a structured tag. FNBeginSTLVTag opens it, FNAddTag adds the numerator
        // and denominator, and then the outer tag's number and type are set again before
        // GetTagAsTLV.
        if (divisional) {
            d.setTagNumber(1291);
            d.setTagType(8);
            d.FNBeginSTLVTag();
            d.setTagNumber(1293);
            d.setTagType(3);
            d.setTagValueVLN(edtNumerator->text());
            d.FNAddTag();
            d.setTagNumber(1294);
            d.setTagType(3);
            d.setTagValueVLN(edtDenominator->text());
            d.FNAddTag();
            d.setTagNumber(1291);
            d.setTagType(8);
            Check(d.GetTagAsTLV());
            tlv += d.TLVDataHex();
        }
        d.setTLVDataHex(tlv);
    }
    // The check with OSU follows the same box as the OSU sign of a send.
    d.setMCCheckWithOSU(chkOSUSign->isChecked());
    SendCodeText();
    Check(d.FNCheckItemBarcode());
    AddCheckResult(27);
}

// Shared by accept and decline. It calls the given driver method through a member pointer and then
// reports the checking status bits the driver holds afterwards.
void TfmFNKTN2::SavedCheckResult(int (Tambrel::TQuorin::*Method)())
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &d = Driver();
    Check((d.*Method)());
    const int status = d.KMServerCheckingStatus();
    Add(Name(tr("Сохраненный результат проверки КМ"), 33) + QString::number(status));
    Add(KMServerCheckingStatusToStr(status));
}

void TfmFNKTN2::btnFNAcceptMakringCodeClick()
{
    SavedCheckResult(&Tambrel::TQuorin::FNAcceptMakringCode);
}

void TfmFNKTN2::btnFNDeclineMarkingCodeClick()
{
    SavedCheckResult(&Tambrel::TQuorin::FNDeclineMarkingCode);
}

void TfmFNKTN2::btnFNGetKMServerExchangeStatusClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &d = Driver();
    Check(d.FNGetKMServerExchangeStatus());
    const int state = d.MessageState();
    Add(Name(tr("Состояние передачи уведомлений"), 33) + QString::number(state) + QStringLiteral(", ")
        + MessageStateToStr(state));
    Add(Name(tr("Количество уведомлений в очереди"), 33) + QString::number(d.MessageCount()));
    Add(Name(tr("Номер текущего уведомления"), 33) + QString::number(d.MessageNumber()));
    // A zero date-time is reported as every notification having its receipt, instead of as a date.
    const QDateTime when = DateTimeSum(d.Date(), d.Time());
    if (!IsZeroDateTime(when))
        Add(Name(tr("Дата и время текущего уведомления"), 33) + DateTimeToStr(when));
    else
        Add(Name(tr("Дата и время текущего уведомления"), 33) + tr("на все уведомления получена квитанция"));
    // Printed with a percent sign, under the label for how full the notification storage is.
    Add(Name(tr("Заполн. обл. хранения уведомлений"), 35) + QString::number(d.FreeMemorySize())
        + QLatin1Char('%'));
}

void TfmFNKTN2::btnFNGetMarkingCodeWorkStatusClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &d = Driver();
    Check(d.FNGetMarkingCodeWorkStatus());
    const int check = d.MCCheckStatus();
    const int notification = d.MCNotificationStatus();
    const int storage = d.MCStorageSize();
    Add(Name(tr("Состояние проверки КМ"), 36) + QString::number(check) + QStringLiteral(", ")
        + MCCheckStatusToStr(check));
    Add(Name(tr("Сост. по форм. уведомления"), 36) + QString::number(notification)
        + QStringLiteral(", ") + MCNotificationStatusToStr(notification));
    Add(Name(tr("Флаги разрешения команд работы с КМ"), 36) + QString::number(d.MCCommandFlags()));
    Add(Name(tr("Кол-во сохр. результатов проверки КМ"), 36) + QString::number(d.MCCheckResultSavedCount()));
    Add(Name(tr("Кол-во КМ, вкл. в уведомление о реализации"), 42) + QString::number(d.MCRealizationCount()));
    Add(Name(tr("Заполнение области хранения уведомлений"), 42) + QString::number(storage)
        + QStringLiteral(", ") + MCStorageSizeToStr(storage));
    Add(Name(tr("Количество уведомлений в очереди"), 32) + QString::number(d.MessageCount()));
}

void TfmFNKTN2::btnFNMarkingClearBufferClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    // Reports nothing beyond what Check does with the result.
    Check(Driver().FNMarkingClearBuffer());
}

void TfmFNKTN2::btnFNBeginReadNotificationsClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &d = Driver();
    // Reports the count together with the number and size of the first notification.
    Check(d.FNBeginReadNotifications());
    Add(Name(tr("Количество уведомлений"), 26) + QString::number(d.NotificationCount()));
    Add(Name(tr("Номер первого уведомления"), 26) + QString::number(d.NotificationNumber()));
    Add(Name(tr("Размер первого уведомления"), 26) + QString::number(d.NotificationSize()));
}

void TfmFNKTN2::btnFNReadNotificationBlockClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &d = Driver();
    // Reads a single block without the continuity checks of ReadNotification and prints its data
    // in hex.
    Check(d.FNReadNotificationBlock());
    // One entry of four lines and the data.
    Add(Name(tr("Номер текущего уведомления"), 29) + QString::number(d.NotificationNumber()) + QStringLiteral("\r\n")
        + Name(tr("Смещение текущего уведомления"), 29) + QString::number(d.DataOffset()) + QStringLiteral("\r\n")
        + Name(tr("Размер текущего уведомления"), 29) + QString::number(d.NotificationSize()) + QStringLiteral("\r\n")
        + Name(tr("Блок данных"), 29) + QStringLiteral("\r\n")
        + QString::fromLatin1(StrToHex(Tambrel::textToAnsi(d.DataBlock()))));
}

void TfmFNKTN2::btnReadNotificationClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    int number = 0;
    QByteArray data;
    // After NoMore or Refused, the confirmation fields keep their previous values.
    if (ReadNotification(number, data) != TNotificationRead::Read) {
        // Nothing that belongs to a notification goes into the confirmation fields.
        Add(tr("Уведомление не прочитано: нет уведомления или чтение начато не с его начала"));
        return;
    }
    // The CRC covers the whole joined notification. It and the number are copied into the fields
    // that the confirm button sends.
    const quint16 crc = NotificationCRC(data);
    Add(Name(tr("Уведомление"), 11) + QString::number(number));
    Add(Name(tr("CRC"), 3) + QString::number(crc));
    Add(tr("Данные:"));
    Add(QString::fromLatin1(StrToHex(data)));
    edtNotificationNumber->setText(QString::number(number));
    edtCheckSum->setText(QString::number(crc));
}

void TfmFNKTN2::btnFNConfirmNotificationReadClick()
{
    const TButtonsDisabled frame(this);
    memResult->clear();
    TDriver &d = Driver();
    // The number and CRC come from the fields, so they can be typed in as well as filled by
    // reading a notification.
    d.setNotificationNumber(StrToInt(edtNotificationNumber->text()));
    d.setCheckSum(StrToInt(edtCheckSum->text()));
    Check(d.FNConfirmNotificationRead());
}

} // namespace tessarin
