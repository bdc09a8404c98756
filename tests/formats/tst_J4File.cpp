// The customer edition's parameter files: key lookup, the device parameters and closing report writers line
// for line and byte for byte (Windows-1251, CR LF), files with a byte-order mark, line breaks of every kind,
// and the proposed file names; a file that is no text in the encoding it is read in is named so, with the
// place it breaks.
#include "Exceptions.h"
#include "J4File.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace orvelle;

namespace {

QByteArray cp1251(const QString &text)
{
    QStringEncoder encode("windows-1251");
    return encode(text);
}

QString error(const std::function<void()> &f)
{
    try {
        f();
    } catch (const tessarin::Exception &e) {
        return e.message();
    }
    return QString();
}

} // namespace

class tst_J4File : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    void writeBytes(const QString &fileName, const QByteArray &data)
    {
        QFile f(fileName);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }

    QByteArray readBytes(const QString &fileName)
    {
        QFile f(fileName);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

private Q_SLOTS:
    void getAttr_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("one blank removed") << "Порт: 7779" << "Порт" << "7779";
        QTest::newRow("no blank") << "ПОРТ:7779" << "Порт" << "7779";
        QTest::newRow("second blank stays") << "Порт:  7779" << "порт" << " 7779";
        QTest::newRow("trailing blanks stay") << "Адрес: ул. Лесная  " << "Адрес" << "ул. Лесная  ";
        QTest::newRow("Cyrillic in any case") << "АДРЕС: x" << "Адрес" << "x";
        QTest::newRow("after the first colon") << "Сервер ОФД: host:7777" << "Сервер ОФД" << "host:7777";
    }
    void getAttr()
    {
        QFETCH(QString, line);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QCOMPARE(GetAttr({QStringLiteral("Другое: 1"), line, QStringLiteral("Адрес: второй")}, key), value);
    }

    void keysAndValues()
    {
        // The colon must follow the key directly: "адрес сайта ФНС" is not "Адрес".
        const QStringList lines{QStringLiteral("адрес сайта ФНС: www"), QStringLiteral("флаг: 1 "), QStringLiteral("нет: yes")};
        QCOMPARE(error([&] { GetAttr(lines, QStringLiteral("Адрес")); }), QStringLiteral("Не найден атрибут файла: Адрес"));
        QVERIFY(GetAttrBool(lines, QStringLiteral("Флаг")));
        QCOMPARE(GetAttrInt({QStringLiteral("Порт:  7779 ")}, QStringLiteral("Порт")), 7779);
        QCOMPARE(error([] { GetAttrInt({QStringLiteral("Порт: 77a")}, QStringLiteral("Порт")); }),
                 QStringLiteral("Некорректное значение атрибута файла\"Порт\": 77a"));
        // A refused value is named by the key as the file writes it, and its line.
        QCOMPARE(J4ValueError({QStringLiteral("флаг: 1"), QStringLiteral("АДРЕС: x")}, QStringLiteral("Адрес"), QStringLiteral("причина"))
                     .message(),
                 QStringLiteral("Некорректное значение атрибута файла \"АДРЕС\" (строка 2): причина"));
        QCOMPARE(TaxSystemBit(0), quint8(1));
        QCOMPARE(TaxSystemBit(5), quint8(32));
        QCOMPARE(error([] { TaxSystemBit(6); }), QStringLiteral("Некорректная система налогообложения: 6"));
        QCOMPARE(error([] { TaxSystemBit(-1); }), QStringLiteral("Некорректная система налогообложения: -1"));
    }

    // A flag is "0" or "1" (blanks around it aside); a number may be bounded. Anything else is refused with
    // the key and the value, never read as "no" or as some number.
    void valuesOutsideTheirRangeAreRefused_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("expected"); // -1: refused
        QTest::addColumn<bool>("bounded"); // read as a port (1 to 65535) instead of a flag
        QTest::newRow("flag 1") << " 1 " << 1 << false;
        QTest::newRow("flag 0") << "0" << 0 << false;
        QTest::newRow("flag 2") << "2" << -1 << false;
        QTest::newRow("flag 10") << "10" << -1 << false;
        QTest::newRow("flag 1x") << "1x" << -1 << false;
        QTest::newRow("flag yes") << "yes" << -1 << false;
        QTest::newRow("flag empty") << "" << -1 << false;
        QTest::newRow("port 1") << "1" << 1 << true;
        QTest::newRow("port 65535") << "65535" << 65535 << true;
        QTest::newRow("port 0") << "0" << -1 << true;
        QTest::newRow("port -1") << "-1" << -1 << true;
        QTest::newRow("port 65536") << "65536" << -1 << true;
        QTest::newRow("port 70000") << "70000" << -1 << true;
    }
    void valuesOutsideTheirRangeAreRefused()
    {
        QFETCH(QString, value);
        QFETCH(int, expected);
        QFETCH(bool, bounded);
        const QString key = bounded ? QStringLiteral("Порт") : QStringLiteral("признак услуги");
        const QStringList lines{QStringLiteral("Другое: 1"), key.toUpper() + QStringLiteral(": ") + value};
        const auto read = [&] {
            return bounded ? GetAttrInt(lines, key, 1, 65535) : int(GetAttrBool(lines, key));
        };
        if (expected >= 0) {
            QCOMPARE(read(), expected);
        } else {
            QCOMPARE(error([&] { read(); }), QStringLiteral("Некорректное значение атрибута файла\"%1\": %2")
                                                 .arg(key, value.trimmed()));
        }
    }

    // Files in the code page, in UTF-8 with or without its mark, and in UTF-16 with its mark.
    void readsFilesWithAByteOrderMark_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("extra"); // lines after the two of the text
        const QString text = QStringLiteral("Адрес: ул. Ёлочная\r\nПорт: 1\n");
        QTest::newRow("windows-1251") << cp1251(text) << QStringList();
        QTest::newRow("utf-8") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << QStringList();
        // What an editor on Linux writes: UTF-8 with no mark.
        QTest::newRow("utf-8 without a mark") << text.toUtf8() << QStringList();
        QStringEncoder le(QStringEncoder::Utf16LE);
        QTest::newRow("utf-16le") << QByteArray("\xFF\xFE") + QByteArray(le(text)) << QStringList();
        QStringEncoder be(QStringEncoder::Utf16BE);
        QTest::newRow("utf-16be") << QByteArray("\xFE\xFF") + QByteArray(be(text)) << QStringList();
    }
    void readsFilesWithAByteOrderMark()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, extra);
        const QString file = path("bom.txt");
        writeBytes(file, data);
        const QStringList lines = LoadTextLines(file);
        QCOMPARE(lines, (QStringList{QStringLiteral("Адрес: ул. Ёлочная"), QStringLiteral("Порт: 1")} + extra));
    }

    // A file that is no text in the encoding it is read in is refused whole, naming the file, the encoding and
    // the place, instead of being read in another encoding (which would make every key seem missing).
    void fileThatIsNoTextIsNamed_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("message"); // %1: the file
        const QByteArray utf8 = QStringLiteral("Адрес: ул. Ёлочная\r\nПорт: 1\r\n").toUtf8();
        QTest::newRow("UTF-8, a letter cut at the end")
            << utf8 + "\xD0" << "Файл \"%1\" не прочитан: он не является текстом в кодировке UTF-8 (строка 3, символ 1, смещение 47)";
        QTest::newRow("UTF-8, a stray byte") << QByteArray(utf8).insert(42, '\xE9')
                                            << "Файл \"%1\" не прочитан: он не является текстом в кодировке UTF-8 (строка 2, "
                                               "символ 5, смещение 42)";
        QStringEncoder le(QStringEncoder::Utf16LE);
        const QByteArray utf16 = le(QStringLiteral("Адрес: 1\r\n"));
        QTest::newRow("UTF-16 without a mark") << utf16
                                              << "Файл \"%1\" не прочитан: похоже, это текст в кодировке UTF-16 без метки "
                                                 "порядка байтов (нулевой байт на смещении 11). Сохраните файл в кодировке "
                                                 "UTF-8 или Windows-1251.";
        QTest::newRow("UTF-16 with its mark, half a pair")
            << QByteArray("\xFF\xFE") + utf16 + QByteArray("\x00\xDC", 2)
            << "Файл \"%1\" не прочитан: он не является текстом в кодировке UTF-16LE (строка 2, символ 1, смещение 22)";
        QTest::newRow("a zero byte") << QByteArray("Port: \0", 7)
                                     << "Файл \"%1\" не прочитан: это не текстовый файл (нулевой байт в строке 1, символ 7, "
                                        "смещение 6)";
    }
    void fileThatIsNoTextIsNamed()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, message);
        const QString file = path("notext.txt");
        writeBytes(file, data);
        QCOMPARE(error([&] { LoadTextLines(file); }), message.arg(file));
    }

    // Lines end at CR LF, LF or a CR alone; empty lines stay lines, a break at the very end begins none.
    void lineBreaks_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF, LF, CR") << QByteArray("A: 1\r\nB: 2\nC: 3\rD: 4")
                                       << QStringList{"A: 1", "B: 2", "C: 3", "D: 4"};
        QTest::newRow("empty lines") << QByteArray("\r\nA: 1\n\nB: 2\r\r") << QStringList{"", "A: 1", "", "B: 2", ""};
        QTest::newRow("CR first") << QByteArray("\rA: 1") << QStringList{"", "A: 1"};
        QTest::newRow("empty file") << QByteArray() << QStringList();
        QTest::newRow("a break alone") << QByteArray("\r\n") << QStringList{""};
    }
    void lineBreaks()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, lines);
        const QString file = path("breaks.txt");
        writeBytes(file, data);
        QCOMPARE(LoadTextLines(file), lines);
    }

    void writesDeviceParametersAndClosingReport()
    {
        TJ4KKTParamsRec kkt;
        kkt.FactoryCode = QStringLiteral("F1");
        kkt.KKTSerial = QStringLiteral("0012345678");
        kkt.KKTModel = QStringLiteral("КАССА-Ф 01");
        kkt.FNSerial = QStringLiteral("9999078900012345");
        kkt.FNModel = QStringLiteral("ФН-1.2 исп. 15");
        kkt.KKTModelNumber = QStringLiteral("3");
        kkt.AutomatNumber = QStringLiteral("A-17");
        const QString file = path("kkt.txt");
        kkt.SaveToFile(file);
        const QStringList expected{
            QStringLiteral("Параметры ФР"), QString(36, QLatin1Char('=')), QStringLiteral("Код завода: F1"),
            QStringLiteral("зав. номер ККТ: 0012345678"), QStringLiteral("Модель ККТ: КАССА-Ф 01"),
            QStringLiteral("зав. номер ФН: 9999078900012345"), QStringLiteral("Модель ФН: ФН-1.2 исп. 15"),
            QStringLiteral("Версия модели: 3"), QStringLiteral("Номер автомата: A-17"), QStringLiteral("Производитель: КОРВАНА")};
        // Windows-1251, no byte-order mark, CR LF after every line, the last one too.
        QCOMPARE(readBytes(file), cp1251(expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));

        TJ4CloseFNRec close;
        close.UserName = QStringLiteral("ООО \"Ромашка\"");
        close.Address = QStringLiteral("г. Тверь");
        close.PayPlace = QStringLiteral("Касса 3");
        close.INN = QStringLiteral("7707083893");
        close.RNM = QStringLiteral("0000000001008723");
        close.KKTSerial = QStringLiteral("0012345678");
        close.FFD = 4;
        close.SessionNumber = 12;
        close.Cashier = QStringLiteral("Иванова А.");
        close.CashierINN = QStringLiteral("500100732259");
        close.FNSerial = QStringLiteral("9999078900012345");
        close.DateTime = QDateTime(QDate(2024, 2, 5), QTime(18, 30, 0));
        close.DocNumber = 431;
        close.FiscalSign = QStringLiteral("1103485672");
        close.SaveToFile(file);
        QCOMPARE(LoadTextLines(file),
                 (QStringList{QStringLiteral("Отчёт о закрытии архива"), QString(37, QLatin1Char('=')),
                              QStringLiteral("Тип документа: 3"), QStringLiteral("наименование пользователя: ООО \"Ромашка\""),
                              QStringLiteral("адрес: г. Тверь"), QStringLiteral("место расчетов: Касса 3"),
                              QStringLiteral("ИНН пользователя: 7707083893"), QStringLiteral("рег. номер ККТ: 0000000001008723"),
                              QStringLiteral("зав. номер ККТ: 0012345678"), QStringLiteral("версия ФФД: 4"),
                              QStringLiteral("номер смены: 12"), QStringLiteral("кассир: Иванова А."),
                              QStringLiteral("ИНН кассира: 500100732259"), QStringLiteral("зав. номер ФН: 9999078900012345"),
                              QStringLiteral("дата, время: 05.02.2024 18:30:00"), QStringLiteral("порядковый номер ФД: 431"),
                              QStringLiteral("ФП документа: 1103485672")}));
    }

    void proposesFileNames()
    {
        const QDateTime date(QDate(2024, 2, 5), QTime(23, 59));
        QCOMPARE(J4FileName(3, QStringLiteral("0012345678"), date, QStringLiteral("F1")),
                 QStringLiteral("20240205_03_F1_0012345678.txt"));
        QCOMPARE(J4FileName(1, QStringLiteral("77"), date, QStringLiteral("X")), QStringLiteral("20240205_01_X_77.txt"));
        // A typed factory code cannot send the proposed file into another folder.
        QCOMPARE(J4FileName(2, QStringLiteral("1/2"), date, QStringLiteral("../F:1")),
                 QStringLiteral("20240205_02_.._F_1_1_2.txt"));
    }

    void unwritableFileIsReported()
    {
        const QString message = error([&] { SaveAnsiLines(path("no/such/folder/x.txt"), {QStringLiteral("a")}); });
        QVERIFY2(message.startsWith(QStringLiteral("Не удалось записать файл")), qPrintable(message));
    }

    // A file larger than any parameter file is refused before it is read into memory.
    void largestFileRead()
    {
        const QString file = path("large.txt");
        const QByteArray line = "Port: 1\r\n";
        writeBytes(file, line + QByteArray(kMaxJ4FileSize - line.size(), ' '));
        QCOMPARE(LoadTextLines(file).value(0), QStringLiteral("Port: 1"));
        writeBytes(file, line + QByteArray(kMaxJ4FileSize - line.size() + 1, ' '));
        QCOMPARE(error([&] { LoadTextLines(file); }),
                 QStringLiteral("Файл \"%1\" не прочитан: он больше 64 КБ").arg(file));
    }

    // The file errors go through the translation system: in English they are English.
    void fileErrorsTranslated()
    {
        // The write error is the one file writer's.
        QTranslator english, writer;
        QVERIFY(english.load(QStringLiteral(":/i18n/formats/J4File_en.qm")));
        QVERIFY(writer.load(QStringLiteral(":/i18n/formats/FileUtils_en.qm")));
        QCoreApplication::installTranslator(&english);
        QCoreApplication::installTranslator(&writer);
        const QString open = error([&] { LoadTextLines(path("missing.txt")); });
        writeBytes(path("cut.txt"), "A: \xD0\x98\xD0\x98\xD0");
        const QString cut = error([&] { LoadTextLines(path("cut.txt")); });
        const QString write = error([&] { SaveAnsiLines(path("no/such/folder/x.txt"), {QStringLiteral("a")}); });
        QCoreApplication::removeTranslator(&writer);
        QCoreApplication::removeTranslator(&english);
        QVERIFY2(open.startsWith(QStringLiteral("Cannot open the file \"%1\": ").arg(path("missing.txt"))),
                 qPrintable(open));
        QVERIFY2(write.startsWith(QStringLiteral("Could not write file \"")), qPrintable(write));
        QCOMPARE(cut, QStringLiteral("The file \"%1\" was not read: it is not text in the UTF-8 encoding (line 1, character 6, "
                                     "byte offset 7)").arg(path("cut.txt")));
    }
};

QTEST_GUILESS_MAIN(tst_J4File)
#include "tst_J4File.moc"
