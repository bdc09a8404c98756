// The extended service page: service-table writes under the service password (the driver's password back
// afterwards, whatever happened), the two print presets, the raw service commands with their fields from the
// settings, the firmware-version answer and the OSU texts.
#include "InterfaceLanguage.h"
#include "PageTestSupport.h"
#include "fmuExtendedService.h"
#include "sim/SimDevice.h"
#include "untUtil.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;

namespace {

// Writes one parameter under the settings key that OpenParamsKey opens, and an invalid QVariant
// removes the entry instead, so the page falls back to its own default for that name.
void setSetting(const QString &name, const QVariant &value)
{
    // The settings object is owned by the unique_ptr, so it is released when the helper returns.
    const std::unique_ptr<QSettings> s = OpenParamsKey();
    if (value.isValid())
        s->setValue(name, value);
    else
        s->remove(name);
}

} // namespace

class tst_fmuExtendedService : public QObject, public PageFixture<TfmExtendedService>
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Each test starts with the service password and the three command-field settings removed,
        // so a test sees the defaults unless it sets one of them itself.
        makePage([] {
            setSetting(QStringLiteral("ServicePassword"), QVariant());
            setSetting(QStringLiteral("ServiceCommandFieldED"), QVariant());
            setSetting(QStringLiteral("ServiceCommandField0E"), QVariant());
            setSetting(QStringLiteral("ServiceCommandFieldEB"), QVariant());
        });
    }
    void cleanup() { closePage(); }

    // Each row names a button, the field of table 10, row 1 that the button writes, and the value
    // it must leave there.
    void serviceTableButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::newRow("narrow tape") << "btnSetNarrowTape" << 7 << 1;
        QTest::newRow("wide tape") << "btnSetWideTape" << 7 << 0;
        QTest::newRow("FN timeout 2") << "btnSetFNTimeout2sec" << 10 << 2;
        QTest::newRow("FN timeout 30") << "btnSetFNTimeout30sec" << 10 << 30;
        QTest::newRow("sensor down") << "btnDecreaseReceiptSensorSensitive" << 11 << 50;
        QTest::newRow("sensor back") << "btnResetReceiptSensorSensitive" << 11 << 130;
        QTest::newRow("workaround on") << "btnEnableWorkaroundBugFN" << 14 << 1;
        QTest::newRow("workaround off") << "DisableWorkaroundBugFN" << 14 << 0;
    }
    void serviceTableButtons()
    {
        QFETCH(QString, button);
        QFETCH(int, field);
        QFETCH(int, value);
        // The cell starts at the opposite value (1 when the row expects 0, otherwise 0), so a
        // button that writes nothing fails the last comparisons; for example, for "narrow tape"
        // the cell starts at 0 and must end at 1.
        dev->setTableValue(10, 1, field, value == 0 ? 1 : 0);
        click(page.get(), qPrintable(button));
        const QString cell = QStringLiteral("TableNumber=10 RowNumber=1 FieldNumber=%1 ValueOfFieldInteger=%2").arg(field).arg(value);
        // The structure read is logged with the cell's coordinates and new value, and the write
        // carries password 2408, the one used while the ServicePassword setting is absent.
        QCOMPARE(journalText(), (QStringList{cell + " GetFieldStruct", "Password=2408 WriteTable"}));
        QCOMPARE(dev->tableValue(10, 1, field).toInt(), value);
        // After the write, the driver holds password 30 again, not the service password.
        QCOMPARE(Driver().Password(), 30);
    }

    // The driver's password is back after a refused structure read, a refused write, or a bad setting, and
    // the service password is never shown.
    void passwordRestoredWhateverHappens()
    {
        // The panel and the error collector capture the status line and the messages the page
        // shows for the rest of this test.
        StatusPanel panel;
        ShownErrors errors;
        Driver().setPassword(17);
        dev->setTableValue(2, 17, 1, 17);
        // With the structure read refused, the page stops before WriteTable, and the password the
        // driver had before the click (17) is back.
        Driver().injectResult(Method::GetFieldStruct, 0x5D);
        click(page.get(), "btnSetNarrowTape");
        QCOMPARE(methods(), QStringList{"GetFieldStruct"});
        QCOMPARE(Driver().Password(), 17);

        // A numeric setting that the device does not accept makes the write fail with error 79;
        // the cell keeps its 0 and the driver keeps 17.
        setSetting(QStringLiteral("ServicePassword"), 1111);
        Driver().clearJournal();
        click(page.get(), "btnSetNarrowTape");
        QCOMPARE(panel.result, QStringLiteral("(79) Неверный пароль"));
        QCOMPARE(Driver().Password(), 17);
        QCOMPARE(dev->tableValue(10, 1, 7).toInt(), 0);

        // A setting that is not a number gives exactly one error. The error names the setting but
        // not its digits, and the buttons are usable again.
        setSetting(QStringLiteral("ServicePassword"), QStringLiteral("x1111y"));
        click(page.get(), "btnSetNarrowTape");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages[0].contains(QStringLiteral("ServicePassword")));
        QVERIFY(!errors.messages[0].contains(QStringLiteral("1111")));
        QCOMPARE(Driver().Password(), 17);
        QVERIFY(buttonsEnabled(page.get()));
    }

    void logging()
    {
        // The register gets the item's index: each item shows its own number.
        auto *cb = control<QComboBox>(page.get(), "cbLogSettings");
        // The list has four items. Items 0 to 3 are checked to start with their own index, because
        // the index is the value written to field 15.
        QCOMPARE(cb->count(), 4);
        for (int i = 0; i < cb->count(); ++i)
            QVERIFY2(cb->itemText(i).startsWith(QString::number(i) + " - "), qPrintable(cb->itemText(i)));
        control<QComboBox>(page.get(), "cbLogSettings")->setCurrentIndex(3);
        click(page.get(), "btnSetLogging");
        QCOMPARE(dev->tableValue(10, 1, 15).toInt(), 3);
        // The first item turns the logging off.
        control<QComboBox>(page.get(), "cbLogSettings")->setCurrentIndex(0);
        click(page.get(), "btnSetLogging");
        QCOMPARE(dev->tableValue(10, 1, 15).toInt(), 0);
    }

    // The two print presets. Each row lists the values expected in the cells named by the column
    // comment; fields 2 to 17 and 19 to 23 of table 8 share one value each.
    void presets_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<int>>("values"); // 1/16, 1/29, 17/18, 17/56, 8/1, 8/2..17, 8/18, 8/19..23, 8/24
        QTest::newRow("classic") << "bntEnableClassicPrint" << QList<int>{1, 4, 0, 0, 1, 1, 2, 1, 5};
        QTest::newRow("compact") << "bntEnableCompactPrint" << QList<int>{3, 2, 6, 6, 1, 5, 4, 5, 5};
    }
    void presets()
    {
        QFETCH(QString, button);
        QFETCH(QList<int>, values);
        // Every cell of the presets holds a value neither preset writes, so a cell left out shows.
        for (const auto &[table, field] : {std::pair{1, 16}, {1, 29}, {17, 18}, {17, 56}})
            dev->setTableValue(table, 1, field, 7);
        for (int f = 1; f <= 24; ++f)
            dev->setTableValue(8, 1, f, 7);
        click(page.get(), qPrintable(button));
        // The presets cover 28 cells: 4 in tables 1 and 17, plus fields 1 to 24 of table 8. Each
        // cell takes a structure read and a write, which gives 56 calls.
        QCOMPARE(methods().size(), 2 * 28);
        QCOMPARE(journalText()[0], QStringLiteral("TableNumber=1 RowNumber=1 FieldNumber=16 ValueOfFieldInteger=%1 GetFieldStruct").arg(values[0]));
        // The preset's write entry carries only the method name, unlike the single-cell buttons,
        // which log a password with it.
        QCOMPARE(journalText()[1], QStringLiteral("WriteTable"));
        QCOMPARE(dev->tableValue(1, 1, 16).toInt(), values[0]);
        QCOMPARE(dev->tableValue(1, 1, 29).toInt(), values[1]);
        QCOMPARE(dev->tableValue(17, 1, 18).toInt(), values[2]);
        QCOMPARE(dev->tableValue(17, 1, 56).toInt(), values[3]);
        QCOMPARE(dev->tableValue(8, 1, 1).toInt(), values[4]);
        for (int f = 2; f <= 17; ++f)
            QCOMPARE(dev->tableValue(8, 1, f).toInt(), values[5]);
        QCOMPARE(dev->tableValue(8, 1, 18).toInt(), values[6]);
        for (int f = 19; f <= 23; ++f)
            QCOMPARE(dev->tableValue(8, 1, f).toInt(), values[7]);
        QCOMPARE(dev->tableValue(8, 1, 24).toInt(), values[8]);
    }

    // The first refused write or structure read ends the preset; what was written stays.
    void presetStopsAtTheFirstRefusal_data()
    {
        QTest::addColumn<int>("method");
        QTest::addColumn<QList<int>>("results");
        QTest::addColumn<int>("calls");
        QTest::addColumn<QList<int>>("values"); // 1/16, 1/29, 17/18 afterwards
        // Third write refused: three reads and three writes were made (6 calls), so 1/16 and 1/29
        // hold the compact values 3 and 2, and 17/18 keeps its 9. Second read refused: read,
        // write, read (3 calls), so only 1/16 changed.
        QTest::newRow("third write") << int(Method::WriteTable) << QList<int>{0, 0, 0x33} << 6 << QList<int>{3, 2, 9};
        QTest::newRow("second structure") << int(Method::GetFieldStruct) << QList<int>{0, 0x33} << 3 << QList<int>{3, 8, 9};
    }
    void presetStopsAtTheFirstRefusal()
    {
        QFETCH(int, method);
        QFETCH(QList<int>, results);
        QFETCH(int, calls);
        QFETCH(QList<int>, values);
        // The starting values 7, 8 and 9 differ from the compact preset's 3, 2 and 6, so each cell
        // shows whether it was written.
        dev->setTableValue(1, 1, 16, 7);
        dev->setTableValue(1, 1, 29, 8);
        dev->setTableValue(17, 1, 18, 9);
        Driver().injectSequence(Method(method), results);
        click(page.get(), "bntEnableCompactPrint");
        QCOMPARE(methods().size(), calls);
        QCOMPARE(dev->tableValue(1, 1, 16).toInt(), values[0]);
        QCOMPARE(dev->tableValue(1, 1, 29).toInt(), values[1]);
        QCOMPARE(dev->tableValue(17, 1, 18).toInt(), values[2]);
        QVERIFY(buttonsEnabled(page.get()));
    }

    // "Прервать" ends a preset between two writes; the buttons come back.
    void presetStops()
    {
        // The single-shot timer fires only when the page processes events while the preset is
        // running, and then it presses Stop in the middle of the sequence.
        QTimer::singleShot(0, page.get(), [this] { click(page.get(), "btnStop"); });
        click(page.get(), "bntEnableClassicPrint");
        const int calls = int(methods().size());
        // Fewer than the full 56 calls means the stop took effect before the preset ended; the
        // call count is printed if it did not.
        QVERIFY2(calls < 2 * 28, qPrintable(QString::number(calls)));
        QVERIFY(!control<QPushButton>(page.get(), "btnStop")->isEnabled());
        QVERIFY(buttonsEnabled(page.get()));
    }

    void rawCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("bytes");
        // Each frame is FE, then the command byte, then a four-byte field that is all zeros by
        // default. For 0E, the first field byte is the switch: 01 on, 00 off.
        QTest::newRow("DFU") << "btnSetDFU" << "FE ED 00 00 00 00";
        QTest::newRow("format SD") << "btnFormatSD" << "FE 04 00 00 00 00";
        QTest::newRow("last FD date") << "SetLastFDDate" << "FE E2 00 00 00 00";
        QTest::newRow("100 Mbit on") << "btnEnable100Mbit" << "FE 0E 01 00 00 00";
        QTest::newRow("100 Mbit off") << "btnDisable100Mbit" << "FE 0E 00 00 00 00";
    }
    void rawCommands()
    {
        QFETCH(QString, button);
        QFETCH(QString, bytes);
        click(page.get(), qPrintable(button));
        QCOMPARE(journalText(), QStringList{QStringLiteral("BinaryConversion=1 TransferBytes=%1 ExchangeBytes").arg(bytes)});
    }

    // The four-byte field comes from the settings (same default as before); a bad one is reported unsent.
    void commandFieldFromTheSettings()
    {
        // The DFU command takes all four bytes from its setting, giving FE ED 1A 2B 3C 4D.
        setSetting(QStringLiteral("ServiceCommandFieldED"), QStringLiteral("1A 2B 3C 4D"));
        // The switch byte is 1 or 0 whatever the setting holds there; both commands take the rest of it.
        setSetting(QStringLiteral("ServiceCommandField0E"), QStringLiteral("05 77 88 99"));
        click(page.get(), "btnSetDFU");
        click(page.get(), "btnEnable100Mbit");
        // The simulated device records that 100 Mbit was switched on by the first 0E frame.
        QVERIFY(dev->service.ethernet100Mbit);
        click(page.get(), "btnDisable100Mbit");
        QCOMPARE(journalText(), (QStringList{"BinaryConversion=1 TransferBytes=FE ED 1A 2B 3C 4D ExchangeBytes",
                                             "BinaryConversion=1 TransferBytes=FE 0E 01 77 88 99 ExchangeBytes",
                                             "BinaryConversion=1 TransferBytes=FE 0E 00 77 88 99 ExchangeBytes"}));
        ShownErrors errors;
        Driver().clearJournal();
        // A field of two bytes instead of four sends nothing, shows one error and leaves the
        // buttons enabled.
        setSetting(QStringLiteral("ServiceCommandFieldED"), QStringLiteral("1A 2B"));
        click(page.get(), "btnSetDFU");
        QVERIFY(journalText().isEmpty());
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(buttonsEnabled(page.get()));
    }

    void firmwareVersion_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("shown");
        // Leading spaces and the trailing CR LF are trimmed from the answer before it is shown.
        QTest::newRow("version") << "  UM 2.4.17 build 3301\r\n" << "UM 2.4.17 build 3301";
        QTest::newRow("from its first character") << "UM 3.0.2" << "UM 3.0.2";
        // An answer with no text leaves the edit empty, which replaces the "old" placed there
        // beforehand.
        QTest::newRow("nothing after two bytes") << "" << "";
        QTest::newRow("the register's code page") << QStringLiteral("УМ 2.4 сборка 5") << QStringLiteral("УМ 2.4 сборка 5");
        // Control characters and the NULs that pad the answer are not part of the version at its ends; inside
        // it they stay.
        QTest::newRow("control characters") << QStringLiteral("\x02 UM 2.5\x1B.1\x7F ") + QString(4, QChar(0))
                                            << QStringLiteral("UM 2.5\x1B.1");
    }
    void firmwareVersion()
    {
        QFETCH(QString, firmware);
        QFETCH(QString, shown);
        dev->service.boardFirmware = firmware;
        auto *edt = control<QLineEdit>(page.get(), "edtFwVersion");
        // The edit is first set to "old" so that a click which leaves it unchanged is caught.
        edt->setText(QStringLiteral("old"));
        click(page.get(), "btnGetFwVersion");
        QCOMPARE(edt->text(), shown);
        // A failed exchange shows no version, not even the request's own bytes ("UM 9").
        setSetting(QStringLiteral("ServiceCommandFieldEB"), QStringLiteral("55 4D 20 39"));
        Driver().injectResult(Method::ExchangeBytes, 0x37);
        click(page.get(), "btnGetFwVersion");
        QCOMPARE(edt->text(), QString());
    }

    void osuSupport_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("english");
        // Statuses 0, 1 and 0xFF have their own texts with a hex prefix. Any other status is shown
        // in decimal followed by "unknown value", as row "2" checks.
        QTest::newRow("0") << 0 << "0x00, ФН поддерживает ОСУ, режим ОСУ не активен"
                           << "0x00, the FN supports OSU, OSU mode is not active";
        QTest::newRow("1") << 1 << "0x01, ФН поддерживает ОСУ и ОСУ активна" << "0x01, the FN supports OSU and OSU is active";
        QTest::newRow("255") << 255 << "0xFF, ФН не поддерживает ОСУ" << "0xFF, the FN does not support OSU";
        QTest::newRow("2") << 2 << "2, Неизвестное значение" << "2, unknown value";
    }
    void osuSupport()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QFETCH(QString, english);
        dev->fn.osuSupportStatus = status;
        click(page.get(), "btnFNOSUSupport");
        QCOMPARE(control<QLineEdit>(page.get(), "edtOSUSupport")->text(), text);
        {
            // The English texts apply only while this object lives; the enclosing block ends it
            // before the refused-read check that follows.
            const TInterfaceLanguage interface(QStringLiteral("EN"));
            click(page.get(), "btnFNOSUSupport");
            QCOMPARE(control<QLineEdit>(page.get(), "edtOSUSupport")->text(), english);
        }
        // A refused status read clears the field rather than leaving the previous text.
        Driver().injectResult(Method::FNGetOSUSupportStatus, 0x02);
        click(page.get(), "btnFNOSUSupport");
        QCOMPARE(control<QLineEdit>(page.get(), "edtOSUSupport")->text(), QString());
    }
};

// QTEST_MAIN creates the application object and runs every private slot above, calling init before
// and cleanup after each test.
QTEST_MAIN(tst_fmuExtendedService)
#include "tst_fmuExtendedService.moc"
