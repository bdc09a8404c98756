// The connection page driven through its controls: what it writes to the driver, in which order, what it
// shows, and how it keeps the driver's own port, COM number and baud rate when the page cannot express them.
#include "FieldCaptions.h"
#include "PageTestSupport.h"
#include "fmuConnection.h"
#include "sim/SimDevice.h"
#include "untUtil.h"

#include <QCheckBox>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;

class tst_fmuConnection : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TfmConnection> page;

    std::shared_ptr<Tambrel::Sim::SimDevice> device() { return Tambrel::Sim::SimWorld::instance().defaultDevice(); }

    void selectInterface(int index)
    {
        auto *cb = control<QComboBox>(page.get(), "cbPortNumber");
        cb->setCurrentIndex(index);
        Q_EMIT cb->activated(index);
    }

    void showPage()
    {
        page->hide();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }

private Q_SLOTS:
    void init()
    {
        freshDriver();
        Driver(); // the page reads the driver when shown, once it exists
        page = std::make_unique<TfmConnection>();
        page->Initialize();
    }
    void cleanup() { page.reset(); }

    void listsAndInterfaceControls()
    {
        auto *com = control<QComboBox>(page.get(), "cbCOMNumber");
        QCOMPARE(com->count(), 256);
        QCOMPARE(com->itemText(0), QStringLiteral("COM1"));
        QCOMPARE(com->itemText(255), QStringLiteral("COM256"));
        QCOMPARE(com->itemData(255).toInt(), 256);

        auto *ports = control<QComboBox>(page.get(), "cbPortNumber");
        const QStringList texts = {"RS-232", "Bluetooth", "USB", "WiFi", "TCP socket"};
        const QList<int> codes = {0, 1, 2, 3, 128};
        QCOMPARE(ports->count(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(ports->itemText(i), texts[i]);
            QCOMPARE(ports->itemData(i).toInt(), codes[i]);
        }
        QCOMPARE(ports->currentIndex(), 0);
        // The register gets the item's index: each rate stands at its own code.
        const QStringList rates = {"2400", "4800", "9600", "19200", "38400", "57600", "115200", "230400", "460800", "921600"};
        auto *baud = control<QComboBox>(page.get(), "cbBaudRate");
        QCOMPARE(baud->count(), rates.size());
        for (int i = 0; i < rates.size(); ++i)
            QCOMPARE(baud->itemText(i), rates[i]);

        const char *tcpControls[] = {"seTCPPortCode", "edtTCPPortReal", "lblTCPPort", "lblTcpPortReal"};
        for (const char *name : tcpControls)
            QVERIFY2(!control(page.get(), name)->isEnabled(), name);
        selectInterface(4);
        for (const char *name : tcpControls)
            QVERIFY2(control(page.get(), name)->isEnabled(), name);
        selectInterface(2);
        for (const char *name : tcpControls)
            QVERIFY2(!control(page.get(), name)->isEnabled(), name);
    }

    void showingReadsTheDriverOnlyWhenItExists()
    {
        FreeDriver();
        showPage();
        QVERIFY(!DriverExists());
        QVERIFY(control<QLineEdit>(page.get(), "edtTCPPortReal")->text().isEmpty());

        Driver().setTimeout(150);
        Driver().setBaudRate(3);
        Driver().setComNumber(5);
        Driver().setConnectionTimeout(900);
        showPage();
        QCOMPARE(control<QSpinBox>(page.get(), "seTimeout")->value(), 150);
        QCOMPARE(control<QComboBox>(page.get(), "cbBaudRate")->currentIndex(), 3);
        QCOMPARE(control<QComboBox>(page.get(), "cbCOMNumber")->currentIndex(), 4);
        QCOMPARE(control<QLineEdit>(page.get(), "edtTCPPortReal")->text(), QStringLiteral("7778"));
        QCOMPARE(control<QSpinBox>(page.get(), "seTCPPortCode")->value(), 18); // 7778 = 0x1E62 -> 0x12
        QCOMPARE(control<QSpinBox>(page.get(), "seConnectionTimeout")->value(), 900);
        // 7778 has no exact one-byte code: the page says so, and what the code stands for.
        const QString note = control<QLabel>(page.get(), "lblTCPPortNote")->text();
        QVERIFY2(note.contains(QStringLiteral("7778")) && note.contains(QStringLiteral("4146")), qPrintable(note));
        // Port 4146 has the same code, exactly: shown again, the page drops the note though the code stays.
        Driver().setTCPPort(4146);
        showPage();
        QCOMPARE(control<QSpinBox>(page.get(), "seTCPPortCode")->value(), 18);
        QCOMPARE(control<QLabel>(page.get(), "lblTCPPortNote")->text(), QString());
    }

    // A code typed by hand: the note says at once which port it stands for, and nothing once it is the real
    // port's exact code again.
    void noteFollowsTheTypedCode()
    {
        Driver().setTCPPort(12345);
        showPage();
        auto *code = control<QSpinBox>(page.get(), "seTCPPortCode");
        auto *note = control<QLabel>(page.get(), "lblTCPPortNote");
        QCOMPARE(note->text(), QString());
        code->setValue(5);
        QCOMPARE(note->text(), QStringLiteral("Код 5 означает порт 53."));
        code->setValue(0x39);
        QCOMPARE(note->text(), QString());
    }

    // Each field stands beside the caption naming it: the rate picked under "Скорость:" is the one sent as
    // the rate.
    void captions()
    {
        const std::pair<const char *, const char *> fields[] = {
            {"cbPortNumber", "Интерфейс:"}, {"cbCOMNumber", "Порт:"},           {"cbBaudRate", "Скорость:"},
            {"seTimeout", "Таймаут:"},      {"seTCPPortCode", "TCP порт (код):"}, {"edtTCPPortReal", "TCP порт:"},
            {"seConnectionTimeout", "Таймаут ожидания:"}};
        for (const auto &[field, caption] : fields)
            QCOMPARE(captionOf(page.get(), field), QString::fromUtf8(caption));
    }

    // What the note under the code says: nothing for a code that stands exactly for the port, the port really
    // used for one without an exact code, and the port a code changed by hand names.
    void tcpPortNote_data()
    {
        QTest::addColumn<int>("real");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("note");
        QTest::newRow("exact code") << 12345 << 0x39 << QString();
        QTest::newRow("no exact code") << 7778 << 18
                                       << "Порт 7778 не имеет точного кода: код 18 означает порт 4146. Связь устанавливается с портом 7778.";
        QTest::newRow("code changed") << 7778 << 5 << "Код 5 означает порт 53.";
        QTest::newRow("no port read yet") << -1 << 0x39 << "Код 57 означает порт 12345.";
    }
    void tcpPortNote()
    {
        QFETCH(int, real);
        QFETCH(int, code);
        QFETCH(QString, note);
        QCOMPARE(TfmConnection::TCPPortNote(real, code), note);
    }

    // The connection state is shown live: it never comes back from the settings.
    void connectedStateNotSaved()
    {
        control<QCheckBox>(page.get(), "chkConnected")->setChecked(true);
        control<QSpinBox>(page.get(), "seConnectionTimeout")->setValue(4321);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.ini"));
        {
            QSettings settings(file, QSettings::IniFormat);
            SaveControlParams(QStringLiteral("fmConnection"), page.get(), settings);
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.contains("4321"));
        QVERIFY(!text.contains("chkConnected"));
    }

    // The first items of the lists are values like the others: COM1 and rate code 0 are written.
    void firstItemsAreWritten()
    {
        Driver().setComNumber(7);
        Driver().setBaudRate(5);
        showPage();
        control<QComboBox>(page.get(), "cbCOMNumber")->setCurrentIndex(0);
        control<QComboBox>(page.get(), "cbBaudRate")->setCurrentIndex(0);
        Driver().clearJournal();
        click(page.get(), "btnConnect");
        click(page.get(), "btnSetExchangeParam");
        const QStringList journal = journalText();
        QCOMPARE(journal.value(0), QStringLiteral("ComNumber=1 BaudRate=0 Timeout=100 TCPPort=7778 Connect"));
        QVERIFY2(journal.value(1).startsWith(QStringLiteral("Timeout=100 BaudRate=0 ")), qPrintable(journal.value(1)));
    }

    // Connecting carries the driver's real port while the code stands for it; a code the user changed names
    // the port it decodes to.
    void connectCarriesTheRealPort_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("note"); // after the connect, for the port now in use
        QTest::newRow("code of the real port") << 18 << 7778 << true
                                               << "Порт 7778 не имеет точного кода: код 18 означает порт 4146. Связь устанавливается с портом 7778.";
        QTest::newRow("code changed by the user") << 5 << 53 << false << QString();
        QTest::newRow("code 0") << 0 << 48 << false << QString();
    }
    void connectCarriesTheRealPort()
    {
        QFETCH(int, code);
        QFETCH(int, port);
        QFETCH(bool, connected);
        QFETCH(QString, note);
        Driver().setConnectionType(6);
        showPage();
        StatusPanel panel;
        control<QSpinBox>(page.get(), "seTCPPortCode")->setValue(code);
        Driver().clearJournal();
        click(page.get(), "btnConnect");

        QCOMPARE(journalText(), QStringList{QStringLiteral("ComNumber=1 BaudRate=6 Timeout=100 TCPPort=%1 Connect").arg(port)});
        QCOMPARE(Driver().TCPPort(), port);
        QCOMPARE(control<QCheckBox>(page.get(), "chkConnected")->isChecked(), connected);
        QCOMPARE(control<QLabel>(page.get(), "lblTCPPortNote")->text(), note);
        QCOMPARE(panel.result, connected ? QStringLiteral("(0) Ошибок нет") : QStringLiteral("(-1) Нет связи"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    // The driver's values at both ends of the lists are shown as their items.
    void listEndsShown_data()
    {
        QTest::addColumn<int>("com");
        QTest::addColumn<int>("rate");
        QTest::newRow("first items") << 1 << 0;
        QTest::newRow("last items") << 256 << 9;
    }
    void listEndsShown()
    {
        QFETCH(int, com);
        QFETCH(int, rate);
        Driver().setComNumber(com);
        Driver().setBaudRate(rate);
        showPage();
        QCOMPARE(control<QComboBox>(page.get(), "cbCOMNumber")->currentText(), QStringLiteral("COM%1").arg(com));
        QCOMPARE(control<QComboBox>(page.get(), "cbBaudRate")->currentIndex(), rate);
    }

    // A COM number or baud rate the lists cannot show is kept: the page does not send port 0 or rate -1.
    void valuesOutsideTheListsAreKept()
    {
        Driver().setComNumber(300);
        Driver().setBaudRate(12);
        showPage();
        QCOMPARE(control<QComboBox>(page.get(), "cbCOMNumber")->currentIndex(), -1);
        QCOMPARE(control<QComboBox>(page.get(), "cbBaudRate")->currentIndex(), -1);
        Driver().clearJournal();

        click(page.get(), "btnConnect");
        click(page.get(), "btnSetExchangeParam");
        const QStringList journal = journalText();
        QCOMPARE(journal.size(), 2);
        QCOMPARE(journal[0], QStringLiteral("Timeout=100 TCPPort=7778 Connect"));
        QCOMPARE(journal[1], QStringLiteral("Timeout=100 TCPPort=4146 PortNumber=0 SetExchangeParam"));
        QCOMPARE(Driver().ComNumber(), 300);
        QCOMPARE(Driver().BaudRate(), 12);
    }

    void getExchangeParamReadsTheInterface()
    {
        auto dev = device();
        dev->exchangeParams[128] = {3, 50};
        dev->tcpPortCode = 0x39; // port 12345
        showPage();
        selectInterface(4);
        StatusPanel panel;
        Driver().clearJournal();
        click(page.get(), "btnGetExchangeParam");

        QCOMPARE(journalText().value(0), QStringLiteral("PortNumber=128 GetExchangeParam"));
        QCOMPARE(control<QSpinBox>(page.get(), "seTimeout")->value(), 50);
        QCOMPARE(control<QComboBox>(page.get(), "cbBaudRate")->currentIndex(), 3);
        QCOMPARE(control<QSpinBox>(page.get(), "seTCPPortCode")->value(), 0x39);
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        // The register's port code does not become the driver's connection port.
        QCOMPARE(Driver().TCPPort(), 7778);
        // The command connected the driver: the box says so.
        QVERIFY(control<QCheckBox>(page.get(), "chkConnected")->isChecked());
    }

    void failedExchangeReadLeavesTheControls()
    {
        showPage();
        control<QSpinBox>(page.get(), "seTimeout")->setValue(33);
        StatusPanel panel;
        Driver().injectResult(Method::GetExchangeParam, 0x33);
        click(page.get(), "btnGetExchangeParam");
        QCOMPARE(control<QSpinBox>(page.get(), "seTimeout")->value(), 33);
        QCOMPARE(panel.result, QStringLiteral("(51) Некорректные параметры в команде"));
        QCOMPARE(panel.stops, 1);
        QVERIFY(buttonsEnabled(page.get()));
    }

    void setExchangeParamWritesInOrder()
    {
        showPage();
        click(page.get(), "btnConnect"); // the command goes over the open connection
        selectInterface(4);
        control<QSpinBox>(page.get(), "seTimeout")->setValue(70);
        control<QComboBox>(page.get(), "cbBaudRate")->setCurrentIndex(2);
        control<QSpinBox>(page.get(), "seTCPPortCode")->setValue(0x39);
        Driver().clearJournal();
        click(page.get(), "btnSetExchangeParam");

        QCOMPARE(journalText().value(0), QStringLiteral("Timeout=70 BaudRate=2 TCPPort=12345 PortNumber=128 SetExchangeParam"));
        QCOMPARE(device()->exchangeParams.value(128), std::make_pair(2, 70));
        QCOMPARE(device()->tcpPortCode, 0x39);
        QCOMPARE(Driver().TCPPort(), 7778);
    }

    void waits_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("method");
        QTest::newRow("connection") << "btnWaitConnection" << "WaitConnection";
        QTest::newRow("printing") << "btnWaitForPrinting" << "WaitForPrinting";
        QTest::newRow("receipt closed") << "btnWaitForCheckClose" << "WaitForCheckClose";
    }
    void waits()
    {
        QFETCH(QString, button);
        QFETCH(QString, method);
        showPage();
        control<QSpinBox>(page.get(), "seConnectionTimeout")->setValue(250);
        StatusPanel panel;
        Driver().clearJournal();
        click(page.get(), qPrintable(button));
        QCOMPARE(journalText().value(0), QStringLiteral("ConnectionTimeout=250 ") + method);
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QVERIFY(control<QCheckBox>(page.get(), "chkConnected")->isChecked());
    }

    void waitForOpenReceiptFails()
    {
        device()->receipt.open = true;
        showPage();
        StatusPanel panel;
        click(page.get(), "btnWaitForCheckClose");
        QCOMPARE(panel.result, QStringLiteral("(115) Команда не поддерживается в данном режиме"));
        QVERIFY(buttonsEnabled(page.get()));
    }

    void connectedBoxFollowsTheDriver()
    {
        showPage();
        auto *box = control<QCheckBox>(page.get(), "chkConnected");
        Driver().clearJournal();
        box->click();
        QVERIFY(box->isChecked());
        QVERIFY(Driver().Connected());
        box->click();
        QVERIFY(!box->isChecked());
        QCOMPARE(methods(), (QStringList{"Connect", "Disconnect"}));
        QCOMPARE(Driver().journal().value(0).written("Connected").toBool(), true);

        // Nothing answers on COM9: the box shows the driver's actual state after the refresh.
        Driver().setComNumber(9);
        StatusPanel panel;
        box->click();
        QVERIFY(!box->isChecked());
        QCOMPARE(panel.result, QStringLiteral("(-1) Нет связи"));
    }

    void disconnect()
    {
        showPage();
        StatusPanel panel;
        click(page.get(), "btnConnect");
        QCOMPARE(panel.result, QStringLiteral("(0) Ошибок нет"));
        QVERIFY(control<QCheckBox>(page.get(), "chkConnected")->isChecked());
        click(page.get(), "btnDisconnect");
        QVERIFY(!control<QCheckBox>(page.get(), "chkConnected")->isChecked());
        QCOMPARE(methods().last(), QStringLiteral("Disconnect"));
        QVERIFY(!Driver().Connected());
    }
};

QTEST_MAIN(tst_fmuConnection)
#include "tst_fmuConnection.moc"
