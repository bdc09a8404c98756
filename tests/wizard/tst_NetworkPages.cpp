// The OFD connection's network pages on the simulated register: the link chosen, the Ethernet, RNDIS and
// Wi-Fi settings read from the register's tables and written back field by field, typing errors that
// write nothing, the masked Wi-Fi password, the connection check pages with their buttons, and the OFD
// exchange state.
#include "CheckLANPage.h"
#include "CheckLanWorkTask.h"
#include "Exceptions.h"
#include "FormKit.h"
#include "IPAddressEdit.h"
#include "Prompts.h"
#include "TestEnvironment.h"
#include "WizardJournal.h"
#include "WizardPageHost.h"
#include "fmuCheckEthernet.h"
#include "fmuCheckRNDIS.h"
#include "fmuEthernetParams.h"
#include "fmuFinalMessage.h"
#include "fmuOFDExchangeState.h"
#include "fmuRNDISParams.h"
#include "fmuSelectNetType.h"
#include "fmuWiFiParams.h"
#include "untDriver.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace orvelle;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

class tst_NetworkPages : public QObject
{
    Q_OBJECT

    std::shared_ptr<SimDevice> m_device;
    // Error texts that reach the window during a case collect here through the capture emplaced in
    // init, so a case can count them and check their opening words, such as "Ошибка 110, ".
    QStringList m_errors;
    std::optional<ErrorCapture> m_errorCapture;

    // Writes field `field` of row 1 of `table` under the simulated device's mutex, stored as a
    // qlonglong QVariant; every table value these cases use sits in row 1.
    void setInt(int table, int field, int value)
    {
        std::lock_guard lock(m_device->mutex);
        m_device->setTableValue(table, 1, field, QVariant(qlonglong(value)));
    }
    void setStr(int table, int field, const QString &value)
    {
        std::lock_guard lock(m_device->mutex);
        m_device->setTableValue(table, 1, field, value);
    }
    // Reads row 1 back as an int; ethernetWrites uses it to rebuild the DNS address from fields
    // 16.15 to 16.18.
    int intAt(int table, int field) const { return m_device->tableValue(table, 1, field).toInt(); }
    QString strAt(int table, int field) const { return m_device->tableValue(table, 1, field).toString(); }

    // Four distinct addresses in table 16 and a port in table 21.
    void wiredTables(bool dhcp)
    {
        // Field 16.1 holds 0 for DHCP and 1 for a static address; the RNDIS case passes true here
        // to show that its page ignores this flag.
        setInt(16, 1, dhcp ? 0 : 1);
        const int bytes[16] = {10, 1, 2, 3, 10, 1, 2, 254, 255, 255, 252, 0, 9, 9, 8, 7};
        for (int i = 0; i < 16; ++i)
            setInt(16, 3 + i, bytes[i]);
        setInt(21, 4, 5123);
    }

private Q_SLOTS:
    // Documents and notifications the register made stay unsent, as these cases need them.
    void initTestCase() { TestEnvironment::keepDocumentsUnsent(); }
    // Runs before each case and each data row: the environment first, then the device and the
    // error capture, then the driver, so the driver exists before any page is made.
    void init()
    {
        TestEnvironment::init();
        m_device = SimWorld::instance().defaultDevice();
        m_errorCapture.emplace(m_errors);
        CreateDriver();
        TController &c = Controller();
        // The controller outlives a single case, so the address, port, DHCP and RNDIS flags and
        // the next page are cleared; otherwise a value left by an earlier case could make a later
        // comparison pass by itself.
        c.IP.clear();
        c.TCPPort = 0;
        c.DHCP = false;
        c.IsRNDIS = false;
        c.NextPageClass = TPageClass();
    }

    // Undoes init in reverse: the driver goes before the capture and the device are released, and
    // the simulated world is reset last so the next case starts from fresh tables.
    void cleanup()
    {
        FreeDriver();
        m_errorCapture.reset();
        m_device.reset();
        SimWorld::instance().reset();
    }

    // Each item, found by its text, leads to its own page; a double click on it goes on as "Далее >" does.
    void selectNetType_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("rndis");
        QTest::newRow("Ethernet") << "Ethernet" << 0 << "TfmEthernetParams" << false;
        QTest::newRow("WiFi") << "WiFi" << 1 << "TfmWiFiParams" << false;
        QTest::newRow("RNDIS") << "RNDIS" << 2 << "TfmRNDISParams" << true;
    }
    // Runs once per row of selectNetType_data, once with Next and once with a double click on the
    // same item.
    void selectNetType()
    {
        QFETCH(QString, item);
        QFETCH(int, row);
        QFETCH(QString, next);
        QFETCH(bool, rndis);
        TestWizardHost host;
        TfmSelectNetType page;
        // IsRNDIS starts opposite to the expected value, so the later comparison proves that Next
        // wrote it instead of finding it already set.
        Controller().IsRNDIS = !rndis;
        host.showPage(&page);
        QCOMPARE(page.listBox->count(), 3);
        // The list opens on its first row, Ethernet, whatever the controller held.
        QCOMPARE(page.listBox->currentRow(), 0);
        const QList<QListWidgetItem *> found = page.listBox->findItems(item, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        page.listBox->setCurrentItem(found.at(0));
        page.Next();
        QCOMPARE(Controller().NetType, row);
        QCOMPARE(Controller().IsRNDIS, rndis);
        QCOMPARE(Controller().NextPageClass, TPageClass(next.toLatin1().constData()));

        // The next page is cleared and the current row moved off the item (row 1 for Ethernet, row
        // 0 otherwise), so only the double click can select the item and set the page again.
        Controller().NextPageClass = TPageClass();
        page.listBox->setCurrentRow(row == 0 ? 1 : 0);
        const QPoint at = page.listBox->visualItemRect(found.at(0)).center();
        QTest::mouseClick(page.listBox->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(page.listBox->viewport(), Qt::LeftButton, {}, at);
        // The click and the double click together press the host's Next exactly once, so the
        // single click does not go on by itself.
        QCOMPARE(host.nextPresses, 1);
        QCOMPARE(Controller().NextPageClass, TPageClass(next.toLatin1().constData()));
    }

    void addressEdit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("bytes");
        QTest::newRow("plain") << "192.168.1.10" << true << "192 168 1 10";
        QTest::newRow("blanks around") << " 10.0.0.255 " << true << "10 0 0 255";
        QTest::newRow("too large") << "10.0.0.256" << false << "";
        QTest::newRow("three parts") << "10.0.1" << false << "";
        QTest::newRow("empty part") << "10..0.1" << false << "";
        QTest::newRow("four digits") << "10.0.0.0001" << false << "";
        QTest::newRow("negative part") << "10.-1.0.1" << false << "";
        QTest::newRow("letter part") << "10.0.x.1" << false << "";
        QTest::newRow("empty") << "" << false << "";
    }
    // Runs per row of addressEdit_data: a valid text yields its four bytes, surrounding blanks
    // dropped, while any other text makes Bytes throw with the text quoted as given.
    void addressEdit()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QString, bytes);
        TIPAddressEdit edit;
        edit.setText(text);
        QCOMPARE(edit.IsValid(), valid);
        if (valid) {
            const auto b = edit.Bytes();
            QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]), bytes);
        } else {
            // failure runs the lambda and returns the message of the error it throws, so for
            // "10..0.1" the expected text is the prefix followed by "10..0.1" itself.
            QCOMPARE(failure([&] { edit.Bytes(); }), QStringLiteral("Некорректный IP адрес: ") + text);
        }
        // Letters cannot be typed.
        edit.clear();
        // Only digits and dots are accepted as typed, so the letters a and b are dropped from
        // "1a2.b3" and "12.3" remains.
        QTest::keyClicks(&edit, QStringLiteral("1a2.b3"));
        QCOMPARE(edit.text(), QStringLiteral("12.3"));
    }

    void ethernetShowsTheTables_data()
    {
        QTest::addColumn<bool>("dhcp");
        QTest::newRow("static") << false;
        QTest::newRow("DHCP") << true;
    }
    // With the tables from wiredTables, the page shows the four addresses and port 5123 whichever
    // DHCP value is stored, and only the enabled state of the address edits and two of its
    // captions follows the flag.
    void ethernetShowsTheTables()
    {
        QFETCH(bool, dhcp);
        wiredTables(dhcp);
        TestWizardHost host;
        TfmEthernetParams page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(page.chkDHCP->isChecked(), dhcp);
        QCOMPARE(page.ipStatic->text(), QStringLiteral("10.1.2.3"));
        QCOMPARE(page.ipGateway->text(), QStringLiteral("10.1.2.254"));
        QCOMPARE(page.ipMask->text(), QStringLiteral("255.255.252.0"));
        QCOMPARE(page.ipDNS->text(), QStringLiteral("9.9.8.7"));
        QCOMPARE(page.edtTCPPort->text(), QStringLiteral("5123"));
        for (QWidget *w : std::initializer_list<QWidget *>{page.ipStatic, page.ipMask, page.ipGateway, page.ipDNS, page.lbl1, page.lbl4})
            QCOMPARE(w->isEnabled(), !dhcp);
        // One click on the box turns the edits to the opposite state, so the page reacts to the
        // box, not only to the value read at show.
        page.chkDHCP->click();
        QCOMPARE(page.ipStatic->isEnabled(), dhcp);
        // Reading the tables at show leaves the driver disconnected.
        QVERIFY(!Driver().Connected());
    }

    // Each field of the wired pages stands beside the caption naming it.
    void wiredCaptions_data()
    {
        QTest::addColumn<bool>("rndis");
        QTest::newRow("Ethernet") << false;
        QTest::newRow("RNDIS") << true;
    }
    // The page is made but never shown, so the captions are checked without any read from the
    // register; both pages must carry the same five captions.
    void wiredCaptions()
    {
        QFETCH(bool, rndis);
        // Both page types are held through QWidget so one unique_ptr owns whichever was made and
        // deletes it at the end of the case.
        std::unique_ptr<QWidget> page(rndis ? static_cast<QWidget *>(new TfmRNDISParams) : new TfmEthernetParams);
        const std::pair<const char *, QString> fields[] = {{"ipStatic", QStringLiteral("IP адрес:")},
                                                           {"ipMask", QStringLiteral("Маска:")},
                                                           {"ipGateway", QStringLiteral("Шлюз:")},
                                                           {"ipDNS", QStringLiteral("DNS:")},
                                                           {"edtTCPPort", QStringLiteral("Порт:")}};
        for (const auto &[field, caption] : fields)
            QCOMPARE(captionOf(page.get(), field), caption);
    }

    // A failed read at show reaches the window and leaves the page as it was made: DHCP on with the address
    // edits off, and the usual port.
    void ethernetFailedReadKeepsTheDefaults()
    {
        wiredTables(false);
        // Makes the table read fail with result 0x6E, which the window reports as error 110 in
        // decimal.
        Driver().injectResult(Tambrel::Method::ReadTable, 0x6E);
        TestWizardHost host;
        TfmEthernetParams page;
        host.showPage(&page);
        // Exactly one error reaches the window, so the failed read is reported once and not again
        // for each field.
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(m_errors.first().startsWith(QStringLiteral("Ошибка 110, ")));
        QVERIFY(page.chkDHCP->isChecked());
        for (QWidget *w : std::initializer_list<QWidget *>{page.ipStatic, page.ipMask, page.ipGateway, page.ipDNS, page.lbl1,
                                                          page.lbl2, page.lbl3, page.lbl4})
            QVERIFY(!w->isEnabled());
        // 7779 is the port the page starts with; the 5123 held in table 21 was never shown because
        // the read failed.
        QCOMPARE(page.edtTCPPort->text(), QStringLiteral("7779"));
        QVERIFY(!Driver().Connected());
    }

    void ethernetWrites_data()
    {
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QStringList>("writes");
        QTest::newRow("DHCP") << true << QStringList{"21.3=1", "21.6=0", "16.1=0", "21.4=7790", "21.9=0"};
        QTest::newRow("static") << false
                                << QStringList{"21.3=1",   "21.6=0",   "16.1=1",   "16.3=192", "16.4=168",  "16.5=1",
                                               "16.6=10",  "16.7=192", "16.8=168", "16.9=1",   "16.10=1",   "16.11=255",
                                               "16.12=255", "16.13=255", "16.14=0", "16.15=77", "16.16=88", "16.17=8",
                                               "16.18=1",  "21.4=7790", "21.9=0"};
    }
    // Runs per row of ethernetWrites_data and compares the register writes Next makes, in order,
    // with the row's list.
    void ethernetWrites()
    {
        QFETCH(bool, dhcp);
        QFETCH(QStringList, writes);
        // The tables start with the opposite DHCP value, so the box shown after the read always
        // differs from the row and the click below always runs.
        wiredTables(!dhcp);
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmEthernetParams page;
        host.showPage(&page);
        if (page.chkDHCP->isChecked() != dhcp)
            page.chkDHCP->click();
        page.ipStatic->setText(QStringLiteral("192.168.1.10"));
        page.ipGateway->setText(QStringLiteral("192.168.1.1"));
        page.ipMask->setText(QStringLiteral("255.255.255.0"));
        page.ipDNS->setText(QStringLiteral("77.88.8.1"));
        page.edtTCPPort->setText(QStringLiteral("7790"));
        // The journal is cleared after the read at show, so only the writes of Next are compared.
        Driver().clearJournal();
        page.Next();
        // In the static row the bytes follow the order address, gateway, mask, DNS in fields 16.3
        // to 16.18, matching what the page reads; the DHCP row writes 16.1=0 and no bytes, yet
        // still writes the port.
        QCOMPARE(WizardJournal::tableWrites(), writes);
        // After writing, Next leaves the driver disconnected.
        QCOMPARE(WizardJournal::methods().last(), QStringLiteral("Disconnect"));
        // The DNS server is in the register as typed, so "written" is true.
        if (!dhcp)
            QCOMPARE(QStringLiteral("%1.%2.%3.%4").arg(intAt(16, 15)).arg(intAt(16, 16)).arg(intAt(16, 17)).arg(intAt(16, 18)),
                     QStringLiteral("77.88.8.1"));
        const TController &c = Controller();
        QCOMPARE(c.DHCP, dhcp);
        // With DHCP the controller keeps no address and port 0 even though 7790 was written, since
        // the address is not known until the device gets one.
        QCOMPARE(c.IP, dhcp ? QString() : QStringLiteral("192.168.1.10"));
        QCOMPARE(c.TCPPort, dhcp ? 0 : 7790);
        QCOMPARE(c.NextPageClass, TPageClass("TfmCheckEthernet"));
        // One prompt asks for the restart; TTestPrompts records it instead of showing it.
        QCOMPARE(prompts.messages.size(), 1);
        QCOMPARE(prompts.messages.first().text,
                 QStringLiteral("Настройки Ethernet успешно записаны.\r\nПерезагрузите устройство и нажмите \"ОК\""));
    }

    // A typing error stops Next before anything reaches the register; a field left empty or a port out of
    // range is named, and the caret waits in it.
    void badInputWritesNothing_data()
    {
        QTest::addColumn<int>("page"); // 0 Ethernet, 1 RNDIS, 2 Wi-Fi
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus"); // the edit the caret waits in (none: empty)
        QTest::newRow("Ethernet address") << 0 << "192.168.1.300" << "7790" << "" << "Некорректный IP адрес: 192.168.1.300" << "";
        QTest::newRow("RNDIS address") << 1 << "10.0.0" << "7790" << "" << "Некорректный IP адрес: 10.0.0" << "";
        QTest::newRow("Wi-Fi address") << 2 << "1.2.3.4.5" << "7790" << "Zal-2" << "Некорректный IP адрес: 1.2.3.4.5" << "";
        QTest::newRow("Ethernet port empty") << 0 << "192.168.1.3" << "" << "" << "Введите значение \"Порт\"!" << "edtTCPPort";
        // A port outside 1..65535 would leave the register half configured when its field refuses it.
        QTest::newRow("Ethernet port 0") << 0 << "192.168.1.3" << "0" << ""
                                         << "Недопустимое значение \"Порт\": 0 (допустимо от 1 до 65535)" << "edtTCPPort";
        QTest::newRow("RNDIS port 65536") << 1 << "10.0.0.2" << "65536" << ""
                                          << "Недопустимое значение \"Порт\": 65536 (допустимо от 1 до 65535)" << "edtTCPPort";
        QTest::newRow("Wi-Fi port 99999") << 2 << "1.2.3.4" << "99999" << "Zal-2"
                                          << "Недопустимое значение \"Порт\": 99999 (допустимо от 1 до 65535)" << "edtTCPPort";
        // No network name is no network to join (an empty password is an open one).
        QTest::newRow("Wi-Fi without a network name") << 2 << "1.2.3.4" << "7790" << ""
                                                      << "Введите значение \"Точка доступа WiFI\"!" << "edtWiFiSSID";
    }
    // The page index picks the page; the Ethernet and Wi-Fi DHCP boxes are unchecked so the
    // address is checked at all, while the RNDIS page has no such box.
    void badInputWritesNothing()
    {
        QFETCH(int, page);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, ssid);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        TestWizardHost host;
        tessarin::TTestPrompts prompts;
        // p is declared after host, so it is destroyed first and the page goes before the window
        // that showed it.
        std::unique_ptr<TParamPage> p;
        if (page == 0) {
            auto *e = new TfmEthernetParams;
            p.reset(e);
            host.showPage(e);
            e->chkDHCP->setChecked(false);
            e->ipStatic->setText(address);
            e->edtTCPPort->setText(port);
        } else if (page == 1) {
            auto *r = new TfmRNDISParams;
            p.reset(r);
            host.showPage(r);
            r->ipStatic->setText(address);
            r->edtTCPPort->setText(port);
        } else {
            auto *w = new TfmWiFiParams;
            p.reset(w);
            host.showPage(w);
            w->chkDHCP->setChecked(false);
            w->ipStatic->setText(address);
            w->edtTCPPort->setText(port);
            w->edtWiFiSSID->setText(ssid);
            // The password is cleared so the Wi-Fi rows also show that an empty password is no
            // error; only the network name is required.
            w->edtWiFiPass->clear();
        }
        // Clearing the journal after the read at show lets the check below see any write that Next
        // makes before it fails.
        Driver().clearJournal();
        QCOMPARE(failure([&] { p->Next(); }), message);
        QVERIFY(WizardJournal::tableWrites().isEmpty());
        QVERIFY(prompts.messages.isEmpty());
        // The address rows leave focus empty, so only the field rows check where the caret is,
        // against the edit found by its object name.
        if (!focus.isEmpty())
            QCOMPARE(p->focusWidget(), p->findChild<QWidget *>(focus));
    }

    // The tables say DHCP, yet the RNDIS page shows and writes a static address: it writes 16.1=1
    // and 21.9=1 where the Ethernet page writes 21.9=0.
    void rndisAlwaysStatic()
    {
        wiredTables(true);
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmRNDISParams page;
        host.showPage(&page);
        QCOMPARE(page.ipStatic->text(), QStringLiteral("10.1.2.3"));
        QCOMPARE(page.ipDNS->text(), QStringLiteral("9.9.8.7"));
        QCOMPARE(page.edtTCPPort->text(), QStringLiteral("5123"));
        QVERIFY(!Driver().Connected());
        page.ipStatic->setText(QStringLiteral("172.16.0.2"));
        page.ipGateway->setText(QStringLiteral("172.16.0.1"));
        page.ipMask->setText(QStringLiteral("255.255.240.0"));
        page.ipDNS->setText(QStringLiteral("172.16.0.53"));
        page.edtTCPPort->setText(QStringLiteral("7001"));
        Driver().clearJournal();
        page.Next();
        QCOMPARE(WizardJournal::tableWrites(),
                 (QStringList{"21.3=1",    "21.6=0",    "16.1=1",   "16.3=172", "16.4=16",   "16.5=0",
                              "16.6=2",    "16.7=172",  "16.8=16",  "16.9=0",   "16.10=1",   "16.11=255",
                              "16.12=255", "16.13=240", "16.14=0",  "16.15=172", "16.16=16", "16.17=0",
                              "16.18=53",  "21.4=7001", "21.9=1"}));
        // 16.1 was 0 before Next and is 1 after, so the page overrides the DHCP flag instead of
        // keeping it.
        QCOMPARE(intAt(16, 1), 1);
        QCOMPARE(Controller().IP, QStringLiteral("172.16.0.2"));
        QCOMPARE(Controller().TCPPort, 7001);
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmCheckRNDIS"));
        QCOMPARE(prompts.messages.value(0).text,
                 QStringLiteral("Настройки RNDIS успешно записаны.\r\nПерезагрузите устройство и нажмите \"ОК\""));
    }

    void wifiReadsAndWrites_data()
    {
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QString>("password");
        QTest::newRow("static") << false << "n3w-pass";
        QTest::newRow("DHCP") << true << "n3w-pass";
        QTest::newRow("DHCP, open network") << true << ""; // no password to join
    }
    // Wi-Fi keeps its settings as strings: name and password in 21.7 and 21.8, the static flag in
    // 22.1 and the four addresses as text in 22.2 to 22.5, unlike the byte fields of table 16.
    void wifiReadsAndWrites()
    {
        QFETCH(bool, dhcp);
        QFETCH(QString, password);
        setStr(21, 7, QStringLiteral("Kassa-AP"));
        setStr(21, 8, QStringLiteral("s3cr3t-pass"));
        setInt(22, 1, 1);
        setStr(22, 2, QStringLiteral("192.168.7.20"));
        setStr(22, 3, QStringLiteral("255.255.255.128"));
        setStr(22, 4, QStringLiteral("192.168.7.1"));
        setStr(22, 5, QStringLiteral("192.168.7.2"));
        setInt(21, 4, 7011);
        tessarin::TTestPrompts prompts;
        TestWizardHost host;
        TfmWiFiParams page;
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(page.edtWiFiSSID->text(), QStringLiteral("Kassa-AP"));
        QCOMPARE(page.edtWiFiPass->text(), QStringLiteral("s3cr3t-pass"));
        // The password is masked until the user asks to see it, and never kept in the settings.
        QCOMPARE(page.edtWiFiPass->echoMode(), QLineEdit::Password);
        // IsSecret marks the edit whose value the settings never keep.
        QVERIFY(tessarin::kit::IsSecret(page.edtWiFiPass));
        // Each click on the show box switches the echo mode, and the second click masks the
        // password again.
        page.chkShowPass->click();
        QCOMPARE(page.edtWiFiPass->echoMode(), QLineEdit::Normal);
        page.chkShowPass->click();
        QCOMPARE(page.edtWiFiPass->echoMode(), QLineEdit::Password);
        // 22.1 holds 1, so the box is unchecked and the static address edits stay visible.
        QVERIFY(!page.chkDHCP->isChecked());
        QVERIFY(page.ipStatic->isVisibleTo(&page));
        QCOMPARE(page.ipStatic->text(), QStringLiteral("192.168.7.20"));
        QCOMPARE(page.ipMask->text(), QStringLiteral("255.255.255.128"));
        QCOMPARE(page.ipGateway->text(), QStringLiteral("192.168.7.1"));
        QCOMPARE(page.ipDNS->text(), QStringLiteral("192.168.7.2"));
        QCOMPARE(page.edtTCPPort->text(), QStringLiteral("7011"));
        // The address edits follow the DHCP box: open for a static address as read, closed once DHCP is ticked.
        QVERIFY(page.ipStatic->isEnabled() && page.ipDNS->isEnabled());
        page.chkDHCP->click();
        QVERIFY(!page.ipStatic->isEnabled() && !page.ipDNS->isEnabled());
        page.chkDHCP->click();
        QVERIFY(page.ipStatic->isEnabled());

        // setChecked, not click, puts the box in the row's state: after the two clicks it is
        // unchecked, so only the DHCP rows change it.
        page.chkDHCP->setChecked(dhcp);
        page.edtWiFiSSID->setText(QStringLiteral("Zal-2"));
        page.edtWiFiPass->setText(password);
        page.ipDNS->setText(QStringLiteral("192.168.7.3"));
        Driver().clearJournal();
        page.Next();
        // The password is written even when empty ("21.8="); with DHCP only 22.1=0 follows, and
        // the page writes 21.9 before the port, the opposite order to the wired pages.
        QStringList expected{"21.3=1", "21.6=1", "21.7=Zal-2", "21.8=" + password};
        if (dhcp)
            expected << "22.1=0";
        else
            expected << "22.1=1" << "22.2=192.168.7.20" << "22.3=255.255.255.128" << "22.4=192.168.7.1" << "22.5=192.168.7.3";
        expected << "21.9=0" << "21.4=7011";
        QCOMPARE(WizardJournal::tableWrites(), expected);
        // The stored password is the typed one, so an open network really has an empty password in
        // the register.
        QCOMPARE(strAt(21, 8), password);
        // The road goes on instead of ending here.
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmOFDExchangeState"));
        QCOMPARE(prompts.messages.value(0).text,
                 QStringLiteral("Настройки WiFi успешно записаны.\r\nПерезагрузите устройство и нажмите \"ОК\""));
    }

    // A password the user showed is masked again on the next visit of the page.
    void wifiPasswordMaskedOnReturn()
    {
        // Only the password is set; the other fields keep what the reset world holds.
        setStr(21, 8, QStringLiteral("s3cr3t-pass"));
        TestWizardHost host;
        TfmWiFiParams page;
        host.showPage(&page);
        page.chkShowPass->click();
        QCOMPARE(page.edtWiFiPass->echoMode(), QLineEdit::Normal);
        page.hide();
        // Hiding and showing again runs the page's show path once more, which rereads the password
        // and unchecks the show box.
        host.showPage(&page);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(page.edtWiFiPass->text(), QStringLiteral("s3cr3t-pass"));
        QVERIFY(!page.chkShowPass->isChecked());
        QCOMPARE(page.edtWiFiPass->echoMode(), QLineEdit::Password);
    }

    void exchangeState_data()
    {
        QTest::addColumn<int>("unsent");
        QTest::addColumn<QString>("text");
        QTest::newRow("all sent") << 0 << "Все документы успешно отправлены в ОФД\r\nНажмите \"Далее\"";
        QTest::newRow("seven waiting") << 7
                                       << "Кол-во неотправленных документов в ОФД: 7\r\nПроверьте настройки соединения с Интернет";
    }
    // Runs per row of exchangeState_data; the count shown depends only on the documents added
    // here.
    void exchangeState()
    {
        QFETCH(int, unsent);
        QFETCH(QString, text);
        {
            std::lock_guard lock(m_device->mutex);
            // Documents already in the simulated fiscal storage are marked sent first, so the
            // count equals the number appended.
            for (Tambrel::Sim::FNDocument &d : m_device->fn.documents)
                d.sentToOFD = true;
            // The appended documents keep the default unsent state, as the "seven waiting" row
            // proves; numbers from 100 keep them distinct.
            for (int i = 0; i < unsent; ++i) {
                Tambrel::Sim::FNDocument doc;
                doc.number = 100 + i;
                doc.type = 3;
                doc.dateTime = QDateTime::currentDateTime();
                m_device->fn.documents.append(doc);
            }
        }
        TestWizardHost host;
        TfmOFDExchangeState page;
        host.showPage(&page);
        QCOMPARE(page.lblInfo->text(), text);
        QVERIFY(!page.lblSerialEntered->isVisibleTo(&page));
        // The exchange state is read at show and the driver is left disconnected.
        QVERIFY(!Driver().Connected());
        // Refresh reads the state again.
        {
            std::lock_guard lock(m_device->mutex);
            for (Tambrel::Sim::FNDocument &d : m_device->fn.documents)
                d.sentToOFD = true;
        }
        // Refresh reads the register again; the text changes only because the documents were
        // marked sent in between.
        page.btnRefresh->click();
        QCOMPARE(page.lblInfo->text(), QStringLiteral("Все документы успешно отправлены в ОФД\r\nНажмите \"Далее\""));
        // A failed read is shown; the page keeps its place.
        Driver().injectResult(Tambrel::Method::FNGetInfoExchangeStatus, 0x02);
        page.btnRefresh->click();
        // No error was shown before, so exactly one is counted here.
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(m_errors.first().startsWith(QStringLiteral("Ошибка 2, ")));
        // Next goes on to the final page even after a failed read.
        page.Next();
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmFinalMessage"));
    }

    // The last page after the exchange check: documents still unsent (or a register that did not say) are
    // no success; the other roads end as before.
    void finalPageAfterTheExchangeCheck_data()
    {
        QTest::addColumn<int>("unsent"); // -1: the register refuses the query
        QTest::addColumn<bool>("fromExchange");
        QTest::addColumn<QString>("text");
        const QString done = QStringLiteral("Все шаги выполнены. \r\nНажмите \"Далее\" для возврата в начало");
        QTest::newRow("all sent") << 0 << true << done;
        QTest::newRow("three unsent") << 3 << true
                                      << "Не все документы отправлены в ОФД: неотправленных документов 3.\r\n"
                                         "Проверьте настройки соединения с Интернет.\r\nНажмите \"Далее\" для возврата в начало";
        QTest::newRow("not answered") << -1 << true
                                      << "Отправка документов в ОФД не проверена: ККТ не ответила.\r\n"
                                         "Нажмите \"Далее\" для возврата в начало";
        QTest::newRow("another road") << 3 << false << done;
    }
    // Runs per row: the exchange page reads the state, Next passes on, and the final page judges
    // by the page set as PrevPage.
    void finalPageAfterTheExchangeCheck()
    {
        QFETCH(int, unsent);
        QFETCH(bool, fromExchange);
        QFETCH(QString, text);
        {
            std::lock_guard lock(m_device->mutex);
            for (Tambrel::Sim::FNDocument &d : m_device->fn.documents)
                d.sentToOFD = true;
            // With unsent at -1 the loop runs no time, so that row differs only by the failed
            // query below.
            for (int i = 0; i < unsent; ++i) {
                Tambrel::Sim::FNDocument doc;
                doc.number = 200 + i;
                doc.type = 3;
                doc.dateTime = QDateTime::currentDateTime();
                m_device->fn.documents.append(doc);
            }
        }
        if (unsent < 0)
            Driver().injectResult(Tambrel::Method::FNGetInfoExchangeStatus, 0x02);
        TestWizardHost host;
        TfmOFDExchangeState exchange;
        host.showPage(&exchange);
        exchange.Next();
        TfmFinalMessage last;
        // A null PrevPage stands for reaching the last page another way, so the "another road" row
        // gets the plain success even with three documents unsent.
        last.PrevPage = fromExchange ? static_cast<TParamPage *>(&exchange) : nullptr;
        exchange.hide();
        host.showPage(&last);
        QCOMPARE(last.lblInfo->text(), text);
        // Shown again after all was sent: the success comes back.
        if (unsent != 0 && fromExchange) {
            {
                std::lock_guard lock(m_device->mutex);
                for (Tambrel::Sim::FNDocument &d : m_device->fn.documents)
                    d.sentToOFD = true;
            }
            last.hide();
            host.showPage(&exchange);
            exchange.hide();
            host.showPage(&last);
            QCOMPARE(last.lblInfo->text(), QStringLiteral("Все шаги выполнены. \r\nНажмите \"Далее\" для возврата в начало"));
        }
    }

    // The check pages: the check starts when the page is shown, "Далее >" and home wait for its end, and the
    // outcome is shown; "Далее >" leads on whatever it was.
    void checkPages_data()
    {
        QTest::addColumn<bool>("rndis");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("succeeded");
        QTest::newRow("Ethernet") << false << 7778 << true;
        QTest::newRow("Ethernet, nothing there") << false << 9999 << false;
        QTest::newRow("RNDIS") << true << 7778 << true;
    }
    // Runs per row: the same check flow for both page types, with only the port deciding whether
    // anything answers.
    void checkPages()
    {
        QFETCH(bool, rndis);
        QFETCH(int, port);
        QFETCH(bool, succeeded);
        // The register's own table holds the static address 127.0.0.1, where the simulated world places it
        // on port 7778.
        setInt(16, 1, 1);
        int field = 3;
        for (int v : {127, 0, 0, 1})
            setInt(16, field++, v);
        // The port is put both in table 21 and in the controller.
        setInt(21, 4, port);
        TController &c = Controller();
        c.IsRNDIS = rndis;
        c.IP = QStringLiteral("127.0.0.1");
        c.TCPPort = port;
        TestWizardHost host;
        std::unique_ptr<TCheckLANPage> page(rndis ? static_cast<TCheckLANPage *>(new TfmCheckRNDIS)
                                                  : static_cast<TCheckLANPage *>(new TfmCheckEthernet));
        QCOMPARE(page->windowTitle(), rndis ? QStringLiteral("Проверка связи по RNDIS") : QStringLiteral("Проверка связи по Ethernet"));
        // The timer interval is fixed when the page is made, before it is shown.
        QCOMPARE(page->Timer->interval(), 200);
        host.showPage(page.get());
        // Showing the page starts the check at once, so Next, home and "Повторить" are off while
        // it runs and only stop is on.
        QVERIFY(!host.nextEnabled);
        QVERIFY(!host.homeEnabled);
        QVERIFY(!page->btnStart->isEnabled());
        QVERIFY(page->btnStop->isEnabled());
        QVERIFY(page->Timer->isActive());
        // Waits up to 15 seconds for the check to end; it ends by turning Next back on, along with
        // home, back and "Повторить".
        QTRY_VERIFY_WITH_TIMEOUT(host.nextEnabled, 15000);
        QVERIFY(host.homeEnabled && host.prevEnabled);
        QVERIFY(page->btnStart->isEnabled());
        QVERIFY(!page->btnStop->isEnabled());
        QVERIFY(!page->Timer->isActive());
        QCOMPARE(page->Task()->State().Succeeded(), succeeded);
        QCOMPARE(page->lblStatus->text(),
                 succeeded ? QStringLiteral("Связь успешно установлена: 127.0.0.1:%1\r\nНажмите \"Далее\"").arg(port)
                           : QStringLiteral("Ошибка подключения к : 127.0.0.1:%1, Нет связи \r\nПроверьте настройки сети").arg(port));

        // "Повторить" runs it again with all three buttons held until it ends.
        page->btnStart->click();
        // Unlike the first run at show, a repeat also holds back, so all three window buttons are
        // off.
        QVERIFY(!host.prevEnabled && !host.nextEnabled && !host.homeEnabled);
        QTRY_VERIFY_WITH_TIMEOUT(host.nextEnabled, 15000);
        QVERIFY(host.prevEnabled);
        // Next leads to the exchange page whatever the check's outcome, as the failing row also
        // reaches it.
        page->Next();
        QCOMPARE(Controller().NextPageClass, TPageClass("TfmOFDExchangeState"));
    }

    // "< Назад" during a check stops it and waits for its worker before the page before it is shown, so the
    // two never use the driver at the same time; "Остановить" only asks the check to stop.
    void backStopsTheCheck()
    {
        // Field 16.2 is set to 3 together with DHCP so the check stays in its waiting state long
        // enough to be stopped.
        setInt(16, 1, 0); // DHCP, no address yet: the check waits
        setInt(16, 2, 3);
        Controller().IsRNDIS = false;
        TestWizardHost host;
        TfmCheckEthernet page;
        host.showPage(&page);
        QTRY_COMPARE(page.Task()->State().Text(), QStringLiteral("Ожидание получения IP адреса..."));
        QVERIFY(page.Task()->Active());
        // "Остановить" only asks, so the end is awaited with QTRY before the buttons are checked.
        page.btnStop->click();
        QTRY_VERIFY(!page.Task()->Active());
        QTRY_VERIFY(host.nextEnabled);
        // A stopped check is never reported as a success.
        QVERIFY(!page.Task()->State().Succeeded());

        page.btnStart->click();
        QTRY_COMPARE(page.Task()->State().Text(), QStringLiteral("Ожидание получения IP адреса..."));
        // Prev returns only after the check and its timer have stopped, which the checks below
        // make without waiting.
        page.Prev();
        QVERIFY(!page.Task()->Active());
        QVERIFY(!page.Timer->isActive());
        // Nothing of the check touches the driver after Back.
        Driver().clearJournal();
        // 100 ms with a cleared journal: any late driver call by the check's worker would appear
        // in it.
        QTest::qWait(100);
        QVERIFY(WizardJournal::methods().isEmpty());

        // Leaving the page by another road (the page is hidden) ends the check the same way.
        page.btnStart->click();
        QTRY_COMPARE(page.Task()->State().Text(), QStringLiteral("Ожидание получения IP адреса..."));
        // Hiding the page stops the check synchronously, the same as Prev.
        page.hide();
        QVERIFY(!page.Task()->Active());
        QVERIFY(!page.Timer->isActive());
    }

    // The status follows the running check; each button, found by its name, does what its caption says; a
    // check that ends after the user left the page leaves the buttons of the page shown then alone; coming
    // back to the page checks again.
    void checkStatusButtonsAndReturn()
    {
        setInt(16, 1, 0); // DHCP, no address yet: the check waits
        setInt(16, 2, 3);
        Controller().IsRNDIS = false;
        TestWizardHost host;
        TfmCheckEthernet page;
        // The buttons are found by object name, not through the page's members, so the names the
        // code uses are checked as well.
        auto *start = page.findChild<QPushButton *>(QStringLiteral("btnStart"));
        auto *stop = page.findChild<QPushButton *>(QStringLiteral("btnStop"));
        QCOMPARE(start->text(), QStringLiteral("Повторить"));
        QCOMPARE(stop->text(), QStringLiteral("Остановить"));
        host.showPage(&page);
        QTRY_COMPARE(page.lblStatus->text(), QStringLiteral("Ожидание получения IP адреса..."));
        stop->click();
        QTRY_VERIFY(!page.Task()->Active());
        QTRY_VERIFY(start->isEnabled());
        QVERIFY(!stop->isEnabled());

        // "Повторить": the last outcome goes at once, and the new check can be stopped.
        start->click();
        // The click clears the last outcome at once; "Подключение..." is set before any wait.
        QCOMPARE(page.lblStatus->text(), QStringLiteral("Подключение..."));
        QVERIFY(!start->isEnabled());
        QVERIFY(stop->isEnabled());
        QTRY_COMPARE(page.lblStatus->text(), QStringLiteral("Ожидание получения IP адреса..."));

        // Back to the page before, which the window shows with its own buttons.
        Controller().CurrentPage = nullptr;
        page.Prev();
        page.hide();
        // The wait lets anything the stopped check still sends arrive; the window's buttons stay
        // off as the repeat left them.
        QTest::qWait(100);
        QVERIFY(!host.prevEnabled);
        QVERIFY(!host.nextEnabled);
        QVERIFY(!host.homeEnabled);

        // Showing the page again starts a new check: the timer runs and Next is held until it
        // ends.
        host.showPage(&page);
        QVERIFY(page.Timer->isActive());
        QVERIFY(!host.nextEnabled);
        QTRY_COMPARE(page.lblStatus->text(), QStringLiteral("Ожидание получения IP адреса..."));
    }
};

// QtTest builds the application and runs each private slot as a case, with init and cleanup around
// each one and each _data row as its own run.
QTEST_MAIN(tst_NetworkPages)
#include "tst_NetworkPages.moc"
