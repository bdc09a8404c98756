// The logical devices page driven through its controls: the order in which it writes the parameters, what
// it reads back, enumeration, the browse button, and values the lists cannot show.
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuLogicDevice.h"
#include "sim/SimService.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::DriverStore;
using Tambrel::Sim::LogicalDevice;

// Each slot gets a fresh driver and a newly built, initialized page from init, and cleanup
// destroys the page, so no slot sees what another one left behind.
class tst_fmuLogicDevice : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TfmLogicDevice> page;

    // Each helper finds a child control of the page by its object name.
    QLineEdit *edit(const char *name) { return control<QLineEdit>(page.get(), name); }
    QSpinBox *spin(const char *name) { return control<QSpinBox>(page.get(), name); }
    QComboBox *combo(const char *name) { return control<QComboBox>(page.get(), name); }

    // com is a port number from 1, so com 7 selects index 6 ("COM7"); baud is the list index
    // itself, which is also the rate code.
    void fill(const QString &name, int com, int baud, int timeout, const QString &computer)
    {
        edit("edtLDName")->setText(name);
        combo("cbComNumber")->setCurrentIndex(com - 1);
        combo("cbBaudRate")->setCurrentIndex(baud);
        spin("seTimeout")->setValue(timeout);
        edit("edtComputerName")->setText(computer);
    }

private Q_SLOTS:
    void init()
    {
        // The driver is reset before the page is built, so Initialize starts from the driver's
        // fresh state.
        freshDriver();
        page = std::make_unique<TfmLogicDevice>();
        page->Initialize();
    }
    void cleanup() { page.reset(); }

    void controlsAndDefaults()
    {
        // The item's data is the port number, one more than its index: index 255 holds COM256 with
        // data 256.
        QCOMPARE(combo("cbComNumber")->count(), 256);
        QCOMPARE(combo("cbComNumber")->itemText(255), QStringLiteral("COM256"));
        QCOMPARE(combo("cbComNumber")->itemData(255).toInt(), 256);
        // The driver gets the item's index: each rate stands at its own code.
        const QStringList rates = {"2400", "4800", "9600", "19200", "38400", "57600", "115200", "230400", "460800", "921600"};
        QCOMPARE(combo("cbBaudRate")->count(), rates.size());
        // Index i must show rates[i]; for example, index 4 is "38400", the code that
        // addThenEnumerate sends as LDBaudrate=4.
        for (int i = 0; i < rates.size(); ++i)
            QCOMPARE(combo("cbBaudRate")->itemText(i), rates[i]);
        QCOMPARE(spin("seLDNumber")->value(), 1);
        QCOMPARE(spin("seLDIndex")->value(), 0);
        QCOMPARE(spin("seTimeout")->value(), 1);
        QVERIFY(edit("edtLDCount")->isReadOnly());
        QCOMPARE(edit("edtLDName")->maxLength(), 4096);
    }

    // Added with the parameters in their order; the driver's answer comes back into the controls.
    void addThenEnumerate()
    {
        // Port 7 goes to index 6, and the journal expects LDComNumber=7, so the page writes the
        // item's data; the rate goes out as its index, 4.
        fill(QStringLiteral("Касса 2"), 7, 4, 250, QStringLiteral("kassa-pc"));
        click(page.get(), "btnAddLD");
        QCOMPARE(journalText(), QStringList{QStringLiteral(
                     "LDName=Касса 2 LDBaudrate=4 LDComNumber=7 LDComputerName=kassa-pc LDTimeout=250 AddLD")});
        // The store then holds two devices, and the page copies the new device's number and the
        // count from the driver.
        QCOMPARE(spin("seLDNumber")->value(), 2);
        QCOMPARE(edit("edtLDCount")->text(), QStringLiteral("2"));

        // Each index in turn shows its device.
        const QList<LogicalDevice> expected = DriverStore::instance().logicalDevices;
        for (int i = 0; i < expected.size(); ++i) {
            // The controls are blanked before each enumeration, so every value checked below must
            // come from the driver and not from the previous pass.
            fill(QString(), 1, 0, 0, QString());
            spin("seLDIndex")->setValue(i);
            // Only this enumeration's writes stay in the journal.
            Driver().clearJournal();
            click(page.get(), "btnEnumLD");
            QCOMPARE(journalText(), QStringList{QStringLiteral("LDIndex=%1 EnumLD").arg(i)});
            QCOMPARE(edit("edtLDName")->text(), expected[i].name);
            QCOMPARE(spin("seLDNumber")->value(), expected[i].number);
            // The number and the index differ, so the number check cannot pass just because the
            // page copied the index into the number.
            QVERIFY(expected[i].number != i);
            QCOMPARE(spin("seLDIndex")->value(), i);
            QCOMPARE(combo("cbComNumber")->currentIndex(), expected[i].comNumber - 1);
            QCOMPARE(combo("cbBaudRate")->currentIndex(), expected[i].baudRate);
            QCOMPARE(spin("seTimeout")->value(), expected[i].timeout);
            QCOMPARE(edit("edtComputerName")->text(), expected[i].computerName);
        }
    }

    // The number first, then the five parameters; nothing is read back.
    void setParamsSendsTheNumberFirst()
    {
        spin("seLDNumber")->setValue(1);
        fill(QStringLiteral("Основная"), 3, 2, 90, QString());
        click(page.get(), "btnSetParamLD");
        QCOMPARE(journalText(), QStringList{QStringLiteral(
                     "LDNumber=1 LDName=Основная LDBaudrate=2 LDComNumber=3 LDComputerName= LDTimeout=90 SetParamLD")});
        // Typing after the write changes neither the store nor the edit's text, which shows that
        // nothing is read back.
        edit("edtLDName")->setText(QStringLiteral("typed"));
        QCOMPARE(DriverStore::instance().logicalDevices[0].name, QStringLiteral("Основная"));
        QCOMPARE(edit("edtLDName")->text(), QStringLiteral("typed"));
    }

    // COM1 and rate code 0, the first items, are written like the others.
    void firstItemsAreWritten()
    {
        // The driver starts with other values, so a page that skipped index 0 as "no selection"
        // would leave LDComNumber and LDBaudrate out of the journal.
        Driver().setLDComNumber(9);
        Driver().setLDBaudrate(5);
        spin("seLDNumber")->setValue(1);
        fill(QStringLiteral("Первая"), 1, 0, 40, QStringLiteral("pc-1"));
        // The presets above are dropped from the journal, leaving only the button's writes.
        Driver().clearJournal();
        click(page.get(), "btnSetParamLD");
        QCOMPARE(journalText(), QStringList{QStringLiteral(
                     "LDNumber=1 LDName=Первая LDBaudrate=0 LDComNumber=1 LDComputerName=pc-1 LDTimeout=40 SetParamLD")});
    }

    // LDNumber=1 in these rows comes from the default value of seLDNumber.
    void buttonsAndTheirWrites_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("journal");
        QTest::newRow("delete") << "btnDeleteLD" << "LDNumber=1 DeleteLD";
        QTest::newRow("get params") << "btnGetParamLD" << "LDNumber=1 GetParamLD";
        QTest::newRow("set active") << "btnSetActiveLD" << "LDNumber=1 SetActiveLD";
        QTest::newRow("get active") << "btnGetActiveLD" << "GetActiveLD";
        QTest::newRow("count") << "btnGetCountLD" << "GetCountLD";
    }
    void buttonsAndTheirWrites()
    {
        QFETCH(QString, button);
        QFETCH(QString, journal);
        click(page.get(), qPrintable(button));
        QCOMPARE(journalText(), QStringList{journal});
        // After each button, the count edit matches the store's number of devices.
        QCOMPARE(edit("edtLDCount")->text(), QString::number(DriverStore::instance().logicalDevices.size()));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // A failing method is shown by the status panel; the page still copies the driver's properties.
    void failureStillCopiesTheProperties()
    {
        StatusPanel panel;
        // The page writes 77 before the call, so the copied number is still 77. The index 4 and
        // the empty name come from the driver and replace the controls' values.
        Driver().setLDIndex(4);
        spin("seLDNumber")->setValue(77);
        edit("edtLDName")->setText(QStringLiteral("typed"));
        click(page.get(), "btnGetParamLD");
        QCOMPARE(panel.result, QStringLiteral("(-3) Некорректное значение параметра"));
        QCOMPARE(spin("seLDNumber")->value(), 77);
        QCOMPARE(spin("seLDIndex")->value(), 4);
        QCOMPARE(edit("edtLDName")->text(), QString());
    }

    // A port or rate the lists cannot show leaves them without a selection and is not written back as port 0
    // or rate -1: the driver keeps its value.
    void valuesOutsideTheListsAreKept()
    {
        // Port 300 is past COM256, and rate code 12 is past the ten codes 0 to 9.
        Driver().setLDComNumber(300);
        Driver().setLDBaudrate(12);
        // GetCountLD makes the page copy the driver's properties into its controls, which leaves
        // both lists with no selection.
        click(page.get(), "btnGetCountLD");
        QCOMPARE(combo("cbComNumber")->currentIndex(), -1);
        QCOMPARE(combo("cbBaudRate")->currentIndex(), -1);
        Driver().clearJournal();
        click(page.get(), "btnSetParamLD");
        // With no selection, the port and rate are left out of the write. The other values are the
        // fresh driver's zeros and empty strings.
        QCOMPARE(journalText(), QStringList{QStringLiteral("LDNumber=0 LDName= LDComputerName= LDTimeout=0 SetParamLD")});
        QCOMPARE(Driver().LDComNumber(), 300);
        QCOMPARE(Driver().LDBaudrate(), 12);
    }

    void browseComputerName()
    {
        TTestPrompts prompts;
        edit("edtComputerName")->setText(QStringLiteral("typed"));
        // No dialog is queued in prompts yet, so this browse is cancelled and the typed name
        // stays.
        click(page.get(), "btnComputerName"); // cancelled
        QCOMPARE(edit("edtComputerName")->text(), QStringLiteral("typed"));
        // The scripted handler puts "server-7" in every line edit of the dialog and accepts it.
        prompts.dialogs.append([](QDialog &d) {
            for (QLineEdit *e : d.findChildren<QLineEdit *>())
                e->setText(QStringLiteral("server-7"));
            return int(QDialog::Accepted);
        });
        click(page.get(), "btnComputerName");
        QCOMPARE(edit("edtComputerName")->text(), QStringLiteral("server-7"));
        // Browsing only fills the edit; no driver property is written.
        QVERIFY(journalText().isEmpty());
    }
};

// QTEST_MAIN creates the application and runs every private slot, calling init and cleanup around
// each one.
QTEST_MAIN(tst_fmuLogicDevice)
#include "tst_fmuLogicDevice.moc"
