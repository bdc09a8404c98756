// Connection, exchange parameters and raw command exchange.
#include "SimHandlers.h"

#include "../AnsiText.h"
#include "../QuorinPrivate.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>
#include <mutex>

namespace Tambrel::Sim {

void showPropertiesDialog(QuorinPrivate &q); // QuorinProperties.cpp
void saveConnectionSettings(const QuorinPrivate &q);
void putDeviceMetrics(CallContext &c); // SimStatus.cpp

namespace {

constexpr int kTcpSocketInterface = 128;

// The register carries a TCP port in one byte: bits 12-15 of the port in bits 4-7, bits 0-3 as they are;
// read back, bits 4 and 5 of the port are set.
int tcpPortToCode(int port) { return ((port >> 8) & 0xF0) | (port & 0x0F); }
int codeToTcpPort(int code) { return ((code & 0xF0) << 8) | 0x30 | (code & 0x0F); }

// Serial ports locked by a driver object (LockPort): COM number -> the object holding it and the lock file
// that keeps the port from the driver objects of other programs. A lock file left by a program that ended
// without unlocking is stale and taken over.
struct PortLock
{
    const QuorinPrivate *owner = nullptr;
    std::shared_ptr<QLockFile> file;
};
std::mutex g_portLockMutex;
QHash<int, PortLock> g_portLocks;

QString portLockPath(int port)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/tambrel/locks");
    QDir().mkpath(dir);
    return dir + QStringLiteral("/COM%1.lock").arg(port);
}

} // namespace

void releasePortLocks(const QuorinPrivate *owner)
{
    std::lock_guard lock(g_portLockMutex);
    for (auto it = g_portLocks.begin(); it != g_portLocks.end();) {
        if (it.value().owner == owner)
            it = g_portLocks.erase(it);
        else
            ++it;
    }
}

// The print server's administrator frees a port whoever holds it, in this program or another (0: every
// port this program knows of).
void adminUnlockPorts(int comNumber)
{
    std::lock_guard lock(g_portLockMutex);
    if (comNumber == 0) {
        g_portLocks.clear();
    } else {
        g_portLocks.remove(comNumber);
        QFile::remove(portLockPath(comNumber));
    }
}

void registerConnection(HandlerTable &t)
{
    // The driver's port lock: one driver object at a time may hold a COM port; another gets "port busy".
    t.add(Method::LockPort, 0, [](CallContext &c) {
        const int port = c.getInt(Prop::ComNumber);
        std::lock_guard lock(g_portLockMutex);
        if (const auto it = g_portLocks.constFind(port); it != g_portLocks.cend())
            return it->owner == &c.q ? Code::Ok : Code::PortBusy;
        auto file = std::make_shared<QLockFile>(portLockPath(port));
        if (!file->tryLock(0))
            return Code::PortBusy; // held by another program
        g_portLocks.insert(port, PortLock{&c.q, std::move(file)});
        return Code::Ok;
    }, Needs::Nothing);
    t.add(Method::UnlockPort, 0, [](CallContext &c) {
        const int port = c.getInt(Prop::ComNumber);
        std::lock_guard lock(g_portLockMutex);
        if (const auto it = g_portLocks.constFind(port); it != g_portLocks.cend() && it->owner == &c.q)
            g_portLocks.erase(it);
        return Code::Ok;
    }, Needs::Nothing);

    t.add(Method::Connect, 0xFC, [](CallContext &c) {
        if (!c.connect())
            return Code::NoConnection;
        putDeviceMetrics(c);
        saveConnectionSettings(c.q);
        return Code::Ok;
    });
    t.add(Method::Disconnect, 0, [](CallContext &c) {
        c.disconnect();
        return Code::Ok;
    }, Needs::Nothing);
    t.add(Method::WaitConnection, 0xFC, {});
    // Waits (at most ConnectionTimeout ms) until the open receipt is closed; the simulated register closes
    // nothing by itself, so an open receipt ends the wait with the mode error.
    t.add(Method::WaitForCheckClose, 0x10, [](CallContext &c) {
        return c.device->receipt.open ? Code::WrongMode : Code::Ok;
    });
    t.add(Method::Ping, 0, [](CallContext &c) {
        c.set(Prop::PingResult, 0);
        c.set(Prop::PingTime, 1);
        return Code::Ok;
    });
    t.addDialog(Method::ShowProperties, [](CallContext &c) {
        showPropertiesDialog(c.q);
        return Code::Ok;
    }, Needs::Nothing);
    t.add(Method::SaveParams, 0, [](CallContext &c) {
        saveConnectionSettings(c.q);
        return Code::Ok;
    }, Needs::Nothing);

    t.add(Method::GetExchangeParam, 0x15, [](CallContext &c) {
        const int port = c.getInt(Prop::PortNumber);
        auto it = c.device->exchangeParams.constFind(port);
        if (it == c.device->exchangeParams.cend())
            return Code::InvalidCommandParam;
        c.set(Prop::BaudRate, it->first);
        c.set(Prop::Timeout, it->second);
        c.received.append(char(it->first)).append(char(it->second));
        if (port == kTcpSocketInterface) {
            c.set(Prop::TCPPort, codeToTcpPort(c.device->tcpPortCode));
            c.received.append(char(c.device->tcpPortCode));
        }
        return Code::Ok;
    });
    t.add(Method::SetExchangeParam, 0x14, [](CallContext &c) {
        const int port = c.getInt(Prop::PortNumber);
        const int baud = c.getInt(Prop::BaudRate);
        const int timeout = c.getInt(Prop::Timeout);
        if (!c.device->exchangeParams.contains(port) || baud < 0 || baud > 9 || timeout < 0 || timeout > 255)
            return Code::InvalidCommandParam;
        c.device->exchangeParams[port] = {baud, timeout};
        if (port == kTcpSocketInterface)
            c.device->tcpPortCode = tcpPortToCode(c.getInt(Prop::TCPPort));
        return Code::Ok;
    });

    // Raw exchange: TransferBytes holds the command (hex text when BinaryConversion is 1, else one character
    // per byte); the answer replaces it in the same form. The register knows the commands of its handlers.
    t.add(Method::ExchangeBytes, 0, [](CallContext &c) {
        const bool hex = c.getInt(Prop::BinaryConversion) == 1;
        QByteArray cmd;
        if (hex) {
            const auto parsed = hexTextToBytes(c.getString(Prop::TransferBytes));
            if (!parsed)
                return Code::InvalidParameter;
            cmd = *parsed;
        } else {
            cmd = textToAnsi(c.getString(Prop::TransferBytes));
        }
        c.raw = true;
        c.sent = cmd;
        if (cmd.isEmpty())
            return Code::InvalidParameter;
        // Commands the register knows only in raw form answer with their own bytes.
        if (const RawHandler *rawHandler = handlers().raw(cmd)) {
            QByteArray answer;
            const int error = (*rawHandler)(c, cmd, answer);
            c.received = answer;
            c.set(Prop::TransferBytes, hex ? bytesToHexText(answer) : ansiToText(answer));
            return error;
        }
        const quint8 code = quint8(cmd[0]);
        bool known = false;
        for (int m = 0; m < MethodCount && !known; ++m)
            known = handlers().spec(Method(m)).command == code;
        const int error = known ? Code::Ok : Code::NotSupported;
        c.received = QByteArray(1, char(code)) + QByteArray(1, char(error));
        c.set(Prop::TransferBytes, hex ? bytesToHexText(c.received) : ansiToText(c.received));
        return error;
    });
}

} // namespace Tambrel::Sim
