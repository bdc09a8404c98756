#pragma once
// The test bench's own small socket library: a list of client sockets, a base component with address
// helpers, read/write primitives and error texts, a listening TCP server and a UDP server. The servers are
// non-blocking and event-driven: every socket is watched on the GUI thread and its events become calls of
// the servers' event functions there.
//
// Error codes are kept in the numbering the texts are listed by (10004 interrupted call ... 11004 no data
// record); the system's own error numbers are translated into it.

#include "Exceptions.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include <netinet/in.h>

class QSocketNotifier;
class QTimer;

namespace tessarin {

enum TSocketState { ssNotStarted, ssClosed, ssConnected, ssListening, ssOpen };

using TSocket = qintptr;
inline constexpr TSocket INVALID_SOCKET = -1;
inline constexpr int SOCKET_ERROR = -1;

// Event functions: the server and the socket concerned.
using TOnData = std::function<void(QObject *Sender, TSocket Socket)>;
using TOnAccept = std::function<void(QObject *Sender, TSocket Socket)>;
using TOnClose = std::function<void(QObject *Sender, TSocket Socket)>;
// A failure while a socket event was handled (the error's text); without it the failure is raised into the
// application's error handler (the event boundary below).
using TOnError = std::function<void(QObject *Sender, const QString &Message)>;

// Every socket event is handled inside the program's event boundary, so that no exception crosses Qt's event
// loop: the test bench's is the shell's CallHandler, which shows the failure (the cash-control page sets it).
// Without one, a failure is written to the log output and dropped. Returns the previous boundary.
using TEventBoundary = std::function<void(const std::function<void()> &Handling)>;
TEventBoundary SetSocketEventBoundary(TEventBoundary Boundary);

inline constexpr int kReadBufferSize = 2048;
using TReadBuffer = char[kReadBufferSize];

// Error numbers.
namespace WSAE {
constexpr int WouldBlock = 10035;
constexpr int MsgSize = 10040;
constexpr int ProtoNoSupport = 10043;
constexpr int AddrInUse = 10048;
constexpr int NetDown = 10050;
constexpr int ConnReset = 10054;
constexpr int NotConn = 10057;
constexpr int TimedOut = 10060;
constexpr int HostNotFound = 11001;
} // namespace WSAE

// The error number of a system error (errno).
int ErrnoToWSAError(int Errno);

// A failure of the socket library; its message is the error's text (without the number).
class ESocketError : public Exception
{
public:
    ESocketError(int Code, const QString &Message) : Exception(Message), FCode(Code) {}
    int Code() const { return FCode; }

private:
    int FCode;
};

class TClientList
{
public:
    bool Add(TSocket Socket);
    void Delete(TSocket Socket);
    void Clear();
    int IndexOf(TSocket Socket) const;
    TSocket Sockets(int Index) const { return FSockets.at(Index); }
    int Count() const { return int(FSockets.size()); }

private:
    QList<TSocket> FSockets;
};

class TCustomWSocket : public QObject
{
    Q_OBJECT
public:
    explicit TCustomWSocket(QObject *AOwner = nullptr);
    ~TCustomWSocket() override;

    QString Version() const { return FVersion; }
    QString Description() const { return FDescription; }
    QString SystemStatus() const { return FSystemStatus; }
    int MaxSockets() const { return FMaxSockets; }
    int MaxUDPSize() const { return FMaxUDPSize; }
    TSocket LocalSocket() const { return FLocalSocket; }
    TSocketState SocketState() const { return FSocketState; }
    int LastError() const { return FLastError; }
    QString LocalHostAddress();
    QString LocalHostName();
    bool Connected() const { return FSocketState == ssConnected; }

    bool GetSockAddrIn(const QString &Host, const QString &Port, sockaddr_in &Addr);
    bool GetAnySockAddrIn(const QString &Port, sockaddr_in &Addr);
    bool GetBroadcastSockAddrIn(const QString &Port, sockaddr_in &Addr);
    QString SockAddrInToName(const sockaddr_in &Addr);
    QString SockAddrInToAddress(const sockaddr_in &Addr);
    QString SockAddrInToPort(const sockaddr_in &Addr);
    QString SocketToName(TSocket Socket);
    QString SocketToAddress(TSocket Socket);
    QString SocketToPort(TSocket Socket);
    QString PeerToName(TSocket Socket);
    QString PeerToAddress(TSocket Socket);
    QString PeerToPort(TSocket Socket);

    void SocketClose(TSocket &Socket);
    void SocketWrite(TSocket Socket, int Flags, const QByteArray &Data);
    QByteArray SocketRead(TSocket Socket, int Flags);
    int SocketWriteBuffer(TSocket Socket, const char *Buffer, int Size, int Flags);
    int SocketReadBuffer(TSocket Socket, char *Buffer, int Size, int Flags);
    void SocketWriteTo(TSocket Socket, int Flags, const QByteArray &Data, const sockaddr_in &Addr);
    QByteArray SocketReadFrom(TSocket Socket, int Flags, sockaddr_in &Addr);
    int SocketWriteBufferTo(TSocket Socket, const char *Buffer, int Size, int Flags, const sockaddr_in &Addr);
    int SocketReadBufferFrom(TSocket Socket, char *Buffer, int Size, int Flags, sockaddr_in &Addr);

    [[noreturn]] void SocketError(int Code);
    QString LastErrorDesc() const;
    // The text of an error code, in the interface language.
    static QString ErrorText(int Code);

    // How long a send may wait for room in the system's buffer before it fails (ms).
    int SendTimeout = 5000;

protected:
    QHash<TSocket, QSocketNotifier *> FNotifiers;
    // Watches the socket's read side on the GUI thread; the handler gets the socket.
    void Watch(TSocket Socket, std::function<void(TSocket)> Handler);
    void Unwatch(TSocket Socket);
    // Runs an event's handling: a failure goes to OnError when it is set, else it is raised.
    void HandleEvent(const std::function<void()> &Handling);
    bool ResolveSockAddr(const QString &Host, const QString &Port, sockaddr_in &Addr, bool Raise);
    // A new non-blocking socket of this kind bound to Host:Port: Prepare sets its options before the bind,
    // Ready makes it listen after; either failing (false) closes the socket and raises its error.
    int OpenBound(const QString &Host, const QString &Port, const std::function<bool(int)> &Prepare,
                  const std::function<bool(int)> &Ready);

    QString FVersion;
    QString FDescription;
    QString FSystemStatus;
    int FMaxSockets = 0;
    int FMaxUDPSize = 0;
    int FProtocol = 0;
    int FType = 3;
    TReadBuffer FReadBuffer = {};
    TSocket FLocalSocket = INVALID_SOCKET;
    TSocketState FSocketState = ssNotStarted;
    int FLastError = 0;

public:
    TOnError OnError;

};

class TTCPServer : public TCustomWSocket
{
    Q_OBJECT
public:
    explicit TTCPServer(QObject *AOwner = nullptr);
    ~TTCPServer() override;

    void Open();
    void Close();
    void Write(TSocket Socket, const QByteArray &Data) { SocketWrite(Socket, 0, Data); }
    QByteArray Read(TSocket Socket) { return SocketRead(Socket, 0); }
    QByteArray Peek(TSocket Socket) { return SocketRead(Socket, MSG_PEEK); }
    int WriteBuffer(TSocket Socket, const char *Buffer, int Size) { return SocketWriteBuffer(Socket, Buffer, Size, 0); }
    int ReadBuffer(TSocket Socket, char *Buffer, int Size) { return SocketReadBuffer(Socket, Buffer, Size, 0); }
    void Disconnect(TSocket Socket);

    const TClientList &Clients() const { return FClients; }
    // The peer's address and port of an accepted client as they were when it came (also once the peer has
    // reset the connection and the system no longer tells them); empty for a socket that is no client.
    QString ClientAddress(TSocket Socket) const { return FClientInfo.value(Socket).Address; }
    QString ClientPort(TSocket Socket) const { return FClientInfo.value(Socket).Port; }
    QString Port;
    // The local address to listen on; empty: every interface.
    QString Address;
    // Most clients at a time (0: no limit); beyond it new clients wait in the system's queue until one
    // leaves, and OnLimit says that the limit is reached.
    int MaxClients = 0;
    // At the limit, a client that has sent nothing for this long (ms) is let go for one that waits, the
    // longest idle first (the peer closes as for Disconnect; OnClose says so); 0: clients stay until they
    // leave.
    int IdleLimit = 0;
    TOnData OnData;
    TOnAccept OnAccept;
    TOnClose OnClose;
    std::function<void(QObject *Sender)> OnLimit;

private:
    struct TClientInfo
    {
        QString Address;
        QString Port;
        qint64 LastActive = 0; // FClock's time of the last data or of the accept
    };

    bool OpenConnection();
    bool DropIdleClient();
    void SetAccepting(bool Value);
    void RetryAccepting(int Delay);
    void SocketEvent(TSocket Socket);
    void CloseConnection(TSocket Socket, int Error);

    TClientList FClients;
    QHash<TSocket, TClientInfo> FClientInfo;
    QElapsedTimer FClock;
    // Waiting connections are looked at again after a pause: when no client is idle enough to make room, or
    // while accepting fails (no free descriptor); a failing accept is reported once until one succeeds.
    static constexpr int kAcceptRetryFirst = 50;  // ms
    static constexpr int kAcceptRetryLast = 2000; // ms
    QTimer *FAcceptRetry;
    int FAcceptDelay = 0;
    bool FAcceptFailing = false;
};

class TUDPServer : public TCustomWSocket
{
    Q_OBJECT
public:
    explicit TUDPServer(QObject *AOwner = nullptr);
    ~TUDPServer() override;

    void Open();
    void Close();
    void Write(TSocket Socket, const QByteArray &Data, const sockaddr_in &Addr) { SocketWriteTo(Socket, 0, Data, Addr); }
    QByteArray Read(TSocket Socket, sockaddr_in &Addr) { return SocketReadFrom(Socket, 0, Addr); }
    QByteArray Peek(TSocket Socket, sockaddr_in &Addr) { return SocketReadFrom(Socket, MSG_PEEK, Addr); }
    int WriteBuffer(TSocket Socket, const char *Buffer, int Size, const sockaddr_in &Addr)
    {
        return SocketWriteBufferTo(Socket, Buffer, Size, 0, Addr);
    }
    int ReadBuffer(TSocket Socket, char *Buffer, int Size, sockaddr_in &Addr)
    {
        return SocketReadBufferFrom(Socket, Buffer, Size, 0, Addr);
    }

    QString Port;
    QString Address;
    TOnData OnData;
};

} // namespace tessarin
