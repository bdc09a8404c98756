// Device announcements on the local network: the listener receiving real datagrams over loopback
// (well-formed, repeated and malformed), the TCP page that runs the listener only while it is shown, and the simulated register announcing itself, found and connected to end to end.
#include "Exceptions.h"
#include "TCPDeviceSearch.h"
#include "TestEnvironment.h"
#include "fmuMain.h"
#include "fmuSelectPortType.h"
#include "fmuTCPParams.h"
#include "fmuSelectWorkType.h"
#include "untDriver.h"

#include "sim/SimAnnounce.h"
#include "sim/SimDevice.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QUdpSocket>

using namespace orvelle;

namespace {

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

void announce(quint16 port, const QByteArray &datagram)
{
    QUdpSocket sender;
    QCOMPARE(sender.writeDatagram(datagram, QHostAddress::LocalHost, port), qint64(datagram.size()));
}

} // namespace

class TestAnnounceListener : public QObject
{
    Q_OBJECT

    QStringList errors;

private Q_SLOTS:
    void init()
    {
        TestEnvironment::init();
        FreeDriver();
        errors.clear();
        SetErrorHandler([this](const QString &m) { errors << m; });
    }
    void cleanup()
    {
        Tambrel::Sim::AnnounceSettings off;
        off.enabled = false;
        Tambrel::Sim::setAnnounceSettings(off);
        Tambrel::Sim::SimWorld::instance().reset();
    }

    void listenerReceivesOverLoopback()
    {
        TTCPDeviceSearch search;
        QCOMPARE(search.Port(), quint16(16327));
        const quint16 port = freeUdpPort();
        search.SetPort(port);
        QStringList found;
        search.OnFound = [&](TTCPSearchItem *item) { found << item->Serial + QLatin1Char('@') + item->IP + QLatin1Char(':') + QString::number(item->Port); };
        search.Start();
        QVERIFY(search.Active());

        announce(port, "SN=0012345678;IP=10.0.0.5; port=7778");
        announce(port, "garbage without keys");
        announce(port, "SN=0099;IP=10.0.0.6; port=seven");
        announce(port, QByteArray(2000, 'x') + "SN");
        announce(port, "SN=0012345678;IP=10.0.0.99; port=1234"); // heard before: ignored
        announce(port, "SN=0099;IP=10.0.0.6;port=7779");
        QTRY_COMPARE(found.size(), 2);
        QTest::qWait(50);
        QCOMPARE(found, (QStringList{"0012345678@10.0.0.5:7778", "0099@10.0.0.6:7779"}));
        QCOMPARE(search.Items().Count(), 2);
        QCOMPARE(search.Items().FindBySerial(QStringLiteral("0099"))->Port, 7779);
        QCOMPARE(search.Items().FindBySerial(QStringLiteral("009")), nullptr);

        // Stopping forgets the devices; a new start hears a known serial again.
        search.Stop();
        QVERIFY(!search.Active());
        QCOMPARE(search.Items().Count(), 0);
        search.Start();
        announce(port, "SN=0012345678;IP=10.0.0.5; port=7778");
        QTRY_COMPARE(found.size(), 3);
    }

    // While the component is in use, each simulated register on a TCP address announces itself to the
    // loopback address in the format the wizard parses, once a period, until it is switched off.
    void simulatedRegisterAnnouncesItself()
    {
        QCOMPARE(Tambrel::Sim::announcementDatagram(QStringLiteral("0000000000012345"), QStringLiteral("127.0.0.1"), 7778),
                 QByteArray("SN=0000000000012345;IP=127.0.0.1; port=7778"));
        QVERIFY(!Tambrel::Sim::announceSettings().enabled); // the test suite starts with them off
        QCOMPARE(Tambrel::Sim::AnnounceSettings().port, quint16(16327));

        auto second = Tambrel::Sim::SimWorld::instance().placeTcp(QStringLiteral("127.0.0.1"), 7790);
        second->serialNumber = QStringLiteral("0000000000099999");
        const quint16 port = freeUdpPort();
        TTCPDeviceSearch search;
        search.SetPort(port);
        QStringList found;
        search.OnFound = [&](TTCPSearchItem *item) { found << item->Serial + QLatin1Char('@') + item->IP + QLatin1Char(':') + QString::number(item->Port); };
        search.Start();
        Tambrel::Sim::setAnnounceSettings({true, 20, port});
        QTRY_COMPARE(found.size(), 2);
        QTest::qWait(100); // several rounds: each register once (the default one stands under two names)
        found.sort();
        QCOMPARE(found, (QStringList{"0000000000012345@127.0.0.1:7778", "0000000000099999@127.0.0.1:7790"}));

        // Switched off: silence.
        Tambrel::Sim::setAnnounceSettings({false, 20, port});
        QTest::qWait(50);
        search.Stop();
        search.Start();
        QTest::qWait(150);
        QCOMPARE(search.Items().Count(), 0);
    }

    // The network road end to end on a machine with no register: the TCP page lists the simulated
    // register from its announcement, a click takes its address, the check finds it and the wizard goes on.
    void networkRoadFindsTheSimulatedRegister()
    {
        TfmMain w;
        auto *tcp = static_cast<TfmTCPParams *>(w.Pages()->PageByClass(TPageClass::of<TfmTCPParams>()));
        auto *portType = static_cast<TfmSelectPortType *>(w.Pages()->PageByClass(TPageClass::of<TfmSelectPortType>()));
        const quint16 port = freeUdpPort();
        tcp->Search()->SetPort(port);
        Tambrel::Sim::setAnnounceSettings({true, 20, port});
        w.show();
        w.btnNext->click();
        QCOMPARE(Controller().CurrentPage, portType);
        portType->listBox->setCurrentRow(1);
        w.btnNext->click();
        QCOMPARE(Controller().CurrentPage, tcp);
        QTRY_COMPARE(tcp->ListView->topLevelItemCount(), 1);
        QCOMPARE(tcp->ListView->topLevelItem(0)->text(0), QStringLiteral("0000000000012345"));

        tcp->edtIP->setText(QStringLiteral("10.0.0.1"));
        tcp->edtTCPPort->clear();
        const QRect rowRect = tcp->ListView->visualItemRect(tcp->ListView->topLevelItem(0));
        QTest::mouseClick(tcp->ListView->viewport(), Qt::LeftButton, {}, rowRect.center());
        QCOMPARE(tcp->edtIP->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(tcp->edtTCPPort->text(), QStringLiteral("7778"));
        tcp->btnCheckConnection->click();
        QVERIFY(w.btnNext->isEnabled());
        w.btnNext->click();
        auto *works = static_cast<TfmSelectWorkType *>(w.Pages()->PageByClass(TPageClass::of<TfmSelectWorkType>()));
        QCOMPARE(Controller().CurrentPage, works);
        QCOMPARE(works->lblDevice->text(), QStringLiteral("КАССА-Ф 01, зав. номер 0000000000012345"));
        QVERIFY(errors.isEmpty());
        w.close();
    }

    void busyPortIsReported()
    {
        QUdpSocket holder;
        QVERIFY(holder.bind(QHostAddress::AnyIPv4, 0));
        TTCPDeviceSearch search;
        search.SetPort(holder.localPort());
        try {
            search.Start();
            QFAIL("the port is taken");
        } catch (const tessarin::Exception &e) {
            QVERIFY(e.message().startsWith(QStringLiteral("Не удалось открыть порт UDP %1").arg(holder.localPort())));
        }
        QVERIFY(!search.Active());
    }

    // The listener runs only while the TCP page is shown: leaving it by "Далее >", "< Назад" or home stops
    // it, and showing the page again starts with an empty list.
    void pageStopsTheListenerWhenLeft_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("next") << "next";
        QTest::newRow("prev") << "prev";
        QTest::newRow("home") << "home";
    }
    void pageStopsTheListenerWhenLeft()
    {
        QFETCH(QString, way);
        TfmMain w;
        auto *tcp = static_cast<TfmTCPParams *>(w.Pages()->PageByClass(TPageClass::of<TfmTCPParams>()));
        auto *portType = static_cast<TfmSelectPortType *>(w.Pages()->PageByClass(TPageClass::of<TfmSelectPortType>()));
        const quint16 port = freeUdpPort();
        tcp->Search()->SetPort(port);
        w.show();

        auto enterTcpPage = [&] {
            Controller().CurrentPage = portType;
            w.ShowPage(portType->Index());
            portType->listBox->setCurrentRow(1);
            w.btnNext->click();
            QCOMPARE(Controller().CurrentPage, tcp);
        };
        enterTcpPage();
        QVERIFY(tcp->Search()->Active());
        QVERIFY(!tcp->gifProgress->isHidden());
        announce(port, "SN=0012345678;IP=127.0.0.1; port=7778");
        QTRY_COMPARE(tcp->ListView->topLevelItemCount(), 1);
        QCOMPARE(tcp->ListView->topLevelItem(0)->text(0), QStringLiteral("0012345678"));
        QCOMPARE(tcp->ListView->topLevelItem(0)->text(1), QStringLiteral("127.0.0.1"));
        QCOMPARE(tcp->ListView->topLevelItem(0)->text(2), QStringLiteral("7778"));

        // Choosing the found device fills the address and port.
        tcp->edtIP->clear();
        tcp->edtTCPPort->clear();
        const QRect rowRect = tcp->ListView->visualItemRect(tcp->ListView->topLevelItem(0));
        QTest::mouseClick(tcp->ListView->viewport(), Qt::LeftButton, {}, rowRect.center());
        QCOMPARE(tcp->edtIP->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(tcp->edtTCPPort->text(), QStringLiteral("7778"));

        if (way == QLatin1String("next")) {
            tcp->btnCheckConnection->click();
            QVERIFY(w.btnNext->isEnabled());
            w.btnNext->click();
        } else if (way == QLatin1String("prev")) {
            w.btnPrev->click();
        } else {
            w.btnHome->click();
        }
        QVERIFY(Controller().CurrentPage != tcp);
        QVERIFY(!tcp->Search()->Active());
        QCOMPARE(tcp->Search()->Items().Count(), 0);
        QVERIFY(tcp->gifProgress->isHidden());
        QVERIFY(errors.isEmpty());

        // Nobody listens now: the port can be bound by another program.
        {
            QUdpSocket other;
            QVERIFY(other.bind(QHostAddress::AnyIPv4, port));
        }

        // Shown again: an empty list, and the same register is found anew.
        enterTcpPage();
        QCOMPARE(tcp->ListView->topLevelItemCount(), 0);
        announce(port, "SN=0012345678;IP=127.0.0.1; port=7778");
        QTRY_COMPARE(tcp->ListView->topLevelItemCount(), 1);
        w.close();
        QVERIFY(!tcp->Search()->Active());
    }
};

QTEST_MAIN(TestAnnounceListener)
#include "tst_AnnounceListener.moc"
