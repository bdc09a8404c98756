// The device search, print server, raw command and error-text pages driven through their controls: what
// each writes to the driver, what it shows, the scan of unsupported commands, and the driver object's
// deletion refused while an operation uses it.
#include "FieldCaptions.h"
#include "PageTestSupport.h"
#include "Prompts.h"
#include "SecretStore.h"
#include "NotifyThread.h"
#include "fmuCashCore.h"
#include "fmuCommand.h"
#include "fmuFindDevice.h"
#include "fmuPrintServer.h"
#include "sim/SimDevice.h"
#include "untUtil.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <atomic>

using namespace tessarin;
using namespace PageTest;
using Tambrel::Method;
using Tambrel::Sim::SimDevice;
using Tambrel::Sim::SimWorld;

class tst_CommandPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshDriver(); }

    void findDevice_data()
    {
        QTest::addColumn<int>("com");
        QTest::addColumn<int>("baud");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("default") << 1 << 6 << QStringList{"Устройство найдено.", "Порт: COM1, Скорость: 115200"};
        QTest::newRow("4800") << 5 << 1 << QStringList{"Устройство найдено.", "Порт: COM5, Скорость: 4800"};
        QTest::newRow("921600") << 256 << 9 << QStringList{"Устройство найдено.", "Порт: COM256, Скорость: 921600"};
        QTest::newRow("nothing") << 0 << 0 << QStringList{"Устройство не найдено."};
    }
    void findDevice()
    {
        QFETCH(int, com);
        QFETCH(int, baud);
        QFETCH(QStringList, lines);
        SimWorld::instance().clear();
        if (com)
            SimWorld::instance().placeSerial(com, baud);
        TfmFindDevice page;
        control<QPlainTextEdit>(&page, "Memo")->setPlainText(QStringLiteral("old"));
        StatusPanel panel;
        click(&page, "btnRead");
        QCOMPARE(methods(), QStringList{"FindDevice"});
        QCOMPARE(memoLines(&page), lines);
        QCOMPARE(panel.result, com ? QStringLiteral("(0) Ошибок нет") : QStringLiteral("(-1) Нет связи"));
    }

    void baudRateTable()
    {
        const QList<std::pair<int, int>> cases = {{0, 2400},   {1, 4800},    {2, 9600},    {3, 19200},  {4, 38400},
                                                  {5, 57600},  {6, 115200},  {7, 230400},  {8, 460800}, {9, 921600},
                                                  {10, 4800},  {-1, 4800}};
        for (const auto &[code, rate] : cases)
            QCOMPARE(TfmFindDevice::IntToBaudRate(code), rate);
    }

    void printServerButtons()
    {
        TfmPrintServer page;
        page.Initialize();
        Driver().setComNumber(4);
        Driver().setComputerName(QStringLiteral("localhost"));
        page.show();
        QCOMPARE(control<QComboBox>(&page, "cbCOMNumber")->currentIndex(), 3);
        QCOMPARE(control<QLineEdit>(&page, "edtComputerName")->text(), QStringLiteral("localhost"));
        control<QComboBox>(&page, "cbCOMNumber")->setCurrentIndex(2);
        StatusPanel panel;
        Driver().clearJournal();
        for (const char *b : {"btnServerConnect", "btnLockPort", "btnUnlockPort", "btnAdminUnlockPort",
                              "btnAdminUnlockPorts", "btnServerDisconnect"})
            click(&page, b);
        QCOMPARE(journalText(), (QStringList{"ComputerName=localhost ServerConnect", "ComNumber=3 LockPort", "UnlockPort",
                                             "AdminUnlockPort", "AdminUnlockPorts", "ServerDisconnect"}));
        control<QLineEdit>(&page, "edtComputerName")->setText(QStringLiteral("nowhere.example"));
        click(&page, "btnServerConnect");
        QCOMPARE(panel.result, QStringLiteral("(-1) Нет связи"));
        QVERIFY(buttonsEnabled(&page));
    }

    // The port list holds COM1 to COM256 from the start and after each refill; COM1 is a port like any other,
    // and showing the page does not create the driver object.
    void printServerPortList()
    {
        FreeDriver();
        TfmPrintServer page;
        auto *ports = control<QComboBox>(&page, "cbCOMNumber");
        for (int round = 0; round < 2; ++round) {
            QCOMPARE(ports->count(), 256);
            QCOMPARE(ports->itemText(0), QStringLiteral("COM1"));
            QCOMPARE(ports->itemText(255), QStringLiteral("COM256"));
            page.Initialize();
        }
        page.show();
        QVERIFY(!DriverExists());
        ports->setCurrentIndex(0);
        Driver().setComNumber(9);
        Driver().clearJournal();
        click(&page, "btnLockPort");
        QCOMPARE(journalText(), QStringList{"ComNumber=1 LockPort"});
    }

    // "..." asks for a computer: a choice fills the name, a cancel keeps what was typed.
    void printServerBrowse()
    {
        TfmPrintServer page;
        TTestPrompts prompts;
        auto *name = control<QLineEdit>(&page, "edtComputerName");
        name->setText(QStringLiteral("typed"));
        click(&page, "btnComputerName");
        QCOMPARE(name->text(), QStringLiteral("typed"));
        prompts.dialogs.append([](QDialog &d) {
            for (QLineEdit *e : d.findChildren<QLineEdit *>())
                e->setText(QStringLiteral("print-host"));
            return int(QDialog::Accepted);
        });
        click(&page, "btnComputerName");
        QCOMPARE(name->text(), QStringLiteral("print-host"));
        click(&page, "btnServerConnect");
        QCOMPARE(journalText().value(0), QStringLiteral("ComputerName=print-host ServerConnect"));
    }

    // Deleted, the object goes with what was written to it; the next use creates a new one. Twice is harmless.
    void deleteAndCreateDriver()
    {
        TfmPrintServer page;
        Driver().setPassword(1234);
        click(&page, "btnDeleteDriver");
        QVERIFY(!DriverExists());
        click(&page, "btnDeleteDriver");
        QVERIFY(!DriverExists());
        click(&page, "btnCreateDriver");
        QVERIFY(DriverExists());
        QCOMPARE(Driver().Password(), 30);
        click(&page, "btnDeleteDriver");
        click(&page, "btnLockPort");
        QVERIFY(DriverExists());
    }

    // While an operation uses the object (a page handler still running, a worker thread) it is not freed.
    void deleteRefusedWhileInUse()
    {
        TfmPrintServer page;
        Driver();
        ShownErrors errors;
        {
            // A page's handler holds the driver from its start to its end, here while the window works on.
            TDriverSequence running;
            click(&page, "btnDeleteDriver");
        }
        QVERIFY(DriverExists());
        QCOMPARE(errors.messages.size(), 1);

        std::atomic<bool> release{false};
        TNotifyThread worker([&](TNotifyThread *) {
            while (!release)
                QThread::msleep(1);
        });
        worker.start();
        click(&page, "btnDeleteDriver");
        QVERIFY(DriverExists());
        QCOMPARE(errors.messages.size(), 2);
        release = true;
        worker.Join();
        click(&page, "btnDeleteDriver");
        QVERIFY(!DriverExists());
    }

    void sendRawCommand()
    {
        TfmCommand page;
        QCOMPARE(control<QLineEdit>(&page, "edtTxData")->text(), QStringLiteral("13 2A 5C 19 03"));
        control<QLineEdit>(&page, "edtTxData")->setText(QStringLiteral("13 1E 00 00 00"));
        click(&page, "btnSend");
        QCOMPARE(journalText(), QStringList{"BinaryConversion=1 TransferBytes=13 1E 00 00 00 ExchangeBytes"});
        QCOMPARE(control<QLineEdit>(&page, "edtRxData")->text(), QStringLiteral("13 00"));
        // An unknown code: the answer is shown all the same.
        control<QLineEdit>(&page, "edtTxData")->setText(QStringLiteral("E7"));
        click(&page, "btnSend");
        QCOMPARE(control<QLineEdit>(&page, "edtRxData")->text(), QStringLiteral("E7 37"));
    }

    // 255 codes (all but 16h), each alone; 55 lists a code; the first line is the heading.
    void scanOfUnsupportedCommands()
    {
        TfmCommand page;
        StatusPanel panel;
        click(&page, "btnSupportedCommands");
        const QList<Tambrel::JournalEntry> journal = Driver().journal();
        QCOMPARE(journal.size(), 255);
        QCOMPARE(journal.first().writes.last().second.toString(), QStringLiteral("00"));
        QCOMPARE(journal[0x15].writes.last().second.toString(), QStringLiteral("15"));
        QCOMPARE(journal[0x16].writes.last().second.toString(), QStringLiteral("17"));
        const QStringList lines = memoLines(&page, "memOut");
        QCOMPARE(lines.first(), QStringLiteral("Неподдерживаемые команды"));
        QVERIFY(lines.contains(QStringLiteral("E7")));
        QVERIFY(!lines.contains(QStringLiteral("13"))); // the beep is known
        QVERIFY(!lines.contains(QStringLiteral("16")));
        QVERIFY(buttonsEnabled(&page));
    }

    void scanEndsOnATransportFailure()
    {
        TfmCommand page;
        Driver().injectSequence(Method::ExchangeBytes, {0, 0, -1});
        click(&page, "btnSupportedCommands");
        QCOMPARE(methods().size(), 3);
        QCOMPARE(memoLines(&page, "memOut").last(), QStringLiteral("Error: FFFFFFFF"));
    }

    // A second scan lists its own codes only, under one heading.
    void secondScanStartsAfresh()
    {
        TfmCommand page;
        click(&page, "btnSupportedCommands");
        const QStringList first = memoLines(&page, "memOut");
        click(&page, "btnSupportedCommands");
        QCOMPARE(memoLines(&page, "memOut"), first);
    }

    // The page closed during the scan: no further code is sent and nothing touches the closed page.
    void pageClosedDuringTheScan()
    {
        auto *page = new TfmCommand;
        QPointer<TfmCommand> alive(page);
        QTimer::singleShot(0, [page] { delete page; });
        click(page, "btnSupportedCommands");
        QVERIFY(!alive);
        const int sent = methods().size();
        QVERIFY(sent < 255);
        QTest::qWait(20);
        QCOMPARE(methods().size(), sent);
    }

    // The default command carries an operator password: the command typed is kept in the secret store,
    // never in the settings, and comes back readable at the next start; the other edits go to the settings.
    void commandKeptAsASecret()
    {
        auto previous = SecretStore::SetBackend(SecretStore::MemoryBackend());
        const auto restore = qScopeGuard([&previous] { SecretStore::SetBackend(std::move(previous)); });
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("p.ini"));
        {
            TfmCommand page;
            control<QLineEdit>(&page, "edtTxData")->setText(QStringLiteral("13 1E 00 00 00"));
            control<QLineEdit>(&page, "edtURL")->setText(QStringLiteral("ofd.example.ru"));
            QSettings settings(file, QSettings::IniFormat);
            SaveControlParams(QStringLiteral("fmCommand"), &page, settings);
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.contains("ofd.example.ru"));
        QVERIFY(!text.contains("edtTxData"));
        QVERIFY(!text.contains("13 1E"));
        QCOMPARE(SecretStore::Read(QStringLiteral("fmCommand.edtTxData")), QStringLiteral("13 1E 00 00 00"));

        TfmCommand page;
        QSettings settings(file, QSettings::IniFormat);
        LoadControlParams(QStringLiteral("fmCommand"), &page, settings);
        auto *command = control<QLineEdit>(&page, "edtTxData");
        QCOMPARE(command->text(), QStringLiteral("13 1E 00 00 00"));
        QCOMPARE(command->echoMode(), QLineEdit::Normal);
        QCOMPARE(control<QLineEdit>(&page, "edtURL")->text(), QStringLiteral("ofd.example.ru"));
    }

    // The window works on during the scan: the stop button ends it. The next scan runs to its end.
    void scanStops()
    {
        TfmCommand page;
        QTimer::singleShot(0, &page, [&] { click(&page, "btnStop"); });
        click(&page, "btnSupportedCommands");
        QVERIFY(methods().size() < 255);
        QCOMPARE(memoLines(&page, "memOut").last(), QStringLiteral("<Прервано пользователем>"));
        QVERIFY(buttonsEnabled(&page));
        Driver().clearJournal();
        click(&page, "btnSupportedCommands");
        QCOMPARE(methods().size(), 255);
        QVERIFY(!memoLines(&page, "memOut").contains(QStringLiteral("<Прервано пользователем>")));
    }

    // The answer and the ping's result and time each stand beside the caption naming them.
    void commandCaptions()
    {
        TfmCommand page;
        const std::pair<const char *, const char *> fields[] = {
            {"edtRxData", "Ответ, HEX:"}, {"edtPingResult", "Результат пинга:"}, {"edtPingTime", "Время пинга, мс:"}};
        for (const auto &[field, caption] : fields)
            QCOMPARE(captionOf(&page, field), QString::fromUtf8(caption));
    }

    void ping()
    {
        TfmCommand page;
        control<QLineEdit>(&page, "edtURL")->setText(QStringLiteral("ofd.example.ru"));
        click(&page, "TntBitBtn1");
        QCOMPARE(journalText(), QStringList{"URL=ofd.example.ru Ping"});
        QCOMPARE(control<QLineEdit>(&page, "edtPingResult")->text(), QStringLiteral("0"));
        QCOMPARE(control<QLineEdit>(&page, "edtPingTime")->text(), QStringLiteral("1"));
        // A time past the signed range is the unsigned number it stands for.
        const auto dev = SimWorld::instance().defaultDevice();
        dev->internals.onCall = [](Method m, int) {
            if (m == Method::Ping)
                Driver().setProperty(Tambrel::Prop::PingTime, int(-2147483000));
        };
        click(&page, "TntBitBtn1");
        dev->internals.onCall = nullptr;
        QCOMPARE(control<QLineEdit>(&page, "edtPingTime")->text(), QStringLiteral("2147484296"));
        control<QLineEdit>(&page, "edtPingTime")->setText(QStringLiteral("kept"));
        Driver().injectResult(Method::Ping, 0x33);
        click(&page, "TntBitBtn1");
        QCOMPARE(control<QLineEdit>(&page, "edtPingTime")->text(), QStringLiteral("kept"));
        QVERIFY(buttonsEnabled(&page));
    }

    void errorDescription()
    {
        TfmCashCore page;
        QCOMPARE(page.objectName(), QStringLiteral("fmCashCore")); // the key of its saved controls
        control<QSpinBox>(&page, "edtErrorCode")->setValue(0x4F);
        click(&page, "btnOpenDrawer");
        QCOMPARE(journalText(), QStringList{"ErrorCode=79 ReadErrorDescription"});
        QCOMPARE(control<QLineEdit>(&page, "edtErrorDescription")->text(), QStringLiteral("Неверный пароль"));
        control<QSpinBox>(&page, "edtErrorCode")->setValue(-5);
        click(&page, "btnOpenDrawer");
        QCOMPARE(control<QLineEdit>(&page, "edtErrorDescription")->text(), QStringLiteral("Неверный пароль"));
    }
};

QTEST_MAIN(tst_CommandPages)
#include "tst_CommandPages.moc"
