// The registration-number check and its CRC.
#include "RNMUtil.h"

#include <QTest>

using namespace orvelle;

class TestRNMCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void crc_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("crc");
        // 0x29B1 is the well-known check value of CRC-16/CCITT-FALSE over "123456789": polynomial
        // 0x1021, initial value 0xFFFF.
        QTest::newRow("check value") << QStringLiteral("123456789") << 0x29B1;
        // With no bytes to process, the register keeps its initial value of 0xFFFF.
        QTest::newRow("empty: the initial value") << QString() << 0xFFFF;
        QTest::newRow("one byte") << QStringLiteral("A") << 0xB915;
        // Only the low 8 bits of a character count: U+0439 ("й") acts as the byte 0x39 ("9").
        QTest::newRow("wide character") << QStringLiteral("12345678") + QChar(0x0439) << 0x29B1;
    }
    void crc()
    {
        QFETCH(QString, text);
        QFETCH(int, crc);
        // Each row checks that CRCCITT16 agrees with CalcCRC16 given polynomial 0x1021 and initial
        // value 0xFFFF.
        QCOMPARE(int(CRCCITT16(text)), crc);
        QCOMPARE(int(CalcCRC16(text, 0x1021, 0xFFFF)), crc);
    }

    void otherPolynomialAndInitialValue()
    {
        // XMODEM: polynomial 0x1021, initial value 0.
        QCOMPARE(int(CalcCRC16(QStringLiteral("123456789"), 0x1021, 0)), 0x31C3);
    }

    void zeroPad_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        // Zeros are added on the left up to the length, and text that is already long enough comes
        // back unchanged.
        QTest::newRow("shorter") << QStringLiteral("12") << 5 << QStringLiteral("00012");
        QTest::newRow("empty") << QString() << 3 << QStringLiteral("000");
        QTest::newRow("exact") << QStringLiteral("12345") << 5 << QStringLiteral("12345");
        QTest::newRow("longer is never cut") << QStringLiteral("1234567") << 5 << QStringLiteral("1234567");
    }
    void zeroPad()
    {
        QFETCH(QString, text);
        QFETCH(int, length);
        QFETCH(QString, expected);
        QCOMPARE(ZeroPad(text, length), expected);
    }

    void makeRNM_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("inn");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("rnm");
        // The RNM is 16 characters: the number zero-padded to 10, "0000000001", followed by a
        // 6-character check part, "008723".
        QTest::newRow("ones") << "1" << "1" << "1" << "0000000001008723";
        // The whole serial goes into the check part, which changes from 008723 to 056426.
        QTest::newRow("21-character serial used whole") << "1" << "1" << "123456789012345678901" << "0000000001056426";
    }
    void makeRNM()
    {
        QFETCH(QString, number);
        QFETCH(QString, inn);
        QFETCH(QString, serial);
        QFETCH(QString, rnm);
        QCOMPARE(MakeRNM(number, inn, serial), rnm);
        // Every built RNM must pass the check with the same INN and serial.
        QVERIFY(CheckRNM(rnm, inn, serial));
        // The check part always begins with a zero in these rows.
        QVERIFY(rnm.mid(10).startsWith(QLatin1Char('0')));
    }

    void checkRNMRejects_data()
    {
        QTest::addColumn<QString>("rnm");
        QTest::addColumn<QString>("inn");
        QTest::addColumn<QString>("serial");
        // Changing the last digit by one is enough for the check to reject the RNM.
        QTest::newRow("wrong check part") << "0000000001008724" << "1" << "1";
        QTest::newRow("other INN") << "0000000001008723" << "2" << "1";
        QTest::newRow("other serial") << "0000000001008723" << "1" << "2";
        // Blanks are not trimmed: a blank at either end makes the RNM fail.
        QTest::newRow("leading blank") << " 0000000001008723" << "1" << "1";
        QTest::newRow("trailing blank") << "0000000001008723 " << "1" << "1";
        // Anything shorter than the full 16 characters is rejected, including the 10-character
        // number alone and an empty string.
        QTest::newRow("shorter than 10") << "1" << "1" << "1";
        QTest::newRow("number only") << "0000000001" << "1" << "1";
        QTest::newRow("empty") << "" << "1" << "1";
    }
    void checkRNMRejects()
    {
        QFETCH(QString, rnm);
        QFETCH(QString, inn);
        QFETCH(QString, serial);
        QVERIFY(!CheckRNM(rnm, inn, serial));
    }
    // The INN's check digits: the ten-digit rule and the twelve-digit one (two digits), each with an INN
    // whose digits tell the rules apart.
    void innCheckDigits_data()
    {
        QTest::addColumn<QString>("inn");
        QTest::addColumn<bool>("holds");
        QTest::newRow("10 digits") << "7709876545" << true;
        QTest::newRow("10 digits, check digit off") << "7709876546" << false;
        QTest::newRow("12 digits") << "500100732259" << true;
        QTest::newRow("12 digits, first check digit off") << "500100732249" << false;
        QTest::newRow("12 digits, second check digit off") << "500100732258" << false;
        // Only 10 and 12 digits have a check rule; 11 digits fail even though they start with a
        // valid ten-digit INN.
        QTest::newRow("11 digits") << "77098765450" << false;
        // The letter counted as -1 would give the check digit 0.
        QTest::newRow("letter among the digits") << "77098A6540" << false;
        QTest::newRow("empty") << "" << false;
    }
    void innCheckDigits()
    {
        QFETCH(QString, inn);
        QFETCH(bool, holds);
        QCOMPARE(INNCheckDigitsHold(inn), holds);
    }
};

QTEST_GUILESS_MAIN(TestRNMCheck)
#include "tst_RNMCheck.moc"
