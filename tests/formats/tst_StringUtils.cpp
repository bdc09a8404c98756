// The fiscal pages' string utilities: typed hex with its partial result, hex text of bytes and zero padding.
#include "BinUtils.h"
#include "StringUtils.h"

#include <QTest>

using namespace tessarin;

class tst_StringUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hexToStr_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("complete");
        // A digit left alone at the end forms a byte of its own: "ABC" gives 0xAB and 0x0C.
        QTest::newRow("pairs") << "0A0B" << QByteArray("\x0A\x0B") << true;
        QTest::newRow("blanks") << "0A 0B" << QByteArray("\x0A\x0B") << true;
        QTest::newRow("single digits") << "A B" << QByteArray("\x0A\x0B") << true;
        QTest::newRow("odd length") << "ABC" << QByteArray("\xAB\x0C") << true;
        QTest::newRow("lines and lower case") << " ff\r\n1\t2 " << QByteArray("\xFF\x12") << true;
        // Blanks and control characters are dropped where they stand; only a blank ends a single digit. Other
        // white space is a typing error.
        QTest::newRow("line break inside a pair") << "A\r\nB" << QByteArray("\xAB") << true;
        QTest::newRow("pair broken over lines") << "01 02 0\r\n3 04" << QByteArray("\x01\x02\x03\x04") << true;
        QTest::newRow("tab inside a pair") << "1\t2" << QByteArray("\x12") << true;
        QTest::newRow("other control characters") << "0A\x01 0\fB" << QByteArray("\x0A\x0B") << true;
        // A no-break space is not dropped. Reading stops there, keeps 0x0A and reports the result
        // incomplete.
        QTest::newRow("no-break space") << QStringLiteral("0A\u00A00B") << QByteArray("\x0A") << false;
        // Reading stops at the first bad pair and keeps only the bytes before it.
        QTest::newRow("bad pair") << "0A 0G 0B" << QByteArray("\x0A") << false;
        QTest::newRow("empty") << "" << QByteArray() << true;
    }
    void hexToStr()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, complete);
        // done starts as the opposite of the expected value, so the test proves that HexToStr
        // writes the flag.
        bool done = !complete;
        QCOMPARE(StringUtils::HexToStr(text, &done), bytes);
        QCOMPARE(done, complete);
        // The overload without the flag must give the same bytes.
        QCOMPARE(StringUtils::HexToStr(text), bytes);
    }

    void stringHelpers()
    {
        // StrToHex writes upper-case pairs separated by single blanks, with no blank at the end.
        QCOMPARE(StrToHex(QByteArray("\x00\x1A\xFF", 3)), QByteArray("00 1A FF"));
        QCOMPARE(StrToHex(QByteArray()), QByteArray());
        QCOMPARE(StringUtils::AddLeadingZeros(QStringLiteral("12"), 5), QStringLiteral("00012"));
        // Longer text is cut to the length, keeping its first characters: "123456" with length 4
        // gives "1234".
        QCOMPARE(StringUtils::AddLeadingZeros(QStringLiteral("123456"), 4), QStringLiteral("1234"));
        QCOMPARE(StringUtils::AddLeadingZeros(QString(), 3), QStringLiteral("000"));
    }

};

QTEST_GUILESS_MAIN(tst_StringUtils)
#include "tst_StringUtils.moc"
