// The cash-control listener page over loopback: text sent by a TCP client or as datagrams is shown and
// counted (CP866 or not), the port shows open only while it listens, receive errors, clients and crowds of
// peers go to the status line and never to a message box, a connection's lines are whole however the reads
// cut them and its last line shows without a break once the client is quiet, a flood is shown in bounded steps, the memo keeps to its limit and says what it hides, and a
// save holds every line.
#include "PageTestSupport.h"
#include "Prompts.h"
#include "fmuCashControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <sys/socket.h>

using namespace tessarin;
using namespace PageTest;

class tst_fmuCashControl : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TfmCashControl> page;

    QLabel *label(const char *name) { return control<QLabel>(page.get(), name); }
    QPushButton *button(const char *name) { return control<QPushButton>(page.get(), name); }
    int count() { return label("lblLineCount")->text().toInt(); }
    quint16 port(TCustomWSocket *server) { return quint16(server->SocketToPort(server->LocalSocket()).toInt()); }

    // Opens the chosen protocol on a port the system picks.
    void open(bool tcp)
    {
        control<QRadioButton>(page.get(), tcp ? "rbTCP" : "rbUDP")->setChecked(true);
        control<QLineEdit>(page.get(), "edtPort")->setText(QStringLiteral("0"));
        click(page.get(), "btnOpenPort");
    }

    // The test's clients live in this thread: their writes wait for the page's event loop, so a busy loop
    // could pause them in the middle of a line for longer than the page waits for the rest of a line. The
    // tests whose lines come in pieces let the page wait as long as they run.
    void waitForWholeLines() { page->SetQuietTime(3600 * 1000); }

    // What "Сохранить" writes to a new file.
    QByteArray saved()
    {
        QTemporaryDir dir;
        TTestPrompts prompts;
        const QString file = dir.filePath(QStringLiteral("CashControl.txt"));
        prompts.files.append(file);
        click(page.get(), "btnSaveData");
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(not saved)");
    }

    std::unique_ptr<QTcpSocket> connectClient()
    {
        auto client = std::make_unique<QTcpSocket>();
        client->connectToHost(QHostAddress::LocalHost, port(page->TCPServer()));
        if (!client->waitForConnected(3000))
            return nullptr;
        return client;
    }

private Q_SLOTS:
    void init() { page = std::make_unique<TfmCashControl>(); }
    void cleanup() { page.reset(); }

    void defaults()
    {
        QVERIFY(control<QRadioButton>(page.get(), "rbTCP")->isChecked());
        QCOMPARE(control<QLineEdit>(page.get(), "edtPort")->text(), QStringLiteral("4000"));
        QCOMPARE(control<QLineEdit>(page.get(), "edtPort")->maxLength(), 100);
        QVERIFY(control<QCheckBox>(page.get(), "chbShowData")->isChecked());
        QVERIFY(control<QCheckBox>(page.get(), "chbCP866")->isChecked());
        QVERIFY(button("btnOpenPort")->isEnabled());
        QVERIFY(!button("btnClosePort")->isEnabled());
        QCOMPARE(label("lblLineCount")->text(), QStringLiteral("0"));
        // A full listener lets the client go that has sent nothing for 30 s, so that a new one gets in.
        QCOMPARE(page->TCPServer()->IdleLimit, 30000);
        // The page's name keys its saved settings; its title is its tab's caption.
        QCOMPARE(page->objectName(), QStringLiteral("fmCashControl"));
        QCOMPARE(page->windowTitle(), QStringLiteral("CashControl"));
    }

    // Each edit has its own caption beside it: what is typed beside "Порт:" is the port listened on.
    void captionsBesideTheirEdits()
    {
        const std::pair<const char *, QString> rows[] = {{"edtPort", QStringLiteral("Порт:")},
                                                         {"edtAddress", QStringLiteral("Адрес:")}};
        for (const auto &[name, caption] : rows) {
            QStringList captions;
            for (QLabel *l : page->findChildren<QLabel *>())
                if (l->buddy() == control<QLineEdit>(page.get(), name))
                    captions << l->text();
            QCOMPARE(captions, QStringList{caption});
        }
    }

    void tcpTextArrivesAndIsCounted()
    {
        waitForWholeLines();
        open(true);
        QVERIFY(!button("btnOpenPort")->isEnabled());
        QVERIFY(button("btnClosePort")->isEnabled());
        QCOMPARE(page->TCPServer()->SocketState(), ssListening);
        QCOMPARE(page->UDPServer()->SocketState(), ssClosed);
        auto client = connectClient();
        QVERIFY(client);
        QTRY_VERIFY(label("lblStatus")->text().contains(QStringLiteral("127.0.0.1:%1").arg(client->localPort())));
        client->write("CashControl\r\n");
        QTRY_COMPARE(count(), 1);
        QCOMPARE(memoLines(page.get()), QStringList{"CashControl"});
        // What follows the last break waits for the rest of its line; a client that leaves ends its line.
        client->write("a\r\nb\rc");
        QTRY_COMPARE(count(), 3);
        client->write("d\nlast");
        QTRY_COMPARE(count(), 4);
        QCOMPARE(memoLines(page.get()), (QStringList{"CashControl", "a", "b", "cd"}));
        client->disconnectFromHost();
        QTRY_COMPARE(count(), 5);
        QTRY_COMPARE(memoLines(page.get()).last(), QStringLiteral("last"));
    }

    // A client that stays connected and ends its text without a line break: once it is quiet, its text
    // shows, is counted and saved as a line; the break that comes later ends that line without adding one,
    // and the client's leaving adds nothing more.
    void lineWithoutBreakShowsWhileConnected()
    {
        open(true);
        auto client = connectClient();
        QVERIFY(client);
        client->write("first line\r\nno break yet");
        QTRY_COMPARE(memoLines(page.get()), (QStringList{"first line", "no break yet"}));
        QTRY_COMPARE(count(), 2);
        QCOMPARE(client->state(), QAbstractSocket::ConnectedState);
        client->write("\r\nnext\r\n");
        QTRY_COMPARE(count(), 3);
        client->disconnectFromHost();
        QTRY_VERIFY(label("lblStatus")->text().startsWith(QStringLiteral("Отключен")));
        QTest::qWait(5 * TfmCashControl::kFlushInterval);
        QCOMPARE(count(), 3);
        QCOMPARE(memoLines(page.get()), (QStringList{"first line", "no break yet", "next"}));
        QCOMPARE(saved(), QByteArray("first line\r\nno break yet\r\nnext\r\n"));
    }

    // Data that came and is not read yet is no pause: with no quiet time allowed at all, the lines of a
    // burst that the reads cut are whole.
    void unreadDataIsNoPause()
    {
        page->SetQuietTime(0);
        open(true);
        auto client = connectClient();
        QVERIFY(client);
        QByteArray sent;
        for (int i = 1; i <= 500; ++i)
            sent += "line " + QByteArray::number(i).rightJustified(5, '0') + "\r\n"; // 12 bytes: reads cut lines
        client->write(sent);
        QVERIFY(client->waitForBytesWritten(5000));
        QTRY_COMPARE(count(), 500);
        const QStringList lines = memoLines(page.get());
        QCOMPARE(lines.size(), 500);
        QCOMPARE(lines.first(), QStringLiteral("line 00001"));
        QCOMPARE(lines.last(), QStringLiteral("line 00500"));
        for (const QString &line : lines)
            QVERIFY2(line.size() == 10, qPrintable(line));
    }

    // A flood from one client, its lines cut anywhere by the reads: every line is shown, counted and saved
    // whole; the memo keeps the newest ones and says how many older ones it no longer shows, and the file
    // saved holds them all, also the text the memo held before.
    void floodOfLinesKeptWhole()
    {
        auto *memo = control<QPlainTextEdit>(page.get(), "Memo");
        memo->setPlainText(QStringLiteral("earlier"));
        waitForWholeLines();
        open(true);
        auto client = connectClient();
        QVERIFY(client);
        constexpr int kLines = TfmCashControl::kMaxMemoLines + 5;
        QByteArray sent;
        for (int i = 1; i <= kLines; ++i)
            sent += "line " + QByteArray::number(i).rightJustified(5, '0') + "\r\n"; // 12 bytes: reads cut lines
        client->write(sent);
        QTRY_COMPARE_WITH_TIMEOUT(count(), kLines, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(memoLines(page.get()).last(), QStringLiteral("line %1").arg(kLines), 10000);
        QTest::qWait(5 * TfmCashControl::kFlushInterval);
        QCOMPARE(count(), kLines);
        const QStringList lines = memoLines(page.get());
        QCOMPARE(lines.size(), TfmCashControl::kMaxMemoLines);
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(lines.at(i), QStringLiteral("line %1").arg(kLines - TfmCashControl::kMaxMemoLines + 1 + i, 5, 10, QLatin1Char('0')));
        QVERIFY(!label("lblHidden")->isHidden());
        QVERIFY2(label("lblHidden")->text().startsWith(QStringLiteral("Старых строк не показано: 6 ")), qPrintable(label("lblHidden")->text()));

        QCOMPARE(saved(), "earlier\r\n" + sent);

        // A clear starts anew: nothing hidden, and a save holds what came after it.
        click(page.get(), "btnClear");
        QVERIFY(label("lblHidden")->isHidden());
        client->write("after\r\n");
        QTRY_COMPARE(memoLines(page.get()), QStringList{"after"});
        QCOMPARE(saved(), QByteArray("after\r\n"));
    }

    // Cyrillic text in code page 866: shown right with the box ticked, as single-byte ANSI text without.
    void cp866()
    {
        const QByteArray bytes = QByteArray::fromHex("8FE0A8A2A5E2"); // "Привет" in 866
        QCOMPARE(page->GetLineData(bytes), QStringLiteral("Привет"));
        control<QCheckBox>(page.get(), "chbCP866")->setChecked(false);
        QCOMPARE(page->GetLineData(bytes), QStringLiteral("ЏаЁўҐв"));

        control<QCheckBox>(page.get(), "chbCP866")->setChecked(true);
        open(false);
        QUdpSocket sender;
        sender.writeDatagram(bytes + "\r\n", QHostAddress::LocalHost, port(page->UDPServer()));
        QTRY_COMPARE(count(), 1);
        QCOMPARE(memoLines(page.get()), QStringList{"Привет"});
        QVERIFY(label("lblStatus")->text().contains(QStringLiteral("127.0.0.1")));
    }

    void hiddenDataIsStillCounted()
    {
        control<QCheckBox>(page.get(), "chbShowData")->setChecked(false);
        open(false);
        QUdpSocket sender;
        sender.writeDatagram("one\r\ntwo\r\n", QHostAddress::LocalHost, port(page->UDPServer()));
        QTRY_COMPARE(count(), 2);
        QVERIFY(memoLines(page.get()).isEmpty());
    }

    // Closing closes both; opening UDP then listens on UDP only, its count from 0 again.
    void reopenOnTheOtherProtocol()
    {
        open(true);
        auto client = connectClient();
        QVERIFY(client);
        client->write("x\r\ny\r\n");
        QTRY_COMPARE(count(), 2);
        click(page.get(), "btnClosePort");
        QVERIFY(button("btnOpenPort")->isEnabled());
        QVERIFY(!button("btnClosePort")->isEnabled());
        QCOMPARE(page->TCPServer()->SocketState(), ssClosed);
        open(false);
        QCOMPARE(page->TCPServer()->SocketState(), ssClosed);
        QCOMPARE(page->UDPServer()->SocketState(), ssListening);
        QCOMPARE(count(), 2); // the label keeps the old number until data comes
        QUdpSocket sender;
        sender.writeDatagram("z", QHostAddress::LocalHost, port(page->UDPServer()));
        QTRY_COMPARE(count(), 1);
        // Closing closes the UDP server too, and the status line says so.
        click(page.get(), "btnClosePort");
        QTRY_COMPARE(label("lblStatus")->text(), QStringLiteral("Порт закрыт"));
        QCOMPARE(page->UDPServer()->SocketState(), ssClosed);
        QCOMPARE(page->UDPServer()->LocalSocket(), INVALID_SOCKET);
    }

    // The status line names the client that comes and goes, also one that resets its connection, with the
    // count of clients after the change.
    void clientsInTheStatusLine()
    {
        open(true);
        auto client = connectClient();
        QVERIFY(client);
        const QString peer = QStringLiteral("127.0.0.1:%1").arg(client->localPort());
        QTRY_COMPARE(label("lblStatus")->text(), QStringLiteral("Подключен %1; клиентов: 1").arg(peer));
        linger reset{1, 0}; // closed with a reset, not in order
        ::setsockopt(int(client->socketDescriptor()), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        client->abort();
        QTRY_COMPARE(label("lblStatus")->text(), QStringLiteral("Отключен %1; клиентов: 0").arg(peer));
        auto second = connectClient();
        QVERIFY(second);
        const quint16 secondPort = second->localPort();
        QTRY_VERIFY(label("lblStatus")->text().endsWith(QStringLiteral("; клиентов: 1")));
        second->disconnectFromHost();
        QTRY_COMPARE(label("lblStatus")->text(), QStringLiteral("Отключен 127.0.0.1:%1; клиентов: 0").arg(secondPort));
    }

    // Data faster than the screen takes it: each update adds a bounded share to the memo, what waits is
    // bounded as the memo is, and in the end the memo holds the newest lines in order and the count all of
    // them (the count is 64-bit: a long flood does not wrap it).
    void floodIsShownInBoundedSteps()
    {
        open(false);
        auto *memo = control<QPlainTextEdit>(page.get(), "Memo");
        memo->setPlainText(QStringLiteral("old"));
        int largestInsert = 0;
        connect(memo->document(), &QTextDocument::contentsChange, this,
                [&](int, int, int added) { largestInsert = qMax(largestInsert, added); });
        constexpr int kPerDatagram = 250;
        constexpr int kDatagrams = 100;
        QUdpSocket sender;
        int n = 0;
        for (int d = 0; d < kDatagrams; ++d) {
            QByteArray lines;
            for (int i = 0; i < kPerDatagram; ++i)
                lines += QByteArray("L") + QByteArray::number(n++).rightJustified(5, '0') + "\n";
            sender.writeDatagram(lines, QHostAddress::LocalHost, port(page->UDPServer()));
        }
        QTRY_COMPARE_WITH_TIMEOUT(count(), kPerDatagram * kDatagrams, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(memoLines(page.get()).last(), QStringLiteral("L24999"), 10000);
        const QStringList lines = memoLines(page.get());
        QCOMPARE(lines.size(), TfmCashControl::kMaxMemoLines);
        QCOMPARE(lines.first(), QStringLiteral("L15000"));
        QVERIFY2(largestInsert <= TfmCashControl::kLinesPerFlush * 7, qPrintable(QString::number(largestInsert)));
    }

    // The port shows open only when it listens: a port in use or a bad port leaves the open button on.
    void openFailures_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("address");
        QTest::newRow("in use") << "" << "";
        QTest::newRow("not a number") << "40a" << "";
        QTest::newRow("bad address") << "0" << "999.1.1.1";
    }
    void openFailures()
    {
        QFETCH(QString, port);
        QFETCH(QString, address);
        TTCPServer other;
        other.Port = QStringLiteral("0");
        other.Open();
        control<QLineEdit>(page.get(), "edtPort")->setText(port.isEmpty() ? other.SocketToPort(other.LocalSocket()) : port);
        control<QLineEdit>(page.get(), "edtAddress")->setText(address);
        ShownErrors errors;
        click(page.get(), "btnOpenPort");
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(button("btnOpenPort")->isEnabled());
        QVERIFY(!button("btnClosePort")->isEnabled());
        QCOMPARE(page->TCPServer()->SocketState(), ssClosed);
    }

    // The server listens on the address typed (every interface when none), and the status line names the
    // protocol, the address and the port.
    void bindsToTheChosenAddress()
    {
        control<QLineEdit>(page.get(), "edtAddress")->setText(QStringLiteral("127.0.0.1"));
        open(true);
        QCOMPARE(page->TCPServer()->SocketToAddress(page->TCPServer()->LocalSocket()), QStringLiteral("127.0.0.1"));
        QTRY_COMPARE(label("lblStatus")->text(), QStringLiteral("Открыт порт TCP 127.0.0.1:%1").arg(port(page->TCPServer())));
        click(page.get(), "btnClosePort");
        control<QLineEdit>(page.get(), "edtAddress")->clear();
        open(true);
        QCOMPARE(page->TCPServer()->SocketToAddress(page->TCPServer()->LocalSocket()), QStringLiteral("0.0.0.0"));
        click(page.get(), "btnClosePort");
        open(false);
        QTRY_COMPARE(label("lblStatus")->text(), QStringLiteral("Открыт порт UDP 0.0.0.0:%1").arg(port(page->UDPServer())));
    }

    // Oversize datagrams and more clients than the limit: no message box, the status line tells, the page
    // goes on counting, and the memo stays within its line limit.
    void floodOfOversizeDatagramsAndConnections()
    {
        ShownErrors errors;
        open(false);
        QUdpSocket sender;
        // One too long: its error in the status line; an empty one: nothing shown, nothing counted.
        sender.writeDatagram(QByteArray(4000, 'o'), QHostAddress::LocalHost, port(page->UDPServer()));
        QTRY_COMPARE(label("lblStatus")->text(), QStringLiteral("Ошибка приёма: Слишком длинное сообщение"));
        sender.writeDatagram(QByteArray(), QHostAddress::LocalHost, port(page->UDPServer()));
        for (int i = 0; i < 200; ++i)
            sender.writeDatagram(QByteArray(4000, 'o'), QHostAddress::LocalHost, port(page->UDPServer()));
        sender.writeDatagram("ok\r\n", QHostAddress::LocalHost, port(page->UDPServer()));
        QTRY_COMPARE(count(), 1);
        QCOMPARE(memoLines(page.get()), QStringList{"ok"});
        QVERIFY(label("lblStatus")->text().contains(QStringLiteral("Слишком длинное сообщение"))
                || label("lblStatus")->text().contains(QStringLiteral("127.0.0.1")));
        click(page.get(), "btnClosePort");

        waitForWholeLines();
        open(true);
        std::vector<std::unique_ptr<QTcpSocket>> clients;
        for (int i = 0; i < TfmCashControl::kMaxClients + 20; ++i) {
            clients.push_back(std::make_unique<QTcpSocket>());
            clients.back()->connectToHost(QHostAddress::LocalHost, port(page->TCPServer()));
        }
        QTRY_COMPARE_WITH_TIMEOUT(page->TCPServer()->Clients().Count(), TfmCashControl::kMaxClients, 10000);
        QTRY_VERIFY(clients.front()->state() == QAbstractSocket::ConnectedState);
        QTRY_COMPARE(label("lblStatus")->text(), QStringLiteral("Подключено клиентов: %1 (предел); новые подключения ждут")
                                                     .arg(TfmCashControl::kMaxClients));
        QByteArray lines;
        for (int i = 0; i < TfmCashControl::kMaxMemoLines + 500; ++i)
            lines += QByteArray::number(i) + "\r\n";
        clients.front()->write(lines);
        QTRY_COMPARE_WITH_TIMEOUT(count(), TfmCashControl::kMaxMemoLines + 500, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(memoLines(page.get()).last(), QString::number(TfmCashControl::kMaxMemoLines + 499), 10000);
        QVERIFY(control<QPlainTextEdit>(page.get(), "Memo")->document()->blockCount() <= TfmCashControl::kMaxMemoLines);
        QVERIFY(errors.messages.isEmpty());
    }

    // "Очистить" also drops what waits to be shown: nothing received before the click shows after it.
    void clearDropsWhatWaits()
    {
        open(false);
        QUdpSocket sender;
        int total = 0;
        for (int d = 0; d < 30; ++d) {
            QByteArray lines;
            for (int i = 0; i < 400; ++i, ++total)
                lines += QByteArray::number(total % 1000).rightJustified(3, '0') + "\n";
            sender.writeDatagram(lines, QHostAddress::LocalHost, port(page->UDPServer()));
        }
        QTRY_COMPARE(count(), total);
        QVERIFY(memoLines(page.get()).size() < TfmCashControl::kMaxMemoLines); // more waits to be shown
        click(page.get(), "btnClear");
        QTest::qWait(10 * TfmCashControl::kFlushInterval);
        QVERIFY(memoLines(page.get()).isEmpty());
    }

    void saveWritesTheLinesAsAnsiText()
    {
        control<QPlainTextEdit>(page.get(), "Memo")->setPlainText(QStringLiteral("Касса\nline 2"));
        QTemporaryDir dir;
        TTestPrompts prompts;
        prompts.files.append(dir.filePath(QStringLiteral("CashControl.txt")));
        click(page.get(), "btnSaveData");
        QCOMPARE(prompts.log.size(), 1);
        QFile f(dir.filePath(QStringLiteral("CashControl.txt")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\xCA\xE0\xF1\xF1\xE0\r\nline 2\r\n"));
        {
            ShownErrors errors;
            click(page.get(), "btnSaveData"); // cancelled: nothing happens, no error either
            QVERIFY(errors.messages.isEmpty());
        }
        // A file that cannot be written is an error, and the earlier file stays as it was.
        prompts.files.append(dir.filePath(QStringLiteral("no such folder/CashControl.txt")));
        {
            ShownErrors errors;
            click(page.get(), "btnSaveData");
            QCOMPARE(errors.messages.size(), 1);
            QVERIFY(errors.messages.first().contains(QLatin1String("no such folder")));
        }
        click(page.get(), "btnClear");
        QVERIFY(memoLines(page.get()).isEmpty());
    }
};

QTEST_MAIN(tst_fmuCashControl)
#include "tst_fmuCashControl.moc"
