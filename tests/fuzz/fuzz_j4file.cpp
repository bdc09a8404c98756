// The customer edition's parameter files ("key: value" lines), read from a file of any bytes.
// Properties: only the project's exception leaves the reader, and only for a file larger than any parameter
// file or one that is no text in the encoding it is read in; no line read holds a line break; lines written
// again as single-byte text read back the same (unless those bytes happen to be read as UTF-8, which a file
// without a byte-order mark is when they are mostly valid UTF-8). A registration parameters file made of
// values from the input, its lines in any order and its keys in any letter case, loads back to exactly those
// values when each of them is one the register takes, and is refused otherwise (with the rules written again
// here).

#include "AnsiText.h"
#include "Exceptions.h"
#include "FuzzSupport.h"
#include "J4File.h"
#include "J4RegParams.h"
#include "RNMUtil.h"
#include "TextFiles.h"
#include "untRegParams.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <utility>

using namespace orvelle;

namespace {

QString fileName()
{
    static QTemporaryDir dir;
    static const QString name = dir.filePath(QStringLiteral("params.txt"));
    return name;
}

void writeFile(const QByteArray &data)
{
    QFile file(fileName());
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
    FUZZ_CHECK(file.write(data) == data.size());
}

// Lines as the files are written: single-byte text, each line ended by CR LF (written here rather than
// through the saving function, which waits for the disk).
QByteArray ansiLines(const QStringList &lines)
{
    QByteArray data;
    for (const QString &line : lines)
        data += Tambrel::textToAnsi(line) + "\r\n";
    return data;
}

// Bytes the reader does not take for single-byte text although they were written as such (UTF-8, valid or
// broken).
bool readAsUtf8(const QByteArray &data)
{
    const auto read = tessarin::DecodeStrictTextFile(data);
    const auto *content = std::get_if<tessarin::TTextFileContent>(&read);
    return !content
        || (!content->Format.Ansi && std::any_of(data.cbegin(), data.cend(), [](char c) { return uchar(c) >= 0x80; }));
}

// Lines that the single-byte code page holds whole (a UTF-8 file may hold characters it has no byte for).
bool fitCodePage(const QStringList &lines)
{
    return std::all_of(lines.cbegin(), lines.cend(),
                       [](const QString &line) { return Tambrel::ansiToText(Tambrel::textToAnsi(line)) == line; });
}

bool startsWithMark(const QByteArray &data)
{
    return data.startsWith("\xEF\xBB\xBF") || data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF");
}

void checkAnyFile(const QByteArray &data)
{
    writeFile(data);
    QStringList lines;
    try {
        lines = LoadTextLines(fileName());
    } catch (const tessarin::Exception &) {
        // The file is there and readable: only a size beyond any parameter file, or bytes that are no text,
        // refuse it.
        FUZZ_CHECK(data.size() > kMaxJ4FileSize
                   || std::holds_alternative<tessarin::TTextFileFault>(tessarin::DecodeStrictTextFile(data)));
        return;
    }
    FUZZ_CHECK(data.size() <= kMaxJ4FileSize);
    FUZZ_CHECK(std::holds_alternative<tessarin::TTextFileContent>(tessarin::DecodeStrictTextFile(data)));
    for (const QString &line : std::as_const(lines))
        FUZZ_CHECK(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')));
    const QByteArray rewritten = ansiLines(lines);
    if (!startsWithMark(data) && !startsWithMark(Tambrel::textToAnsi(lines.value(0)))
        && rewritten.size() <= kMaxJ4FileSize && !readAsUtf8(rewritten) && fitCodePage(lines)) {
        writeFile(rewritten);
        FUZZ_CHECK(LoadTextLines(fileName()) == lines);
    }
    TRegParams params;
    try {
        params.LoadFromJ4File(fileName());
    } catch (const tessarin::Exception &) {
    }
}

// A value of a line: single-byte text without line breaks, up to the length given.
QString value(fuzz::Reader &in, int longest)
{
    const int high = in.byte();
    const int length = int((high << 8 | in.byte()) % (longest + 1));
    QByteArray bytes = in.bytes(size_t(length));
    bytes.replace('\r', ' ').replace('\n', ' ');
    return Tambrel::ansiToText(bytes);
}

// An INN as the input chooses: any text, ten or twelve digits with their check digits, or such digits with
// the last one changed.
QString inn(fuzz::Reader &in)
{
    const int kind = in.byte() % 3;
    if (kind == 0)
        return value(in, 14);
    const int length = in.byte() % 2 ? 12 : 10;
    QString digits;
    for (int i = 0; i < length - (length == 12 ? 2 : 1); ++i)
        digits += QChar(u'0' + in.byte() % 10);
    while (digits.size() < length)
        digits += QChar(u'0' + INNCheckDigit(int(digits.size()) + 1, digits));
    if (kind == 2)
        digits.back() = QChar(u'0' + (digits.back().digitValue() + 1 + in.byte() % 9) % 10);
    return digits;
}

// A registration number: 16 digits, or any text.
QString rnm(fuzz::Reader &in)
{
    if (in.byte() % 2)
        return value(in, 20);
    QString digits;
    for (int i = 0; i < 16; ++i)
        digits += QChar(u'0' + in.byte() % 10);
    return digits;
}

bool allDigits(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Whether the register takes the file's values: the rules of the ordinary road's pages, written again here.
bool registerTakes(const TRegParams &p)
{
    using namespace RegisterFieldLength;
    const bool texts = p.User.size() <= User && p.Address.size() <= Address && p.PayPlace.size() <= PayPlace
                       && p.OFDName.size() <= OFDName && p.OFDServer.size() <= OFDServer;
    const bool given = !p.User.trimmed().isEmpty() && !(p.Address.trimmed().isEmpty() && !p.PayPlace.trimmed().isEmpty());
    const bool numbers = INNCheckDigitsHold(p.INN.trimmed()) && p.RNM.trimmed().size() == 16 && allDigits(p.RNM.trimmed())
                         && (p.OFDINN.trimmed().isEmpty() || INNCheckDigitsHold(p.OFDINN.trimmed()));
    return texts && given && numbers;
}

void checkParamsFile(fuzz::Reader &in)
{
    TRegParams want;
    want.User = value(in, 300);
    want.Address = value(in, 300);
    want.INN = inn(in);
    want.RNM = rnm(in);
    want.PayPlace = value(in, 300);
    want.OFDName = value(in, 300);
    want.OFDINN = in.byte() % 4 ? inn(in) : QString();
    want.OFDServer = value(in, 80);
    const int tax = in.byte() % 6;
    want.OFDPort = 1 + int(in.u64() % 65535); // a TCP port: the only numbers the file may give
    const quint8 agent = in.byte() & 0x0F;
    const quint8 workMode = in.byte() & 0x3F;
    const quint8 signs = in.byte();
    const QString flag[] = {QStringLiteral("0"), QStringLiteral("1")};
    auto bit = [](quint8 bits, int n) { return (bits >> n) & 1; };

    QList<std::pair<QString, QString>> keys = {
        {QStringLiteral("наименование пользователя"), want.User},
        {QStringLiteral("Адрес"), want.Address},
        {QStringLiteral("ИНН пользователя"), want.INN},
        {QStringLiteral("рег. номер ККТ"), want.RNM},
        {QStringLiteral("системы налогообложения"), QString::number(tax)},
        {QStringLiteral("Признак банковского агента"), flag[bit(agent, 0)]},
        {QStringLiteral("Признак банковского субагента"), flag[bit(agent, 1)]},
        {QStringLiteral("признак платежного агента"), flag[bit(agent, 2)]},
        {QStringLiteral("Признак платежного субагента"), flag[bit(agent, 3)]},
        {QStringLiteral("признак шифрования"), flag[bit(workMode, 0)]},
        {QStringLiteral("автономный режим"), flag[bit(workMode, 1)]},
        {QStringLiteral("автоматический режим"), flag[bit(workMode, 2)]},
        {QStringLiteral("признак услуги"), flag[bit(workMode, 3)]},
        {QStringLiteral("признак АС БСО"), flag[bit(workMode, 4)]},
        {QStringLiteral("признак расчетов в интернете"), flag[bit(workMode, 5)]},
        {QStringLiteral("признак лотереи"), flag[bit(signs, 0)]},
        {QStringLiteral("признак развозной торговли"), flag[bit(signs, 1)]},
        {QStringLiteral("признак продажи подакцизных товаров"), flag[bit(signs, 2)]},
        {QStringLiteral("признак проведения игр"), flag[bit(signs, 3)]},
        {QStringLiteral("признак платежный терминал"), flag[bit(signs, 4)]},
        {QStringLiteral("признак установки принтера в автомате"), flag[bit(signs, 5)]},
        {QStringLiteral("место расчетов"), want.PayPlace},
        {QStringLiteral("наименование ОФД"), want.OFDName},
        {QStringLiteral("ИНН ОФД"), want.OFDINN},
        {QStringLiteral("Сервер ОФД"), want.OFDServer},
        {QStringLiteral("Порт"), QStringLiteral(" %1 ").arg(want.OFDPort)},
    };
    // The lines in an order and letter case of the input's choosing.
    for (qsizetype i = keys.size() - 1; i > 0; --i)
        std::swap(keys[i], keys[in.byte() % (i + 1)]);
    QStringList lines;
    for (const auto &[key, text] : std::as_const(keys)) {
        const quint8 letterCase = in.byte() % 3;
        lines << (letterCase == 0 ? key : letterCase == 1 ? key.toUpper() : key.toLower()) + QStringLiteral(": ") + text;
    }
    // Values whose bytes form more UTF-8 sequences than the keys' letters leave broken make the file read
    // as UTF-8 (and refused as broken UTF-8): no file of the code page looks so.
    const QByteArray data = ansiLines(lines);
    if (readAsUtf8(data))
        return;
    writeFile(data);

    TRegParams got;
    try {
        got.LoadFromJ4File(fileName());
    } catch (const tessarin::Exception &e) {
        FUZZ_CHECK(!registerTakes(want));
        FUZZ_CHECK(e.message().startsWith(QStringLiteral("Некорректное значение атрибута файла \"")));
        return;
    }
    FUZZ_CHECK(registerTakes(want));
    // Blanks around the numbers are no part of them.
    FUZZ_CHECK(got.User == want.User && got.Address == want.Address && got.INN == want.INN.trimmed()
               && got.RNM == want.RNM.trimmed());
    FUZZ_CHECK(got.PayPlace == want.PayPlace && got.OFDName == want.OFDName && got.OFDINN == want.OFDINN.trimmed());
    FUZZ_CHECK(got.OFDServer == want.OFDServer && got.OFDPort == want.OFDPort);
    FUZZ_CHECK(got.TaxSystem == quint8(1u << tax) && got.Agent == agent && got.WorkMode == workMode);
    FUZZ_CHECK(got.LotterySign == bool(bit(signs, 0)) && got.DeliveryTradeSign == bool(bit(signs, 1)));
    FUZZ_CHECK(got.ExciseSign == bool(bit(signs, 2)) && got.GameSign == bool(bit(signs, 3)));
    FUZZ_CHECK(got.PayTerminalSign == bool(bit(signs, 4)) && got.PrinterInAutomat == bool(bit(signs, 5)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    checkAnyFile(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    fuzz::Reader in(data, size);
    checkParamsFile(in);
    return 0;
}
