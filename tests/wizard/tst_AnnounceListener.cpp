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

    // Choosing the register the network list found is enough to go on: a click makes "Далее >" available,
    // a double click or Enter on the list goes on (the connection check runs on the way); "< Назад" from the
    // work selection comes back to the list with that choice kept.
    void networkChoiceGoesOn_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("click") << "click";
        QTest::newRow("double click") << "double click";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Space") << "Space";
    }
    void networkChoiceGoesOn()
    {
        QFETCH(QString, way);
        TfmMain w;
        auto *tcp = static_cast<TfmTCPParams *>(w.Pages()->PageByClass(TPageClass::of<TfmTCPParams>()));
        auto *portType = static_cast<TfmSelectPortType *>(w.Pages()->PageByClass(TPageClass::of<TfmSelectPortType>()));
        auto *works = static_cast<TfmSelectWorkType *>(w.Pages()->PageByClass(TPageClass::of<TfmSelectWorkType>()));
        const quint16 port = freeUdpPort();
        tcp->Search()->SetPort(port);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.btnNext->click();
        portType->listBox->setCurrentRow(1);
        w.btnNext->click();
        QCOMPARE(Controller().CurrentPage, tcp);
        QVERIFY(!w.btnNext->isEnabled());
        announce(port, "SN=0000000000012345;IP=127.0.0.1; port=7778");
        QTRY_COMPARE(tcp->ListView->topLevelItemCount(), 1);
        tcp->edtIP->setText(QStringLiteral("10.0.0.1")); // typed before the register was chosen
        QTreeWidget *list = tcp->ListView;
        const QPoint at = list->visualItemRect(list->topLevelItem(0)).center();
        if (way == QLatin1String("click")) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QVERIFY(w.btnNext->isEnabled());
            QCOMPARE(tcp->edtIP->text(), QStringLiteral("127.0.0.1"));
            // A click on the row already chosen takes its address again over one typed since.
            tcp->edtIP->setText(QStringLiteral("10.0.0.2"));
            tcp->edtTCPPort->setText(QStringLiteral("7001"));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QCOMPARE(tcp->edtIP->text(), QStringLiteral("127.0.0.1"));
            QCOMPARE(tcp->edtTCPPort->text(), QStringLiteral("7778"));
            w.btnNext->click();
        } else if (way == QLatin1String("Space")) {
            // Chosen by the keyboard alone: the address is taken and "Далее >" goes on.
            list->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list, Qt::Key_Space);
            QVERIFY(list->topLevelItem(0)->isSelected());
            QVERIFY(w.btnNext->isEnabled());
            QCOMPARE(tcp->edtIP->text(), QStringLiteral("127.0.0.1"));
            QCOMPARE(tcp->edtTCPPort->text(), QStringLiteral("7778"));
            w.btnNext->click();
        } else if (way == QLatin1String("double click")) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        } else {
            // Into the list by the keyboard, no row clicked: Enter chooses the row the list points at.
            list->setFocus(Qt::TabFocusReason);
            QVERIFY(list->selectedItems().isEmpty());
            QTest::keyClick(list, Qt::Key_Return);
        }
        QTRY_COMPARE(Controller().CurrentPage, static_cast<TParamPage *>(works));
        QCOMPARE(works->lblDevice->text(), QStringLiteral("КАССА-Ф 01, зав. номер 0000000000012345"));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));

        // Back: the list again, with the register still chosen and "Далее >" available.
        w.btnPrev->click();
        QCOMPARE(Controller().CurrentPage, tcp);
        QCOMPARE(tcp->edtIP->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(tcp->edtTCPPort->text(), QStringLiteral("7778"));
        QVERIFY(w.btnNext->isEnabled());
        announce(port, "SN=0000000000012345;IP=127.0.0.1; port=7778");
        QTRY_COMPARE(tcp->ListView->topLevelItemCount(), 1);
        QVERIFY(tcp->ListView->topLevelItem(0)->isSelected());
        w.btnNext->click();
        QCOMPARE(Controller().CurrentPage, static_cast<TParamPage *>(works));
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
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
