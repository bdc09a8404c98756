// The IBM printer and presenter pages: the status reports line by line against the register's status bytes
// and counters, each bit of a byte under its own line, the presenter's commands and sensors, failures.
#include "PageTestSupport.h"
#include "fmuIBMPrinter.h"
#include "fmuPresenter.h"
#include "sim/SimDevice.h"

#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

// Drives the IBM printer and presenter pages against the simulated default device and compares the
// memo's lines with what the status bytes, flags and session set in init imply.
class tst_IBMPrinterPages : public QObject
{
    Q_OBJECT

private:
    // The simulated default device, fetched again before every test so its status bytes, flags and
    // session can be set before a button is clicked.
    std::shared_ptr<SimDevice> dev;

    // The separator the reports draw between sections: 37 dashes.
    static QString sep() { return QString(37, QLatin1Char('-')); }

private Q_SLOTS:
    void init()
    {
        freshDriver();
        dev = SimWorld::instance().defaultDevice();
        // Distinct values per byte, so a swapped byte fails.
        const int bytes[8] = {0x01, 0x48, 0x80, 0x00, 0x21, 0x17, 0x28, 0xFF};
        // Copies the eight values into the device's IBM status bytes; for example 0x48 has bits 3
        // and 6 set, which the per-bit report shows as "2.3 [x]" and "2.6 [x]".
        std::copy(std::begin(bytes), std::end(bytes), dev->service.ibmStatusBytes);
        // 0x0B is binary 1011, bits 0, 1 and 3, so the long report prints "Флаги: 11" and ticks
        // serialized, fiscalized and session open but not activated; bit 0 alone also ticks the
        // short report's buffer-empty line.
        dev->service.ibmFlags = 0x0B;
        dev->sessionOpen = true;
        // Session 41 appears as the last closed session, and the opening moment appears as
        // 07.04.26 and 08:05:03.
        dev->sessionNumber = 41;
        dev->sessionOpened = QDateTime(QDate(2026, 4, 7), QTime(8, 5, 3));
    }

    void longStatus()
    {
        TfmIBMPrinter page;
        QCOMPARE(page.minimumSize(), QSize(397, 210));
        click(&page, "btnGetIBMStatus");
        const QStringList lines = memoLines(&page);
        // 12 register lines, 10 for a separator, the eight byte summaries and a separator, 6 for
        // the flags and their five bits, and 66 for the per-bit section: 8 separators, 8 headers,
        // 48 bit lines, byte 6's note and a closing separator.
        QCOMPARE(lines.size(), 12 + 10 + 6 + 66);
        // Values sit in a column padded to 10 characters, then one space, then the caption.
        QCOMPARE(lines[0], QStringLiteral("30         Номер оператора"));
        // The register's date, then its time (a time holds ':', a date does not).
        QVERIFY2(lines[1].endsWith(QStringLiteral(" Текущая дата")) && !lines[1].left(10).contains(':'), qPrintable(lines[1]));
        QVERIFY2(lines[2].endsWith(QStringLiteral(" Текущее время")) && lines[2].left(10).contains(':'), qPrintable(lines[2]));
        QCOMPARE(lines[3], QStringLiteral("41         Последняя закрытая смена"));
        QCOMPARE(lines[4], QStringLiteral("318        Номер документа"));
        QCOMPARE(lines[5], QStringLiteral("211        Количество чеков продаж"));
        QCOMPARE(lines[6], QStringLiteral("7          Количество чеков покупок"));
        QCOMPARE(lines[7], QStringLiteral("13         Количество чеков возврата продаж"));
        QCOMPARE(lines[8], QStringLiteral("2          Количество чеков возврата покупок"));
        QCOMPARE(lines[9], QStringLiteral("07.04.26   Дата начала открытой смены"));
        QCOMPARE(lines[10], QStringLiteral("08:05:03   Время начала открытой смены"));
        QVERIFY(lines[11].endsWith(QStringLiteral(" Наличные в кассе")));
        QCOMPARE(lines[12], sep());
        // A byte prints in decimal, then in unpadded uppercase hex between "0x" and "h", so 1
        // gives "0x1h".
        QCOMPARE(lines[13], QStringLiteral("Байт состояния 1: 1 = 0x1h"));
        QCOMPARE(lines[14], QStringLiteral("Байт состояния 2: 72 = 0x48h"));
        QCOMPARE(lines[20], QStringLiteral("Байт состояния 8: 255 = 0xFFh"));
        QCOMPARE(lines[21], sep());
        QCOMPARE(lines[22], QStringLiteral("Флаги: 11"));
        QCOMPARE(lines.mid(23, 5), (QStringList{"[x] Сериализована", "[x] Фискализирована", "[ ] Активизирована",
                                                "[x] Смена открыта", "[ ] 24 часа кончились"}));
        QCOMPARE(lines.last(), sep());
    }

    // Each byte again with a line per bit; byte 4 has none, byte 6 a line count instead.
    void statusBits()
    {
        TfmIBMPrinter page;
        // One operator line, the 10 summary lines, 2 flag lines and the same 66-line per-bit
        // section as the long report.
        click(&page, "btnGetShortIBMStatus");
        const QStringList lines = memoLines(&page);
        QCOMPARE(lines.size(), 1 + 10 + 2 + 66);
        QCOMPARE(lines[0], QStringLiteral("Номер оператора: 30"));
        QCOMPARE(lines[11], QStringLiteral("Флаги: 11"));
        QCOMPARE(lines[12], QStringLiteral("[x] Буфер печати пуст"));
        const QStringList bits = lines.mid(13);
        const int byte1 = bits.indexOf(QStringLiteral("Байт состояния 1: 1 = 0x1h"));
        // A bit line is "byte.bit [x] text", ticked when (value >> bit) & 1; byte 1 is 0x01, so
        // only bit 0 is ticked.
        QCOMPARE(bits.mid(byte1 + 1, 2), (QStringList{"1.0 [x] Command complete", "1.1 [ ] Cash receipt right home position"}));
        const int byte2 = bits.indexOf(QStringLiteral("Байт состояния 2: 72 = 0x48h"));
        QCOMPARE(bits[byte2 + 4], QStringLiteral("2.3 [x] Reserved. Always equals 1"));
        QCOMPARE(bits[byte2 + 7], QStringLiteral("2.6 [x] Buffer empty"));
        QCOMPARE(bits[byte2 + 8], QStringLiteral("2.7 [ ] Buffer Full"));
        // Byte 4 has no bit texts, so its header is followed directly by the next separator.
        const int byte4 = bits.indexOf(QStringLiteral("Байт состояния 4: 0 = 0x0h"));
        QCOMPARE(bits[byte4 + 1], sep());
        // 0x17 is 23; byte 6 prints a note instead of bit lines.
        const int byte6 = bits.indexOf(QStringLiteral("Байт состояния 6: 23 = 0x17h"));
        QCOMPARE(bits[byte6 + 1], QStringLiteral("    Contains the current line count"));
        QCOMPARE(bits[byte6 + 2], sep());
        const int byte8 = bits.indexOf(QStringLiteral("Байт состояния 8: 255 = 0xFFh"));
        // 0xFF sets every bit, so all eight lines of byte 8 are ticked.
        QCOMPARE(bits[byte8 + 1], QStringLiteral("8.0 [x] Fiscal offline mode"));
        QCOMPARE(bits[byte8 + 8], QStringLiteral("8.7 [x] Reserved"));

        // The buffer line shows bit 0 of the flags alone.
        dev->service.ibmFlags = 0x02;
        // 0x02 is nonzero but has bit 0 clear, so the buffer line is unticked.
        click(&page, "btnGetShortIBMStatus");
        QCOMPARE(memoLines(&page).mid(11, 2), (QStringList{"Флаги: 2", "[ ] Буфер печати пуст"}));
    }

    // Every bit line of every byte with its own text, in order (byte 4 has none, byte 6 its note).
    void everyBitText()
    {
        // Bit texts per byte in bit order; the empty lists for bytes 4 and 6 give those bytes no
        // bit lines.
        const QStringList texts[8] = {
            {"Command complete", "Cash receipt right home position", "Left home position", "Document right home position",
             "Reserved. Always 0", "Ribbon cover open", "Cash receipt print error", "Command reject"},
            {"Document ready", "Document present under the front sensor", "Document present under the top sensor",
             "Reserved. Always equals 1", "Print buffer held", "Open throat position", "Buffer empty", "Buffer Full"},
            {"Memory sector is full", "Home error", "Document error", "Flash EPROM load error or MCT load error",
             "Reserved. Always equals 0", "User flash storage sector is full", "Firmware error", "Command complete"},
            {},
            {"Printer ID Request Address command", "EC Level", "MICR Read", "MCT Read", "User flash read",
             "Reserved. Defaults to 1", "Reserved", "Reserved"},
            {},
            {"Station selection low order bit", "Reserved", "Reserved", "Cash drawer status", "Print key pressed",
             "Reserved. Defaults to 1", "Station Selection high order bit", "Document feed error"},
            {"Fiscal offline mode", "Fiscal offline mode", "Fiscal offline mode", "Reserved", "Reserved", "Reserved",
             "Reserved", "Reserved"},
        };
        QStringList expected;
        // Rebuilds the per-bit section with the same rule as the page; mid(13) then skips the
        // operator line, the 10 summary lines and the 2 flag lines.
        for (int n = 1; n <= 8; ++n) {
            const int value = dev->service.ibmStatusBytes[n - 1];
            expected << sep() << QStringLiteral("Байт состояния %1: %2 = 0x%3h").arg(n).arg(value).arg(QString::number(value, 16).toUpper());
            if (n == 6)
                expected << QStringLiteral("    Contains the current line count");
            for (int bit = 0; bit < texts[n - 1].size(); ++bit)
                expected << QStringLiteral("%1.%2 [%3] ").arg(n).arg(bit).arg((value >> bit) & 1 ? "x" : " ") + texts[n - 1][bit];
        }
        expected << sep();
        TfmIBMPrinter page;
        click(&page, "btnGetShortIBMStatus");
        QCOMPARE(memoLines(&page).mid(13), expected);
    }

    void lineForms()
    {
        // A clear bit gives "[ ]" after the "byte.bit" prefix.
        QCOMPARE(TfmIBMPrinter::BitText(0, 1, 0, QStringLiteral("Command complete")), QStringLiteral("1.0 [ ] Command complete"));
        // An 11-character value, wider than the 10-character column, still gets one space before
        // the caption.
        QCOMPARE(TfmIBMPrinter::FormatLine(QStringLiteral("12345678901"), QStringLiteral("N")), QStringLiteral("12345678901 N"));
    }

    void failureLeavesTheMemoEmpty_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("method");
        QTest::newRow("long") << "btnGetIBMStatus" << int(Method::GetIBMStatus);
        QTest::newRow("short") << "btnGetShortIBMStatus" << int(Method::GetShortIBMStatus);
    }
    void failureLeavesTheMemoEmpty()
    {
        QFETCH(QString, button);
        QFETCH(int, method);
        TfmIBMPrinter page;
        click(&page, qPrintable(button));
        // The first click fills the memo, so the later empty memo shows the failure cleared it
        // rather than leaving it untouched.
        QVERIFY(!memoLines(&page).isEmpty());
        StatusPanel panel;
        // 0x73 is 115, the code the status panel shows next to its text.
        Driver().injectResult(Method(method), 0x73);
        click(&page, qPrintable(button));
        QVERIFY(memoLines(&page).isEmpty());
        QCOMPARE(panel.result, QStringLiteral("(115) Команда не поддерживается в данном режиме"));
        QVERIFY(buttonsEnabled(&page));
    }

    void clearWithoutDriver()
    {
        TfmIBMPrinter page;
        click(&page, "btnGetIBMStatus");
        // With the driver freed, Clear must empty the memo without creating the driver again.
        FreeDriver();
        click(&page, "btnClear");
        QVERIFY(memoLines(&page).isEmpty());
        QVERIFY(!DriverExists());
    }

    void presenterCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("journal");
        // The number at the end of the button name is the receipt output type written before
        // OutputReceipt.
        QTest::newRow("output") << "btnOutputReceipt0" << "ReceiptOutputType=0 OutputReceipt";
        QTest::newRow("retain") << "btnOutputReceipt1" << "ReceiptOutputType=1 OutputReceipt";
        QTest::newRow("output with retain") << "btnOutputReceipt2" << "ReceiptOutputType=2 OutputReceipt";
        QTest::newRow("open gate") << "btnOpenScreen" << "OpenScreen";
        QTest::newRow("close gate") << "btnCloseScreen" << "CloseScreen";
    }
    void presenterCommands()
    {
        QFETCH(QString, button);
        QFETCH(QString, journal);
        TfmPresenter page;
        click(&page, qPrintable(button));
        QCOMPARE(journalText(), QStringList{journal});
    }

    void presenterSensors()
    {
        TfmPresenter page;
        // Paper at the entry and none at the exit, as the first status shows.
        dev->service.presenterIn = true;
        click(&page, "btnGetECRStatus");
        QCOMPARE(memoLines(&page), (QStringList{"Бумага на входе в накопитель [да]", "Бумага на выходе из накопителя [нет]"}));
        // Retaining the receipt moves it to the exit, so the two sensor answers swap.
        click(&page, "btnOutputReceipt1"); // held at the exit
        click(&page, "btnGetECRStatus");
        QCOMPARE(memoLines(&page), (QStringList{"Бумага на входе в накопитель [нет]", "Бумага на выходе из накопителя [да]"}));
        // A failed status read empties the memo instead of keeping the previous sensor lines.
        Driver().injectResult(Method::GetECRStatus, -1);
        click(&page, "btnGetECRStatus");
        QVERIFY(memoLines(&page).isEmpty());
    }
};

QTEST_MAIN(tst_IBMPrinterPages)
#include "tst_IBMPrinterPages.moc"
