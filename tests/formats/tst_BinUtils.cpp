// Byte/hex helpers.
#include "BinUtils.h"
#include "Exceptions.h"

#include <QTest>

using namespace tessarin;

class tst_BinUtils : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void exRound_data();
    void exRound();
    void bits();
    void strToHex_data();
    void strToHex();
    void hexToStr_data();
    void hexToStr();
    void hexToStrRejectsBadPair_data();
    void hexToStrRejectsBadPair();
    void binToInt_data();
    void binToInt();
    void intToBin_data();
    void intToBin();
};

// ExRound rounds to a multiple of step with halves away from zero: 2.345 with step 0.01 gives
// 2.35, and -2.345 gives -2.35.
void tst_BinUtils::exRound_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("expected");
    QTest::newRow("half up") << 2.345 << 0.01 << 2.35;
    QTest::newRow("below half") << 2.3449 << 0.01 << 2.34;
    QTest::newRow("negative half away from zero") << -2.345 << 0.01 << -2.35;
    QTest::newRow("negative below half") << -2.3449 << 0.01 << -2.34;
    // The double nearest 1.005 is slightly below it, so a plain multiply-and-round could give
    // 1.00; this row requires 1.01.
    QTest::newRow("binary 1.005 still rounds up") << 1.005 << 0.01 << 1.01;
    // With step 1.0 the result is a whole number: 0.1 goes to 0 and 0.5 to 1.
    QTest::newRow("whole step, small fraction") << 0.1 << 1.0 << 0.0;
    QTest::newRow("whole step, half") << 0.5 << 1.0 << 1.0;
    QTest::newRow("exact") << 12.34 << 0.01 << 12.34;
    QTest::newRow("zero") << 0.0 << 0.01 << 0.0;
}

void tst_BinUtils::exRound()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(double, expected);
    QCOMPARE(ExRound(value, step), expected);
}

void tst_BinUtils::bits()
{
    quint8 b = 0;
    // Setting bits 0 and 7 gives 1 + 128 = 0x81.
    SetBit(b, 0);
    SetBit(b, 7);
    QCOMPARE(b, quint8(0x81));
    SetBit(b, 8); // beyond the byte: no effect
    QCOMPARE(b, quint8(0x81));

    QVERIFY(TestBit(0x81, 0));
    QVERIFY(TestBit(0x81, 7));
    QVERIFY(!TestBit(0x81, 1));
    // The 64-bit literal keeps 2^31 positive; only bit 31 is set.
    QVERIFY(TestBit(0x80000000LL, 31));
    // 0x2 has bit 1 set, and 33 mod 32 = 1, so the bit tests as set.
    QVERIFY(TestBit(0x2, 33)); // bit number taken modulo 32
    QCOMPARE(Min(3, -2), -2);
    // The lowest qint64 is written as -9223372036854775807 - 1 because 9223372036854775808 does
    // not fit a signed 64-bit literal.
    QCOMPARE(Int64ToStr(-9223372036854775807LL - 1), QByteArray("-9223372036854775808"));
}

void tst_BinUtils::strToHex_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("one byte") << QByteArray("\x0a", 1) << QByteArray("0A");
    QTest::newRow("several, upper case, single blanks") << QByteArray("\x00\xab\xff", 3) << QByteArray("00 AB FF");
}

void tst_BinUtils::strToHex()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, hex);
    // Each row is checked both ways: StrToHex and BytesToHex must give the same text, and HexToStr
    // must turn that text back into the bytes.
    QCOMPARE(StrToHex(data), hex);
    QCOMPARE(BytesToHex(data), QString::fromLatin1(hex));
    QCOMPARE(HexToStr(hex), data);
}

void tst_BinUtils::hexToStr_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("pairs with blanks") << "0A 0B" << QByteArray("\x0a\x0b");
    QTest::newRow("pairs together") << "0A0B" << QByteArray("\x0a\x0b");
    // A blank ends a digit, so "A B" is 0x0A and 0x0B, while "ABC" is read in pairs: AB, then the
    // lone C as 0x0C.
    QTest::newRow("single digits with blanks") << "A B" << QByteArray("\x0a\x0b");
    QTest::newRow("odd length") << "ABC" << QByteArray("\xab\x0c");
    QTest::newRow("lower case") << "ff 7e" << QByteArray("\xff\x7e");
    QTest::newRow("line breaks and extra blanks") << "  0A\r\n0B  " << QByteArray("\x0a\x0b");
    // Tabs, line breaks and other control characters are dropped where they stand: only a blank ends a digit.
    QTest::newRow("line break inside a pair") << "A\r\nB" << QByteArray("\xab");
    QTest::newRow("tab inside a pair") << "1\t2" << QByteArray("\x12");
    QTest::newRow("pair broken over lines") << "01 02 0\r\n3 04" << QByteArray("\x01\x02\x03\x04");
    QTest::newRow("tab, line break, then the text's end") << "A\tB\r\nC" << QByteArray("\xab\x0c");
    // The literal is split in two so the \x0b escape does not swallow the hex digits of "0B" that
    // follow it.
    QTest::newRow("other control characters") << "0A\x0b" "0B\x01" << QByteArray("\x0a\x0b");
    QTest::newRow("empty") << "" << QByteArray();
    QTest::newRow("blanks only") << "   " << QByteArray();
}

void tst_BinUtils::hexToStr()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(HexToBytes(text), bytes);
    // HexToStr takes bytes, so the text is converted to Latin-1 to give it the same characters.
    QCOMPARE(HexToStr(text.toLatin1()), bytes);
}

void tst_BinUtils::hexToStrRejectsBadPair_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("badPair");
    QTest::newRow("bad pair in the middle") << "01 ZZ 03" << "ZZ";
    QTest::newRow("bad first pair") << "G1 02" << "G1";
    QTest::newRow("bad second digit") << "1G 02" << "1G";
    QTest::newRow("bad digit in a run") << "0A0X0B" << "0X";
    QTest::newRow("bad single digit at the end") << "01 02 Z" << "Z";
    // The quoted pair is the two characters read together, so "$0A" reports "$0", not "$".
    QTest::newRow("prefix is not hex") << "$0A" << "$0";
    QTest::newRow("cyrillic letters") << QStringLiteral("0A ФФ") << QStringLiteral("ФФ");
    QTest::newRow("delete character") << "0A\x7f" "0B" << "\x7f" "0";
    QTest::newRow("no-break space") << QStringLiteral("0A\u00A00B") << QStringLiteral("\u00A00");
}

void tst_BinUtils::hexToStrRejectsBadPair()
{
    QFETCH(QString, text);
    QFETCH(QString, badPair);
    try {
        const QByteArray bytes = HexToBytes(text);
        QFAIL(qPrintable(QStringLiteral("accepted, gave %1").arg(BytesToHex(bytes))));
    } catch (const Exception &e) {
        // The pair must appear inside double quotes, so the letters merely appearing elsewhere in
        // the message do not pass.
        QVERIFY2(e.message().contains(QLatin1Char('"') + badPair + QLatin1Char('"')), qPrintable(e.message()));
    }
    // Latin-1 and UTF-8 agree only for ASCII text, so the byte-array HexToStr is checked only on
    // rows without Cyrillic letters or the no-break space.
    if (text.toLatin1() == text.toUtf8())
        QVERIFY_THROWS_EXCEPTION(Exception, HexToStr(text.toLatin1()));
}

void tst_BinUtils::binToInt_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<qint64>("expected");
    const QByteArray three("\x01\x02\x03", 3);
    // Bytes are read least significant first from a 1-based index: index 2, size 2 reads 0x02 and
    // 0x03, giving 0x0302 = 770.
    QTest::newRow("two bytes from index 2") << three << 2 << 2 << qint64(770);
    QTest::newRow("three from index 2: too few") << three << 2 << 3 << qint64(0);
    QTest::newRow("all three") << three << 1 << 3 << qint64(0x030201);
    QTest::newRow("index 0") << three << 0 << 1 << qint64(0);
    QTest::newRow("index beyond") << three << 4 << 1 << qint64(0);
    QTest::newRow("eight bytes") << QByteArray("\xff\xff\xff\xff\xff\xff\xff\x7f", 8) << 1 << 8
                                 << qint64(0x7fffffffffffffffLL);
    // Bytes are read unsigned: FF FF gives 65535, not -1.
    QTest::newRow("high bytes unsigned") << QByteArray("\xff\xff", 2) << 1 << 2 << qint64(0xffff);
}

void tst_BinUtils::binToInt()
{
    QFETCH(QByteArray, data);
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(qint64, expected);
    QCOMPARE(BinToInt(data, index, size), expected);
}

void tst_BinUtils::intToBin_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("expected");
    // Counts outside 1..8 give an empty array, as the rows for 0 and 9 show.
    QTest::newRow("two bytes, least significant first") << qint64(0x0102) << 2 << QByteArray("\x02\x01", 2);
    QTest::newRow("count 0") << qint64(0x0102) << 0 << QByteArray();
    QTest::newRow("count 9") << qint64(0x0102) << 9 << QByteArray();
    QTest::newRow("negative, four bytes") << qint64(-2) << 4 << QByteArray("\xfe\xff\xff\xff", 4);
    QTest::newRow("zero padded") << qint64(1) << 3 << QByteArray("\x01\x00\x00", 3);
}

void tst_BinUtils::intToBin()
{
    QFETCH(qint64, value);
    QFETCH(int, count);
    QFETCH(QByteArray, expected);
    const QByteArray bytes = IntToBin(value, count);
    QCOMPARE(bytes, expected);
    // The round trip is checked only for counts below 8, because at count 8 the shift would be 64
    // bits; for -2 and count 4 the mask 0xFFFFFFFF gives 0xFFFFFFFE, which BinToInt returns
    // unsigned.
    if (!bytes.isEmpty() && count < 8)
        QCOMPARE(BinToInt(bytes, 1, count), value & ((qint64(1) << (8 * count)) - 1));
}

QTEST_GUILESS_MAIN(tst_BinUtils)
#include "tst_BinUtils.moc"
