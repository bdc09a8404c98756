// A service's state from systemctl's answer, the longest answer read, and the service names passed to it.
#include "ServiceManager.h"

#include <QTest>

using namespace tessarin;

class tst_ServiceManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void systemdAnswer_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<std::optional<int>>("state");
        // ParseShow reads the key=value lines of systemctl show. Each row names the state that its
        // number stands for.
        QTest::newRow("running") << QByteArray("LoadState=loaded\nActiveState=active\nSubState=running\n") << std::optional<int>(4);
        QTest::newRow("stopped") << QByteArray("LoadState=loaded\nActiveState=inactive\nSubState=dead\n") << std::optional<int>(1);
        QTest::newRow("failed") << QByteArray("LoadState=loaded\nActiveState=failed\nSubState=failed\n") << std::optional<int>(1);
        // Key order does not matter, and SubState may be missing.
        QTest::newRow("starting") << QByteArray("ActiveState=activating\nLoadState=loaded\n") << std::optional<int>(2);
        QTest::newRow("stopping") << QByteArray("LoadState=loaded\nActiveState=deactivating\n") << std::optional<int>(3);
        // An active one-shot service that has exited reads the same as a stopped one.
        QTest::newRow("ended one-shot") << QByteArray("LoadState=loaded\nActiveState=active\nSubState=exited\n") << std::optional<int>(1);
        // A masked service still gets a state, but a not-found one gives no state at all.
        QTest::newRow("masked") << QByteArray("LoadState=masked\nActiveState=inactive\n") << std::optional<int>(1);
        QTest::newRow("not installed") << QByteArray("LoadState=not-found\nActiveState=inactive\nSubState=dead\n") << std::optional<int>();
        QTest::newRow("nothing") << QByteArray() << std::optional<int>();
        // No answer of systemctl to the query is this long: none.
        const QByteArray running("LoadState=loaded\nActiveState=active\nSubState=running\n");
        // Output exactly kMaxShowOutput bytes long is still read. One byte more gives no state,
        // whatever the content.
        QTest::newRow("longest answer") << running + QByteArray(TSystemdServiceQuery::kMaxShowOutput - running.size(), '\n')
                                        << std::optional<int>(4);
        QTest::newRow("longer than any answer")
            << running + QByteArray(TSystemdServiceQuery::kMaxShowOutput - running.size() + 1, '\n') << std::optional<int>();
    }
    void systemdAnswer()
    {
        QFETCH(QByteArray, output);
        QFETCH(std::optional<int>, state);
        QCOMPARE(TSystemdServiceQuery::ParseShow(output), state);
    }

    void serviceNames()
    {
        QVERIFY(TSystemdServiceQuery::IsValidName(QStringLiteral("Velcaris")));
        QVERIFY(TSystemdServiceQuery::IsValidName(QStringLiteral("getty@tty1.service")));
        // Names rejected here include a leading dash, a blank, a semicolon, an empty name and a
        // trailing newline; '@' and '.' are allowed.
        QVERIFY(!TSystemdServiceQuery::IsValidName(QStringLiteral("--help")));
        QVERIFY(!TSystemdServiceQuery::IsValidName(QStringLiteral("a b")));
        QVERIFY(!TSystemdServiceQuery::IsValidName(QStringLiteral("x;reboot")));
        QVERIFY(!TSystemdServiceQuery::IsValidName(QString()));
        QVERIFY(!TSystemdServiceQuery::IsValidName(QStringLiteral("Velcaris\n")));
        // An invalid name gives no state from State().
        QCOMPARE(TSystemdServiceQuery().State(QStringLiteral("-H")), std::optional<int>());
        // The system's own query never fails, whatever the machine has.
        const int status = ServiceGetStatus(QStringLiteral("Velcaris-not-here"));
        // ServiceGetStatus stays within 1 to 7 even for a service the machine lacks.
        QVERIFY(status >= 1 && status <= 7);
        QVERIFY(!ServiceInstalled(QStringLiteral("Velcaris-not-here")));
    }
};

QTEST_GUILESS_MAIN(tst_ServiceManager)
#include "tst_ServiceManager.moc"
