// Text files as users keep them: the encoding told by the byte order mark, else UTF-8 when valid, else the
// Windows code page; line breaks of any kind read as one; each file written back in the format it was read
// in gives the same bytes; text the code page cannot hold is never written as question marks. A file a
// program reads must be text throughout: where it is not, the strict reading names the place.
#include "TextFiles.h"

#include <QStringEncoder>
#include <QTest>

using namespace tessarin;

Q_DECLARE_METATYPE(tessarin::TTextFileFormat)
Q_DECLARE_METATYPE(tessarin::TTextFileFault::TKind)

namespace {

TTextFileFormat format(bool ansi, QStringConverter::Encoding encoding, bool bom, bool crLf, bool finalBreak)
{
    return {ansi, encoding, bom, crLf, finalBreak};
}

} // namespace

class TestTextFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readAndWriteBack_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<TTextFileFormat>("format");
        const auto utf8 = QStringConverter::Utf8;
        // "Привет<nbsp>мир" and "да" in the Windows code page: the no-break space (0xA0) is a character of its own.
        const QByteArray ansi("\xCF\xF0\xE8\xE2\xE5\xF2\xA0\xEC\xE8\xF0\r\n\xE4\xE0\r\n");
        QTest::newRow("Windows code page, CR LF") << ansi << QString::fromUtf8("Привет\u00A0мир\nда")
                                                  << format(true, utf8, false, true, true);
        // A letter of the code page at the very end would start a UTF-8 sequence that never ends.
        QTest::newRow("Windows code page, a letter at the end") << QByteArray("text \xE0") << QString::fromUtf8("text а")
                                                                << format(true, utf8, false, false, false);
        QTest::newRow("UTF-8, LF, no break at the end") << QByteArray("строка 1\nстрока 2") << "строка 1\nстрока 2"
                                                        << format(false, utf8, false, false, false);
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\xEF\xBB\xBF\xD0\xB4\xD0\xB0\n") << "да" << format(false, utf8, true, false, true);
        QTest::newRow("UTF-16 LE with its mark") << QByteArray("\xFF\xFE\x34\x04\x30\x04\r\x00\n\x00", 10) << "да"
                                                 << format(false, QStringConverter::Utf16LE, true, true, true);
        QTest::newRow("UTF-16 BE with its mark") << QByteArray("\xFE\xFF\x04\x34\x04\x30", 6) << "да"
                                                 << format(false, QStringConverter::Utf16BE, true, false, false);
        QTest::newRow("empty lines kept") << QByteArray("\n\na\n\n") << "\n\na\n" << format(false, utf8, false, false, true);
        QTest::newRow("empty file") << QByteArray() << "" << format(false, utf8, false, false, false);
        QTest::newRow("a mark alone") << QByteArray("\xEF\xBB\xBF") << "" << format(false, utf8, true, false, false);
    }
    void readAndWriteBack()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, text);
        QFETCH(TTextFileFormat, format);
        const TTextFileContent read = DecodeTextFile(file);
        QCOMPARE(read.Text, text);
        QVERIFY(read.Format == format);
        QCOMPARE(EncodeTextFile(read.Text, read.Format), file);
    }

    // Old Mac (CR) and mixed breaks read as lines all the same; written back with the file's CR LF.
    void lineBreaksOfAnyKind()
    {
        const TTextFileContent read = DecodeTextFile("a\rb\r\nc\nd");
        QCOMPARE(read.Text, QStringLiteral("a\nb\nc\nd"));
        QVERIFY(read.Format.CrLf && !read.Format.FinalBreak);
        QCOMPARE(EncodeTextFile(read.Text, read.Format), QByteArray("a\r\nb\r\nc\r\nd"));
    }

    // New text is UTF-8 with a break after each line; typed characters the code page lacks turn a file of the
    // code page into UTF-8 rather than into question marks.
    void writing()
    {
        QCOMPARE(EncodeTextFile(QStringLiteral("один\nдва")), QByteArray("\xD0\xBE\xD0\xB4\xD0\xB8\xD0\xBD\n\xD0\xB4\xD0\xB2\xD0\xB0\n"));
        TTextFileFormat ansi;
        ansi.Ansi = true;
        QCOMPARE(EncodeTextFile(QStringLiteral("да"), ansi), QByteArray("\xE4\xE0\n"));
        const QString armenian = QString::fromUtf8("да \u0531");
        QCOMPARE(EncodeTextFile(armenian, ansi), (armenian + '\n').toUtf8());
    }

    // The strict reading: a file that is text reads as the lenient reading has it; one that is not names
    // the encoding it is read in, the first byte that breaks it and that byte's line and character.
    void strictReading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("kind"); // -1: text
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        const int text = -1;
        const QByteArray utf8 = QStringLiteral("Адрес: ул. Ёлочная\r\nПорт: 1\r\n").toUtf8(); // 47 bytes, line 2 from 34
        QStringEncoder cp1251("windows-1251");
        QTest::newRow("UTF-8") << utf8 << text << "" << 0 << 0 << 0;
        // The letters of the code page that happen to form UTF-8 pairs ("Т»", "ФЁ", "Н—") among many that
        // form none.
        QTest::newRow("Windows code page, a few UTF-8 pairs")
            << QByteArray(cp1251(QStringLiteral("наименование пользователя: ООО «ТЕСТ»\nкассир: ФЁДОРОВ\nместо: Н—1\n")))
            << text << "" << 0 << 0 << 0;
        QTest::newRow("ASCII") << QByteArray("Port: 1\n") << text << "" << 0 << 0 << 0;
        // A letter cut in half at the very end: the file is UTF-8 all the same, and broken in line 3.
        QTest::newRow("UTF-8, a letter cut at the end")
            << utf8 + QByteArray("ИНН: \xD0\x98\xD0") << int(TTextFileFault::BadSequence) << "UTF-8" << 57 << 3 << 7;
        // One stray byte in line 2, after "Порт" (4 letters, 8 bytes).
        QTest::newRow("UTF-8, a stray byte")
            << QByteArray(utf8).insert(42, '\xE9') << int(TTextFileFault::BadSequence) << "UTF-8" << 42 << 2 << 5;
        // A line pasted from a file of the code page into a UTF-8 file.
        QTest::newRow("UTF-8, a line of the code page")
            << utf8 + QByteArray(cp1251(QStringLiteral("Сервер: офд\n"))) << int(TTextFileFault::BadSequence) << "UTF-8"
            << 47 << 3 << 1;
        QTest::newRow("UTF-8 with its mark, a stray byte") << QByteArray("\xEF\xBB\xBF" "A: \x80") << int(TTextFileFault::BadSequence)
                                                          << "UTF-8" << 6 << 1 << 4;
        QStringEncoder le(QStringEncoder::Utf16LE);
        const QByteArray utf16 = le(QStringLiteral("Адрес: 1\r\nПорт: 2\r\n")); // 38 bytes, line 2 from 20
        // The first zero is the colon's; such a file has no lines to count.
        QTest::newRow("UTF-16 without a mark") << utf16 << int(TTextFileFault::Utf16WithoutMark) << "" << 11 << 0 << 0;
        QTest::newRow("UTF-16 with its mark, half a pair") << QByteArray("\xFF\xFE") + utf16 + QByteArray("\x00\xDC", 2)
                                                          << int(TTextFileFault::BadSequence) << "UTF-16LE" << 40 << 3 << 1;
        QTest::newRow("UTF-16 with its mark, half a unit at the end")
            << QByteArray("\xFF\xFE") + utf16.first(22) + "x" << int(TTextFileFault::BadSequence) << "UTF-16LE" << 24 << 2 << 2;
        QTest::newRow("UTF-32 past the last character") << QByteArray("\x00\x00\xFE\xFF\x00\x00\x00" "A\x00\x11\x00\x00", 12)
                                                        << int(TTextFileFault::BadSequence) << "UTF-32BE" << 8 << 1 << 2;
        QTest::newRow("a zero byte in text of the code page")
            << QByteArray(cp1251(QStringLiteral("Адрес: 1\rПорт: "))) + QByteArray("\0\0\0\0", 4) << int(TTextFileFault::NulByte) << ""
            << 15 << 2 << 7;
        QTest::newRow("UTF-8 with its mark, a zero byte") << QByteArray("\xEF\xBB\xBF" "AB\0", 6) << int(TTextFileFault::NulByte)
                                                         << "UTF-8" << 5 << 1 << 3;
        // A zero first: UTF-16 in the other byte order.
        QTest::newRow("UTF-16 BE without a mark") << QByteArray("\0A\0B", 4) << int(TTextFileFault::Utf16WithoutMark) << ""
                                                 << 0 << 0 << 0;
        // The line and character are counted in what the bytes before the zero read as: "И", not "РИ".
        QTest::newRow("a zero byte after a UTF-8 letter") << QByteArray("\xD0\x98\0", 3) << int(TTextFileFault::NulByte) << ""
                                                         << 2 << 1 << 2;
        // A character beyond the first 65536 counts once.
        QTest::newRow("UTF-8, a stray byte after a note") << QByteArray("\xF0\x9D\x84\x9E\xF0\x9D\x84\x9E\xFF")
                                                         << int(TTextFileFault::BadSequence) << "UTF-8" << 8 << 1 << 3;
        // As many sequences formed as broken: no more UTF-8 than of the code page.
        QTest::newRow("as many UTF-8 sequences as broken ones") << QByteArray("\xD0\x98\xFF") << text << "" << 0 << 0 << 0;
        // Two broken places: the first is named; a broken byte passes over itself alone, so the letters after
        // it count.
        QTest::newRow("UTF-8, broken at the start and later")
            << QByteArray("\x80\xD0\x98\xD0\x98\xD0\x98\xFF") << int(TTextFileFault::BadSequence) << "UTF-8" << 0 << 1 << 1;
        // A continuation byte after a whole sequence breaks at that byte.
        QTest::newRow("UTF-8, a continuation after a letter")
            << QByteArray("\xD0\x98\xD0\x98\xD0\x98\x80\xD0\x98") << int(TTextFileFault::BadSequence) << "UTF-8" << 6 << 1 << 4;
        QTest::newRow("a zero unit in UTF-16 with its mark") << QByteArray("\xFF\xFE" "A\0\0\0", 6) << int(TTextFileFault::NulByte)
                                                            << "UTF-16LE" << 4 << 1 << 2;
    }
    void strictReading()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, kind);
        QFETCH(QString, encoding);
        QFETCH(int, offset);
        QFETCH(int, line);
        QFETCH(int, column);
        const auto read = DecodeStrictTextFile(file);
        if (kind < 0) {
            QVERIFY(std::holds_alternative<TTextFileContent>(read));
            const TTextFileContent &content = std::get<TTextFileContent>(read);
            const TTextFileContent lenient = DecodeTextFile(file);
            QCOMPARE(content.Text, lenient.Text);
            QVERIFY(content.Format == lenient.Format);
            return;
        }
        QVERIFY(std::holds_alternative<TTextFileFault>(read));
        const TTextFileFault &fault = std::get<TTextFileFault>(read);
        QCOMPARE(int(fault.Kind), kind);
        QCOMPARE(fault.Encoding, encoding);
        QCOMPARE(fault.Offset, qsizetype(offset));
        QCOMPARE(fault.Line, line);
        QCOMPARE(fault.Column, column);
    }

    // Each sequence at the edges of what forms a character, between letters that do: a file with it is text
    // exactly when the sequence forms one, and otherwise breaks where the sequence starts.
    void strictReadingOfEachSequence_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("offset"); // -1: text
        const QByteArray letters = QByteArray("\xD0\x98").repeated(4);
        auto utf8 = [&](const char *name, const QByteArray &sequence, bool valid) {
            QTest::newRow(name) << letters + sequence + letters << (valid ? -1 : int(letters.size()));
        };
        utf8("C2 80", "\xC2\x80", true);
        utf8("DF BF", "\xDF\xBF", true);
        utf8("C1 BF, too long a form", "\xC1\xBF", false);
        utf8("E0 A0 80", "\xE0\xA0\x80", true);
        utf8("E0 9F BF, too long a form", "\xE0\x9F\xBF", false);
        utf8("E1 80 80", "\xE1\x80\x80", true);
        utf8("ED 9F BF", "\xED\x9F\xBF", true);
        utf8("ED A0 80, a surrogate", "\xED\xA0\x80", false);
        utf8("EE 80 80", "\xEE\x80\x80", true);
        utf8("EF BF BD", "\xEF\xBF\xBD", true);
        utf8("F0 90 80 80", "\xF0\x90\x80\x80", true);
        utf8("F0 8F BF BF, too long a form", "\xF0\x8F\xBF\xBF", false);
        utf8("F1 80 80 80", "\xF1\x80\x80\x80", true);
        utf8("F4 8F BF BF", "\xF4\x8F\xBF\xBF", true);
        utf8("F4 90 80 80, past the last character", "\xF4\x90\x80\x80", false);
        utf8("F5 80 80 80", "\xF5\x80\x80\x80", false);
        utf8("E1 80, cut", "\xE1\x80", false);

        const QByteArray le16("\xFF\xFE" "A\0", 4);
        auto utf16 = [&](const char *name, const QByteArray &units, bool valid) {
            QTest::newRow(name) << le16 + units + QByteArray("B\0", 2) << (valid ? -1 : int(le16.size()));
        };
        utf16("UTF-16 D7FF", QByteArray("\xFF\xD7", 2), true);
        utf16("UTF-16 E000", QByteArray("\x00\xE0", 2), true);
        utf16("UTF-16 D800 DC00", QByteArray("\x00\xD8\x00\xDC", 4), true);
        utf16("UTF-16 DBFF DFFF", QByteArray("\xFF\xDB\xFF\xDF", 4), true);
        utf16("UTF-16 DC00 alone", QByteArray("\x00\xDC", 2), false);
        utf16("UTF-16 DFFF alone", QByteArray("\xFF\xDF", 2), false);
        utf16("UTF-16 D800 before E000", QByteArray("\x00\xD8\x00\xE0", 4), false);
        utf16("UTF-16 D800 before DBFF", QByteArray("\x00\xD8\xFF\xDB", 4), false);
        utf16("UTF-16 DC00 before DC01", QByteArray("\x00\xDC\x01\xDC", 4), false);
        QTest::newRow("UTF-16 D800 DC00 at the end") << le16 + QByteArray("\x00\xD8\x00\xDC", 4) << -1;
        QTest::newRow("UTF-16 D800 at the end") << le16 + QByteArray("\x00\xD8", 2) << int(le16.size());

        const QByteArray be32("\x00\x00\xFE\xFF\x00\x00\x00" "A", 8);
        auto utf32 = [&](const char *name, const QByteArray &unit, bool valid) {
            QTest::newRow(name) << be32 + unit + QByteArray("\x00\x00\x00" "B", 4) << (valid ? -1 : int(be32.size()));
        };
        utf32("UTF-32 10FFFF", QByteArray("\x00\x10\xFF\xFF", 4), true);
        utf32("UTF-32 110000", QByteArray("\x00\x11\x00\x00", 4), false);
        utf32("UTF-32 D7FF", QByteArray("\x00\x00\xD7\xFF", 4), true);
        utf32("UTF-32 D800", QByteArray("\x00\x00\xD8\x00", 4), false);
        utf32("UTF-32 DFFF", QByteArray("\x00\x00\xDF\xFF", 4), false);
        utf32("UTF-32 E000", QByteArray("\x00\x00\xE0\x00", 4), true);
    }
    void strictReadingOfEachSequence()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, offset);
        const auto read = DecodeStrictTextFile(file);
        if (offset < 0) {
            QVERIFY(std::holds_alternative<TTextFileContent>(read));
            QVERIFY(!std::get<TTextFileContent>(read).Format.Ansi);
            return;
        }
        QVERIFY(std::holds_alternative<TTextFileFault>(read));
        QCOMPARE(int(std::get<TTextFileFault>(read).Kind), int(TTextFileFault::BadSequence));
        QCOMPARE(std::get<TTextFileFault>(read).Offset, qsizetype(offset));
    }

    // The lenient reading keeps what it can of a malformed file: a half of a surrogate pair alone becomes the
    // replacement character, a whole pair stays.
    void lenientReadingOfHalfPairs()
    {
        const QByteArray file = QByteArray("\xFF\xFE" "A\0\x00\xDC" "B\0\x3D\xD8\x00\xDE\x00\xD8", 14);
        QCOMPARE(DecodeTextFile(file).Text, QString::fromUtf16(u"A\uFFFDB\U0001F600\uFFFD"));
        // The same at the text's very start and end.
        QCOMPARE(DecodeTextFile(QByteArray("\xFF\xFE\x00\xDC\x3D\xD8\x00\xDE", 8)).Text, QString::fromUtf16(u"\uFFFD\U0001F600"));
    }
};

QTEST_GUILESS_MAIN(TestTextFiles)
#include "tst_TextFiles.moc"
