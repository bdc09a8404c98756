/*
 * Builds a page of FN commands: a two-column grid of buttons made from one table, two number edits
 * that feed some of them, a read-only memo for each command's report and a button that saves the
 * memo to a text file. Almost every handler holds a TButtonsDisabled frame, clears FLines, runs
 * one driver command, checks it through Check or ResultCode, then reads driver properties into
 * name-value lines. The ToStr functions turn returned codes into text, and a found fiscal document
 * is dispatched by type to block builders sharing one header. The OKP key update sends a raw
 * command whose last four bytes come from the settings.
 */
#include "fmuFN.h"

#include "BinUtils.h"
#include "FileUtils.h"
#include "FormKit.h"
#include "LangUtils.h"
#include "PrinterTypes.h"
#include "Prompts.h"
#include "untDriver.h"
#include "untTypes.h"
#include "untUtil.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>

namespace tessarin {

namespace {

// The settings key read by OKPKeysGuard; the same name appears in its error message, so the user
// sees which setting to correct.
const char *const kOKPKeysGuardName = "OKPKeysGuard";


// "%.2xh, %s": the code as at least two upper-case hex digits, "h", a comma and the text.
QString codeText(int value, const QString &text) { return IntToHex(value, 2) + QStringLiteral("h, ") + text; }

// The two number edits take the digits 0 to 9 and the point.
const QString kNumberKeys = QStringLiteral("[0-9.]*");

} // namespace

// Used only when the settings hold no value under kOKPKeysGuardName; like a stored value, it must
// parse to exactly four bytes.
const char *const TfmFN::kOKPKeysGuardDefault = "7A 31 C4 0E";

TfmFN::TfmFN(QWidget *AOwner)
    : TPage(AOwner), Memo(kit::Memo(this, "Memo", {.readOnly = true})), FLines(Memo, 24, 40)
{
    setObjectName(QStringLiteral("fmFN"));
    setWindowTitle(tr("Состояние ФН"));
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With the vertical bar always shown, the bar width added to the minimum width below is always
    // in use. That width measures 56 zero digits, two more than the 54-character state line, plus
    // the bar, both frame edges and four pixels.
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // However narrow the window, the memo shows the status of a register at rest whole: a flag line is its
    // indent, a name padded to 40 characters (the longest flag is 42) and its value (": [нет]"), 51
    // characters; a state line a name padded to 24, ": 00h, " and the state ("Нет открытого документа"),
    // 54 characters.
    Memo->setMinimumWidth(Memo->fontMetrics().horizontalAdvance(QString(56, QLatin1Char('0')))
                          + Memo->verticalScrollBar()->sizeHint().width() + 2 * Memo->frameWidth() + 4);

    // Both edits start at "0" and accept only digits and points. Their text goes through StrToInt
    // only when a handler that needs it runs: FNResetState for the request type, FNFindDocument
    // and FNReadFiscalBarcode for the document number.
    edtRequestType = kit::Edit(this, "edtRequestType", {.text = QStringLiteral("0"), .filter = kNumberKeys});
    edtRequestType->setToolTip(QStringLiteral("RequestType"));
    edtDocumentNumber = kit::Edit(this, "edtDocumentNumber", {.text = QStringLiteral("0"), .filter = kNumberKeys});
    edtDocumentNumber->setToolTip(QStringLiteral("DocumentNumber"));

    // The commands in the order of the list; each carries the driver method it calls as its hint.
    struct Command
    {
        const char *name;
        QString caption;
        QString hint;
        void (TfmFN::*handler)();
    };
    // Every hint but the last is the driver method name; the last entry's hint is a translated
    // firmware note instead.
    const Command commands[] = {
        {"btnFNGetStatus", tr("Запрос статуса ФН"), QStringLiteral("FNGetStatus"), &TfmFN::btnFNGetStatusClick},
        {"btnFNGetSerial", tr("Запрос номера ФН"), QStringLiteral("FNGetSerial"), &TfmFN::btnFNGetSerialClick},
        {"btnFNGetExpirationTime", tr("Запрос срока действ. ФН"), QStringLiteral("FNGetExpirationTime"),
         &TfmFN::btnFNGetExpirationTimeClick},
        {"btnFNGetVersion", tr("Запрос версии ФН"), QStringLiteral("FNGetVersion"), &TfmFN::btnFNGetVersionClick},
        {"btnFNGetImplementation", tr("Запрос исполнения ФН"), QStringLiteral("FNGetImplementation"),
         &TfmFN::btnFNGetImplementationClick},
        {"btnFNGetDocumentSize", tr("Запрос размера док-та в ФН"), QStringLiteral("FNGetDocumentSize"),
         &TfmFN::btnFNGetDocumentSizeClick},
        {"btnFNGetOSUSupportStatus", tr("Запрос статуса поддержки ОСУ"), QStringLiteral("FNGetOSUSupportStatus"),
         &TfmFN::btnFNGetOSUSupportStatusClick},
        {"btnFNGetFreeMemoryResource", tr("Запр. ресурса своб. памяти ФН"), QStringLiteral("FNGetFreeMemoryResource"),
         &TfmFN::btnFNGetFreeMemoryResourceClick},
        {"btnFNCountersSync", tr("Синхр регистры со счетч. ФН"), QStringLiteral("FNCountersSync"),
         &TfmFN::btnFNCountersSyncClick},
        {"btnFNBeginOpenSessioin", tr("Начать откр. смены в ФН"), QStringLiteral("FNBeginOpenSession"),
         &TfmFN::btnFNBeginOpenSessioinClick},
        {"btnFNOpenSession", tr("Открыть смену в ФН"), QStringLiteral("FNOpenSession"),
         &TfmFN::btnFNOpenSessionClick},
        {"btnFNBeginCloseSession", tr("Начать закр. смены в ФН"), QStringLiteral("FNBeginCloseSession"),
         &TfmFN::btnFNBeginCloseSessionClick},
        {"btnFNCloseSession", tr("Закрыть смену в ФН"), QStringLiteral("FNCloseSession"),
         &TfmFN::btnFNCloseSessionClick},
        {"btnBeginCalculationStateReport", tr("Начать отчет о сост. расчетов"), QStringLiteral("FNBeginCalculationStateReport"),
         &TfmFN::btnBeginCalculationStateReportClick},
        {"btnBuildCalculationStateReport", tr("Сформ. отчет о сост. расчетов"), QStringLiteral("FNBuildCalculationStateReport"),
         &TfmFN::btnBuildCalculationStateReportClick},
        {"btnFNResetState", tr("Сбросить состояние ФН"), QStringLiteral("FNResetState"),
         &TfmFN::btnFNResetStateClick},
        {"btnFNCancelDocument", tr("Отменить документ в ФН"), QStringLiteral("FNCancelDocument"),
         &TfmFN::btnFNCancelDocumentClick},
        {"btnFNGetCurrentSessionParams", tr("Параметры текущей смены"), QStringLiteral("FNGetCurrentSessionParams"),
         &TfmFN::btnFNGetCurrentSessionParamsClick},
        {"btnFNBeginCloseFiscalMode", tr("Начать закр. фиск. режима"), QStringLiteral("FNBeginCloseFiscalMode"),
         &TfmFN::btnFNBeginCloseFiscalModeClick},
        {"btnFNCloseFiscalMode", tr("Закрыть фиск. режим"), QStringLiteral("FNCloseFiscalMode"),
         &TfmFN::btnFNCloseFiscalModeClick},
        {"btnFNFindDocument", tr("Найти фиск. документ"), QStringLiteral("FNFindDocument"),
         &TfmFN::btnFNFindDocumentClick},
        {"btnFNReadFiscalBarcode", tr("Прочитать QR чека"), QStringLiteral("FNReadFiscalBarcode"),
         &TfmFN::btnFNReadFiscalBarcodeClick},
        {"btnFNUpdateOKPKeys", tr("Обновление ключей ОКП"), tr("Требуется прошивка 13.02.23 и новее"),
         &TfmFN::btnFNUpdateOKPKeysClick},
    };
    // Each button is named, captioned and hinted from its entry and bound through its member
    // pointer, and the cells keep the table order. A new row placed before index 21 therefore
    // shifts where the two edits are inserted below.
    std::vector<kit::Cell> cells;
    for (const Command &command : commands) {
        QPushButton *b = kit::Button(this, command.name, command.caption);
        b->setToolTip(command.hint);
        BindClick(b, this, command.handler);
        cells.push_back(b);
    }
    QPushButton *btnSaveAs = kit::Button(this, "btnSaveAs", tr("Сохранить..."));
    BindClick(btnSaveAs, this, &TfmFN::btnSaveAsClick);

    // Two columns of commands (each edit beside the command it feeds), the report beside them; a low window
    // scrolls the page.
    cells.insert(cells.begin() + 15, kit::Row{kit::Caption(edtRequestType, tr("Код запроса:")), edtRequestType});
    // With 23 commands, the request-type row goes in at index 15, before FNResetState. The second
    // index already counts that insert, so the document-number row lands at 21, before
    // FNFindDocument, giving 25 cells. Paired below, the request-type row shares a grid row with
    // the calculation-report builder, the document-number row shares one with FNCloseFiscalMode,
    // and the last row holds only the OKP key button.
    cells.insert(cells.begin() + 21, kit::Row{kit::Caption(edtDocumentNumber, tr("№ документа:")), edtDocumentNumber});
    std::vector<std::vector<kit::Cell>> rows;
    // Cells are taken two at a time, left then right; an odd count leaves the last row with a
    // single cell.
    for (std::size_t i = 0; i < cells.size(); i += 2)
        rows.push_back(i + 1 < cells.size() ? std::vector<kit::Cell>{cells[i], cells[i + 1]}
                                            : std::vector<kit::Cell>{cells[i]});
    kit::Row{
        kit::Column{kit::Grid(std::move(rows)), kit::Stretch{}},
        kit::Stretched(kit::Column{kit::Stretched(Memo), kit::Row{kit::Stretch{}, btnSaveAs}}),
    }.attachScrolled(this);
}

// ---- vocabularies ---------------------------------------------------------------------------------------

QString TfmFN::FNDocumentDataToStr(int Value)
{
    // Codes other than 0 and 1 give a generic text rather than failing; the next two vocabularies
    // behave the same way.
    switch (Value) {
    case 0: return tr("Нет данных документа");
    case 1: return tr("Получены данные документа");
    default: return tr("Неизвестное значение");
    }
}

QString TfmFN::FNSessionStateToStr(int Value)
{
    switch (Value) {
    case 0: return tr("Смена закрыта");
    case 1: return tr("Смена открыта");
    default: return tr("Неизвестное значение");
    }
}

QString TfmFN::FNVersionTypeToStr(int Value)
{
    switch (Value) {
    case 0: return tr("Отладочная версия");
    case 1: return tr("Серийная версия");
    default: return tr("Неизвестное значение");
    }
}

QString TfmFN::OSUSupportStatusToStr(int Code)
{
    QString text;
    switch (Code) {
    case 0: text = tr("ФН поддерживает ОСУ, функция не активна"); break;
    case 1: text = tr("ФН поддерживает ОСУ, функция активна"); break;
    case 255: text = tr("ФН не поддерживает ОСУ"); break;
    default: text = tr("Неизвестный код ответа"); break;
    }
    // Unlike the other vocabularies, this one prefixes the decimal code. For example, 255 gives
    // "255, ФН не поддерживает ОСУ", and an unknown 7 still shows as "7, Неизвестный код ответа".
    return QString::number(Code) + QStringLiteral(", ") + text;
}

// Turns the first answer byte of the OKP key update into text; the 254 text spans three lines
// joined by CR LF.
QString TfmFN::OKPAnswerToStr(int Answer)
{
    switch (Answer) {
    case 0: return tr("Успешно. 0 ключей обновлено");
    case 1: return tr("Успешно. 1 ключ обновлен");
    case 2: return tr("Успешно. 2 ключа обновлено");
    case 254:
        return tr("Ошибка. См. напечатанное.") + QStringLiteral("\r\n")
               + tr(" Либо не поддерживается данной прошивкой,") + QStringLiteral("\r\n")
               + tr(" либо ключи уже обновлены");
    case 255: return tr("Нет связи с сервером ОКП");
    default: return tr("Неизвестный ответ");
    }
}

// ResultCode picks the first line; any code other than 0, 254 and 255 is described by
// GetFNErrorDescription. The two low bits of Status add a second line. Status 1 gives the short
// failure note, while 2 or 3 give the note pointing to support, because bit 1 is tested first.
QString TfmFN::GetUpdateKeysResult(int ResultCode, int Status)
{
    QString result;
    switch (ResultCode) {
    case 0: result = tr("ОБНОВЛЕНО КЛЮЧЕЙ: %1, ОШИБОК НЕТ").arg(GetKeysCount(Status)); break;
    case 254: result = tr("Обновление не требуется"); break;
    case 255: result = tr("НЕТ СВЯЗИ"); break;
    default: result = GetFNErrorDescription(ResultCode); break;
    }
    if (Status & 0x03) {
        result += QStringLiteral("\r\n");
        if (Status & 0x02)
            result += tr("Обновление ключей проверки не выполнено. Обратитесь в службу технической поддержки");
        else
            result += tr("Обновление ключей проверки не выполнено.");
    }
    return result;
}

// Reads the guard as hex text and requires exactly four bytes. A parse failure is caught and
// turned into an empty array, so bad text and a wrong length both end in the same Exception naming
// the setting. The settings object is released when the function returns.
QByteArray TfmFN::OKPKeysGuard()
{
    const std::unique_ptr<QSettings> settings = OpenParamsKey();
    const QString text = settings->value(QLatin1String(kOKPKeysGuardName), QLatin1String(kOKPKeysGuardDefault)).toString();
    QByteArray guard;
    try {
        guard = HexToBytes(text);
    } catch (const Exception &) {
        guard.clear();
    }
    if (guard.size() != 4)
        throw Exception(tr("Некорректное значение параметра \"%1\": нужны 4 байта в шестнадцатеричном виде")
                            .arg(QLatin1String(kOKPKeysGuardName)));
    return guard;
}

// ---- helpers --------------------------------------------------------------------------------------------

// Lines of a bit table: two blanks and the text as the name, "[да]" / "[нет]" for the bit (bit i = row i).
void TfmFN::AddBitLines(int Value, const QStringList &Texts)
{
    // Only as many bits as there are texts are shown, starting at bit 0; any higher bits of Value
    // are ignored.
    for (int bit = 0; bit < Texts.size(); ++bit)
        FLines.AddLineWidth(QStringLiteral("  ") + Texts[bit], GetBitStr(Value, bit), 40);
}

void TfmFN::AddDateLine(const QString &Name, const QDateTime &Date, const QDateTime &Time)
{
    // The driver keeps date and time as separate values; DateTimeSum joins them so one line shows
    // both.
    FLines.AddLine(Name, DateTimeToStr(DateTimeSum(Date, Time)));
}

void TfmFN::RunChecked(int (Tambrel::TQuorin::*Method)())
{
    // Serves commands that report nothing beyond their result. Clearing the memo keeps an earlier
    // report from staying under a new command. The member pointer is applied to the driver object,
    // so any no-argument int method of Tambrel::TQuorin fits.
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    Check((d.*Method)());
}

// ---- status and service commands --------------------------------------------------------------------------

void TfmFN::AddFNLifeState()
{
    TDriver &d = Driver();
    const int state = d.FNLifeState();
    FLines.AddSeparator();
    // Shown in hex and decimal before the bit table: a state of 3 prints "03h, 3", then [да] for
    // the first two bits and [нет] for the other two.
    FLines.AddLine(tr("Состояние фазы жизни"), QStringLiteral("%1h, %2").arg(IntToHex(state, 2)).arg(state));
    FLines.AddSeparator();
    AddBitLines(state, {tr("Проведена настройка ФН"),
                        tr("Открыт фискальный режим"),
                        tr("Закрыт фискальный режим"),
                        tr("Закончена передача фискальных данных в ОФД")});
    FLines.AddSeparator();
}

void TfmFN::btnFNGetStatusClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    // Every line below reads a property filled by this one FNGetStatus call, so the call must come
    // first. The current document, document data and session state print as hex plus text; the
    // warning flags print as hex and decimal only.
    Check(d.FNGetStatus());
    AddFNLifeState();
    FLines.AddLine(tr("Текущий документ"),
                   codeText(d.FNCurrentDocument(), FNStatusDocumentTypeToStr(d.FNCurrentDocument())));
    FLines.AddLine(tr("Данные документа"),
                   codeText(d.FNDocumentData(), FNDocumentDataToStr(d.FNDocumentData())));
    FLines.AddLine(tr("Состояние смены"),
                   codeText(d.FNSessionState(), FNSessionStateToStr(d.FNSessionState())));
    FLines.AddLine(tr("Флаги предупреждения"),
                   QStringLiteral("%1h, %2").arg(IntToHex(d.FNWarningFlags(), 2)).arg(d.FNWarningFlags()));
    AddDateLine(tr("Дата и время ФН"), d.Date(), d.Time());
    FLines.AddLine(tr("Номер ФН"), d.SerialNumber());
    FLines.AddLine(tr("Номер последнего ФД"), UIntToStr(d.DocumentNumber()));
}

void TfmFN::btnFNGetSerialClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNGetSerial());
    FLines.AddLine(tr("Номер ФН"), d.SerialNumber());
}

void TfmFN::btnFNGetExpirationTimeClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNGetExpirationTime());
    // The expiration is shown from Date alone, with no time joined to it.
    FLines.AddLine(tr("Срок действия ФН"), DateTimeToStr(d.Date()));
    FLines.AddLine(tr("Кол-во оставшихся отчетов о перерегистрации"),
                   QString::number(d.FreeRegistration()));
    FLines.AddLine(tr("Выполнено отчетов о перерегистрации"),
                   QString::number(d.RegistrationNumber()));
}

void TfmFN::btnFNGetVersionClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNGetVersion());
    FLines.AddLine(tr("Версия ПО ФН"), d.FNSoftVersion());
    FLines.AddLine(tr("Тип ПО ФН"), codeText(d.FNSoftType(), FNVersionTypeToStr(d.FNSoftType())));
}

void TfmFN::btnFNGetImplementationClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    // This handler and the next three test ResultCode instead of calling Check; on a nonzero code
    // the memo stays empty.
    d.FNGetImplementation();
    if (d.ResultCode() == 0)
        FLines.AddLine(tr("Исполнение ФН:"), d.FNImplementation());
}

void TfmFN::btnFNGetDocumentSizeClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    d.FNGetDocumentSize();
    if (d.ResultCode() != 0)
        return;
    FLines.AddLine(tr("Размер текущего документа для ОФД, байт"), QString::number(d.DocumentSize()));
    FLines.AddLine(tr("Размер текущего уведомления о реализации маркированных товаров для ОИСМ, байт"),
                   QString::number(d.NotificationSize()));
}

void TfmFN::btnFNGetOSUSupportStatusClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    d.FNGetOSUSupportStatus();
    if (d.ResultCode() == 0)
        FLines.AddLine(tr("Статус поддержки ОСУ:"), OSUSupportStatusToStr(d.FNOSUSupportStatus()));
}

void TfmFN::btnFNGetFreeMemoryResourceClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    d.FNGetFreeMemoryResource();
    if (d.ResultCode() != 0)
        return;
    FLines.AddLine(tr("Ресурс данных 5 летнего хранения"),
                   UIntToStr(d.FN5YearResource()) + QLatin1Char(' ') + tr("документов"));
    FLines.AddLine(tr("Ресурс данных 30 дневного хранения"),
                   UIntToStr(d.FN30DayResource()) + QLatin1Char(' ') + tr("Кб"));
    // A negative percentage leaves this line out, so only the two resource lines show.
    const int percentage = d.FNMarkingFillPercentage();
    if (percentage >= 0)
        FLines.AddLine(tr("Процент заполнения оласти хранения увед. о реализации маркир. товара"),
                       QString::number(percentage) + QStringLiteral(" %"));
}

void TfmFN::btnFNCountersSyncClick()
{
    const TButtonsDisabled frame(this);
    // Runs the sync on its own: the memo is neither cleared nor written, and the result is not
    // passed to Check.
    Driver().FNCountersSync();
}

void TfmFN::btnFNBeginOpenSessioinClick() { RunChecked(&Tambrel::TQuorin::FNBeginOpenSession); }

void TfmFN::btnFNOpenSessionClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    // The session is opened first and the short status requested after it; the key update code and
    // status below are read from the driver after both calls.
    Check(d.OpenSession());
    Check(d.GetShortECRStatus());
    FLines.AddDirect(tr("Состояние обновления ключей:"));
    FLines.AddDirect(GetUpdateKeysResult(d.UpdateKeysResultCode(), d.UpdateKeysStatus()));
}

void TfmFN::btnFNBeginCloseSessionClick() { RunChecked(&Tambrel::TQuorin::FNBeginCloseSession); }
// Closing the session runs the driver's PrintReportWithCleaning through RunChecked.
void TfmFN::btnFNCloseSessionClick() { RunChecked(&Tambrel::TQuorin::PrintReportWithCleaning); }
void TfmFN::btnBeginCalculationStateReportClick() { RunChecked(&Tambrel::TQuorin::FNBeginCalculationStateReport); }

void TfmFN::btnBuildCalculationStateReportClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNBuildCalculationStateReport());
    // All four lines read properties filled by the single report command above.
    FLines.AddLine(tr("Номер ФД"), UIntToStr(d.DocumentNumber()));
    FLines.AddLine(tr("Фискальный признак"), UIntToStr(d.FiscalSign()));
    FLines.AddLine(tr("Кол-во неподтвержденных документов"), UIntToStr(d.DocumentCount()));
    AddDateLine(tr("Дата первого неподтвержденного документа"), d.Date(), d.Time());
}

void TfmFN::btnFNResetStateClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    // The request type is set on the driver before FNResetState runs; StrToInt reads the edit's
    // text at the moment of the click.
    d.setRequestType(StrToInt(edtRequestType->text()));
    Check(d.FNResetState());
}

void TfmFN::btnFNCancelDocumentClick() { RunChecked(&Tambrel::TQuorin::FNCancelDocument); }

void TfmFN::btnFNGetCurrentSessionParamsClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNGetCurrentSessionParams());
    FLines.AddLine(tr("Номер смены"), QString::number(d.SessionNumber()));
    // Here the session state prints as a bare number, not through FNSessionStateToStr as in the
    // status report.
    FLines.AddLine(tr("Состояние смены"), QString::number(d.FNSessionState()));
    FLines.AddLine(tr("Номер чека"), QString::number(d.ReceiptNumber()));
}

void TfmFN::btnFNBeginCloseFiscalModeClick() { RunChecked(&Tambrel::TQuorin::FNBeginCloseFiscalMode); }

void TfmFN::btnFNCloseFiscalModeClick()
{
    // The confirmation comes before the frame is taken and the memo cleared. Cancel is the default
    // button, and any answer other than Ok returns before anything reaches the driver.
    const auto answer = Prompts::Message(this, QMessageBox::Warning, tr("Закрытие фискального режима?"),
                                         tr("Вы уверены, что хотите произвести закрытие фискального режима?")
                                             + QLatin1Char('\n') + tr("Данное действие необратимо."),
                                         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    Check(d.FNCloseFiscalMode());
    FLines.AddLine(tr("Номер ФД"), UIntToStr(d.DocumentNumber()));
    FLines.AddLine(tr("Фискальный признак"), UIntToStr(d.FiscalSign()));
}

void TfmFN::btnFNReadFiscalBarcodeClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    // The document number is set from the edit before the read; the barcode text then replaces the
    // whole memo through setPlainText.
    d.setDocumentNumber(StrToInt(edtDocumentNumber->text()));
    Check(d.FNReadFiscalBarcode());
    Memo->setPlainText(d.BarCode());
}

void TfmFN::btnFNUpdateOKPKeysClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    // The two bytes from the hex literal plus the four guard bytes make a six-byte command.
    // OKPKeysGuard throws on a bad setting before anything is sent.
    const QByteArray command = QByteArray::fromHex("FEE1") + OKPKeysGuard();
    QByteArray answer;
    Check(Driver().SendCommand(command, answer));
    // An empty answer shows nothing. Otherwise only the first byte counts, read as unsigned so
    // that 0xFE becomes 254 rather than a negative char.
    if (answer.isEmpty())
        return;
    FLines.AddDirect(tr("Результат обновления ключей ОКП: "));
    FLines.AddDirect(OKPAnswerToStr(quint8(answer[0])));
}

void TfmFN::btnSaveAsClick()
{
    const QString fileName = Prompts::SaveFileName(this, tr("Сохранить отчет"), QString(),
                                                   tr("Текстовые файлы (*.txt)"),
                                                   QStringLiteral("txt"));
    // An empty name ends the save. Otherwise the memo is saved exactly as shown, whether it holds
    // a line report or a barcode.
    if (fileName.isEmpty())
        return;
    SaveTextFile(fileName, Memo->toPlainText());
}

// ---- fiscal document search --------------------------------------------------------------------------------

void TfmFN::btnFNFindDocumentClick()
{
    const TButtonsDisabled frame(this);
    FLines.Clear();
    TDriver &d = Driver();
    // The document number is set before FNFindDocument. The type it returns is printed with its
    // text and then chooses the block that AddDocumentData appends.
    d.setDocumentNumber(StrToInt(edtDocumentNumber->text()));
    Check(d.FNFindDocument());
    const int type = d.DocumentType();
    FLines.AddLine(tr("Тип фиск. документа"),
                   QString::number(type) + QStringLiteral(", ") + FNFindDocumentTypeToStr(type));
    FLines.AddLine(tr("Получена ли квитанция из ОФД"), BoolToYesNo(d.OFDTicketReceived()));
    AddDocumentData(type);
}

void TfmFN::AddDocumentData(int DocumentType)
{
    // Types 2 and 5 share one block, as do 3, 4 and 31, and type 11 extends the type 1 block. Any
    // other type adds nothing after the type and ticket lines.
    switch (DocumentType) {
    case 1: AddDoc1(); break;
    case 2:
    case 5: AddDoc2(); break;
    case 3:
    case 4:
    case 31: AddDoc3(); break;
    case 6: AddDoc6(); break;
    case 11: AddDoc11(); break;
    case 21: AddDoc21(); break;
    default: break;
    }
}

// "Дата", "Номер ФД" and "Фискальный признак": the head of every document block.
void TfmFN::AddDocHeader()
{
    TDriver &d = Driver();
    // Every block starts with these three lines, read from properties that FNFindDocument filled.
    AddDateLine(tr("Дата"), d.Date(), d.Time());
    FLines.AddLine(tr("Номер ФД"), UIntToStr(d.DocumentNumber()));
    FLines.AddLine(tr("Фискальный признак"), UIntToStr(d.FiscalSign()));
}

void TfmFN::AddDoc1()
{
    TDriver &d = Driver();
    AddDocHeader();
    FLines.AddLine(tr("ИНН"), d.INN());
    FLines.AddLine(tr("ИНН ОФД"), d.INNOFD());
    FLines.AddLine(tr("Рег. номер ККТ"), d.KKTRegistrationNumber());
    AddTaxSystem();
    AddWorkMode();
    AddWorkModeEx();
}

void TfmFN::AddDoc2()
{
    AddDocHeader();
    FLines.AddLine(tr("Номер смены"), QString::number(Driver().SessionNumber()));
}

void TfmFN::AddDoc3()
{
    TDriver &d = Driver();
    AddDocHeader();
    FLines.AddLine(tr("Тип операции"), QString::number(d.OperationType()));
    FLines.AddLine(tr("Сумма операции"), AmountToStr2(d.Summ1()));
}

void TfmFN::AddDoc6()
{
    TDriver &d = Driver();
    AddDocHeader();
    FLines.AddLine(tr("ИНН"), d.INN());
    FLines.AddLine(tr("Рег. номер ККТ"), d.KKTRegistrationNumber());
}

void TfmFN::AddDoc11()
{
    TDriver &d = Driver();
    // Type 11 prints the whole type 1 block first, then the reason code and the set bits of the
    // extended reason code.
    AddDoc1();
    FLines.AddLine(tr("Код причины перерегистрации"), QString::number(d.RegistrationReasonCode()));
    AddRegistrationReasonCodeEx();
}

void TfmFN::AddDoc21()
{
    TDriver &d = Driver();
    AddDocHeader();
    FLines.AddLine(tr("Кол-во неподтвержд. документов"), QString::number(d.DocumentCount()));
    // The first unconfirmed document's date comes from Date2 and Time2, while the header above
    // uses Date and Time.
    AddDateLine(tr("Дата 1-го неподтвержд. документа"), d.Date2(), d.Time2());
}

void TfmFN::AddTaxSystem()
{
    const int value = Driver().TaxType();
    FLines.AddLine(tr("Код сист. налогообложения"), QString::number(value));
    // Six bits in table order: a value of 1 marks only ОСН with [да], and 3 marks ОСН and УСН
    // доход.
    AddBitLines(value, {tr("ОСН"), tr("УСН доход"),
                        tr("УСН доход минус расход"), tr("ЕНВД"),
                        tr("ЕСХН"), tr("Патент")});
}

void TfmFN::AddWorkMode()
{
    const int value = Driver().WorkMode();
    FLines.AddLine(tr("Режим работы"), QString::number(value));
    AddBitLines(value, {tr("Шифрование"), tr("Автономный режим"),
                        tr("Автоматический режим"),
                        tr("Применение в сфере услуг"),
                        tr("Режим БСО"), tr("Применение в Интернет")});
}

void TfmFN::AddWorkModeEx()
{
    const int value = Driver().WorkModeEx();
    FLines.AddLine(tr("Расширенные признаки работы ККТ"), QString::number(value));
    AddBitLines(value, {tr("Продажа подакцизного товара"),
                        tr("Признак проведения азартных игр"),
                        tr("Признак проведения лотереи"),
                        tr("Признак установки принтера в автомате")});
}

void TfmFN::AddCodeExLine(const QString &Text, int Bit)
{
    // Only set bits produce a line, always with the yes text; the cast to quint32 lets bit 31 be
    // tested.
    if (TestBit(quint32(Driver().RegistrationReasonCodeEx()), Bit))
        FLines.AddLineWidth(QStringLiteral("  ") + Text, BoolToYesNo(true), 40);
}

void TfmFN::AddRegistrationReasonCodeEx()
{
    FLines.AddLine(tr("Код причины изменения сведений о ККТ"),
                   UIntToStr(Driver().RegistrationReasonCodeEx()));
    // Bits 22 to 30 have no text and never print a line, though the number on the first line
    // includes them. For example, a code of 5 prints the lines for bits 0 and 2.
    const std::pair<int, QString> rows[] = {
        {0, tr("Замена фискального накопителя")},
        {1, tr("Замена оператора фискальных данных")},
        {2, tr("Изменение наименования пользователя контрольно-кассовой техники")},
        {3, tr("Изменение адреса и (или) места установки (применения) контрольно-кассовой техники")},
        {4, tr("Перевод ККТ из автономного режима в режим передачи данных")},
        {5, tr("Перевод ККТ из режима передачи данных в автономный режим")},
        {6, tr("Изменение версии модели ККТ")},
        {7, tr("Изменение перечня систем налогообложения, применяемых при осуществлении расчетов")},
        {8, tr("Изменение номера автоматического устройства для расчетов, в составе которого применяется ККТ")},
        {9, tr("Перевод ККТ из автоматического режима в неавтоматический режим (осуществление расчетов кассиром)")},
        {10, tr("Перевод ККТ из неавтоматического режима (осуществление расчетов кассиром) в автоматический режим")},
        {11, tr("Перевод ККТ из режима, не позволяющего формировать БСО, в режим, позволяющий формировать БСО")},
        {12, tr("Перевод ККТ из режима, позволяющего формировать БСО, в режим, не позволяющий формировать БСО")},
        {13, tr("Перевод ККТ из режима расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО) в режим, позволяющий печатать кассовый чек и БСО")},
        {14, tr("Перевод ККТ из режима, позволяющего печатать кассовый чек и БСО, в режим расчетов в сети Интернет (позволяющего не печатать кассовый чек и БСО)")},
        {15, tr("Перевод ККТ из режима, позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента, в режим, не позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента")},
        {16, tr("Перевод ККТ из режима, не позволяющего оказывать услуги платежного агента (субагента) или банковского платежного агента в режим, позволяющий оказывать услуги платежного агента (субагента) или банковского платежного агента")},
        {17, tr("Перевод ККТ из режима, позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, не позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр")},
        {18, tr("Перевод ККТ из режима, не позволяющего применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр, в режим, позволяющий применять ККТ при приеме ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению азартных игр")},
        {19, tr("Перевод ККТ из режима, позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, не позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей")},
        {20, tr("Перевод ККТ из режима, не позволяющего применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей, в режим, позволяющий применять ККТ при приеме денежных средств при реализации лотерейных билетов, электронных лотерейных билетов, приеме лотерейных ставок и выплате денежных средств в виде выигрыша при осуществлении деятельности по проведению лотерей")},
        {21, tr("Изменение версии ФФД")},
        {31, tr("Иные причины")},
    };
    for (const auto &[bit, text] : rows)
        AddCodeExLine(text, bit);
}

} // namespace tessarin
