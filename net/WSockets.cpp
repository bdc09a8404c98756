/*
 * A socket component built on POSIX sockets that reports errors as numeric codes of the Winsock
 * set, with Russian texts. ErrnoToWSAError maps errno values to these codes, and ErrorText looks
 * them up in a table. TCustomWSocket holds what both servers share: address resolution, binding,
 * nonblocking sends and receives that throw ESocketError through SocketError, closing, and read
 * events from QSocketNotifier that run through RunEvent and HandleEvent. TTCPServer listens,
 * accepts clients up to MaxClients, drops idle clients, pauses and retries accepting, and passes
 * data and closes to its callbacks; TUDPServer binds and hands waiting datagrams to OnData. Open
 * must run before any event arrives, and Close ends the sockets that Open made.
 */
#include "WSockets.h"

#include "TypedNumbers.h"

#include <QSocketNotifier>
#include <QTimer>

#include <utility>

#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tessarin {

namespace {

// A code and its untranslated text. QT_TRANSLATE_NOOP places the texts in the TCustomWSocket
// context, where ErrorText translates them at lookup.
struct TErrorText
{
    int code;
    const char *text;
};

// ErrorText searches this table linearly; a code that is not listed gets the text "Не ошибка
// Winsock".
const TErrorText kErrorTexts[] = {
    {10004, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Прерван системный вызов")},
    {10009, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Неверный номер файла")},
    {10013, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Отказано в доступе")},
    {10014, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Неверный адрес")},
    {10022, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Недопустимый аргумент")},
    {10024, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Слишком много открытых файлов")},
    {10035, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Операция привела бы к блокировке")},
    {10036, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Операция выполняется")},
    {10037, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Операция уже выполняется")},
    {10038, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Операция сокета над объектом, не являющимся сокетом")},
    {10039, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Требуется адрес назначения")},
    {10040, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Слишком длинное сообщение")},
    {10041, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Тип протокола не подходит для сокета")},
    {10042, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Протокол недоступен")},
    {10043, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Протокол не поддерживается")},
    {10044, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Тип сокета не поддерживается")},
    {10045, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Операция не поддерживается сокетом")},
    {10046, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Семейство протоколов не поддерживается")},
    {10047, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Семейство адресов не поддерживается")},
    {10048, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Адрес уже используется")},
    {10049, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Невозможно назначить запрошенный адрес")},
    {10050, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Сеть не работает")},
    {10051, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Сеть недоступна")},
    {10052, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Сеть разорвала соединение при сбросе")},
    {10053, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Программа вызвала разрыв соединения")},
    {10054, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Соединение сброшено другой стороной")},
    {10055, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Нет свободного места в буфере")},
    {10056, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Сокет уже подключен")},
    {10057, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Сокет не подключен")},
    {10058, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Невозможно отправить данные после закрытия сокета")},
    {10059, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Слишком много ссылок: соединение невозможно")},
    {10060, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Время ожидания соединения истекло")},
    {10061, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "В соединении отказано")},
    {10062, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Слишком много уровней символических ссылок")},
    {10063, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Слишком длинное имя файла")},
    {10064, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Узел не работает")},
    {10065, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Нет маршрута до узла")},
    {10066, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Каталог не пуст")},
    {10067, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Слишком много процессов")},
    {10068, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Слишком много пользователей")},
    {10069, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Превышена дисковая квота")},
    {10070, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Устаревший дескриптор файла NFS")},
    {10071, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Слишком много уровней удаленных имен в пути")},
    {10091, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Сетевая подсистема недоступна")},
    {10092, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Библиотека Winsock не поддерживает это приложение")},
    {10093, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Winsock не инициализирован")},
    {11001, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Узел не найден")},
    {11002, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Неавторитетный ответ: узел не найден")},
    {11003, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Неисправимая ошибка")},
    {11004, QT_TRANSLATE_NOOP("tessarin::TCustomWSocket", "Имя допустимо, но записи данных запрошенного типа нет")},
};

// errno is mapped so that each failure can be compared with the WSAE constants and finds its text.
int LastSocketError() { return ErrnoToWSAError(errno); }

QString AddressText(const sockaddr_in &Addr)
{
    // The buffer is zeroed so that a failed inet_ntop still gives an empty text.
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &Addr.sin_addr, text, sizeof text);
    return QString::fromLatin1(text);
}

QString NameOf(const sockaddr_in &Addr)
{
    // NI_NAMEREQD makes getnameinfo fail when the address has no name, instead of returning its
    // digits, so the result is then empty.
    char host[NI_MAXHOST] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr *>(&Addr), sizeof Addr, host, sizeof host, nullptr, 0, NI_NAMEREQD) != 0)
        return QString();
    return QString::fromLocal8Bit(host);
}

} // namespace

// An errno with no case is returned unchanged. Unless it happens to equal a listed code, ErrorText
// then gives it the not-an-error text.
int ErrnoToWSAError(int Errno)
{
    switch (Errno) {
    case EINTR: return 10004;
    case EBADF: return 10009;
    case EACCES: return 10013;
    case EFAULT: return 10014;
    case EINVAL: return 10022;
    // Both descriptor limits, per process and system-wide, share one code.
    case EMFILE: case ENFILE: return 10024;
#if EAGAIN != EWOULDBLOCK
    case EAGAIN:
#endif
    case EWOULDBLOCK: return 10035;
    case EINPROGRESS: return 10036;
    case EALREADY: return 10037;
    case ENOTSOCK: return 10038;
    case EDESTADDRREQ: return 10039;
    case EMSGSIZE: return 10040;
    case EPROTOTYPE: return 10041;
    case ENOPROTOOPT: return 10042;
    case EPROTONOSUPPORT: return 10043;
    case ESOCKTNOSUPPORT: return 10044;
    case EOPNOTSUPP: return 10045;
    case EPFNOSUPPORT: return 10046;
    case EAFNOSUPPORT: return 10047;
    case EADDRINUSE: return 10048;
    case EADDRNOTAVAIL: return 10049;
    case ENETDOWN: return 10050;
    case ENETUNREACH: return 10051;
    case ENETRESET: return 10052;
    case ECONNABORTED: return 10053;
    // EPIPE, a write to a closed connection, is reported as a reset by the other side.
    case ECONNRESET: case EPIPE: return 10054;
    case ENOBUFS: case ENOMEM: return 10055;
    case EISCONN: return 10056;
    case ENOTCONN: return 10057;
    case ESHUTDOWN: return 10058;
    case ETOOMANYREFS: return 10059;
    case ETIMEDOUT: return 10060;
    case ECONNREFUSED: return 10061;
    case ELOOP: return 10062;
    case ENAMETOOLONG: return 10063;
    case EHOSTDOWN: return 10064;
    case EHOSTUNREACH: return 10065;
    case ENOTEMPTY: return 10066;
    case EUSERS: return 10068;
    case EDQUOT: return 10069;
    case ESTALE: return 10070;
    case EREMOTE: return 10071;
    default: return Errno;
    }
}

// ---- the event boundary ---------------------------------------------------------------------------------

namespace {

// A function-local static is built on first use, so SetSocketEventBoundary works regardless of the
// order of static initialisation.
TEventBoundary &EventBoundary()
{
    static TEventBoundary boundary;
    return boundary;
}

// With a boundary set, the whole handling is passed to it. Otherwise each exception is logged and
// swallowed here, because an exception thrown out of a Qt slot must not reach the event loop.
void RunEvent(const std::function<void()> &Handling)
{
    if (EventBoundary()) {
        EventBoundary()(Handling);
        return;
    }
    try {
        Handling();
    } catch (const Exception &e) {
        qWarning("socket event: %s", qPrintable(e.message()));
    } catch (const std::exception &e) {
        qWarning("socket event: %s", e.what());
    } catch (...) {
        qWarning("socket event: unknown failure");
    }
}

} // namespace

TEventBoundary SetSocketEventBoundary(TEventBoundary Boundary)
{
    // Returns the boundary it replaced, so a caller can restore it later.
    return std::exchange(EventBoundary(), std::move(Boundary));
}

// ---- TClientList ---------------------------------------------------------------------------------------

bool TClientList::Add(TSocket Socket)
{
    // Duplicates are kept; Delete removes only the first occurrence.
    FSockets.append(Socket);
    return true;
}

void TClientList::Delete(TSocket Socket) { FSockets.removeOne(Socket); }
void TClientList::Clear() { FSockets.clear(); }
// Returns -1 when the socket is not in the list.
int TClientList::IndexOf(TSocket Socket) const { return int(FSockets.indexOf(Socket)); }

// ---- TCustomWSocket ------------------------------------------------------------------------------------

// The system's sockets need no start-up; the component reports what it offers in the start-up data's terms.
TCustomWSocket::TCustomWSocket(QObject *AOwner) : QObject(AOwner)
{
    FVersion = QStringLiteral("1.1");
    FDescription = QStringLiteral("BSD sockets");
    FSystemStatus = QStringLiteral("Running");
    // The process's descriptor limit is reported as the socket count.
    FMaxSockets = int(sysconf(_SC_OPEN_MAX));
    FMaxUDPSize = 65507;
    FSocketState = ssClosed;
}

TCustomWSocket::~TCustomWSocket()
{
    // The notifiers are deleted at once, and the local socket is closed with a plain close, which
    // throws nothing.
    for (QSocketNotifier *n : std::as_const(FNotifiers))
        delete n;
    FNotifiers.clear();
    if (FLocalSocket != INVALID_SOCKET)
        ::close(int(FLocalSocket));
}

int TCustomWSocket::OpenBound(const QString &Host, const QString &Port, const std::function<bool(int)> &Prepare,
                              const std::function<bool(int)> &Ready)
{
    // ResolveSockAddr throws on a bad protocol, port or host before any socket exists.
    sockaddr_in addr{};
    ResolveSockAddr(Host.trimmed(), Port.trimmed(), addr, true);
    // The socket is nonblocking, so no read or write stalls the GUI thread, and close-on-exec, so
    // child processes do not inherit it.
    const int fd = ::socket(AF_INET, FType | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        SocketError(LastSocketError());
    // Prepare runs before bind because options such as SO_REUSEADDR and SO_BROADCAST must be set
    // first; Ready runs after bind, for listen. The error is read before close, which could change
    // errno.
    if (!Prepare(fd) || ::bind(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0 || !Ready(fd)) {
        const int error = LastSocketError();
        ::close(fd);
        SocketError(error);
    }
    return fd;
}

void TCustomWSocket::SocketError(int Code)
{
    // The code is kept for LastErrorDesc. SocketError never returns, and callers rely on this, as
    // at the failed socket() check above.
    FLastError = Code;
    throw ESocketError(Code, LastErrorDesc());
}

QString TCustomWSocket::ErrorText(int Code)
{
    for (const TErrorText &e : kErrorTexts)
        if (e.code == Code)
            return tr(e.text);
    return tr("Не ошибка Winsock");
}

QString TCustomWSocket::LastErrorDesc() const { return ErrorText(FLastError); }

// The protocol's entry (from the system's protocol list) must exist; the port is a service name of that
// protocol or a decimal number from 0 to 65535; the host a dotted-decimal address (empty: any).
bool TCustomWSocket::ResolveSockAddr(const QString &Host, const QString &Port, sockaddr_in &Addr, bool Raise)
{
    Addr = sockaddr_in{};
    Addr.sin_family = AF_INET;
    protoent entry{};
    char buffer[1024];
    protoent *proto = nullptr;
    // The reentrant form fills the caller's entry and buffer. The protocol's name is needed for
    // the service lookup below.
    if (getprotobynumber_r(FProtocol, &entry, buffer, sizeof buffer, &proto) != 0 || !proto) {
        if (!Raise)
            return false;
        SocketError(WSAE::ProtoNoSupport);
    }
    servent service{};
    servent *found = nullptr;
    char serviceBuffer[1024];
    const QByteArray portName = Port.toLatin1();
    // A service name is tried first, so both "http" and "80" work. s_port is already in network
    // order and needs no htons.
    if (!Port.isEmpty()
        && getservbyname_r(portName.constData(), proto->p_name, &service, serviceBuffer, sizeof serviceBuffer, &found) == 0
        && found) {
        Addr.sin_port = quint16(found->s_port);
    } else {
        // If the text is not a known service, it must be a number from 0 to 65535; otherwise code
        // 10022 (mapped from EINVAL) is thrown. Raise false turns only the protocol failure into a
        // false result; a bad port or host still throws.
        const int port = StrToInt(Port);
        if (port < 0 || port > 65535)
            SocketError(10022);
        Addr.sin_port = htons(quint16(port));
    }
    if (Host.isEmpty()) {
        Addr.sin_addr.s_addr = htonl(INADDR_ANY);
    } else if (inet_pton(AF_INET, Host.toLatin1().constData(), &Addr.sin_addr) != 1) {
        SocketError(10022);
    }
    return true;
}

bool TCustomWSocket::GetSockAddrIn(const QString &Host, const QString &Port, sockaddr_in &Addr)
{
    return ResolveSockAddr(Host, Port, Addr, true);
}

bool TCustomWSocket::GetAnySockAddrIn(const QString &Port, sockaddr_in &Addr)
{
    return ResolveSockAddr(QString(), Port, Addr, false);
}

bool TCustomWSocket::GetBroadcastSockAddrIn(const QString &Port, sockaddr_in &Addr)
{
    // The limited broadcast address.
    return ResolveSockAddr(QStringLiteral("255.255.255.255"), Port, Addr, true);
}

QString TCustomWSocket::SockAddrInToName(const sockaddr_in &Addr) { return NameOf(Addr); }
QString TCustomWSocket::SockAddrInToAddress(const sockaddr_in &Addr) { return AddressText(Addr); }
QString TCustomWSocket::SockAddrInToPort(const sockaddr_in &Addr) { return QString::number(ntohs(Addr.sin_port)); }

namespace {

bool LocalEnd(TSocket Socket, sockaddr_in &Addr)
{
    // getsockname fills in the local end; an invalid socket fails without a system call.
    socklen_t size = sizeof Addr;
    return Socket != INVALID_SOCKET && getsockname(int(Socket), reinterpret_cast<sockaddr *>(&Addr), &size) == 0;
}

bool RemoteEnd(TSocket Socket, sockaddr_in &Addr)
{
    socklen_t size = sizeof Addr;
    return Socket != INVALID_SOCKET && getpeername(int(Socket), reinterpret_cast<sockaddr *>(&Addr), &size) == 0;
}

} // namespace

QString TCustomWSocket::SocketToName(TSocket Socket)
{
    sockaddr_in a{};
    return LocalEnd(Socket, a) ? NameOf(a) : QString();
}
QString TCustomWSocket::SocketToAddress(TSocket Socket)
{
    sockaddr_in a{};
    return LocalEnd(Socket, a) ? AddressText(a) : QString();
}
QString TCustomWSocket::SocketToPort(TSocket Socket)
{
    sockaddr_in a{};
    return LocalEnd(Socket, a) ? QString::number(ntohs(a.sin_port)) : QString();
}
QString TCustomWSocket::PeerToName(TSocket Socket)
{
    sockaddr_in a{};
    return RemoteEnd(Socket, a) ? NameOf(a) : QString();
}
QString TCustomWSocket::PeerToAddress(TSocket Socket)
{
    sockaddr_in a{};
    return RemoteEnd(Socket, a) ? AddressText(a) : QString();
}
QString TCustomWSocket::PeerToPort(TSocket Socket)
{
    sockaddr_in a{};
    return RemoteEnd(Socket, a) ? QString::number(ntohs(a.sin_port)) : QString();
}

QString TCustomWSocket::LocalHostName()
{
    // 129 zeroed bytes with 128 passed: the last byte stays 0, so the name is terminated even if
    // the system truncated it.
    char name[129] = {};
    if (gethostname(name, 128) != 0)
        SocketError(LastSocketError());
    return QString::fromLocal8Bit(name);
}

QString TCustomWSocket::LocalHostAddress()
{
    const QByteArray name = LocalHostName().toLocal8Bit();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo *list = nullptr;
    // Takes the first IPv4 address of the local host name; the result is an empty text when the
    // name does not resolve.
    if (getaddrinfo(name.constData(), nullptr, &hints, &list) != 0 || !list)
        return QString();
    const QString result = AddressText(*reinterpret_cast<const sockaddr_in *>(list->ai_addr));
    // The list is freed only after its address has been copied into the text.
    freeaddrinfo(list);
    return result;
}

void TCustomWSocket::Watch(TSocket Socket, std::function<void(TSocket)> Handler)
{
    // One read notifier per socket, parented to this object and kept by socket so that Unwatch and
    // SetAccepting can find it.
    auto *n = new QSocketNotifier(Socket, QSocketNotifier::Read, this);
    FNotifiers.insert(Socket, n);
    // A failure that nobody takes (no OnError) reaches the application's error handler, never the event loop.
    connect(n, &QSocketNotifier::activated, this, [Handler = std::move(Handler), Socket] {
        RunEvent([&Handler, Socket] { Handler(Socket); });
    });
}

void TCustomWSocket::Unwatch(TSocket Socket)
{
    if (QSocketNotifier *n = FNotifiers.take(Socket)) {
        // The notifier is disabled first so that no more activations come. It is deleted later
        // because Unwatch can run inside that same notifier's activated handler, as when
        // SocketClose runs during a read event.
        n->setEnabled(false);
        n->deleteLater();
    }
}

void TCustomWSocket::HandleEvent(const std::function<void()> &Handling)
{
    try {
        // Only ESocketError goes to OnError; any other exception passes on to RunEvent.
        Handling();
    } catch (const ESocketError &e) {
        if (!OnError)
            throw;
        OnError(this, e.message());
    }
}

// Stops the events, shuts the sending side, reads what is left, closes.
void TCustomWSocket::SocketClose(TSocket &Socket)
{
    if (Socket == INVALID_SOCKET)
        return;
    const int fd = int(Socket);
    // The notifier is removed before the descriptor closes, so it never watches a number the
    // system may hand out again.
    Unwatch(Socket);
    // The caller's handle is invalidated before anything can throw, so a failing close leaves no
    // handle to a closed descriptor.
    Socket = INVALID_SOCKET;
    int error = 0;
    // ENOTCONN is expected for a socket that was never connected, such as a listening socket or a
    // UDP socket.
    if (::shutdown(fd, SHUT_WR) != 0 && errno != ENOTCONN)
        error = LastSocketError();
    for (int i = 0; i < 64; ++i) // a peer that keeps sending cannot hold the close forever
        if (::recv(fd, FReadBuffer, kReadBufferSize, MSG_DONTWAIT) <= 0)
            break;
    if (::close(fd) != 0 && !error)
        error = LastSocketError();
    // The shutdown error takes precedence over the close error, and either is thrown only after
    // the descriptor is closed.
    if (error)
        SocketError(error);
}

// Every byte goes, or the send fails with an error: a full system buffer is waited for (at most SendTimeout
// ms at a time), never taken as the end of the data.
void TCustomWSocket::SocketWrite(TSocket Socket, int Flags, const QByteArray &Data)
{
    qsizetype sent = 0;
    // Example: for 10 000 bytes, send takes 6 000 and then would block; poll waits for room, and
    // the next pass sends the other 4 000.
    while (sent < Data.size()) {
        const ssize_t n = ::send(int(Socket), Data.constData() + sent, size_t(Data.size() - sent), Flags | MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        // A send of 0 bytes is taken as a reset connection. Would-block and 10004 (mapped from
        // EINTR) only wait.
        const int error = n == 0 ? WSAE::ConnReset : LastSocketError();
        if (error != WSAE::WouldBlock && error != 10004)
            SocketError(error);
        pollfd p{int(Socket), POLLOUT, 0};
        // poll returns 0 when SendTimeout passes with no room. A poll error or readiness just
        // loops back to send again.
        if (::poll(&p, 1, SendTimeout) == 0)
            SocketError(WSAE::TimedOut);
    }
}

void TCustomWSocket::SocketWriteTo(TSocket Socket, int Flags, const QByteArray &Data, const sockaddr_in &Addr)
{
    // Empty data sends nothing, so an empty datagram is never sent.
    if (Data.isEmpty())
        return;
    for (;;) {
        const ssize_t n = ::sendto(int(Socket), Data.constData(), size_t(Data.size()), Flags | MSG_NOSIGNAL,
                                   reinterpret_cast<const sockaddr *>(&Addr), sizeof Addr);
        if (n == Data.size())
            return;
        // A datagram goes whole or not at all: a partial count is reported as too long.
        const int error = n >= 0 ? WSAE::MsgSize : LastSocketError();
        if (error != WSAE::WouldBlock)
            SocketError(error);
        pollfd p{int(Socket), POLLOUT, 0};
        if (::poll(&p, 1, SendTimeout) == 0)
            SocketError(WSAE::TimedOut);
    }
}

QByteArray TCustomWSocket::SocketRead(TSocket Socket, int Flags)
{
    const ssize_t n = ::recv(int(Socket), FReadBuffer, kReadBufferSize, Flags | MSG_DONTWAIT);
    if (n < 0) {
        const int error = LastSocketError();
        // Nothing waiting gives an empty array, and so does an orderly close by the other side (n
        // == 0).
        if (error == WSAE::WouldBlock)
            return QByteArray();
        SocketError(error);
    }
    return QByteArray(FReadBuffer, n);
}

// A datagram longer than the buffer is taken off the socket and reported as too long, not cut.
QByteArray TCustomWSocket::SocketReadFrom(TSocket Socket, int Flags, sockaddr_in &Addr)
{
    socklen_t size = sizeof Addr;
    Addr = sockaddr_in{};
    // MSG_TRUNC makes recvfrom return the datagram's real length, which is how a datagram longer
    // than the buffer is detected.
    const ssize_t n = ::recvfrom(int(Socket), FReadBuffer, kReadBufferSize, Flags | MSG_DONTWAIT | MSG_TRUNC,
                                 reinterpret_cast<sockaddr *>(&Addr), &size);
    if (n < 0) {
        const int error = LastSocketError();
        if (error == WSAE::WouldBlock)
            return QByteArray();
        SocketError(error);
    }
    if (n > kReadBufferSize)
        SocketError(WSAE::MsgSize);
    return QByteArray(FReadBuffer, n);
}

int TCustomWSocket::SocketWriteBuffer(TSocket Socket, const char *Buffer, int Size, int Flags)
{
    // A single nonblocking attempt: would-block returns 0, and a negative Size sends 0 bytes. The
    // count returned may be less than Size.
    const ssize_t n = ::send(int(Socket), Buffer, size_t(qMax(0, Size)), Flags | MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
        const int error = LastSocketError();
        if (error == WSAE::WouldBlock)
            return 0;
        SocketError(error);
    }
    return int(n);
}

int TCustomWSocket::SocketReadBuffer(TSocket Socket, char *Buffer, int Size, int Flags)
{
    const ssize_t n = ::recv(int(Socket), Buffer, size_t(qMax(0, Size)), Flags | MSG_DONTWAIT);
    if (n < 0) {
        const int error = LastSocketError();
        if (error == WSAE::WouldBlock)
            return 0;
        SocketError(error);
    }
    return int(n);
}

int TCustomWSocket::SocketWriteBufferTo(TSocket Socket, const char *Buffer, int Size, int Flags, const sockaddr_in &Addr)
{
    const ssize_t n = ::sendto(int(Socket), Buffer, size_t(qMax(0, Size)), Flags | MSG_NOSIGNAL | MSG_DONTWAIT,
                               reinterpret_cast<const sockaddr *>(&Addr), sizeof Addr);
    if (n < 0) {
        const int error = LastSocketError();
        if (error == WSAE::WouldBlock)
            return 0;
        SocketError(error);
    }
    return int(n);
}

int TCustomWSocket::SocketReadBufferFrom(TSocket Socket, char *Buffer, int Size, int Flags, sockaddr_in &Addr)
{
    socklen_t size = sizeof Addr;
    const ssize_t n = ::recvfrom(int(Socket), Buffer, size_t(qMax(0, Size)), Flags | MSG_DONTWAIT | MSG_TRUNC,
                                 reinterpret_cast<sockaddr *>(&Addr), &size);
    if (n < 0) {
        const int error = LastSocketError();
        if (error == WSAE::WouldBlock)
            return 0;
        SocketError(error);
    }
    // With MSG_TRUNC, n can exceed Size; such a datagram has already been taken off the socket.
    if (n > Size)
        SocketError(WSAE::MsgSize);
    return int(n);
}

// ---- TTCPServer ----------------------------------------------------------------------------------------

TTCPServer::TTCPServer(QObject *AOwner) : TCustomWSocket(AOwner), FAcceptRetry(new QTimer(this))
{
    FProtocol = IPPROTO_TCP;
    FType = SOCK_STREAM;
    // FClock provides the millisecond times of LastActive used in idle checks.
    FClock.start();
    FAcceptRetry->setSingleShot(true);
    // The retry timer re-enables accepting only while the listening socket still exists.
    connect(FAcceptRetry, &QTimer::timeout, this, [this] {
        if (FLocalSocket != INVALID_SOCKET)
            SetAccepting(true);
    });
}

TTCPServer::~TTCPServer()
{
    // Close can throw a client's close error, and a destructor must not throw.
    try {
        Close();
    } catch (const std::exception &) {
        // the sockets are gone either way
    }
}

void TTCPServer::Open()
{
    // Opens only from ssClosed; a server that is already open is left as it is.
    if (FSocketState != ssClosed)
        return;
    const int fd = OpenBound(
        Address, Port,
        [](int fd) {
            const int one = 1;
            ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one); // a closed server's port is free at once
            return true;
        },
        // The system's longest queue of waiting connections (a queue of 5 drops a crowd's connection
        // requests, which then come again only after seconds).
        [](int fd) { return ::listen(fd, SOMAXCONN) == 0; });
    FLocalSocket = fd;
    // Every waiting client is taken at each event.
    Watch(fd, [this](TSocket) {
        HandleEvent([this] {
            // Stops when no client waits, when none can be taken, or when a callback closed the
            // server.
            while (FLocalSocket != INVALID_SOCKET && OpenConnection()) {
            }
        });
    });
    FSocketState = ssListening;
}

void TTCPServer::Close()
{
    if (FSocketState == ssNotStarted || FSocketState == ssClosed)
        return;
    QString error;
    for (int i = 0; i < FClients.Count(); ++i) {
        // A copy of the handle is closed because SocketClose resets the handle it receives; the
        // list is cleared after the loop.
        TSocket s = FClients.Sockets(i);
        try {
            SocketClose(s);
        } catch (const ESocketError &e) {
            // Only the last client error is kept. It is thrown after the listening socket is
            // closed, so one failing client does not leave the server open.
            error = e.message();
        }
    }
    FClients.Clear();
    FClientInfo.clear();
    FAcceptRetry->stop();
    FAcceptDelay = 0;
    FAcceptFailing = false;
    SocketClose(FLocalSocket);
    // SocketClose resets the handle even when it throws. After such a throw the state stays
    // unchanged, and a later Close only marks it closed.
    if (FLocalSocket == INVALID_SOCKET)
        FSocketState = ssClosed;
    if (!error.isEmpty())
        throw Exception(error);
}

// A client waits: accept it and watch it for data and for its close. False when no client waits any more,
// or none can be taken now.
bool TTCPServer::OpenConnection()
{
    // At the limit, the clients that come wait in the system's queue until one leaves or an idle one is let
    // go for them.
    if (MaxClients > 0 && FClients.Count() >= MaxClients && !DropIdleClient()) {
        // The listening notifier is disabled, or else a waiting connection would fire it again at
        // once. Disconnect or the retry timer enables it again.
        SetAccepting(false);
        if (OnLimit)
            OnLimit(this);
        return false;
    }
    sockaddr_in peer{};
    socklen_t size = sizeof peer;
    const int fd = ::accept4(int(FLocalSocket), reinterpret_cast<sockaddr *>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
        const int error = LastSocketError();
        if (error == WSAE::WouldBlock)
            return false;
        // 10053 (mapped from ECONNABORTED) means the client gave up before being accepted, so the
        // next one is tried.
        if (error == 10053)
            return true;
        // The connection stays waiting (no free descriptor, no memory): asking again at once would fail
        // again at once, forever. The waiting is watched again after a growing pause, or as soon as a
        // client leaves; the failure is told once, not at every try.
        FAcceptDelay = qBound(kAcceptRetryFirst, FAcceptDelay * 2, kAcceptRetryLast);
        RetryAccepting(FAcceptDelay);
        // Only the first failure of a run throws; later failures return quietly while the retry
        // continues.
        if (FAcceptFailing)
            return false;
        FAcceptFailing = true;
        SocketError(error);
    }
    FAcceptFailing = false;
    FAcceptDelay = 0;

    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_OOBINLINE, &one, sizeof one);
    if (!FClients.Add(fd)) {
        ::close(fd);
        return true;
    }
    // The accept time counts as the client's first activity for idle checks.
    FClientInfo.insert(fd, {SockAddrInToAddress(peer), SockAddrInToPort(peer), FClock.elapsed()});
    Watch(fd, [this](TSocket s) { HandleEvent([this, s] { SocketEvent(s); }); });
    if (OnAccept)
        OnAccept(this, fd);
    return true;
}

// Lets the client go that has been idle the longest, when it has been idle for IdleLimit; otherwise the
// waiting is looked at again when the first client could become idle enough.
bool TTCPServer::DropIdleClient()
{
    if (IdleLimit <= 0)
        return false;
    TSocket idlest = INVALID_SOCKET;
    qint64 since = 0;
    // Finds the client with the smallest LastActive, which is the one idle longest.
    for (auto it = FClientInfo.cbegin(); it != FClientInfo.cend(); ++it)
        if (idlest == INVALID_SOCKET || it->LastActive < since) {
            idlest = it.key();
            since = it->LastActive;
        }
    if (idlest == INVALID_SOCKET)
        return false;
    const qint64 idle = FClock.elapsed() - since;
    if (idle < IdleLimit) {
        // Example: with IdleLimit 30 000 and idle 29 000, the retry comes after 1 001 ms, when the
        // client is past the limit.
        RetryAccepting(int(IdleLimit - idle) + 1);
        return false;
    }
    // OnClose runs before Disconnect, so the handler still sees an open socket.
    if (OnClose)
        OnClose(this, idlest);
    Disconnect(idlest);
    return true;
}

void TTCPServer::RetryAccepting(int Delay)
{
    SetAccepting(false);
    FAcceptRetry->start(Delay);
}

// Data waits, or the peer has closed (a read of nothing) or reset the connection.
void TTCPServer::SocketEvent(TSocket Socket)
{
    char probe;
    // A one-byte peek tells data apart from a close without taking anything off the socket.
    const ssize_t n = ::recv(int(Socket), &probe, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n == 0) {
        CloseConnection(Socket, 0);
        return;
    }
    if (n < 0) {
        const int error = LastSocketError();
        // Would-block here means there is nothing to read after all, so the event is ignored.
        if (error != WSAE::WouldBlock)
            CloseConnection(Socket, error);
        return;
    }
    if (auto it = FClientInfo.find(Socket); it != FClientInfo.end())
        it->LastActive = FClock.elapsed();
    if (OnData)
        OnData(this, Socket);
    else
        Read(Socket); // nobody takes the data: it must not keep the event coming
}

void TTCPServer::CloseConnection(TSocket Socket, int Error)
{
    // On NetDown the socket is let go and the error is thrown without calling OnClose. Every other
    // error, and 0 for an orderly close, calls OnClose first.
    if (Error == WSAE::NetDown) {
        Disconnect(Socket);
        SocketError(Error);
    }
    if (OnClose)
        OnClose(this, Socket);
    Disconnect(Socket);
}

void TTCPServer::SetAccepting(bool Value)
{
    // Does nothing when the local socket has no notifier.
    if (QSocketNotifier *n = FNotifiers.value(FLocalSocket, nullptr))
        n->setEnabled(Value);
}

void TTCPServer::Disconnect(TSocket Socket)
{
    // A socket already let go is ignored, so a second Disconnect does nothing.
    if (FClients.IndexOf(Socket) < 0)
        return;
    FClients.Delete(Socket);
    FClientInfo.remove(Socket);
    // A descriptor and a place are free: the waiting connections are looked at again.
    if (FLocalSocket != INVALID_SOCKET) {
        FAcceptRetry->stop();
        SetAccepting(true);
    }
    try {
        SocketClose(Socket);
    } catch (const ESocketError &) {
        // the peer is gone: a failing shutdown of its socket changes nothing
    }
}

// ---- TUDPServer ----------------------------------------------------------------------------------------

TUDPServer::TUDPServer(QObject *AOwner) : TCustomWSocket(AOwner)
{
    FProtocol = IPPROTO_UDP;
    FType = SOCK_DGRAM;
}

TUDPServer::~TUDPServer()
{
    try {
        Close();
    } catch (const std::exception &) {
    }
}

void TUDPServer::Open()
{
    if (FSocketState != ssClosed)
        return;
    const int fd = OpenBound(
        Address, Port,
        [](int fd) {
            const int one = 1;
            // SO_BROADCAST is set before bind; if setting it fails, OpenBound closes the socket
            // and throws.
            return ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one) == 0;
        },
        [](int) { return true; });
    // Room for a burst of datagrams while the GUI thread is busy (the system may give less).
    const int buffer = 4 * 1024 * 1024;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
    FLocalSocket = fd;
    // Each event takes the datagrams that wait, up to a bound that keeps the window responsive.
    Watch(fd, [this](TSocket s) {
        // Handles at most 256 datagrams per event. The loop also stops if a handler closed or
        // replaced the socket.
        for (int i = 0; i < 256 && FLocalSocket == s; ++i) {
            char probe;
            // Stops when nothing is waiting; any other peek result, including another error, goes
            // on to the handler.
            if (::recv(int(s), &probe, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EWOULDBLOCK)
                break;
            HandleEvent([this, s] {
                if (OnData) {
                    OnData(this, s);
                } else {
                    sockaddr_in from{};
                    // With no OnData, the datagram is read and dropped so that it does not wake
                    // the notifier again.
                    Read(s, from);
                }
            });
        }
    });
    FSocketState = ssListening;
}

void TUDPServer::Close()
{
    if (FSocketState == ssNotStarted || FSocketState == ssClosed)
        return;
    // UDP has no clients, so only the bound socket is closed.
    SocketClose(FLocalSocket);
    if (FLocalSocket == INVALID_SOCKET)
        FSocketState = ssClosed;
}

} // namespace tessarin
