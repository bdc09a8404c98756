// Closing the wizard while its workers run: a serial search on many ports, or a LAN check that reads the
// register's tables through the driver object. The window must stop and join every worker before the
// driver objects they use are freed. Also built with ThreadSanitizer (tests/tsan).
#include "CheckLanWorkTask.h"
#include "ComportUtils.h"
#include "NetworkTables.h"
#include "QuorinSearchDevice.h"
#include "TestEnvironment.h"
#include "WorkThread.h"
#include "fmuMain.h"
#include "fmuSearchDevice.h"
#include "untController.h"
#include "untDriver.h"

#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include <atomic>

using namespace orvelle;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

using testing::networkModel;

namespace {

// A task that looks at the register until it is stopped, noting whether the driver object was ever gone.
class TDriverWatchTask : public TWorkThread
{
public:
    std::atomic<int> rounds{0};
    std::atomic<bool> sawNoDriver{false};

protected:
    void DoExecute() override
    {
        for (;;) {
            CheckStop();
            if (!DriverExists())
                sawNoDriver = true;
            ++rounds;
            QThread::msleep(2);
        }
    }
};

} // namespace

class tst_WizardClose : public QObject
{
    Q_OBJECT

    TErrorHandler m_previous;
    QStringList m_errors;

private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        m_errors.clear();
        m_previous = SetErrorHandler([this](const QString &m) { m_errors << m; });
    }

    void cleanup()
    {
        SetErrorHandler(m_previous);
        TSerialPorts::SetPortSource({});
        SimWorld::instance().reset();
        if (DriverExists())
            FreeDriver();
    }

    void closeDuringSearch()
    {
        SimWorld &world = SimWorld::instance();
        world.clear();
        // A silent port takes 9 x 1000 ms to search in full (the attempt's Timeout caps the wait at 1000 ms).
        world.setNoAnswerDelay(1000);
        world.placeSerial(2, 6);
        world.placeSerial(6, 6);
        TSerialPorts::SetPortSource([] {
            QList<TSystemSerialPort> ports;
            for (int i = 0; i < 8; ++i)
                ports.append({QStringLiteral("ttyS%1").arg(i), QString(), QString()});
            return ports;
        });

        auto *window = new TfmMain;
        window->show();
        const int index = window->Pages()->PageIndexByClass(TPageClass::of<TfmSearchDevice>());
        QVERIFY(index > 0);
        window->ShowPage(index);
        auto *page = static_cast<TfmSearchDevice *>(window->Pages()->GetItem(index));
        QCOMPARE(page->SearchDevices().size(), 8);
        // The page's timer reads the searches' states while their workers write them.
        QTRY_VERIFY(page->lvDevices->topLevelItemCount() >= 1);
        QVERIFY(page->lblStatus->text() != QStringLiteral("Поиск завершен"));

        // Kept past the window, to read how each search ended.
        const QList<ISearchDevicePtr> searches = page->SearchDevices();
        window->close();
        delete window;
        QVERIFY(!DriverExists());
        QVERIFY(m_errors.isEmpty());

        // Closing told every search to stop: each silent port ends cancelled after the attempt in
        // progress instead of going on through the nine rates.
        int found = 0;
        for (const ISearchDevicePtr &s : searches) {
            static_cast<TQuorinSearchDevice *>(s.get())->WaitFor();
            const TSearchState st = s->GetState();
            QVERIFY(st.Finished);
            if (st.Succeded)
                ++found;
            else
                QCOMPARE(st.Text, QStringLiteral("Поиск отменен"));
        }
        QVERIFY(found >= 1);
    }

    void closeDuringLanCheck()
    {
        auto device = SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(networkModel()));
        testing::setNetworkCell(*device, 16, 1, 0); // DHCP: the check waits, reading table 16
        testing::setNetworkCell(*device, 16, 2, 3);
        Controller().IsRNDIS = false;

        auto *window = new TfmMain;
        window->show(); // the start page creates the driver object
        QVERIFY(DriverExists());
        QPointer<TCheckLANWorkTask> task = new TCheckLANWorkTask(window);
        task->Execute();
        QTRY_COMPARE(task->State().Text(), QStringLiteral("Ожидание получения IP адреса..."));

        window->close();
        delete window; // stops and joins the check before the driver object is freed
        QVERIFY(task.isNull());
        QVERIFY(!DriverExists());
    }

    // A task that is no child of the window is stopped and joined too, before the driver object goes.
    void closeStopsTasksOutsideTheWindow()
    {
        auto *window = new TfmMain;
        window->show();
        QVERIFY(DriverExists());
        TDriverWatchTask task;
        const auto stop = qScopeGuard([&task] { task.Stop(); });
        task.Execute();
        QTRY_VERIFY(task.rounds > 0);
        window->close();
        delete window;
        QVERIFY(!DriverExists());
        QVERIFY(!task.Active());
        QVERIFY(!task.sawNoDriver);
    }

    void releaseSearchesWhileRunning()
    {
        SimWorld &world = SimWorld::instance();
        world.clear();
        world.setNoAnswerDelay(5);
        world.placeSerial(3, 0);
        for (int round = 0; round < 5; ++round) {
            std::vector<std::unique_ptr<TQuorinSearchDevice>> searches;
            for (int port = 1; port <= 6; ++port) {
                auto s = std::make_unique<TQuorinSearchDevice>();
                TSearchParamsRec p;
                p.PortNumber = port;
                s->SetParams(p);
                s->Search();
                searches.push_back(std::move(s));
            }
            QTest::qWait(round * 7);
            for (auto &s : searches)
                (void)s->GetState();
            if (round % 2)
                for (auto &s : searches)
                    s->Stop();
        } // released in every state: not started, mid-attempt, finished
    }
};

QTEST_MAIN(tst_WizardClose)
#include "tst_WizardClose.moc"
