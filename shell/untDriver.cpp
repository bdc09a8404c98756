/*
 * Keeps one lazily created TDriver behind Driver(): an optional setup function runs on each new
 * object before it is published, and FreeDriver refuses to delete the object while a TNotifyThread
 * is running. TDriver helpers follow the driver's property-then-call pattern. Each sets numbered
 * properties (a parameter, a table/row/field, or a tag number/type/value), calls one driver
 * method, and passes the result code to Check. Check turns any nonzero code into EAbort. Table
 * reads map tables 18 and 19 through model parameters, and PrintText splits text into lines and
 * font-width chunks, retrying while the device reports busy.
 */
#include "untDriver.h"

#include "AnsiText.h"
#include "BinUtils.h"
#include "Exceptions.h"
#include "LangUtils.h"
#include "NotifyThread.h"
#include "untUtil.h"

#include <QLocale>
#include <QScopeGuard>
#include <QThread>

#include <exception>
#include <memory>
#include <utility>

namespace tessarin {

namespace {

// Owned raw pointer. It stays null until Driver() finishes creating the object and is set back to
// null by FreeDriver.
TDriver *g_driver = nullptr;
std::function<void(TDriver &)> g_setup;

// Result codes on which printing waits and tries again: the device is busy printing.
bool IsBusy(int code)
{
    return code == 80 || code == 75;
}

// Worst case is 5 calls with a 50 ms sleep after each busy result, including the last, so about
// 250 ms before Check aborts.
constexpr int kPrintAttempts = 5;
constexpr int kPrintRetryDelayMs = 50;

} // namespace

// ---- the one driver object -----------------------------------------------------------------------------

TDriver &Driver()
{
    if (g_driver)
        return *g_driver;
    const QString prefix = GetRes(QT_TRANSLATE_NOOP("Res", "Ошибка создания объекта драйвера: "));
    try {
        // The unique_ptr owns the object while setup runs, so a throwing setup deletes it and
        // g_driver stays null; the next Driver() call starts over.
        auto driver = std::make_unique<TDriver>();
        if (g_setup)
            g_setup(*driver);
        g_driver = driver.release();
    } catch (const Tambrel::ComponentError &e) {
        throw Exception(prefix + e.message());
    } catch (const Exception &e) {
        throw Exception(prefix + e.message());
    } catch (const std::exception &e) {
        // Exceptions of other types pass through without the prefix.
        throw Exception(prefix + QString::fromLocal8Bit(e.what()));
    }
    return *g_driver;
}

bool DriverExists()
{
    return g_driver != nullptr;
}

void FreeDriver()
{
    // A worker thread may hold a reference to the object between its calls: while one runs, the object
    // stays (the page's operation ends first, then it can be freed).
    if (g_driver && TNotifyThread::RunningCount() > 0)
        throw Exception(GetRes(QT_TRANSLATE_NOOP(
            "Res", "Объект драйвера используется выполняющейся операцией: дождитесь её окончания или остановите её")));
    // With no object this deletes nullptr, which does nothing.
    TDriver *driver = g_driver;
    g_driver = nullptr;
    delete driver;
}

void SetDriverSetup(std::function<void(TDriver &Driver)> Setup)
{
    g_setup = std::move(Setup);
}

// ---- TDriver -------------------------------------------------------------------------------------------

TDriver::TDriver() : Tambrel::TQuorin()
{
    setAccessGate(&DriverAccessGate());
}

void TDriver::Check(int ResultCode)
{
    // EAbort is the silent stop: CallHandler returns on it without showing any error message.
    if (ResultCode != 0)
        throw EAbort();
}

int TDriver::ReadIntParam(int Number)
{
    setModelParamNumber(Number);
    Check(ReadModelParamValue());
    // The value is read as text and converted with StrToInt, whatever variant type the driver
    // returns.
    return StrToInt(ModelParamValue().toString());
}

bool TDriver::ReadBoolParam(int Number)
{
    setModelParamNumber(Number);
    Check(ReadModelParamValue());
    const QVariant value = ModelParamValue();
    // Bool values are used as they are. Strings count as true only for "true" (any case) or "-1",
    // so the string "1" gives false. Other types are true when they convert to a nonzero int.
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return value.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
               || value.toString() == QLatin1String("-1");
    default:
        // Numbers: the variant Boolean true is -1; a device reporting 1 means the same.
        return value.canConvert<int>() && value.toInt() != 0;
    }
}

bool TDriver::IsModelType2()
{
    static const int kModels[] = {16, 19, 20, 21, 27, 28, 29, 30, 32, 33, 34, 35, 36, 38, 39, 40, 41, 42, 45, 46};
    // Each call reads parameter 32 from the device again; nothing is cached.
    const int id = GetModelID();
    for (int m : kModels)
        if (m == id)
            return true;
    return false;
}

int TDriver::CorrectTableNumber(int Table)
{
    // Tables 18 and 19 are replaced by the numbers read from model parameters 72 and 73. Every
    // other table number passes through unchanged.
    switch (Table) {
    case 18:
        return ReadIntParam(72);
    case 19:
        return ReadIntParam(73);
    default:
        return Table;
    }
}

int TDriver::ReadTableInt(int Table, int Row, int Field)
{
    setRowNumber(Row);
    setTableNumber(CorrectTableNumber(Table));
    setFieldNumber(Field);
    Check(ReadTable());
    return ValueOfFieldInteger();
}

QString TDriver::ReadTableStr(int Table, int Row, int Field)
{
    setRowNumber(Row);
    setTableNumber(CorrectTableNumber(Table));
    setFieldNumber(Field);
    Check(ReadTable());
    // Single-byte text: what the code page cannot hold becomes '?'.
    return Tambrel::ansiToText(Tambrel::textToAnsi(ValueOfFieldString()));
}

int TDriver::ReadTableDef(int Table, int Row, int Field, int Default)
{
    setRowNumber(Row);
    // Unlike ReadTableInt, the table number is not corrected, and a failing read returns Default
    // instead of aborting.
    setTableNumber(Table);
    setFieldNumber(Field);
    if (ReadTable() == 0)
        return ValueOfFieldInteger();
    return Default;
}

void TDriver::WriteTableInt(int Table, int Row, int Field, int Value)
{
    setTableNumber(Table);
    setRowNumber(Row);
    setFieldNumber(Field);
    setValueOfFieldInteger(Value);
    Check(WriteTable());
}

QString TDriver::AmountToStr(Currency Value)
{
    // A nonzero point position prints two decimals; zero prints whole units only.
    if (PointPosition()) {
        // Rounded to hundredths (half away from zero) on the fixed-point value itself.
        const qint64 cents = Value.cents();
        const qint64 whole = cents / 100;
        // The sign is taken from cents, not from whole. Example: cents = -5 gives whole 0 and frac
        // 5, and the prepended '-' still yields "-0.05". For -1234 the result is "-12.34".
        const qint64 frac = cents < 0 ? -(cents % 100) : cents % 100;
        QString text = QString::number(whole < 0 ? -whole : whole);
        if (cents < 0)
            text.prepend(QLatin1Char('-'));
        return text + QLocale().decimalPoint() + QStringLiteral("%1").arg(frac, 2, 10, QLatin1Char('0'));
    }
    return QString::number(Value.units());
}

int TDriver::GetPrintStringWidth(int Font)
{
    const int password = Password();
    // The guard restores the caller's password even when Check throws.
    auto restore = qScopeGuard([this, password] { setPassword(password); });
    setPassword(SysAdminPassword());
    setFontType(Font);
    Check(GetFontMetrics());
    // A zero character width would divide by zero, so 40 characters is assumed instead.
    if (CharWidth() == 0)
        return 40;
    // Example: a print width of 576 and a character width of 12 give 48 characters per line.
    return PrintWidth() / CharWidth();
}

void TDriver::PrintText(const QString &Text, int Font, const std::function<void()> &BeforeCall)
{
    if (Font == 0) {
        setStringForPrinting(Text);
        Check(PrintStringWithWrap());
        return;
    }
    const int width = GetPrintStringWidth(Font);
    if (width < 1)
        throw Exception(GetRes(QT_TRANSLATE_NOOP("Res", "Шрифт %1 не вмещает в строку ни одного символа"))
                            .arg(Font));

    // Lines end at CR LF, LF or CR; a final line break starts no further line.
    QStringList lines;
    QString current;
    bool pending = false;
    for (int i = 0; i < Text.size(); ++i) {
        const QChar c = Text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A CR directly followed by LF counts as one break. Example: "a\r\nb\n" gives "a",
            // "b", while "a\n\nb" gives "a", "", "b".
            if (c == QLatin1Char('\r') && i + 1 < Text.size() && Text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            lines.append(current);
            current.clear();
            pending = false;
        } else {
            current.append(c);
            pending = true;
        }
    }
    if (pending)
        lines.append(current);

    // The line is copied so remove() can shorten it. Because of the do-while, an empty line is
    // still printed once.
    for (QString line : std::as_const(lines)) {
        do {
            // With width 48, a 100-character line prints as chunks of 48, 48 and 4.
            setStringForPrinting(line.left(width));
            int code = 0;
            int attempts = 0;
            do {
                if (BeforeCall)
                    BeforeCall();
                // The font is set again on every attempt, right before the call and after
                // BeforeCall has run.
                setFontType(Font);
                code = PrintStringWithFont();
                ++attempts;
                if (IsBusy(code))
                    QThread::msleep(kPrintRetryDelayMs);
            } while (IsBusy(code) && attempts < kPrintAttempts);
            // A code that is still busy after the last attempt, or any other nonzero code, aborts
            // here.
            Check(code);
            line.remove(0, width);
        } while (!line.isEmpty());
    }
}

int TDriver::SendCommand(const QByteArray &Data)
{
    // The bytes travel as hex text with binary conversion on; the reply is read back from
    // TransferBytes.
    setBinaryConversion(1);
    setTransferBytes(BytesToHex(Data));
    return ExchangeBytes();
}

int TDriver::SendCommand(const QByteArray &Data, QByteArray &Answer)
{
    const int code = SendCommand(Data);
    // Answer is filled even when the exchange returned a nonzero code.
    Answer = HexToBytes(TransferBytes());
    return code;
}

// ---- fiscal tags ---------------------------------------------------------------------------------------

namespace {

// Numeric type codes handed to setTagType.
enum TagTypes { ttByte = 0, ttVLN = 3, ttUnixTime = 6, ttString = 7 };

// The three properties of one tag, in the order the driver takes them.
void PutTagStr(TDriver &d, int Tag, const QString &Value)
{
    d.setTagNumber(Tag);
    d.setTagType(ttString);
    d.setTagValueStr(Value);
}

void PutTagUnixTime(TDriver &d, int Tag, const QDateTime &Value)
{
    d.setTagNumber(Tag);
    d.setTagType(ttUnixTime);
    d.setTagValueDateTime(Value);
}

} // namespace

int TDriver::TagByteValue(int Tag, int Value)
{
    // The range check runs before any tag property is set, so a rejected value leaves the driver
    // untouched.
    if (Value < 0 || Value > 255)
        throw Exception(GetRes(QT_TRANSLATE_NOOP("Res", "Значение %1 тега %2 вне диапазона байта (от 0 до 255)"))
                            .arg(Value)
                            .arg(Tag));
    return Value;
}

void TDriver::AddTagByte(int Tag, int Value)
{
    const int value = TagByteValue(Tag, Value);
    setTagNumber(Tag);
    setTagType(ttByte);
    setTagValueInt(value);
    Check(FNAddTag());
}

void TDriver::AddTagStr(int Tag, const QString &Value)
{
    PutTagStr(*this, Tag, Value);
    Check(FNAddTag());
}

void TDriver::AddTagUnixTime(int Tag, const QDateTime &Value)
{
    PutTagUnixTime(*this, Tag, Value);
    Check(FNAddTag());
}

void TDriver::AddTagVLN(int Tag, const QString &Value)
{
    setTagNumber(Tag);
    setTagType(ttVLN);
    setTagValueVLN(Value);
    Check(FNAddTag());
}

void TDriver::SendTagStr(int Tag, const QString &Value)
{
    PutTagStr(*this, Tag, Value);
    Check(FNSendTag());
}

void TDriver::SendTagStrOperation(int Tag, const QString &Value)
{
    PutTagStr(*this, Tag, Value);
    Check(FNSendTagOperation());
}

void TDriver::SendTagUnixTime(int Tag, const QDateTime &Value)
{
    PutTagUnixTime(*this, Tag, Value);
    Check(FNSendTag());
}

void TDriver::SendTagUnixTimeOperation(int Tag, const QDateTime &Value)
{
    PutTagUnixTime(*this, Tag, Value);
    Check(FNSendTagOperation());
}

// Opening and sending an STLV container only needs the tag number; the tags added in between fill
// it.
void TDriver::BeginSTLVTag(int Tag)
{
    setTagNumber(Tag);
    Check(FNBeginSTLVTag());
}

void TDriver::SendSTLVTag(int Tag)
{
    setTagNumber(Tag);
    Check(FNSendSTLVTag());
}

void TDriver::SendSTLVTagOperation(int Tag)
{
    setTagNumber(Tag);
    Check(FNSendSTLVTagOperation());
}

} // namespace tessarin
