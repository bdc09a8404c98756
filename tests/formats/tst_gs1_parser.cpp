// The marking-code parser against the GS1 General Specifications: classification by length, the AI walk
// with predefined and variable lengths and group separators, the AI digit counts, the positions recorded,
// the modulo-10 check digit, and GetGTIN, which gives a GTIN only where the code carries a valid one.
#include "gs1_parser.h"

#include <QtTest>

using namespace tessarin;

namespace {

const QString GS(QChar(29));
const QString kGTIN = QStringLiteral("04601234567893");
const QString kSerial = QStringLiteral("5Rt9kJxy2Lbc");

QByteArray bytes(const QString &code)
{
    QByteArray b(code.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < code.size(); ++i)
        b[i] = char(code.at(i).unicode() & 0xFF);
    return b;
}

int parse(const QString &code, TMarkingDesc &desc)
{
    const QByteArray b = bytes(code);
    return parse_gs1(reinterpret_cast<const quint8 *>(b.constData()), quint16(b.size()), desc);
}

// A marking code of the Russian scheme: GTIN, serial, key identifier, check value of the given length.
QString markingCode(int checkLength)
{
    return QStringLiteral("01") + kGTIN + QStringLiteral("21") + kSerial + GS + QStringLiteral("91EE10") + GS
           + QStringLiteral("92") + QString(checkLength, QLatin1Char('x'));
}

} // namespace

class tst_gs1_parser : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void byLength_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("dataType");
        QTest::addColumn<bool>("tobacco");
        QTest::newRow("EAN-8") << "46012347" << 0 << int(kCodeEAN8) << false;
        QTest::newRow("EAN-13") << "4006381333931" << 0 << int(kCodeEAN13) << false;
        QTest::newRow("ITF-14") << kGTIN << 0 << int(kCodeITF14) << false;
        // No AI check at these lengths: letters are fine.
        QTest::newRow("tobacco pack") << kGTIN + "-x8Qz5aBcDe1234" << 0 << int(kCodeGS1DataMatrix) << true;
        QTest::newRow("fur code") << "RU-123456-ABC1234567" << 0 << int(kCodeFur) << false;
        QTest::newRow("20 characters, hyphens elsewhere") << "RU1-23456-ABC1234567" << 5 << 0 << false;
    }
    void byLength()
    {
        QFETCH(QString, code);
        QFETCH(int, result);
        QFETCH(int, dataType);
        QFETCH(bool, tobacco);
        TMarkingDesc desc;
        QCOMPARE(parse(code, desc), result);
        QCOMPARE(int(desc.data_type), dataType);
        QCOMPARE(bool(desc.is_crypto_tobacco), tobacco);
        QCOMPARE(int(desc.is_gtin_present), 0);
    }

    // The marking scheme's code: the walk records each AI where it begins and ends at AI 92.
    void markingCodeWalk()
    {
        TMarkingDesc desc;
        const QString code = markingCode(88) + GS + QStringLiteral("garbage after the check value");
        QCOMPARE(parse(code, desc), 0);
        QCOMPARE(int(desc.data_type), int(kCodeGS1DataMatrix));
        QCOMPARE(int(desc.is_gtin_present), 1);
        QCOMPARE(int(desc.kiz_id_offset), 0);
        QCOMPARE(int(desc.is_serial_present), 1);
        QCOMPARE(int(desc.serial_offset), 16);
        QCOMPARE(int(desc.serial_size), int(kSerial.size()));
        QCOMPARE(int(desc.is_crypto_asymmetric), 1);
        QCOMPARE(int(desc.kpkiz_id_offset), 16 + 2 + int(kSerial.size()) + 1);
        QCOMPARE(int(desc.kpkiz_sign_offset), int(desc.kpkiz_id_offset) + 2 + 4 + 1);
        QCOMPARE(int(desc.is_crypto_symmetric), 0);
        QCOMPARE(int(desc.is_sscc_present), 0);
        QCOMPARE(int(desc.is_crypto_asymmetric_short) + int(desc.is_crypto_asymmetric_short_legacy), 0);
    }

    // AIs of two, three and four digits, predefined and variable lengths, separators where GS1 puts them.
    void walk_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("result");
        // A variable value filled to its maximum and then a separator (GS1 needs one after AI 21 and 91).
        QTest::newRow("serial of 20, separator") << "01" + kGTIN + "21" + QString(20, 'S') + GS + "17261231" << 0;
        QTest::newRow("key id of 4, separator") << "01" + kGTIN + "21ABC" + GS + "91EE10" + GS + "93abcd" << 0;
        // Predefined lengths need no separator; one put there anyway is passed over.
        QTest::newRow("17 then 10 without separator") << "01" + kGTIN + "17261231" + "10LOT42" << 0;
        QTest::newRow("separator after a fixed value") << "01" + kGTIN + GS + "21ABC" << 0;
        QTest::newRow("three-digit AI 240") << "01" + kGTIN + "240PART-7" + GS + "21ABC" << 0;
        QTest::newRow("four-digit AIs 7003, 8005") << "01" + kGTIN + "70032612311200" + GS + "8005000450" << 0;
        QTest::newRow("GLN AI 414") << "4144601234567893" + QString("21Z") << 0;
        // The last value of a code ends with the data.
        QTest::newRow("serial to the end") << "01" + kGTIN + "21" + kSerial << 0;

        QTest::newRow("starts with a letter") << QString("A1") + kGTIN + "21XYZ" << 1;
        QTest::newRow("unknown AI 99") << "01" + kGTIN + "99ABC" << 1;
        QTest::newRow("unknown four-digit AI 3103") << "01" + kGTIN + "3103001250" << 1;
        QTest::newRow("data end inside an AI") << "01" + kGTIN + "21ABC" + GS + "9" << 1;
        QTest::newRow("empty serial") << "01" + kGTIN + "21" + GS + "91EE10" << 3;
        QTest::newRow("empty value at the end") << "01" + kGTIN + "21ABC" + GS + "91" << 3;
        QTest::newRow("GTIN with a letter") << QString("010460123456789X21ABC") << 2;
        QTest::newRow("short expiry date") << "01" + kGTIN + "172612" + GS + "21ABC" << 2;
        QTest::newRow("price per unit with a letter") << "01" + kGTIN + "8005A00450" << 2;
        QTest::newRow("GTIN past the end") << QString("01046012345") << 4;
        QTest::newRow("SSCC past the end") << QString("001234567890123") << 4;
    }
    void walk()
    {
        QFETCH(QString, code);
        QFETCH(int, result);
        TMarkingDesc desc;
        QCOMPARE(parse(code, desc), result);
        QCOMPARE(int(desc.data_type), int(kCodeGS1DataMatrix));
    }

    // Every AI the parser knows, with its format: a value of the full length is taken, one character more is
    // the start of an AI that the data end inside; a predefined length one short runs past the end, a
    // variable one is fine; a letter is refused where the value is numeric. 92 and 93 end the walk.
    void aiFormats_data()
    {
        QTest::addColumn<QString>("ai");
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("numeric");
        const struct { const char *ai; bool fixed; int length; bool numeric; } rows[] = {
            {"00", true, 18, true},    {"01", true, 14, true},    {"02", true, 14, true},   {"10", false, 20, false},
            {"11", true, 6, true},     {"13", true, 6, true},     {"15", true, 6, true},    {"17", true, 6, true},
            {"21", false, 20, false},  {"240", false, 30, false}, {"250", false, 30, false}, {"253", false, 30, false},
            {"30", false, 8, true},    {"37", false, 8, true},    {"402", true, 17, true},  {"410", true, 13, true},
            {"411", true, 13, true},   {"412", true, 13, true},   {"413", true, 13, true},  {"414", true, 13, true},
            {"7003", false, 10, true}, {"8005", false, 6, true},  {"91", false, 4, false},  {"94", true, 1, false},
            {"92", false, 0, false},   {"93", false, 0, false},
        };
        for (const auto &r : rows)
            QTest::newRow(r.ai) << QString::fromLatin1(r.ai) << r.fixed << r.length << r.numeric;
    }
    void aiFormats()
    {
        QFETCH(QString, ai);
        QFETCH(bool, fixed);
        QFETCH(int, length);
        QFETCH(bool, numeric);
        const auto walk = [](const QString &code) {
            TMarkingDesc desc;
            const QByteArray b = bytes(code);
            return parse_gs1_elements(reinterpret_cast<const quint8 *>(b.constData()), quint16(b.size()), desc);
        };
        if (length == 0) { // the check value: whatever follows is not walked
            QCOMPARE(walk(ai + "x1"), int(GS1_OK));
            return;
        }
        const QString digits = QStringLiteral("7531902468").repeated(4);
        QCOMPARE(walk(ai + digits.left(length)), int(GS1_OK));
        QCOMPARE(walk(ai + digits.left(length + 1)), int(GS1_BAD_AI));
        QCOMPARE(walk(ai + digits.left(length - 1)), fixed ? int(GS1_SHORT_VALUE) : int(GS1_OK));
        QCOMPARE(walk(ai + "A" + digits.left(length - 1)), numeric ? int(GS1_BAD_VALUE) : int(GS1_OK));
    }

    void recordedPositions()
    {
        TMarkingDesc desc;
        // 17 (fixed) at 0, 01 at 8, 8005 (4 digits: position is 2 into the AI) at 24, 21 at 34.
        const QString code = "17261231" + ("01" + kGTIN) + "8005000450" + GS + "21SER" + GS + "93abcd";
        QCOMPARE(parse(code, desc), 0);
        QCOMPARE(int(desc.is_expdate_present), 1);
        QCOMPARE(int(desc.expdate_offset), 0);
        QCOMPARE(int(desc.kiz_id_offset), 8);
        QCOMPARE(int(desc.gtin_offset), 8);
        QCOMPARE(int(desc.up_offset), 24 + 2);
        QCOMPARE(int(desc.up_size), 6);
        QCOMPARE(int(desc.serial_offset), 35);
        QCOMPARE(int(desc.serial_size), 3);
        QCOMPARE(int(desc.is_crypto_symmetric), 1);
        QCOMPARE(int(desc.kpkiz_id_offset), 41);
        // Each parse starts from zeros.
        QCOMPARE(parse(QStringLiteral("46012347"), desc), 0);
        QCOMPARE(int(desc.is_expdate_present) + int(desc.up_size) + int(desc.kiz_id_offset), 0);
    }

    void aiDigitCount_data()
    {
        QTest::addColumn<uint>("digits");
        QTest::addColumn<int>("size");
        QTest::newRow("01") << 1u << 2;
        QTest::newRow("21") << 21u << 2;
        QTest::newRow("24") << 24u << 3;
        QTest::newRow("250") << 250u << 3;
        QTest::newRow("40") << 40u << 3;
        QTest::newRow("414") << 414u << 3;
        QTest::newRow("70") << 70u << 4;
        QTest::newRow("700") << 700u << 4;
        QTest::newRow("7003") << 7003u << 4;
        QTest::newRow("8005") << 8005u << 4;
        QTest::newRow("92") << 92u << 2;
    }
    void aiDigitCount()
    {
        QFETCH(uint, digits);
        QFETCH(int, size);
        QCOMPARE(int(gs1_check_ai_size(digits)), size);
    }

    void checkDigit_data()
    {
        QTest::addColumn<QByteArray>("digits");
        QTest::addColumn<bool>("valid");
        QTest::newRow("GTIN-14") << QByteArray("04601234567893") << true;
        QTest::newRow("GTIN-14, last digit changed") << QByteArray("04601234567894") << false;
        QTest::newRow("GTIN-14, two digits swapped") << QByteArray("04601234576893") << false;
        QTest::newRow("EAN-13") << QByteArray("4006381333931") << true;
        QTest::newRow("SSCC") << QByteArray("046012345670000015") << true;
        QTest::newRow("check digit 0") << QByteArray("04612345678903") << true;
        QTest::newRow("not digits") << QByteArray("0460123456789A") << false;
        // ':' counts as ten: with weight 3 it would pass the sum, but it is no digit.
        QTest::newRow("no digit first") << QByteArray(":4601234567893") << false;
        QTest::newRow("two digits") << QByteArray("17") << true;
    }
    void checkDigit()
    {
        QFETCH(QByteArray, digits);
        QFETCH(bool, valid);
        QCOMPARE(gs1_check_digit_valid(digits), valid);
    }

    void gtin_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("gtin");
        QTest::newRow("marking code, KM-88") << markingCode(88) << kGTIN;
        QTest::newRow("marking code, KM-44") << markingCode(44) << kGTIN;
        QTest::newRow("GTIN after an expiry date") << "17261231" + ("01" + kGTIN) + "21ABCD" << kGTIN;
        QTest::newRow("GTIN after an SSCC") << "00046012345670000015" + ("01" + kGTIN) << kGTIN;
        QTest::newRow("tobacco pack") << kGTIN + "-x8Qz5aBcDe1234" << kGTIN;
        // 29 characters are a tobacco pack's length, but these are GS1 elements: the GTIN of AI 01, not the
        // first 14 characters.
        QTest::newRow("29 characters of GS1 elements") << "01" + kGTIN + "21" + kSerial.left(11) << kGTIN;
        QTest::newRow("29 characters of GS1 elements after AI 17") << "17261231" + ("01" + kGTIN) + "21ABC" << kGTIN;
        // A pack's code whose characters also read as AI 01 with a wrong check digit: its first 14 characters.
        QTest::newRow("pack code read as AI 01 that fails its check")
            << QStringLiteral("01234567890128") + "1221ABC" + "AAAA" + "abcd" << QStringLiteral("01234567890128");
        // No GTIN: each of these yielded characters that are no GTIN.
        QTest::newRow("SSCC only") << QString("00046012345670000015") + "21ABC" << QString();
        QTest::newRow("no AI 01") << "21ABCDEFGHIJKLMNOPQR" + GS + "91EE10" << QString();
        QTest::newRow("AI 01 cut short") << QString("01046012345") << QString();
        QTest::newRow("wrong check digit") << "01" + QString("04601234567894") + "21ABC" << QString();
        QTest::newRow("tobacco pack, wrong check digit") << "04601234567894-x8Qz5aBcDe1234" << QString();
        QTest::newRow("tobacco pack, letters first") << "ABCDEFGHIJKLMN-x8Qz5aBcDe1234" << QString();
        QTest::newRow("character whose low byte is a digit") << "01" + QString(QChar(0x130)) + kGTIN.mid(1) + "21ABC"
                                                           << QString();
        QTest::newRow("EAN-13") << "4006381333931" << QString();
        QTest::newRow("shorter than 8") << "0104601" << QString();
        QTest::newRow("not GS1") << "hello, marking world" << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void gtin()
    {
        QFETCH(QString, code);
        QFETCH(QString, gtin);
        QCOMPARE(GetGTIN(code), gtin);
    }

    void gtinOfAVeryLongCode()
    {
        // Longer than a 16-bit count can hold: no GTIN, and nothing read beyond the code.
        QCOMPARE(GetGTIN("01" + kGTIN + "21" + QString(70000, QLatin1Char('x'))), QString());
    }
};

QTEST_GUILESS_MAIN(tst_gs1_parser)
#include "tst_gs1_parser.moc"
