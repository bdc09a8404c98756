// Text files as users keep them: the encoding told by the byte order mark, else UTF-8 when valid, else the
// Windows code page; line breaks of any kind read as one; each file written back in the format it was read
// in gives the same bytes; text the code page cannot hold is never written as question marks.
#include "TextFiles.h"

#include <QTest>

using namespace tessarin;

Q_DECLARE_METATYPE(tessarin::TTextFileFormat)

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
};

QTEST_GUILESS_MAIN(TestTextFiles)
#include "tst_TextFiles.moc"
