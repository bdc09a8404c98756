// The customer edition's registration files in the wizard's registration record: the registration parameter
// file read field by field, every value checked as the register takes it, the sample file of the repository,
// and the registration report line for line and byte for byte (Windows-1251, CR LF).
#include "Exceptions.h"
#include "J4File.h"
#include "J4RegParams.h"
#include "untRegParams.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace orvelle;

namespace {

QByteArray cp1251(const QString &text)
{
    QStringEncoder encode("windows-1251");
    return encode(text);
}

// Runs f and returns the message of a tessarin::Exception it throws, or an empty string when f
// returns normally; every caller below reads an empty result as success. Exceptions of other types
// are not caught here and propagate to the caller.
QString error(const std::function<void()> &f)
{
    try {
        f();
    } catch (const tessarin::Exception &e) {
        return e.message();
    }
    return QString();
}

// A registration parameter file as a customer prepares it: every value distinct, keys in mixed case and order.
QStringList paramFile()
{
    // Tests below use these indices: 0 user, 1 address, 2 user's INN, 3 RNM, 4 tax system, 5 to 20
    // the sixteen flags, 21 settlement place, 22 OFD name, 23 OFD INN, 24 server, 25 port. The
    // user line ends in two blanks and the payment agent flag in one, and the port line has no
    // blank after its colon.
    return {
        QStringLiteral("НАИМЕНОВАНИЕ ПОЛЬЗОВАТЕЛЯ: ООО \"Ромашка\"  "),
        QStringLiteral("адрес: г. Тверь, ул. Лесная, 5"),
        QStringLiteral("ИНН пользователя: 7707083893"),
        QStringLiteral("рег. номер ККТ: 0000000001008723"),
        QStringLiteral("системы налогообложения: 2"),
        QStringLiteral("признак банковского агента: 1"),
        QStringLiteral("признак банковского субагента: 0"),
        QStringLiteral("признак платежного агента: 1 "),
        QStringLiteral("признак платежного субагента: 0"),
        QStringLiteral("автономный режим: 0"),
        QStringLiteral("признак АС БСО: 1"),
        QStringLiteral("признак шифрования: 1"),
        QStringLiteral("автоматический режим: 0"),
        QStringLiteral("признак услуги: 0"),
        QStringLiteral("признак расчетов в интернете: 1"),
        QStringLiteral("признак лотереи: 1"),
        QStringLiteral("признак развозной торговли: 0"),
        QStringLiteral("признак продажи подакцизных товаров: 1"),
        QStringLiteral("признак проведения игр: 0"),
        QStringLiteral("признак платежный терминал: 1"),
        QStringLiteral("признак установки принтера в автомате: 1"),
        QStringLiteral("место расчетов: Касса 3"),
        QStringLiteral("наименование ОФД: ООО \"Такт\""),
        QStringLiteral("ИНН ОФД: 7704211201"),
        QStringLiteral("Сервер ОФД: ofd.takt.test"),
        QStringLiteral("ПОРТ:7779"),
    };
}

// The file's sixteen flags, in the file's order, and where each one goes: 'A' a bit of Agent, 'W' a bit of
// WorkMode, 'S' a bit of signs() below.
struct FlagKey
{
    // The key as the parameter file writes it, in UTF-8; it is compared case-insensitively with a
    // line's text before the colon.
    const char *key;
    char field;
    // Bit number within that byte, 0 to 5; for example "признак АС БСО" is bit 4 of WorkMode,
    // value 0x10.
    int bit;
};
const FlagKey kFlags[] = {
    {"признак банковского агента", 'A', 0},   {"признак банковского субагента", 'A', 1},
    {"признак платежного агента", 'A', 2},    {"признак платежного субагента", 'A', 3},
    {"автономный режим", 'W', 1},             {"признак АС БСО", 'W', 4},
    {"признак шифрования", 'W', 0},           {"автоматический режим", 'W', 2},
    {"признак услуги", 'W', 3},               {"признак расчетов в интернете", 'W', 5},
    {"признак лотереи", 'S', 0},              {"признак развозной торговли", 'S', 1},
    {"признак продажи подакцизных товаров", 'S', 2}, {"признак проведения игр", 'S', 3},
    {"признак платежный терминал", 'S', 4},   {"признак установки принтера в автомате", 'S', 5},
};

// Packs the six sign booleans into one byte in the bit order of the 'S' entries, so a flag test
// can compare them exactly as it compares Agent and WorkMode. For example, lottery and excise
// alone give 1 | 4 = 5.
quint8 signs(const TRegParams &p)
{
    return quint8((p.LotterySign ? 1 : 0) | (p.DeliveryTradeSign ? 2 : 0) | (p.ExciseSign ? 4 : 0)
                  | (p.GameSign ? 8 : 0) | (p.PayTerminalSign ? 16 : 0) | (p.PrinterInAutomat ? 32 : 0));
}

// paramFile() with every flag "0" but the one given (none: nullptr), whose value is the text given.
QStringList fileWithOneFlag(const char *key, const QString &value = QStringLiteral("1"))
{
    QStringList lines = paramFile();
    for (QString &line : lines) {
        // The key is everything before the first colon; a line without a colon yields the whole
        // line and matches no flag.
        const QString lineKey = line.section(QLatin1Char(':'), 0, 0);
        // Each flag line is rebuilt as key, ": " and a value, which drops any blanks the original
        // had. A null key never reaches qstrcmp because of the short-circuit, so every flag
        // becomes "0".
        for (const FlagKey &f : kFlags)
            if (lineKey.compare(QString::fromUtf8(f.key), Qt::CaseInsensitive) == 0)
                line = lineKey + QStringLiteral(": ") + (key && qstrcmp(key, f.key) == 0 ? value : QStringLiteral("0"));
    }
    return lines;
}

// Builds a fully filled register state for the report tests. firstTime picks document type 1 or 2,
// and the report test expects the two reports to differ only in that line and the reason-code
// line.
TRegParams registered(bool firstTime)
{
    TRegParams p;
    p.FirstTime = firstTime;
    p.NewFN = false;
    p.User = QStringLiteral("ООО \"Ромашка\"");
    p.Address = QStringLiteral("г. Тверь, ул. Лесная, 5");
    p.INN = QStringLiteral("7707083893");
    p.RNM = QStringLiteral("0000000001008723");
    p.KKTSerial = QStringLiteral("0000000000012345");
    p.TaxSystem = 0x24; // bits 2 and 5: the lowest gives the code
    p.LotterySign = true;
    p.GameSign = false;
    p.Agent = 0x05;     // bank agent and payment agent
    p.DeliveryTradeSign = true;
    p.PayTerminalSign = false;
    p.ExciseSign = true;
    p.DocType = firstTime ? 1 : 2;
    p.WorkMode = 0x1A;  // autonomous, services, BSO
    p.AutomatNumber = QStringLiteral("A-17");
    p.OFDINN = QStringLiteral("7704211201");
    p.ReasonCode = 3;
    p.PrinterInAutomat = true;
    p.PayPlace = QStringLiteral("Касса 3");
    p.TaxOfficeURL = QStringLiteral("www.nalog.example");
    p.SenderEmail = QStringLiteral("cheki@romashka.test");
    p.OFDName = QStringLiteral("ООО \"Такт\"");
    p.VersionKKT = QStringLiteral("001");
    p.FFD = 4;
    p.FNSerial = QStringLiteral("9999078900012345");
    // The report renders this moment as "05.02.2024 09:07:03": day, month and four-digit year,
    // then a zero-padded time.
    p.DateTime = QDateTime(QDate(2024, 2, 5), QTime(9, 7, 3));
    p.DocNumber = 17;
    p.FiscalSign = QStringLiteral("3052619841");
    p.Cashier = QStringLiteral("Иванова А.");
    return p;
}

} // namespace

// Input files go into m_dir, a temporary directory owned by the test object and shared by all its
// test functions. Data rows reuse the same file names, so each row overwrites the previous row's
// file.
class tst_J4RegParams : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // Writes the bytes unchanged, so the caller controls the encoding and line endings exactly;
    // the file is closed when f goes out of scope.
    void writeBytes(const QString &fileName, const QByteArray &data)
    {
        QFile f(fileName);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    // Returns an empty array when the file can't be opened, so a missing report fails the byte
    // comparison rather than stopping the test.
    QByteArray readBytes(const QString &fileName)
    {
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

private Q_SLOTS:
    void loadsRegistrationParameters()
    {
        const QString file = path("params.txt");
        QByteArray data;
        // Builds the file itself in Windows-1251 with CR LF endings, not with SaveAnsiLines, so
        // the loader is checked against bytes that this test alone defines.
        for (const QString &line : paramFile())
            data += cp1251(line) + "\r\n";
        writeBytes(file, data);

        TRegParams p;
        p.Agent = 0xF0;    // replaced, not added to
        p.WorkMode = 0xC0;
        p.WorkModeEx = 0x81; // not in the file: kept
        p.LoadFromJ4File(file);
        // The blank after the colon is dropped, but the text value keeps its trailing blanks,
        // unlike the numbers and flags.
        QCOMPARE(p.User, QStringLiteral("ООО \"Ромашка\"  "));
        QCOMPARE(p.Address, QStringLiteral("г. Тверь, ул. Лесная, 5"));
        QCOMPARE(p.INN, QStringLiteral("7707083893"));
        QCOMPARE(p.RNM, QStringLiteral("0000000001008723"));
        // The file's tax system digit 2 becomes bit 2, value 0x04; digit n gives 1 << n.
        QCOMPARE(p.TaxSystem, quint8(0x04));
        // Bank agent (bit 0) plus payment agent (bit 2) gives 0x01 | 0x04 = 0x05; the payment
        // agent's "1 " with its trailing blank reads as 1.
        QCOMPARE(p.Agent, quint8(0x05));
        QCOMPARE(p.WorkMode, quint8(0x31)); // encryption, BSO, internet
        QCOMPARE(p.WorkModeEx, quint8(0x81));
        QVERIFY(p.LotterySign);
        QVERIFY(!p.DeliveryTradeSign);
        QVERIFY(p.ExciseSign);
        QVERIFY(!p.GameSign);
        QVERIFY(p.PayTerminalSign);
        QVERIFY(p.PrinterInAutomat);
        QCOMPARE(p.PayPlace, QStringLiteral("Касса 3"));
        QCOMPARE(p.OFDName, QStringLiteral("ООО \"Такт\""));
        QCOMPARE(p.OFDINN, QStringLiteral("7704211201"));
        QCOMPARE(p.OFDServer, QStringLiteral("ofd.takt.test"));
        // "ПОРТ:7779", with the key in capitals and no blank after the colon, still reads as 7779.
        QCOMPARE(p.OFDPort, 7779);
    }

    // Each flag of the file sets its own bit and no other.
    void eachFlagSetsItsOwnBit_data()
    {
        QTest::addColumn<int>("flag");
        // One row per kFlags entry, named by its key and carrying the entry's index.
        for (int i = 0; i < int(std::size(kFlags)); ++i)
            QTest::newRow(kFlags[i].key) << i;
    }
    void eachFlagSetsItsOwnBit()
    {
        QFETCH(int, flag);
        const FlagKey &f = kFlags[flag];
        const QString file = path("flag.txt");
        // Every other flag is "0", so exactly one bit among Agent, WorkMode and signs() may be
        // set, and the other two bytes must be zero.
        SaveAnsiLines(file, fileWithOneFlag(f.key));
        TRegParams p;
        p.LoadFromJ4File(file);
        // For example, "признак АС БСО" ('W', bit 4) expects Agent 0, WorkMode 0x10 and signs 0.
        QCOMPARE(p.Agent, quint8(f.field == 'A' ? 1 << f.bit : 0));
        QCOMPARE(p.WorkMode, quint8(f.field == 'W' ? 1 << f.bit : 0));
        QCOMPARE(signs(p), quint8(f.field == 'S' ? 1 << f.bit : 0));
    }

    // A value the file may not hold stops the loading with the key and the value: a flag other than "0" or
    // "1", a port outside 1 to 65535.
    void refusesValuesOutOfRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("refused");
        const QString service = QStringLiteral("признак услуги");
        const QString port = QStringLiteral("Порт");
        QTest::newRow("flag 2") << service << "2" << true;
        // "10" and "1x" begin with an allowed digit and are still refused, so the whole value is
        // checked, not just its first character.
        QTest::newRow("flag 10") << service << "10" << true;
        QTest::newRow("flag 1x") << service << "1x" << true;
        QTest::newRow("flag yes") << QStringLiteral("Признак платежного субагента") << "yes" << true;
        // Port bounds: 1 and 65535 are taken; 0, -1 and anything above 65535 are refused.
        QTest::newRow("port -1") << port << "-1" << true;
        QTest::newRow("port 0") << port << "0" << true;
        QTest::newRow("port 1") << port << "1" << false;
        QTest::newRow("port 65535") << port << "65535" << false;
        QTest::newRow("port 65536") << port << "65536" << true;
        QTest::newRow("port 70000") << port << "70000" << true;
    }
    void refusesValuesOutOfRange()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, refused);
        // Starts with every flag set to "0", so that only the row's value can be refused.
        QStringList lines = fileWithOneFlag(nullptr);
        // The key matches case-insensitively, so "Порт" replaces the "ПОРТ" line. The file then
        // carries the row's spelling, which the expected message repeats.
        for (QString &line : lines)
            if (line.section(QLatin1Char(':'), 0, 0).compare(key, Qt::CaseInsensitive) == 0)
                line = key + QStringLiteral(": ") + value;
        const QString file = path("range.txt");
        SaveAnsiLines(file, lines);
        TRegParams p;
        // Only port rows are accepted, so the loaded port must equal the value written.
        if (!refused) {
            p.LoadFromJ4File(file);
            QCOMPARE(p.OFDPort, value.toInt());
            return;
        }
        QCOMPARE(error([&] { p.LoadFromJ4File(file); }),
                 QStringLiteral("Некорректное значение атрибута файла\"%1\": %2").arg(key, value));
    }

    void loadingStopsAtTheFirstBadKey_data()
    {
        // Each row blanks or replaces one line of paramFile(), given by its index from 0.
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing key") << 5 << "" << "Не найден атрибут файла: Признак банковского агента";
        // The loader refuses tax system digit 7 with a message of its own.
        QTest::newRow("bad tax number") << 4 << "системы налогообложения: 7" << "Некорректная система налогообложения: 7";
        QTest::newRow("bad port") << 25 << "Порт: 7779x" << "Некорректное значение атрибута файла\"Порт\": 7779x";
    }
    void loadingStopsAtTheFirstBadKey()
    {
        QFETCH(int, line);
        QFETCH(QString, replacement);
        QFETCH(QString, message);
        QStringList lines = paramFile();
        // Only this line changes, so everything read before it is still valid when loading stops.
        lines[line] = replacement;
        const QString file = path("bad.txt");
        SaveAnsiLines(file, lines);
        TRegParams p;
        QCOMPARE(error([&] { p.LoadFromJ4File(file); }), message);
        // Fields read before the failing key keep their new values.
        QCOMPARE(p.RNM, QStringLiteral("0000000001008723"));
        // A file that cannot be opened throws as well; only the message's opening words are
        // compared, so what follows them is not fixed here.
        QCOMPARE(error([&] { p.LoadFromJ4File(path("missing.txt")); }).startsWith(QStringLiteral("Не удалось открыть файл")), true);
    }

    // Every value of the file is checked before anything reaches the register, as the ordinary road's pages
    // check theirs; a refused value is named by its key as the file writes it and by its line.
    void everyValueChecked_data()
    {
        QTest::addColumn<int>("line"); // of paramFile(), from 0
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("reason"); // empty: taken
        // The reason given when a value is missing or made only of blanks.
        const QString none = QStringLiteral("значение не указано");
        // The length is counted in characters; for example, 500 letters against a 256-character
        // field give "длина 500".
        auto tooLong = [](int length, int limit) {
            return QStringLiteral("длина %1, а поле ККТ вмещает не более %2").arg(length).arg(limit);
        };
        auto notInn = [](const char *value) {
            return QStringLiteral("ИНН состоит из 10 или 12 цифр, последние из них контрольные: \"%1\" не ИНН").arg(QLatin1String(value));
        };
        // The value is quoted as the message shows it, which may be shortened.
        auto notRnm = [](const QString &shown) {
            return QStringLiteral("рег. номер ККТ состоит из 16 цифр: \"%1\" не рег. номер").arg(shown);
        };
        // 256 letters exactly fill a 256-character field and are taken.
        const QString letters = QStringLiteral("Я").repeated(256);
        // A name made only of blanks counts as not given, even though a name that is given keeps
        // its trailing blanks.
        QTest::newRow("user's name of blanks") << 0 << "   " << none;
        QTest::newRow("user's name as long as the field") << 0 << letters << "";
        QTest::newRow("user's name of 500 letters") << 0 << QStringLiteral("Я").repeated(500) << tooLong(500, 256);
        QTest::newRow("address of 60000 characters") << 1 << QStringLiteral("д").repeated(60000) << tooLong(60000, 256);
        QTest::newRow("address as long as the field") << 1 << letters << "";
        // The empty address is refused because the settlement place "Касса 3" is still given;
        // numbersTrimmedAndNoPlace shows that both may be empty together.
        QTest::newRow("no address, a settlement place") << 1 << "" << none;
        // The user's INN is required, while a blank OFD INN is taken (see the row further down).
        QTest::newRow("user's INN left out") << 2 << " " << none;
        QTest::newRow("user's INN of letters") << 2 << "77070838AB" << notInn("77070838AB");
        // Changing only the last digit of a valid INN is refused, so the check digits are
        // verified, not just the count of digits.
        QTest::newRow("user's INN, a wrong check digit") << 2 << "7707083894" << notInn("7707083894");
        QTest::newRow("user's INN of twelve digits") << 2 << "500100732259" << "";
        QTest::newRow("RNM of letters") << 3 << "РНМРНМРНМРНМРНМР" << notRnm(QStringLiteral("РНМРНМРНМРНМРНМР"));
        // A long value is quoted by its first 24 characters and an ellipsis (U+2026), so 5000
        // digits don't fill the message.
        QTest::newRow("RNM of 5000 digits") << 3 << QStringLiteral("1").repeated(5000)
                                            << notRnm(QStringLiteral("1").repeated(24) + QChar(0x2026));
        QTest::newRow("RNM of 15 digits") << 3 << "000000001008723" << notRnm(QStringLiteral("000000001008723"));
        QTest::newRow("RNM of 20 digits") << 3 << "00000000000001008723" << notRnm(QStringLiteral("00000000000001008723"));
        // Sixteen digits that differ from the file's RNM are taken; these rows expect only the
        // RNM's form to be checked.
        QTest::newRow("RNM of another register") << 3 << "0000000002008723" << "";
        QTest::newRow("settlement place past the field") << 21 << QStringLiteral("к").repeated(257) << tooLong(257, 256);
        QTest::newRow("OFD's name past the field") << 22 << QStringLiteral("о").repeated(257) << tooLong(257, 256);
        QTest::newRow("OFD's INN, a wrong check digit") << 23 << "7704211202" << notInn("7704211202");
        QTest::newRow("OFD's INN left out") << 23 << " " << "";
        // The OFD server field holds 64 characters: 64 are taken and 65 are refused.
        QTest::newRow("OFD server as long as the field") << 24 << QStringLiteral("s").repeated(64) << "";
        QTest::newRow("OFD server past the field") << 24 << QStringLiteral("s").repeated(65) << tooLong(65, 64);
    }
    void everyValueChecked()
    {
        QFETCH(int, line);
        QFETCH(QString, value);
        QFETCH(QString, reason);
        QStringList lines = paramFile();
        // The key keeps the file's own case, since the expected message quotes it that way.
        const QString key = lines[line].section(QLatin1Char(':'), 0, 0);
        lines[line] = key + QStringLiteral(": ") + value;
        const QString file = path("values.txt");
        SaveAnsiLines(file, lines);
        TRegParams p;
        const QString message = error([&] { p.LoadFromJ4File(file); });
        if (reason.isEmpty()) {
            QCOMPARE(message, QString());
            return;
        }
        QCOMPARE(message, QStringLiteral("Некорректное значение атрибута файла \"%1\" (строка %2): %3").arg(key).arg(line + 1).arg(reason));
    }

    // Blanks around the numbers are no part of them; an address and a settlement place may both be left out.
    void numbersTrimmedAndNoPlace()
    {
        QStringList lines = paramFile();
        // A colon with nothing after it, like "место расчетов: " below with only a blank, gives an
        // empty value; an empty address and settlement place are taken together.
        lines[1] = QStringLiteral("адрес:");
        // Blanks around the INN, the RNM and the OFD INN are stripped before the digit checks, so
        // these values pass and are stored without blanks.
        lines[2] = QStringLiteral("ИНН пользователя:  7707083893 ");
        lines[3] = QStringLiteral("рег. номер ККТ: 0000000001008723  ");
        lines[21] = QStringLiteral("место расчетов: ");
        lines[23] = QStringLiteral("ИНН ОФД:  7704211201 ");
        const QString file = path("trimmed.txt");
        SaveAnsiLines(file, lines);
        TRegParams p;
        p.LoadFromJ4File(file);
        QCOMPARE(p.INN, QStringLiteral("7707083893"));
        QCOMPARE(p.RNM, QStringLiteral("0000000001008723"));
        QCOMPARE(p.OFDINN, QStringLiteral("7704211201"));
        QVERIFY(p.Address.isEmpty() && p.PayPlace.isEmpty());
    }

    // The sample file the README points a new user to loads, and says what it was written to say.
    void sampleFileLoads()
    {
        TRegParams p;
        // The path is joined at compile time from the SOURCE_ROOT macro and the sample's place
        // under wizard/samples.
        p.LoadFromJ4File(QString::fromUtf8(SOURCE_ROOT "/wizard/samples/registration-params.txt"));
        QCOMPARE(p.User, QStringLiteral("ООО \"Ромашка\""));
        QCOMPARE(p.Address, QStringLiteral("г. Тверь, ул. Лесная, д. 5"));
        QCOMPARE(p.INN, QStringLiteral("7701234560"));
        QCOMPARE(p.RNM, QStringLiteral("0000321008028117"));
        // 0x02 is bit 1, so the sample's tax system digit is 1.
        QCOMPARE(p.TaxSystem, quint8(0x02));
        QCOMPARE(p.Agent, quint8(0));
        QCOMPARE(p.WorkMode, quint8(0x09)); // encryption, services
        QVERIFY(p.ExciseSign && !p.LotterySign && !p.GameSign && !p.PrinterInAutomat);
        QCOMPARE(p.PayPlace, QStringLiteral("Торговый зал, касса 1"));
        QCOMPARE(p.OFDName, QStringLiteral("ООО \"ОФД\""));
        QCOMPARE(p.OFDINN, QStringLiteral("7709876545"));
        QCOMPARE(p.OFDServer, QStringLiteral("ofd.example.test"));
        QCOMPARE(p.OFDPort, 7777);
    }

    void writesRegistrationReport()
    {
        // Expected re-registration report: a title, a line of 36 '=' signs and 38 "key: value"
        // lines, in the report's own order, which differs from the parameter file's. TaxSystem
        // 0x24 prints "2", and WorkMode 0x1A prints "1" for autonomous, services and BSO.
        const QStringList reregistration{
            QStringLiteral("Отчёт о регистрации"),
            QString(36, QLatin1Char('=')),
            QStringLiteral("наименование пользователя: ООО \"Ромашка\""),
            QStringLiteral("адрес: г. Тверь, ул. Лесная, 5"),
            QStringLiteral("ИНН пользователя: 7707083893"),
            QStringLiteral("рег. номер ККТ: 0000000001008723"),
            QStringLiteral("зав. номер ККТ: 0000000000012345"),
            QStringLiteral("системы налогообложения: 2"),
            QStringLiteral("признак лотереи: 1"),
            QStringLiteral("признак проведения игр: 0"),
            QStringLiteral("признак банковского агента: 1"),
            QStringLiteral("признак банковского субагента: 0"),
            QStringLiteral("признак платежного агента: 1"),
            QStringLiteral("признак платежного субагента: 0"),
            QStringLiteral("признак развозной торговли: 1"),
            QStringLiteral("признак платежный терминал: 0"),
            QStringLiteral("признак продажи подакцизных товаров: 1"),
            QStringLiteral("Тип документа: 2"),
            QStringLiteral("автономный режим: 1"),
            QStringLiteral("признак услуги: 1"),
            QStringLiteral("признак шифрования: 0"),
            QStringLiteral("признак расчетов в интернете: 0"),
            QStringLiteral("автоматический режим: 0"),
            QStringLiteral("номер автомата: A-17"),
            QStringLiteral("ИНН ОФД: 7704211201"),
            QStringLiteral("Код причины перерегистрации: 3"),
            QStringLiteral("признак установки принтера в автомате: 1"),
            QStringLiteral("признак АС БСО: 1"),
            QStringLiteral("место расчетов: Касса 3"),
            // What the registration wrote into the register, not constants of the program.
            QStringLiteral("адрес сайта ФНС: www.nalog.example"),
            QStringLiteral("адрес электронной почты отправителя чека: cheki@romashka.test"),
            QStringLiteral("наименование ОФД: ООО \"Такт\""),
            QStringLiteral("версия ККТ: 001"),
            QStringLiteral("версия ФФД ККТ: 4"),
            QStringLiteral("версия ФФД: 4"),
            QStringLiteral("зав. номер ФН: 9999078900012345"),
            QStringLiteral("дата, время: 05.02.2024 09:07:03"),
            QStringLiteral("порядковый номер ФД: 17"),
            QStringLiteral("ФП документа: 3052619841"),
            QStringLiteral("кассир: Иванова А."),
        };
        // J4RegReportLines returns the report's lines with no line endings; SaveJ4Report below
        // writes them to a file.
        QCOMPARE(J4RegReportLines(registered(false)), reregistration);

        // A first registration drops index 25, the reason code, and index 17 becomes document type
        // 1, leaving 39 lines.
        QStringList first = reregistration;
        first.removeAt(25);
        first[17] = QStringLiteral("Тип документа: 1");
        const QString file = path("report.txt");
        registered(true).SaveJ4Report(file);
        // The file holds Windows-1251 bytes with CR LF after every line, the last one included.
        QCOMPARE(readBytes(file), cp1251(first.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        QCOMPARE(first.size(), 39);

        // A new fiscal storage is a re-registration too; no tax system gives an empty code.
        TRegParams p = registered(true);
        // With NewFN set, FirstTime doesn't drop the reason-code line, so the report keeps all 40
        // lines.
        p.NewFN = true;
        // 0xC0 sets only bits 6 and 7, which name no tax system, so nothing follows the colon.
        p.TaxSystem = 0xC0;
        const QStringList lines = J4RegReportLines(p);
        QCOMPARE(lines.size(), 40);
        QCOMPARE(lines.at(7), QStringLiteral("системы налогообложения: "));
    }

    // Every bit of Agent and WorkMode is written on its own line, and every tax system gives its digit.
    void reportWritesEachBitOnItsLine_data()
    {
        // field is 'A' or 'W' for flag rows and 'T' for tax system rows; line is the report line
        // that must appear.
        QTest::addColumn<char>("field");
        QTest::addColumn<int>("bit");
        QTest::addColumn<QString>("line");
        // The ten Agent and WorkMode flags get a row each; the 'S' signs are separate booleans and
        // are skipped.
        for (const FlagKey &f : kFlags)
            if (f.field != 'S')
                QTest::newRow(f.key) << f.field << f.bit << QString::fromUtf8(f.key) + QStringLiteral(": 1");
        // Tax system bit n must print as digit n; for example, bit 3 (0x08) prints as "3".
        for (int bit = 0; bit <= 5; ++bit)
            QTest::addRow("tax system %d", bit) << 'T' << bit << QStringLiteral("системы налогообложения: %1").arg(bit);
    }
    void reportWritesEachBitOnItsLine()
    {
        QFETCH(char, field);
        QFETCH(int, bit);
        QFETCH(QString, line);
        TRegParams p = registered(true);
        // Only the row's own byte gets its single bit and the others are zero, so in tax rows no
        // flag line may show "1".
        p.Agent = field == 'A' ? quint8(1 << bit) : 0;
        p.WorkMode = field == 'W' ? quint8(1 << bit) : 0;
        p.TaxSystem = field == 'T' ? quint8(1 << bit) : 0;
        const QStringList report = J4RegReportLines(p);
        QVERIFY2(report.contains(line), qPrintable(line));
        // No other flag of Agent or WorkMode is set.
        for (const FlagKey &f : kFlags) {
            const QString set = QString::fromUtf8(f.key) + QStringLiteral(": 1");
            if (f.field != 'S' && set != line)
                QVERIFY2(!report.contains(set), qPrintable(set));
        }
    }

};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication; the .moc include is needed because
// this .cpp file declares the Q_OBJECT class.
QTEST_GUILESS_MAIN(tst_J4RegParams)
#include "tst_J4RegParams.moc"
