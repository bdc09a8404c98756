// The LAN check task: the address from the RNDIS entries or from the register's network table (waiting
// for DHCP), the connection through the task's own driver object, its outcomes, and a stop mid-wait.
#include "CheckLanWorkTask.h"
#include "NetworkTables.h"
#include "SequenceLock.h"
#include "TestEnvironment.h"
#include "untController.h"
#include "untDriver.h"

#include <QTest>
#include <QThread>

using namespace orvelle;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

namespace {

using testing::networkModel;
using testing::setNetworkCell;

QStringList tableReads(const Tambrel::TQuorin &d)
{
    QStringList reads;
    for (const Tambrel::JournalEntry &e : d.journal())
        if (e.method == QLatin1String("ReadTable"))
            reads << e.method;
    return reads;
}

} // namespace

class tst_CheckLanTask : public QObject
{
    Q_OBJECT

    std::shared_ptr<SimDevice> m_device;

    // The global driver's register (COM1) with a static address 10.0.0.5 and port 5555.
    void setUpEthernet(bool dhcp)
    {
        m_device = SimWorld::instance().placeSerial(1, 6, std::make_shared<SimDevice>(networkModel()));
        setNetworkCell(*m_device, 16, 1, dhcp ? 0 : 1);
        setNetworkCell(*m_device, 16, 2, 3);
        int field = 3;
        for (int v : {10, 0, 0, 5})
            setNetworkCell(*m_device, 16, field++, v);
        setNetworkCell(*m_device, 21, 4, 5555);
        SimWorld::instance().placeTcp(QStringLiteral("10.0.0.5"), 5555, m_device);
        Controller().IsRNDIS = false;
    }

    void runToEnd(TCheckLANWorkTask &task, int *completions = nullptr)
    {
        int done = 0;
        task.SetOnCompleted([&](TWorkThread *) { ++done; });
        task.Execute();
        QTRY_COMPARE_WITH_TIMEOUT(done, 1, 15000);
        if (completions)
            *completions = done;
        QVERIFY(task.State().Completed());
        QVERIFY(!task.State().IsRunning());
    }

private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        CreateDriver();
    }

    void cleanup()
    {
        FreeDriver();
        m_device.reset();
        SimWorld::instance().reset();
        Controller().IsRNDIS = false;
        Controller().IP.clear();
        Controller().TCPPort = 0;
    }

    void rndisConnectsToTypedAddress_data()
    {
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<QString>("text");
        QTest::newRow("answers") << 7778 << true << "Связь успешно установлена: 127.0.0.1:7778\r\nНажмите \"Далее\"";
        QTest::newRow("nothing there") << 9999 << false
                                       << "Ошибка подключения к : 127.0.0.1:9999, Нет связи \r\nПроверьте настройки сети";
    }

    void rndisConnectsToTypedAddress()
    {
        QFETCH(int, port);
        QFETCH(bool, succeeded);
        QFETCH(QString, text);
        TController &c = Controller();
        c.IsRNDIS = true;
        c.IP = QStringLiteral("127.0.0.1");
        c.TCPPort = port;
        TCheckLANWorkTask task;
        runToEnd(task);
        QCOMPARE(task.State().Succeeded(), succeeded);
        QCOMPARE(task.State().Text(), text);
        QCOMPARE(task.State().ItemNumber(), succeeded ? 1 : 0);
        // No table is read over RNDIS; the global object is only disconnected.
        QVERIFY(tableReads(Driver()).isEmpty());
        QCOMPARE(Driver().journal().last().method, QStringLiteral("Disconnect"));
    }

    void ethernetStaticAddressFromTables()
    {
        setUpEthernet(false);
        TCheckLANWorkTask task;
        runToEnd(task);
        QVERIFY2(task.State().Succeeded(), qPrintable(task.State().Text()));
        QCOMPARE(task.State().Text(), QStringLiteral("Связь успешно установлена: 10.0.0.5:5555\r\nНажмите \"Далее\""));
        QCOMPARE(task.State().Percents(), 100);
        QVERIFY(!Driver().Connected());
    }

    void ethernetWaitsForDhcp()
    {
        setUpEthernet(true);
        TCheckLANWorkTask task;
        int done = 0;
        task.SetOnCompleted([&](TWorkThread *) { ++done; });
        task.Execute();
        QTRY_COMPARE(task.State().Text(), QStringLiteral("Ожидание получения IP адреса..."));
        QTest::qWait(120);
        QCOMPARE(done, 0);
        setNetworkCell(*m_device, 16, 2, 10); // the register got its address
        QTRY_COMPARE_WITH_TIMEOUT(done, 1, 15000);
        QVERIFY2(task.State().Succeeded(), qPrintable(task.State().Text()));
    }

    void dhcpNeverReady()
    {
        setUpEthernet(true);
        TCheckLANWorkTask task;
        task.SetDhcpTimeout(200);
        runToEnd(task);
        QVERIFY(!task.State().Succeeded());
        QCOMPARE(task.State().Text(), QStringLiteral("Не удается получить IP по DHCP 3"));
        QCOMPARE(task.State().FailedInfo(), QStringLiteral("Не удается получить IP по DHCP 3"));
        QVERIFY(!Driver().Connected());
    }

    void tableReadFailureEndsCheck()
    {
        setUpEthernet(false);
        Driver().injectResult(Method::ReadTable, 0x5D, 1);
        TCheckLANWorkTask task;
        runToEnd(task);
        QVERIFY(!task.State().Succeeded());
        QCOMPARE(task.State().Text(), QStringLiteral("Ошибка 93, Таблица не определена"));
    }

    void stopDuringDhcpWait()
    {
        setUpEthernet(true);
        TCheckLANWorkTask task;
        int done = 0;
        task.SetOnCompleted([&](TWorkThread *) { ++done; });
        task.Execute();
        QTRY_COMPARE(task.State().Text(), QStringLiteral("Ожидание получения IP адреса..."));
        QCOMPARE(task.DhcpTimeout(), 60000); // a stop the wait missed would end it with the DHCP message
        task.Stop();
        QVERIFY(!task.Active()); // Stop returns with the worker ended
        QCOMPARE(task.State().Text(), QStringLiteral("Операция отменена"));
        QVERIFY(task.State().UserCancelled());
        QVERIFY(!task.State().Succeeded());
        QTRY_COMPARE(done, 1);

        // The same task runs again afterwards.
        setNetworkCell(*m_device, 16, 2, 10);
        runToEnd(task);
        QVERIFY(task.State().Succeeded());
    }

    // A stop asked for once the address is known ends the check before it connects: here the global
    // object's disconnect waits for another thread's sequence while the stop comes, and a register
    // answers at the address, so a missed stop would end in success.
    void stopBeforeConnectingEndsCancelled()
    {
        TController &c = Controller();
        c.IsRNDIS = true;
        c.IP = QStringLiteral("127.0.0.1");
        c.TCPPort = 7778;
        TCheckLANWorkTask task;
        int done = 0;
        task.SetOnCompleted([&](TWorkThread *) { ++done; });
        {
            tessarin::TDriverSequence held;
            task.Execute();
            QTRY_VERIFY(task.State().IsRunning());
            QTest::qWait(200);
            QCOMPARE(done, 0);
            task.State().UserCancel();
        }
        QTRY_COMPARE_WITH_TIMEOUT(done, 1, 15000);
        QVERIFY(!task.State().Succeeded());
        QVERIFY(task.State().UserCancelled());
        QCOMPARE(task.State().Text(), QStringLiteral("Операция отменена"));
        QCOMPARE(task.State().ItemNumber(), 0);
    }

    // Each read of the global driver object is a sequence the worker holds the driver's sequence lock for:
    // while another thread holds the object, the check reads nothing, and it goes on once it is free.
    void readsUnderTheSequenceLock()
    {
        setUpEthernet(false);
        Driver().clearJournal();
        TCheckLANWorkTask task;
        int done = 0;
        task.SetOnCompleted([&](TWorkThread *) { ++done; });
        {
            tessarin::TDriverSequence held;
            task.Execute();
            QTest::qWait(300);
            QVERIFY(tableReads(Driver()).isEmpty());
            QCOMPARE(done, 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(done, 1, 15000);
        QVERIFY2(task.State().Succeeded(), qPrintable(task.State().Text()));
        QCOMPARE(tableReads(Driver()).size(), 6);
        QVERIFY(!tessarin::DriverSequenceLock().heldByCurrentThread());
    }
};

QTEST_MAIN(tst_CheckLanTask)
#include "tst_CheckLanTask.moc"
