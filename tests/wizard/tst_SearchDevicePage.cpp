// The serial search page: registers standing on chosen ports among silent and excluded ports are listed,
// the chosen one is connected, old firmware is refused, and the page never moves on without a choice.
#include "Exceptions.h"
#include "QuorinSearchDevice.h"
#include "TestEnvironment.h"
#include "WizardPageHost.h"
#include "fmuCheckStatus.h"
#include "fmuMain.h"
#include "fmuSearchDevice.h"
#include "fmuSelectWorkType.h"
#include "untDriver.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

using namespace orvelle;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

// Each test builds its own TestWizardHost and TfmSearchDevice over a simulated world that init()
// rebuilds. The two handles keep the COM3 and COM34 registers reachable, so tests can read their
// model or change their firmware before a search.
class tst_SearchDevicePage : public QObject
{
    Q_OBJECT

    std::shared_ptr<SimDevice> m_com3;
    // COM34 register at rate code 6; firmwareDateGate sets its softDate before searching so the
    // gate reads the new date.
    std::shared_ptr<SimDevice> m_com34;

    // Shows the page and waits for the search to end.
    void searchOn(TestWizardHost &host, TfmSearchDevice &page)
    {
        // Showing the page is what starts the search, so Next has to be disabled at this point,
        // before any row exists.
        host.showPage(&page);
        QVERIFY(!host.nextEnabled);
        // With init's 10 ms no-answer delay, silent COM1 needs about nine attempts of 10 ms, some
        // 90 ms, which is well inside QTRY_COMPARE's polling timeout.
        QTRY_COMPARE(page.lblStatus->text(), QStringLiteral("Поиск завершен"));
        // Start comes back and Stop goes grey once the search has ended.
        QVERIFY(page.btnStart->isEnabled());
        QVERIFY(!page.btnStop->isEnabled());
    }

    // Matches "COM3," with the comma so that COM3 does not also pick up the "COM34, ..." row;
    // returns the first match, or nullptr when no row names the port.
    QTreeWidgetItem *rowFor(TfmSearchDevice &page, const QString &com)
    {
        for (int i = 0; i < page.lvDevices->topLevelItemCount(); ++i)
            if (page.lvDevices->topLevelItem(i)->text(0).contains(com + QLatin1Char(',')))
                return page.lvDevices->topLevelItem(i);
        return nullptr;
    }

private Q_SLOTS:
    // Runs before every test: a fresh world, a fixed port list and a new wizard driver.
    void init()
    {
        TestEnvironment::init();
        SimWorld &world = SimWorld::instance();
        world.clear();
        // A silent port answers nothing after 10 ms, which keeps a full search of COM1 short.
        world.setNoAnswerDelay(10);
        // COM3 answers only at code 5; the serial number set next ends each expected row text
        // after "ЗН: ".
        m_com3 = world.placeSerial(3, 5); // 57600
        m_com3->serialNumber = QStringLiteral("0000000000000333");
        m_com34 = world.placeSerial(34, 6); // 115200
        m_com34->serialNumber = QStringLiteral("0000000000003434");
        // A register also stands behind each excluded port: it must not be searched.
        world.placeSerial(35, 6);
        // ttyUSB2 maps to COM35 and ttyACM1 to COM66 (ttyACM0 is COM65). Both are excluded by USB
        // identifiers, so the registers placed there would surface only if the exclusion failed.
        world.placeSerial(66, 6);
        // Replaces the system listing. rfcomm0 has no COM number and is dropped, which leaves five
        // numbered ports, two of them excluded.
        TSerialPorts::SetPortSource([] {
            return QList<TSystemSerialPort>{
                {QStringLiteral("ttyS0"), QString(), QString()},                                   // COM1, silent
                {QStringLiteral("ttyS2"), QString(), QString()},                                   // COM3
                {QStringLiteral("ttyUSB1"), QStringLiteral("CH340"), QStringLiteral("USB\\VID_1A86&PID_7523")}, // COM34
                {QStringLiteral("ttyUSB2"), QStringLiteral("Modem"), QStringLiteral("USB\\VID_0E8D&PID_0003")}, // excluded vendor
                {QStringLiteral("ttyACM1"), QStringLiteral("Phone"), QStringLiteral("USB\\VID_1234&PID_2012")}, // excluded product
                {QStringLiteral("rfcomm0"), QStringLiteral("Bluetooth"), QString()},               // no COM number
            };
        });
        // The wizard's shared driver is created per test and freed in cleanup().
        CreateDriver();
    }

    void cleanup()
    {
        // The driver is freed first, while the world it talks to still exists; the handles are
        // dropped before the world is reset.
        FreeDriver();
        TSerialPorts::SetPortSource({});
        m_com3.reset();
        m_com34.reset();
        SimWorld::instance().reset();
    }

    void listsRegistersFoundOnSearchablePorts()
    {
        // The wizard's driver object still holds the register on COM3: the page lets go of it first.
        Driver().setComNumber(3);
        Driver().setBaudRate(5);
        QCOMPARE(Driver().GetECRStatus(), 0);
        QVERIFY(Driver().Connected());
        TestWizardHost host;
        TfmSearchDevice page;
        searchOn(host, page);
        QVERIFY(!Driver().Connected());

        QList<int> searched;
        for (const ISearchDevicePtr &s : page.SearchDevices())
            searched << s->GetParams().PortNumber;
        // Search objects exist only for ports 1, 3 and 34, in port order: no number for rfcomm0,
        // and COM35/COM66 are excluded.
        QCOMPARE(searched, (QList<int>{1, 3, 34}));

        // COM1 is searched but silent, so it adds no row: two rows, not three.
        QCOMPARE(page.lvDevices->topLevelItemCount(), 2);
        const QString model = m_com3->model.name;
        QVERIFY(rowFor(page, QStringLiteral("COM3")));
        QCOMPARE(rowFor(page, QStringLiteral("COM3"))->text(0),
                 QStringLiteral("%1, COM3, 57600, ЗН: 0000000000000333").arg(model));
        QCOMPARE(rowFor(page, QStringLiteral("COM34"))->text(0),
                 QStringLiteral("%1, COM34, 115200, ЗН: 0000000000003434").arg(model));
        // Listed once only, however many timer ticks pass; nothing selected yet.
        QTest::qWait(250);
        // The row count is checked again after several timer ticks, because each found search has
        // to be added only once.
        QCOMPARE(page.lvDevices->topLevelItemCount(), 2);
        QVERIFY(page.lvDevices->selectedItems().isEmpty());
        QVERIFY(!host.nextEnabled);
    }

    void noPortsFinishesAtOnce()
    {
        TSerialPorts::SetPortSource([] { return QList<TSystemSerialPort>{}; });
        TestWizardHost host;
        TfmSearchDevice page;
        // With an empty port list the page makes no search objects, yet Start stays disabled until
        // the first tick.
        host.showPage(&page);
        QVERIFY(page.SearchDevices().isEmpty());
        QVERIFY(!page.btnStart->isEnabled());
        // Calling the timer slot by hand stands in for the first tick; with nothing to wait for,
        // it ends the search at once.
        page.TimerTimer(); // the first tick
        QCOMPARE(page.lblStatus->text(), QStringLiteral("Поиск завершен"));
        QVERIFY(page.btnStart->isEnabled());
        QVERIFY(!page.btnStop->isEnabled());
        QVERIFY(page.gifProgress->isHidden());
        QCOMPARE(page.lvDevices->topLevelItemCount(), 0);
        QVERIFY(!host.nextEnabled);
    }

    void nextWithoutChoiceSaysSoAndStays()
    {
        TestWizardHost host;
        TfmSearchDevice page;
        searchOn(host, page);
        // Clearing the journal leaves only the calls Next makes, which the loop below inspects.
        Driver().clearJournal();
        Controller().NextPageClass = TPageClass("TfmSearchDevice");
        try {
            page.Next();
            QFAIL("moved on without a chosen register");
        } catch (const tessarin::Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("Выберите устройство в списке"));
        }
        // The refusal has to come before any driver work: no status read may be recorded.
        for (const Tambrel::JournalEntry &e : Driver().journal())
            QVERIFY(e.method != QLatin1String("GetECRStatus"));
    }

    void nextConnectsToChosenRegister()
    {
        TestWizardHost host;
        TfmSearchDevice page;
        searchOn(host, page);
        // Choosing a row is what enables Next on the host.
        page.lvDevices->setCurrentItem(rowFor(page, QStringLiteral("COM3")));
        QVERIFY(host.nextEnabled);

        // Settings left from the network road are replaced.
        Driver().setConnectionType(6);
        Driver().setProtocolType(1);
        Driver().clearJournal();
        page.Next();
        QCOMPARE(Driver().ConnectionType(), 0);
        QCOMPARE(Driver().ProtocolType(), 0);

        TController &c = Controller();
        QCOMPARE(c.NextPageClass, PageClasses::SelectWorkType());
        QCOMPARE(c.KKTName, m_com3->model.name);
        QCOMPARE(c.KKTSN, QStringLiteral("0000000000000333"));
        const QList<Tambrel::JournalEntry> journal = Driver().journal();
        QVERIFY(!journal.isEmpty());
        // The status read is the last call. Its written values show what was in force: COM3, code
        // 5 taken from the row, and Timeout 1000.
        const Tambrel::JournalEntry &status = journal.last();
        QCOMPARE(status.method, QStringLiteral("GetECRStatus"));
        QCOMPARE(status.result, 0);
        QCOMPARE(status.written(QStringLiteral("ConnectionType")).toInt(), 0);
        QCOMPARE(status.written(QStringLiteral("ProtocolType")).toInt(), 0);
        QCOMPARE(status.written(QStringLiteral("ComNumber")).toInt(), 3);
        QCOMPARE(status.written(QStringLiteral("BaudRate")).toInt(), 5);
        QCOMPARE(status.written(QStringLiteral("Timeout")).toInt(), 1000);
        QVERIFY(Driver().Connected()); // stays connected for the next page
    }

    void firmwareDateGate_data()
    {
        QTest::addColumn<QDate>("softDate");
        QTest::addColumn<bool>("accepted");
        // The rows on either side of the boundary: 23 October 2018 is refused, 24 October 2018 is
        // accepted.
        QTest::newRow("23 October 2018") << QDate(2018, 10, 23) << false;
        QTest::newRow("24 October 2018") << QDate(2018, 10, 24) << true;
        QTest::newRow("2015") << QDate(2015, 1, 1) << false;
    }

    void firmwareDateGate()
    {
        QFETCH(QDate, softDate);
        QFETCH(bool, accepted);
        // Set before the search, so the register reports this date when Next reads its status.
        m_com34->softDate = softDate;
        TestWizardHost host;
        TfmSearchDevice page;
        searchOn(host, page);
        page.lvDevices->setCurrentItem(rowFor(page, QStringLiteral("COM34")));
        try {
            page.Next();
            // Reached only when Next returned normally; a refused date has to throw instead.
            QVERIFY(accepted);
        } catch (const tessarin::Exception &e) {
            QVERIFY2(!accepted, qPrintable(e.message()));
            // The refusal names the date in the current locale's short format.
            QCOMPARE(e.message(), QStringLiteral("Прошивка ККТ устарела (%1).\r\n Требуется обновить прошивку")
                                      .arg(QLocale().toString(softDate, QLocale::ShortFormat)));
        }
    }

    void statusFailureKeepsPage()
    {
        TestWizardHost host;
        TfmSearchDevice page;
        searchOn(host, page);
        page.lvDevices->setCurrentItem(rowFor(page, QStringLiteral("COM3")));
        // Makes the wizard driver's GetECRStatus fail with -1. The message pairs that code with
        // its description, and the page stays put.
        Driver().injectResult(Tambrel::Method::GetECRStatus, -1, 1);
        try {
            page.Next();
            QFAIL("a failed status read moved on");
        } catch (const tessarin::Exception &e) {
            QCOMPARE(e.message(), QStringLiteral("Ошибка -1, Нет связи"));
        }
    }

    void leavingStopsSearchAndReenablesNext_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("< Назад") << "prev";
        QTest::newRow("home") << "home";
        QTest::newRow("Остановить поиск") << "stop";
    }
    void leavingStopsSearchAndReenablesNext()
    {
        QFETCH(QString, way);
        // A silent port takes 9 x 1000 ms to search in full (the attempt's Timeout caps the wait at 1000 ms).
        SimWorld::instance().setNoAnswerDelay(1000);
        TestWizardHost host;
        TfmSearchDevice page;
        // Right after showPage the search is running: Start is disabled, Stop is enabled and the
        // progress image is visible.
        host.showPage(&page);
        QVERIFY(!page.btnStart->isEnabled());
        QVERIFY(page.btnStop->isEnabled());
        QVERIFY(!page.gifProgress->isHidden());
        // Waits until an attempt is actually under way before leaving.
        QTRY_COMPARE(page.lblStatus->text(), QStringLiteral("Поиск устройств.."));
        if (way == QLatin1String("prev")) {
            page.Prev();
            // Leaving by Prev or Home gives Next back to the host, which the search had turned
            // off.
            QVERIFY(host.nextEnabled);
        } else if (way == QLatin1String("home")) {
            page.Home();
            QVERIFY(host.nextEnabled);
        } else {
            page.btnStop->click();
        }
        // Every search ends after the attempt in progress, cancelled rather than "Не найдено"; a search the
        // button stopped does not read as complete.
        QTRY_COMPARE_WITH_TIMEOUT(page.lblStatus->text(),
                                  way == QLatin1String("stop") ? QStringLiteral("Поиск остановлен") : QStringLiteral("Поиск завершен"),
                                  20000);
        // Any search that had not found a device has to end as cancelled rather than as not found.
        for (const ISearchDevicePtr &s : page.SearchDevices())
            if (!s->GetState().Succeded)
                QCOMPARE(s->GetState().Text, QStringLiteral("Поиск отменен"));
    }

    void repeatSearchStartsFresh()
    {
        TestWizardHost host;
        TfmSearchDevice page;
        searchOn(host, page);
        QCOMPARE(page.lvDevices->topLevelItemCount(), 2);
        // COM1 was silent in the first search; now a register answers there at code 2.
        SimWorld::instance().placeSerial(1, 2); // a register now answers on COM1 at 9600
        page.btnStart->click();
        // A new start clears the list at once, before any tick.
        QCOMPARE(page.lvDevices->topLevelItemCount(), 0);
        QVERIFY(page.btnStop->isEnabled());
        QVERIFY(!page.btnStart->isEnabled());
        // Three rows are expected this time: COM1, COM3 and COM34.
        QTRY_COMPARE(page.lvDevices->topLevelItemCount(), 3);
        QTRY_COMPARE(page.lblStatus->text(), QStringLiteral("Поиск завершен"));
        QVERIFY(rowFor(page, QStringLiteral("COM1"))->text(0).contains(QStringLiteral(", 9600,")));

        // "Далее >" connects at the rate the new search found, not by what the first search left.
        page.lvDevices->setCurrentItem(rowFor(page, QStringLiteral("COM1")));
        Driver().clearJournal();
        page.Next();
        // Code 2 from COM1's new row has to reach the driver, and the status read succeeds with
        // it.
        QCOMPARE(Driver().journal().last().written(QStringLiteral("BaudRate")).toInt(), 2);
        QCOMPARE(Driver().journal().last().result, 0);
    }

    // The wizard window from the start page through the search to the work selection and the status gate.
    void wizardFlowThroughSearch_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("Далее >") << false;
        QTest::newRow("double click") << true;
    }
    void wizardFlowThroughSearch()
    {
        QFETCH(bool, doubleClick);
        // init's driver is freed because TfmMain's start page creates its own.
        FreeDriver(); // the start page creates it
        TfmMain window;
        window.show();
        window.btnNext->click(); // start page -> connection kind (serial port is the first choice)
        window.btnNext->click(); // -> the search
        // The controller's current page tells which wizard page is showing.
        auto *search = qobject_cast<TfmSearchDevice *>(Controller().CurrentPage);
        QVERIFY(search);
        QVERIFY(!window.btnNext->isEnabled());
        QTRY_COMPARE(search->lvDevices->topLevelItemCount(), 2);
        QTreeWidgetItem *row = rowFor(*search, QStringLiteral("COM3"));
        if (doubleClick) {
            // The single click selects the row and enables Next; the double click then moves on
            // the way Next would.
            const QPoint at = search->lvDevices->visualItemRect(row).center();
            QTest::mouseClick(search->lvDevices->viewport(), Qt::LeftButton, {}, at);
            QVERIFY(window.btnNext->isEnabled());
            QTest::mouseDClick(search->lvDevices->viewport(), Qt::LeftButton, {}, at);
        } else {
            search->lvDevices->setCurrentItem(row);
            QVERIFY(window.btnNext->isEnabled());
            window.btnNext->click();
        }

        auto *works = qobject_cast<TfmSelectWorkType *>(Controller().CurrentPage);
        QVERIFY(works);
        // The work page shows the model name and serial number the search found on COM3.
        QCOMPARE(works->lblDevice->text(), m_com3->model.name + QStringLiteral(", зав. номер 0000000000000333"));
        QCOMPARE(works->listBox->count(), 6);
        works->listBox->setCurrentRow(4); // closing the archive: through the status gate
        window.btnNext->click();
        QVERIFY(qobject_cast<TFmCheckStatusBeforeCloseFN *>(Controller().CurrentPage));
        QVERIFY(window.btnNext->isEnabled()); // shift closed, nothing unsent on this register

        window.btnPrev->click(); // back to the work selection
        window.btnPrev->click(); // whose "< Назад" leads to the start page
        // Index 0 is the start page.
        QCOMPARE(window.PageIndex(), 0);
    }
};

// Runs every private slot, with init() before and cleanup() after each one.
QTEST_MAIN(tst_SearchDevicePage)
#include "tst_SearchDevicePage.moc"
