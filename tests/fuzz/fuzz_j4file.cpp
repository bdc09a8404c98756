// The customer edition's parameter files ("key: value" lines), read from a file of any bytes.
// Properties: only the project's exception leaves the reader, and only for a file larger than any parameter
// file or one that is no text in the encoding it is read in; no line read holds a line break; lines written
// again as single-byte text read back the same (unless those bytes happen to be read as UTF-8, which a file
// without a byte-order mark is when they are mostly valid UTF-8). A registration parameters file made of values from the input,
// its lines in any order and its keys in any letter case, loads back to exactly those values.

#include "AnsiText.h"
#include "Exceptions.h"
#include "FuzzSupport.h"
#include "J4File.h"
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

// A value of a line: single-byte text without line breaks.
QString value(fuzz::Reader &in)
{
    QByteArray bytes = in.bytes(in.byte() % 24);
    bytes.replace('\r', ' ').replace('\n', ' ');
    return Tambrel::ansiToText(bytes);
}

void checkParamsFile(fuzz::Reader &in)
{
    TRegParams want;
    want.User = value(in);
    want.Address = value(in);
    want.INN = value(in);
    want.RNM = value(in);
    want.PayPlace = value(in);
    want.OFDName = value(in);
    want.OFDINN = value(in);
    want.OFDServer = value(in);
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
    writeFile(ansiLines(lines));

    TRegParams got;
    got.LoadFromJ4File(fileName());
    FUZZ_CHECK(got.User == want.User && got.Address == want.Address && got.INN == want.INN && got.RNM == want.RNM);
    FUZZ_CHECK(got.PayPlace == want.PayPlace && got.OFDName == want.OFDName && got.OFDINN == want.OFDINN);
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
