// The socket library's servers over loopback: connect and send, a peer that resets, a port in use, port
// "0" and service names, datagrams at and over the buffer's size, peek, reopening after close, sends that
// end only when every byte went or with an error, the error texts, idle clients making room at the limit (a
// client that left taking none), and an accept that keeps failing.
#include "Exceptions.h"
#include "WSockets.h"

#include <QHostInfo>
#include <QNetworkDatagram>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTranslator>
#include <QUdpSocket>
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <atomic>
#include <memory>
#include <thread>

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tessarin;

namespace {

int portOf(TCustomWSocket &server) { return server.SocketToPort(server.LocalSocket()).toInt(); }

// The library's texts in English while it lives, from the catalogue the programs load for the English
// interface.
class EnglishTexts
{
public:
    EnglishTexts()
    {
        if (!FTranslator.load(QStringLiteral(":/i18n/formats/WSockets_en.qm")))
            qFatal("the English catalogue of the socket library is missing");
        QCoreApplication::installTranslator(&FTranslator);
    }
    ~EnglishTexts() { QCoreApplication::removeTranslator(&FTranslator); }

private:
    QTranslator FTranslator;
};

// A plain socket connected to the port on this machine (-1 when the connection fails); a receive buffer
// size, when given, is set before it connects.
int rawClient(int port, int receiveBuffer = 0)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A raw client of a TCP server and the socket the server accepted for it.
struct AcceptedClient
{
    int fd = -1;
    TSocket accepted = INVALID_SOCKET;
};

// Opens the server on a port the system picks and connects one raw client (receive buffer as for
// rawClient); true once the server has accepted it.
bool acceptRawClient(TTCPServer &server, AcceptedClient &client, int receiveBuffer = 0)
{
    server.Port = QStringLiteral("0");
    server.Open();
    server.OnAccept = [&client](QObject *, TSocket s) { client.accepted = s; };
    client.fd = rawClient(portOf(server), receiveBuffer);
    return client.fd >= 0 && QTest::qWaitFor([&client] { return client.accepted != INVALID_SOCKET; });
}

// A UDP server listening on a port of the loopback address that the system picks.
void openOnLoopback(TUDPServer &server)
{
    server.Port = QStringLiteral("0");
    server.Address = QStringLiteral("127.0.0.1");
    server.Open();
}

// The loopback address with the port, as the socket library takes it.
sockaddr_in loopbackTo(TCustomWSocket &socket, int port)
{
    sockaddr_in to{};
    socket.GetSockAddrIn(QStringLiteral("127.0.0.1"), QString::number(port), to);
    return to;
}

// A client that resets its connection (linger 0) instead of closing it.
void connectAndReset(int port)
{
    const int fd = rawClient(port);
    QVERIFY(fd >= 0);
    linger l{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    ::close(fd);
}

// A TCP server that counts the events of its listening socket (how often it looks for a waiting client).
class ListenCountingServer : public TTCPServer
{
public:
    int listenEvents = 0;
    void countListenEvents()
    {
        QSocketNotifier *listening = FNotifiers.value(FLocalSocket, nullptr);
        QVERIFY(listening);
        connect(listening, &QSocketNotifier::activated, this, [this] { ++listenEvents; });
    }
};

// Records the failures that reach the program's event boundary (what the test bench would show) while it
// lives.
class ShownErrors
{
public:
    ShownErrors()
    {
        m_previous = SetSocketEventBoundary([this](const std::function<void()> &handling) {
            try {
                handling();
            } catch (const Exception &e) {
                messages.append(e.message());
            }
        });
    }
    ~ShownErrors() { SetSocketEventBoundary(m_previous); }
    QStringList messages;

private:
    TEventBoundary m_previous;
};

} // namespace

class tst_WSockets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tcpConnectAndSend()
    {
        TTCPServer server;
        server.Port = QStringLiteral("0");
        server.Open();
        QCOMPARE(server.SocketState(), ssListening);
        QVERIFY(portOf(server) > 0);
        QByteArray received;
        TSocket accepted = INVALID_SOCKET;
        server.OnAccept = [&](QObject *sender, TSocket s) {
            QCOMPARE(sender, &server);
            accepted = s;
        };
        server.OnData = [&](QObject *, TSocket s) { received += server.Read(s); };
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, quint16(portOf(server)));
        QVERIFY(client.waitForConnected(3000));
        QTRY_COMPARE(server.Clients().Count(), 1);
        QCOMPARE(server.PeerToAddress(accepted), QStringLiteral("127.0.0.1"));
        QCOMPARE(server.PeerToPort(accepted).toInt(), int(client.localPort()));
        // The peer's name as the system resolves its address (empty when it has none).
        const QString loopbackName = QHostInfo::fromName(QStringLiteral("127.0.0.1")).hostName();
        QCOMPARE(server.PeerToName(accepted), loopbackName == QLatin1String("127.0.0.1") ? QString() : loopbackName);
        client.write("CashControl\r\n");
        QTRY_COMPARE(received, QByteArray("CashControl\r\n"));

        // Peek leaves the data queued for the next read.
        server.OnData = [&](QObject *, TSocket s) {
            if (server.Peek(s) == "abc")
                received = server.Read(s);
        };
        client.write("abc");
        QTRY_COMPARE(received, QByteArray("abc"));

        // What the server sends arrives whole.
        const QByteArray big(300000, 'z');
        server.Write(accepted, big);
        QByteArray back;
        QTRY_VERIFY_WITH_TIMEOUT((back += client.readAll()).size() == big.size(), 5000);

        server.Close();
        QCOMPARE(server.SocketState(), ssClosed);
        QCOMPARE(server.Clients().Count(), 0);
    }

    // Reads are at most one buffer (2048 bytes) per event; the rest comes with the next ones.
    void tcpReadsAtMostOneBuffer()
    {
        TTCPServer server;
        server.Port = QStringLiteral("0");
        server.Open();
        QList<int> chunks;
        server.OnData = [&](QObject *, TSocket s) { chunks.append(int(server.Read(s).size())); };
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, quint16(portOf(server)));
        QVERIFY(client.waitForConnected(3000));
        client.write(QByteArray(5000, 'x'));
        QTRY_COMPARE(std::accumulate(chunks.begin(), chunks.end(), 0), 5000);
        for (int n : chunks)
            QVERIFY(n <= 2048);
    }

    // A reset connection ends like a closed one: OnClose, the client removed, no error raised.
    void peerReset()
    {
        TTCPServer server;
        server.Port = QStringLiteral("0");
        server.Open();
        ShownErrors errors;
        int closes = 0;
        server.OnClose = [&](QObject *, TSocket) { ++closes; };
        server.OnData = [&](QObject *, TSocket s) { server.Read(s); };
        connectAndReset(portOf(server));
        QTRY_COMPARE(closes, 1);
        QCOMPARE(server.Clients().Count(), 0);
        QVERIFY(errors.messages.isEmpty());
    }

    // A port in use is refused with its error, and the socket made for it does not stay open.
    void portInUse()
    {
        TTCPServer first;
        first.Port = QStringLiteral("0");
        first.Open();
        TTCPServer second;
        second.Port = QString::number(portOf(first));
        const auto openFiles = [] { return QDir(QStringLiteral("/proc/self/fd")).count(); };
        const auto filesBefore = openFiles();
        try {
            second.Open();
            QFAIL("opened a port in use");
        } catch (const ESocketError &e) {
            QCOMPARE(e.message(), QStringLiteral("Адрес уже используется"));
            QCOMPARE(e.Code(), 10048);
        }
        QCOMPARE(second.SocketState(), ssClosed);
        QCOMPARE(second.LastError(), 10048);
        QCOMPARE(openFiles(), filesBefore);
    }

    void ports_data()
    {
        QTest::addColumn<QString>("port");
        QTest::addColumn<int>("value"); // -1: refused
        QTest::newRow("number") << "4000" << 4000;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("service name") << "http" << 80;
        QTest::newRow("not a number") << "40a0" << -1;
        QTest::newRow("highest") << "65535" << 65535;
        QTest::newRow("too large") << "65536" << -1;
        QTest::newRow("negative") << "-1" << -1;
    }
    void ports()
    {
        QFETCH(QString, port);
        QFETCH(int, value);
        TTCPServer server;
        sockaddr_in addr{};
        try {
            QVERIFY(server.GetAnySockAddrIn(port, addr));
            QCOMPARE(int(ntohs(addr.sin_port)), value);
            QCOMPARE(addr.sin_addr.s_addr, htonl(INADDR_ANY));
        } catch (const ESocketError &e) {
            QCOMPARE(value, -1);
            QCOMPARE(e.Code(), 10022); // a number outside the ports: "Invalid argument"
        } catch (const Exception &) {
            QCOMPARE(value, -1);
        }
    }

    // A server whose protocol has no entry in the system's list opens nothing: "Protocol not supported",
    // never a socket bound to a port the system picks.
    void protocolWithoutEntry()
    {
        class TUnlistedServer : public TTCPServer
        {
        public:
            TUnlistedServer() { FProtocol = 250; } // no entry in any protocol list
        };
        TUnlistedServer server;
        server.Port = QStringLiteral("4000");
        try {
            server.Open();
            QFAIL(qPrintable(QStringLiteral("opened on port %1").arg(portOf(server))));
        } catch (const ESocketError &e) {
            QCOMPARE(e.Code(), 10043);
            QCOMPARE(e.message(), QStringLiteral("Протокол не поддерживается"));
        }
        QCOMPARE(server.LocalSocket(), INVALID_SOCKET);
    }

    // An address that is no IPv4 address is refused with "Invalid argument".
    void badAddress()
    {
        TTCPServer server;
        sockaddr_in addr{};
        try {
            server.GetSockAddrIn(QStringLiteral("300.1.2.3"), QStringLiteral("4000"), addr);
            QFAIL("an impossible address was taken");
        } catch (const ESocketError &e) {
            QCOMPARE(e.Code(), 10022);
            QCOMPARE(e.message(), QStringLiteral("Недопустимый аргумент"));
        }
    }

    void reopenAfterClose()
    {
        TTCPServer server;
        server.Port = QStringLiteral("0");
        server.Open();
        server.Port = QString::number(portOf(server));
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, quint16(server.Port.toInt()));
        QVERIFY(client.waitForConnected(3000));
        QTRY_COMPARE(server.Clients().Count(), 1);
        server.Close();
        server.Open();
        QCOMPARE(server.SocketState(), ssListening);
        server.Open(); // listening already: nothing happens
        QCOMPARE(server.SocketState(), ssListening);

        TUDPServer udp;
        udp.Port = QStringLiteral("0");
        udp.Open();
        udp.Port = QString::number(portOf(udp));
        udp.Close();
        QCOMPARE(udp.SocketState(), ssClosed);
        QCOMPARE(udp.LocalSocket(), INVALID_SOCKET);
        udp.Close();
        udp.Open();
        QCOMPARE(udp.SocketState(), ssListening);
        const TSocket open = udp.LocalSocket();
        udp.Open(); // listening already: nothing happens
        QCOMPARE(udp.LocalSocket(), open);
    }

    // A datagram over the 2048-byte buffer is reported as too long (and taken off), not cut.
    void datagrams()
    {
        TUDPServer server;
        openOnLoopback(server);
        QList<QByteArray> received;
        QStringList errors;
        QString sender;
        server.OnData = [&](QObject *, TSocket s) {
            sockaddr_in from{};
            try {
                received.append(server.Read(s, from));
                sender = server.SockAddrInToAddress(from);
            } catch (const ESocketError &e) {
                errors.append(e.message());
            }
        };
        QUdpSocket client;
        const quint16 port = quint16(portOf(server));
        client.writeDatagram(QByteArray(2048, 'a'), QHostAddress::LocalHost, port);
        client.writeDatagram(QByteArray(2049, 'b'), QHostAddress::LocalHost, port);
        client.writeDatagram("after", QHostAddress::LocalHost, port);
        QTRY_COMPARE(received.size() + errors.size(), 3);
        QCOMPARE(received[0], QByteArray(2048, 'a'));
        QCOMPARE(errors, QStringList{"Слишком длинное сообщение"});
        QCOMPARE(server.LastError(), 10040);
        QCOMPARE(received[1], QByteArray("after"));
        QCOMPARE(sender, QStringLiteral("127.0.0.1"));
    }

    // A server closed by its own data event takes no more datagrams in that event: the handler is not called
    // again with the closed socket.
    void closedByItsOwnDataEvent()
    {
        ShownErrors shown;
        TUDPServer server;
        openOnLoopback(server);
        int calls = 0;
        server.OnData = [&](QObject *, TSocket s) {
            ++calls;
            sockaddr_in from{};
            server.Read(s, from);
            server.Close();
        };
        QUdpSocket client;
        const quint16 port = quint16(portOf(server));
        for (const char *d : {"one", "two", "three"})
            client.writeDatagram(d, QHostAddress::LocalHost, port);
        QTRY_COMPARE(server.SocketState(), ssClosed);
        QTest::qWait(20);
        QCOMPARE(calls, 1);
        QCOMPARE(shown.messages, QStringList());
    }

    // A send ends when every byte went, or with an error: a peer that takes nothing makes it fail.
    void sendGivesUpOnlyWithAnError()
    {
        AcceptedClient client;
        TTCPServer server;
        const int small = 4096;
        QVERIFY(acceptRawClient(server, client, small));
        const TSocket accepted = client.accepted;
        const int fd = client.fd;
        server.SendTimeout = 100;
        try {
            server.Write(accepted, QByteArray(64 * 1024 * 1024, 'q'));
            QFAIL("a send the peer never took was reported as done");
        } catch (const ESocketError &e) {
            QCOMPARE(e.Code(), 10060);
        }
        ::close(fd);
    }

    // A peer that drains its small buffer slowly takes every byte: waiting for room is no failure.
    void slowPeerTakesEverything()
    {
        AcceptedClient client;
        TTCPServer server;
        const int small = 4096;
        QVERIFY(acceptRawClient(server, client, small));
        const TSocket accepted = client.accepted;
        const int fd = client.fd;
        ::setsockopt(int(accepted), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        const QByteArray data(4 * 1024 * 1024, 'w');
        std::atomic<qsizetype> received = 0;
        std::thread reader([&] {
            ::usleep(100000); // the sender finds the buffers full first
            char buffer[4096];
            while (received < data.size()) {
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                received += n;
                if (received % (256 * 1024) < 4096)
                    ::usleep(2000);
            }
        });
        bool failed = false;
        try {
            server.Write(accepted, data);
        } catch (const ESocketError &) {
            failed = true;
        }
        if (failed)
            ::shutdown(fd, SHUT_RDWR);
        reader.join();
        ::close(fd);
        QVERIFY(!failed);
        QCOMPARE(qsizetype(received), data.size());
    }

    // Data that nobody takes (no OnData) is read away: the client's close after it is still seen, and its
    // place freed.
    void untakenDataDoesNotHoldTheClient()
    {
        TTCPServer server;
        server.Port = QStringLiteral("0");
        server.Open();
        int closes = 0;
        server.OnClose = [&](QObject *, TSocket) { ++closes; };
        const int fd = rawClient(portOf(server));
        QVERIFY(fd >= 0);
        QTRY_COMPARE(server.Clients().Count(), 1);
        QCOMPARE(::send(fd, "unread", 6, 0), ssize_t(6));
        ::close(fd);
        QTRY_COMPARE(closes, 1);
        QCOMPARE(server.Clients().Count(), 0);
    }

    // A peer that reset its connection: the read and the writes fail with an error, they neither hand back
    // made-up data nor wait for ever.
    void resetPeerFailsReadAndWrite()
    {
        AcceptedClient client;
        TTCPServer server;
        QVERIFY(acceptRawClient(server, client));
        const TSocket accepted = client.accepted;
        const int fd = client.fd;
        server.OnData = nullptr;
        linger l{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
        ::close(fd); // no event loop runs from here: the server's socket stays open
        int readError = 0;
        try {
            const QByteArray data = server.Read(accepted);
            QFAIL(qPrintable(QStringLiteral("a reset read gave %1 bytes").arg(data.size())));
        } catch (const ESocketError &e) {
            readError = e.Code();
        }
        QCOMPARE(readError, 10054);
        server.SendTimeout = 2000;
        QElapsedTimer clock;
        clock.start();
        try {
            server.Write(accepted, QByteArray(1024 * 1024, 'r'));
            QFAIL("a write to a reset peer was reported as done");
        } catch (const ESocketError &e) {
            QVERIFY(e.Code() != 10060); // the peer's reset, not a time-out
        }
        QVERIFY(clock.elapsed() < 1000);
        try {
            const int n = server.WriteBuffer(accepted, "x", 1);
            QFAIL(qPrintable(QStringLiteral("a buffer write to a reset peer gave %1").arg(n)));
        } catch (const ESocketError &e) {
            QCOMPARE(e.Code(), 10054);
        }
    }

    // Nothing to send sends nothing: no empty datagram, no byte of the buffer; a read of nothing reads nothing.
    void emptyWritesSendNothing()
    {
        TUDPServer udp;
        openOnLoopback(udp);
        QUdpSocket receiver;
        QVERIFY(receiver.bind(QHostAddress::LocalHost, 0));
        const sockaddr_in to = loopbackTo(udp, receiver.localPort());
        udp.Write(udp.LocalSocket(), QByteArray(), to);
        // A datagram over the largest UDP payload is refused as too long, not retried.
        QString refusal;
        try {
            udp.Write(udp.LocalSocket(), QByteArray(70000, 'x'), to);
        } catch (const ESocketError &e) {
            refusal = e.message();
        }
        QCOMPARE(refusal, QStringLiteral("Слишком длинное сообщение"));
        // No datagram waits: a read gives nothing and raises nothing.
        sockaddr_in from{};
        QCOMPARE(udp.Read(udp.LocalSocket(), from), QByteArray());

        AcceptedClient client;
        TTCPServer tcp;
        const int small = 4096;
        QVERIFY(acceptRawClient(tcp, client, small));
        const TSocket accepted = client.accepted;
        const auto closeClient = qScopeGuard([&client] { ::close(client.fd); });
        const char buffer[] = "xyz";
        QCOMPARE(tcp.WriteBuffer(accepted, buffer, 0), 0);
        tcp.Write(accepted, "end");
        char received[8] = {};
        pollfd arrived{client.fd, POLLIN, 0};
        QCOMPARE(::poll(&arrived, 1, 2000), 1);
        QCOMPARE(::recv(client.fd, received, sizeof received, 0), ssize_t(3));
        QCOMPARE(QByteArray(received, 3), QByteArray("end"));
        QVERIFY(!receiver.hasPendingDatagrams());

        // A read of nothing takes nothing: the byte waiting is there for the next read. No event loop runs
        // from here, so the server does not take the byte itself.
        QCOMPARE(::send(client.fd, "q", 1, 0), ssize_t(1));
        pollfd p{int(accepted), POLLIN, 0};
        QCOMPARE(::poll(&p, 1, 2000), 1);
        char read[4] = {};
        QCOMPARE(tcp.ReadBuffer(accepted, read, 0), 0);
        QCOMPARE(tcp.ReadBuffer(accepted, read, 4), 1);
        QCOMPARE(read[0], 'q');

        // Nothing waiting: a read gives nothing and raises nothing; a full send buffer takes nothing and
        // raises nothing either (the client reads nothing meanwhile).
        QCOMPARE(tcp.ReadBuffer(accepted, read, 4), 0);
        QCOMPARE(tcp.Read(accepted), QByteArray());
        ::setsockopt(int(accepted), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
        const QByteArray chunk(65536, 'w');
        int taken = -1;
        for (int i = 0; i < 4096 && taken != 0; ++i)
            taken = tcp.WriteBuffer(accepted, chunk.constData(), int(chunk.size()));
        QCOMPARE(taken, 0);
    }

    // A datagram goes out whole; one read into a buffer gives its size, its bytes and its sender, and one
    // longer than the buffer is reported as too long, never as more bytes than the buffer holds.
    void datagramWritesAndBufferReads()
    {
        TUDPServer server;
        openOnLoopback(server);
        QUdpSocket peer;
        QVERIFY(peer.bind(QHostAddress::LocalHost, 0));
        const sockaddr_in to = loopbackTo(server, peer.localPort());
        server.Write(server.LocalSocket(), "ping", to);
        QTRY_VERIFY(peer.hasPendingDatagrams());
        QCOMPARE(peer.receiveDatagram().data(), QByteArray("ping"));

        // No event loop runs from here: the datagrams wait for the reads below.
        const quint16 port = quint16(portOf(server));
        char buffer[16] = {};
        sockaddr_in from{};
        peer.writeDatagram(QByteArray(100, 'd'), QHostAddress::LocalHost, port);
        try {
            const int n = server.ReadBuffer(server.LocalSocket(), buffer, 10, from);
            QFAIL(qPrintable(QStringLiteral("a 100-byte datagram read as %1 bytes into 10").arg(n)));
        } catch (const ESocketError &e) {
            QCOMPARE(e.Code(), 10040);
        }
        peer.writeDatagram("abc", QHostAddress::LocalHost, port);
        QCOMPARE(server.ReadBuffer(server.LocalSocket(), buffer, 10, from), 3);
        QCOMPARE(QByteArray(buffer, 3), QByteArray("abc"));
        QCOMPARE(server.SockAddrInToPort(from), QString::number(peer.localPort()));
        // One that fills the buffer exactly is read whole.
        peer.writeDatagram("0123456789", QHostAddress::LocalHost, port);
        QCOMPARE(server.ReadBuffer(server.LocalSocket(), buffer, 10, from), 10);
        QCOMPARE(QByteArray(buffer, 10), QByteArray("0123456789"));
    }

    // A datagram over the largest size is refused with "Message too long", not dropped in silence.
    void oversizedDatagramIsAnError()
    {
        TUDPServer server;
        openOnLoopback(server);
        const sockaddr_in to = loopbackTo(server, portOf(server));
        const QByteArray big(70000, 'u');
        try {
            server.WriteBuffer(server.LocalSocket(), big.constData(), int(big.size()), to);
            QFAIL("an oversized datagram was taken");
        } catch (const ESocketError &e) {
            QCOMPARE(e.Code(), 10040);
        }
    }

    // The texts in the interface language: Russian, and English with the library's English catalogue.
    void errorTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("russian");
        QTest::addColumn<QString>("english");
        QTest::newRow("10004") << 10004 << "Прерван системный вызов" << "Interrupted system call";
        QTest::newRow("10035") << 10035 << "Операция привела бы к блокировке" << "Operation would block";
        QTest::newRow("10048") << 10048 << "Адрес уже используется" << "Address already in use";
        QTest::newRow("10059") << 10059 << "Слишком много ссылок: соединение невозможно"
                               << "Too many references:can't splice";
        QTest::newRow("10093") << 10093 << "Winsock не инициализирован" << "Winsock not initialized";
        QTest::newRow("11004") << 11004 << "Имя допустимо, но записи данных запрошенного типа нет"
                               << "Valid name, no data record of requested type";
        QTest::newRow("other") << 12 << "Не ошибка Winsock" << "Not a Winsock error";
    }
    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, russian);
        QFETCH(QString, english);
        QCOMPARE(TCustomWSocket::ErrorText(code), russian);
        const EnglishTexts inEnglish;
        QCOMPARE(TCustomWSocket::ErrorText(code), english);
    }

    void systemErrorsMapped()
    {
        QCOMPARE(ErrnoToWSAError(EADDRINUSE), 10048);
        QCOMPARE(ErrnoToWSAError(EWOULDBLOCK), 10035);
        QCOMPARE(ErrnoToWSAError(ECONNRESET), 10054);
        QCOMPARE(ErrnoToWSAError(EMSGSIZE), 10040);
    }

    // Every system error the library knows, its number and its (English) text: a row each, so that two
    // swapped entries of either table fail.
    void everyErrorNumberAndText()
    {
        const EnglishTexts inEnglish;
        const struct
        {
            int errnoValue;
            int code;
            const char *text;
        } rows[] = {
            {EINTR, 10004, "Interrupted system call"}, {EBADF, 10009, "Bad file number"},
            {EACCES, 10013, "Permission denied"}, {EFAULT, 10014, "Bad address"},
            {EINVAL, 10022, "Invalid argument"}, {EMFILE, 10024, "Too many open files"},
            {ENFILE, 10024, "Too many open files"}, {EAGAIN, 10035, "Operation would block"},
            {EINPROGRESS, 10036, "Operation now in progress"}, {EALREADY, 10037, "Operation already in progress"},
            {ENOTSOCK, 10038, "Socket operation on nonsocket"}, {EDESTADDRREQ, 10039, "Destination address required"},
            {EMSGSIZE, 10040, "Message too long"}, {EPROTOTYPE, 10041, "Protocol wrong type for socket"},
            {ENOPROTOOPT, 10042, "Protocol not available"}, {EPROTONOSUPPORT, 10043, "Protocol not supported"},
            {ESOCKTNOSUPPORT, 10044, "Socket not supported"}, {EOPNOTSUPP, 10045, "Operation not supported on socket"},
            {EPFNOSUPPORT, 10046, "Protocol family not supported"}, {EAFNOSUPPORT, 10047, "Address family not supported"},
            {EADDRINUSE, 10048, "Address already in use"}, {EADDRNOTAVAIL, 10049, "Can't assign requested address"},
            {ENETDOWN, 10050, "Network is down"}, {ENETUNREACH, 10051, "Network is unreachable"},
            {ENETRESET, 10052, "Network dropped connection on reset"},
            {ECONNABORTED, 10053, "Software caused connection abort"}, {ECONNRESET, 10054, "Connection reset by peer"},
            {EPIPE, 10054, "Connection reset by peer"}, {ENOBUFS, 10055, "No buffer space available"},
            {ENOMEM, 10055, "No buffer space available"}, {EISCONN, 10056, "Socket is already connected"},
            {ENOTCONN, 10057, "Socket is not connected"}, {ESHUTDOWN, 10058, "Can't send after socket shutdown"},
            {ETOOMANYREFS, 10059, "Too many references:can't splice"}, {ETIMEDOUT, 10060, "Connection timed out"},
            {ECONNREFUSED, 10061, "Connection refused"}, {ELOOP, 10062, "Too many levels of symbolic links"},
            {ENAMETOOLONG, 10063, "File name is too long"}, {EHOSTDOWN, 10064, "Host is down"},
            {EHOSTUNREACH, 10065, "No route to host"}, {ENOTEMPTY, 10066, "Directory is not empty"},
            {EUSERS, 10068, "Too many users"}, {EDQUOT, 10069, "Disk quota exceeded"},
            {ESTALE, 10070, "Stale NFS file handle"}, {EREMOTE, 10071, "Too many levels of remote in path"},
        };
        for (const auto &row : rows) {
            QCOMPARE(ErrnoToWSAError(row.errnoValue), row.code);
            QCOMPARE(TCustomWSocket::ErrorText(row.code), QLatin1String(row.text));
        }
        const struct
        {
            int code;
            const char *text;
        } others[] = {{10067, "Too many processes"}, {10091, "Network subsystem is unusable"},
                      {10092, "Winsock DLL cannot support this application"}, {10093, "Winsock not initialized"},
                      {11001, "Host not found"}, {11002, "Non authoritative - host not found"},
                      {11003, "Non recoverable error"}, {11004, "Valid name, no data record of requested type"}};
        for (const auto &row : others)
            QCOMPARE(TCustomWSocket::ErrorText(row.code), QLatin1String(row.text));
        // A system error the library does not know keeps its own number.
        QCOMPARE(ErrnoToWSAError(ENOENT), ENOENT);
    }

    // A peer that resets its connection is still named when its close is told, though the system no longer
    // knows its address.
    void resetPeerKeepsItsAddress()
    {
        TTCPServer server;
        server.Port = QStringLiteral("0");
        server.Open();
        QString accepted, closed;
        server.OnAccept = [&](QObject *, TSocket s) { accepted = server.ClientAddress(s) + ':' + server.ClientPort(s); };
        server.OnClose = [&](QObject *, TSocket s) { closed = server.ClientAddress(s) + ':' + server.ClientPort(s); };
        connectAndReset(portOf(server));
        QTRY_VERIFY(!closed.isEmpty());
        QVERIFY2(accepted.startsWith(QLatin1String("127.0.0.1:")) && accepted.size() > 10, qPrintable(accepted));
        QCOMPARE(closed, accepted);
        QCOMPARE(server.ClientAddress(TSocket(12345)), QString());
    }

    // With every place taken, a client that waits gets the place of the one idle the longest, once that one
    // has been idle for the limit; a client that sends keeps its place.
    void idleClientMakesRoom()
    {
        TTCPServer server;
        server.Port = QStringLiteral("0");
        server.MaxClients = 2;
        server.IdleLimit = 300;
        server.Open();
        QStringList closed;
        QList<TSocket> accepted;
        int limits = 0;
        server.OnAccept = [&](QObject *, TSocket s) { accepted.append(s); };
        server.OnClose = [&](QObject *, TSocket s) { closed.append(server.ClientPort(s)); };
        server.OnData = [&](QObject *, TSocket s) { server.Read(s); };
        server.OnLimit = [&](QObject *) { ++limits; };
        QTcpSocket idle, busy, late;
        idle.connectToHost(QHostAddress::LocalHost, quint16(portOf(server)));
        QTRY_COMPARE(accepted.size(), 1);
        const QString idlePort = QString::number(idle.localPort());
        busy.connectToHost(QHostAddress::LocalHost, quint16(portOf(server)));
        QTRY_COMPARE(accepted.size(), 2);
        late.connectToHost(QHostAddress::LocalHost, quint16(portOf(server)));
        QTRY_VERIFY(limits > 0);
        QCOMPARE(accepted.size(), 2); // the late one waits while nobody has been idle long enough
        for (int i = 0; i < 8 && accepted.size() == 2; ++i) {
            busy.write("x");
            QTest::qWait(60);
        }
        QTRY_COMPARE(accepted.size(), 3);
        QCOMPARE(closed, QStringList{idlePort});
        QCOMPARE(server.Clients().Count(), 2);
        QTRY_VERIFY(late.state() == QAbstractSocket::ConnectedState);
        QCOMPARE(server.ClientPort(accepted.last()), QString::number(late.localPort()));
        QVERIFY(server.Clients().IndexOf(accepted.at(1)) >= 0); // the busy one stays
        QTRY_COMPARE(idle.state(), QAbstractSocket::UnconnectedState);
    }

    // A client that left leaves no record behind: it has no address any more, and it is never taken for the
    // idlest client when a place is needed (the limit would be passed, and the long-gone client told as closed
    // a second time).
    void goneClientLeavesNoRecord()
    {
        TTCPServer server;
        server.Port = QStringLiteral("0");
        server.MaxClients = 1;
        server.IdleLimit = 150;
        server.Open();
        QList<TSocket> accepted;
        QStringList closed;
        server.OnAccept = [&](QObject *, TSocket s) { accepted.append(s); };
        server.OnClose = [&](QObject *, TSocket s) { closed.append(server.ClientPort(s)); };
        const quint16 port = quint16(portOf(server));
        auto gone = std::make_unique<QTcpSocket>();
        gone->connectToHost(QHostAddress::LocalHost, port);
        QTRY_COMPARE(accepted.size(), 1);
        const QString gonePort = QString::number(gone->localPort());
        gone.reset();
        QTRY_COMPARE(closed, QStringList{gonePort});
        QCOMPARE(server.Clients().Count(), 0);
        QCOMPARE(server.ClientAddress(accepted.first()), QString());
        QCOMPARE(server.ClientPort(accepted.first()), QString());

        // Its descriptor goes to a file (the system gives the lowest free number), so the next clients get
        // others, as in a program that opens files between connections.
        const int file = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        QVERIFY(file >= 0);
        QTcpSocket idle, late;
        idle.connectToHost(QHostAddress::LocalHost, port);
        QTRY_COMPARE(accepted.size(), 2);
        const QString idlePort = QString::number(idle.localPort());
        late.connectToHost(QHostAddress::LocalHost, port);
        QTRY_COMPARE(accepted.size(), 3);
        ::close(file);
        QCOMPARE(closed, (QStringList{gonePort, idlePort}));
        QCOMPARE(server.Clients().Count(), 1);
        QCOMPARE(server.ClientPort(accepted.last()), QString::number(late.localPort()));
    }

    // At the limit with no idle time-out, a waiting client waits quietly: the limit is told once, the
    // listening socket is not looked at again and again; it is taken when a place is free.
    void limitWaitsQuietly()
    {
        TTCPServer server;
        server.Port = QStringLiteral("0");
        server.MaxClients = 1;
        server.Open();
        int limits = 0, accepted = 0;
        server.OnAccept = [&](QObject *, TSocket) { ++accepted; };
        server.OnLimit = [&](QObject *) { ++limits; };
        auto first = std::make_unique<QTcpSocket>();
        first->connectToHost(QHostAddress::LocalHost, quint16(portOf(server)));
        QTRY_COMPARE(accepted, 1);
        QTcpSocket second;
        second.connectToHost(QHostAddress::LocalHost, quint16(portOf(server)));
        QTRY_VERIFY(limits > 0);
        QTest::qWait(200);
        QCOMPARE(limits, 1);
        QCOMPARE(accepted, 1);
        first.reset(); // a place is free
        QTRY_COMPARE(accepted, 2);
    }

    // Closing the server lets every client go, the first one too, and keeps no record of them.
    void closeDropsEveryClient()
    {
        TTCPServer server;
        server.Port = QStringLiteral("0");
        server.Open();
        QList<TSocket> accepted;
        server.OnAccept = [&](QObject *, TSocket s) { accepted.append(s); };
        QTcpSocket one, two;
        one.connectToHost(QHostAddress::LocalHost, quint16(portOf(server)));
        QTRY_COMPARE(server.Clients().Count(), 1);
        two.connectToHost(QHostAddress::LocalHost, quint16(portOf(server)));
        QTRY_COMPARE(server.Clients().Count(), 2);
        server.Close();
        QCOMPARE(accepted.size(), 2);
        for (TSocket s : std::as_const(accepted))
            QCOMPARE(server.ClientAddress(s), QString());
        // Nothing watches the closed sockets any more: their watchers are gone, not kept until the server is.
        QTRY_COMPARE(server.findChildren<QSocketNotifier *>().size(), 0);
        QTRY_COMPARE(one.state(), QAbstractSocket::UnconnectedState);
        QTRY_COMPARE(two.state(), QAbstractSocket::UnconnectedState);
    }

    // A server that goes away lets its clients go as a closed one does.
    void destroyedServerDropsItsClients()
    {
        QTcpSocket client;
        {
            TTCPServer server;
            server.Port = QStringLiteral("0");
            server.Open();
            client.connectToHost(QHostAddress::LocalHost, quint16(portOf(server)));
            QTRY_COMPARE(server.Clients().Count(), 1);
        }
        QTRY_COMPARE(client.state(), QAbstractSocket::UnconnectedState);
    }

    // This machine's name as the system has it, and its IPv4 address when the name resolves (one of those
    // the name resolves to; empty when it has none).
    void localHost()
    {
        TTCPServer server;
        QCOMPARE(server.LocalHostName(), QSysInfo::machineHostName());
        const QString address = server.LocalHostAddress();
        QStringList known;
        for (const QHostAddress &a : QHostInfo::fromName(QSysInfo::machineHostName()).addresses())
            if (a.protocol() == QAbstractSocket::IPv4Protocol)
                known.append(a.toString());
        if (known.isEmpty())
            QCOMPARE(address, QString());
        else
            QVERIFY2(known.contains(address), qPrintable(address + " / " + known.join(' ')));
    }

    // An accept that keeps failing (no free descriptor) is told once and tried again after pauses, not at
    // once forever; the waiting client is taken when descriptors are free again.
    void failingAcceptBacksOff()
    {
        ListenCountingServer server;
        server.Port = QStringLiteral("0");
        server.Open();
        server.countListenEvents();
        QStringList errors;
        server.OnError = [&](QObject *, const QString &message) { errors.append(message); };
        int accepted = 0;
        server.OnAccept = [&](QObject *, TSocket) { ++accepted; };

        // The client's connection waits in the queue; then this process runs out of descriptors.
        const int client = rawClient(portOf(server));
        QVERIFY(client >= 0);
        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &old), 0);
        const int top = ::dup(client);
        ::close(top);
        rlimit low = old;
        low.rlim_cur = rlim_t(top + 8);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);
        QList<int> fillers;
        for (int fd; (fd = ::dup(client)) >= 0;)
            fillers.append(fd);
        QElapsedTimer spent;
        spent.start();
        while (spent.elapsed() < 400)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const QStringList during = errors;
        const int listenEventsDuring = server.listenEvents;
        for (int fd : std::as_const(fillers))
            ::close(fd);
        setrlimit(RLIMIT_NOFILE, &old);
        QCOMPARE(during, QStringList{"Слишком много открытых файлов"});
        // The listening socket rests between the tries (50, 100, 200 ms): a few events, not one at every
        // turn of the event loop.
        QVERIFY2(listenEventsDuring > 0 && listenEventsDuring < 10, qPrintable(QString::number(listenEventsDuring)));
        QCOMPARE(accepted, 0);
        QTRY_COMPARE(accepted, 1);
        QCOMPARE(server.Clients().Count(), 1);
        QCOMPARE(errors.size(), 1);
        ::close(client);
    }
};

QTEST_GUILESS_MAIN(tst_WSockets)
#include "tst_WSockets.moc"
