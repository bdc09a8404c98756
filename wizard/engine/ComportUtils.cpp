/*
 * Lists the computer's serial ports and gives each one a COM number worked out from its system
 * name alone. EnumPorts copies the port source under a mutex and calls it; that source is a
 * function set by SetPortSource or, when none is set, SystemPorts over QSerialPortInfo. It then
 * skips every port whose name maps to no number and builds records holding the name, the friendly
 * name and the hardware string. SystemPorts writes that string in the "USB\VID_xxxx&PID_xxxx" form
 * that vid and pid later read back through hexAfter.
 */
#include "ComportUtils.h"

#include "LogFile.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSerialPortInfo>

namespace orvelle {

namespace {

// SetPortSource may replace g_source on one thread while EnumPorts copies it on another, so both
// take this mutex.
QMutex g_sourceMutex;
TSerialPortSource g_source;

// Four hex digits at the position (no sign, no blanks); 0 otherwise.
int hexAfter(const QString &lower, int pos)
{
    // mid returns fewer than four characters near the end of the string, so a truncated "vid_1a"
    // gives 0 rather than a partial value.
    const QString digits = lower.mid(pos, 4);
    if (digits.size() != 4)
        return 0;
    int value = 0;
    for (const QChar c : digits) {
        // Callers pass lowercased text, so a lowercase alphabet is enough. For example, "04b8"
        // gives ((0*16+4)*16+11)*16+8 = 1208.
        const int digit = QStringLiteral("0123456789abcdef").indexOf(c);
        if (digit < 0)
            return 0;
        value = value * 16 + digit;
    }
    return value;
}

QString hex4(int value)
{
    // Pads to four uppercase hex digits, so 1208 becomes "04B8", the form hexAfter reads back.
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

int TSerialPortRec::vid() const
{
    const QString lower = HWStr.toLower();
    const int pos = lower.indexOf(QLatin1String("vid_"));
    // Searching the lowercased copy makes "VID_" and "vid_" both match.
    return pos < 0 ? 0 : hexAfter(lower, pos + 4);
}

int TSerialPortRec::pid() const
{
    const QString lower = HWStr.toLower();
    if (lower.indexOf(QLatin1String("vid_")) < 0)
        return 0;
    const int pos = lower.indexOf(QLatin1String("pid_"));
    return pos < 0 ? 0 : hexAfter(lower, pos + 4);
}

int ComNumberOfPortName(const QString &portName)
{
    QString name = portName.trimmed();
    if (name.startsWith(QLatin1String("/dev/")))
        name = name.mid(5);
    static const QRegularExpression windows(QStringLiteral("^COM([0-9]{1,3})$"), QRegularExpression::CaseInsensitiveOption);
    if (const auto m = windows.match(name); m.hasMatch()) {
        const int n = m.captured(1).toInt();
        // The match ignores case, so "com3" gives 3; "COM0" and "COM300" fall outside 1..256 and
        // give -1.
        return n >= 1 && n <= 256 ? n : -1;
    }
    static const QRegularExpression unixName(QStringLiteral("^tty(S|USB|ACM|AMA)([0-9]{1,2})$"));
    const auto m = unixName.match(name);
    if (!m.hasMatch())
        return -1;
    const int n = m.captured(2).toInt();
    // The pattern allows two digits, but numbers above 31 would run into the next kind's block of
    // 32.
    if (n > 31)
        return -1;
    const QString kind = m.captured(1);
    // Each kind starts its own block: ttyS0 gives 1, ttyUSB2 gives 33+2 = 35, and ttyAMA31 gives
    // 97+31 = 128, the highest number any Linux name can get.
    const int first = kind == QLatin1String("S") ? 1 : kind == QLatin1String("USB") ? 33 : kind == QLatin1String("ACM") ? 65 : 97;
    return first + n;
}

int ComNumberOfFriendlyName(const QString &friendlyName)
{
    // Printer ports are refused even when their name also contains "(COM".
    if (friendlyName.contains(QLatin1String("(LPT")))
        return -1;
    const int start = friendlyName.indexOf(QLatin1String("(COM"));
    if (start < 0)
        return -1;
    const int end = friendlyName.indexOf(QLatin1Char(')'), start + 4);
    if (end < 0)
        return -1;
    bool ok = false;
    // For "USB Serial (COM12)" the text between "(COM" and ")" is "12", which gives 12. "(COMx)"
    // fails toInt and gives -1.
    const int n = friendlyName.mid(start + 4, end - start - 4).toInt(&ok);
    return ok ? n : -1;
}

void TSerialPorts::SetPortSource(TSerialPortSource source)
{
    QMutexLocker lock(&g_sourceMutex);
    g_source = std::move(source);
}

QList<TSystemSerialPort> TSerialPorts::SystemPorts()
{
    QList<TSystemSerialPort> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        TSystemSerialPort p;
        p.PortName = info.portName();
        p.Description = info.description();
        if (info.hasVendorIdentifier()) {
            p.HardwareId = QStringLiteral("USB\\VID_") + hex4(info.vendorIdentifier());
            if (info.hasProductIdentifier())
                p.HardwareId += QStringLiteral("&PID_") + hex4(info.productIdentifier());
        }
        ports.append(p);
    }
    return ports;
}

void TSerialPorts::EnumPorts()
{
    tessarin::TLogFile &log = tessarin::GlobalLogger();
    log.Debug(QStringLiteral("EnumPorts"));
    FItems.clear();
    TSerialPortSource source;
    {
        QMutexLocker lock(&g_sourceMutex);
        // The source is copied under the lock and called outside it, so a slow source, or one that
        // calls SetPortSource itself, never runs while the mutex is held.
        source = g_source;
    }
    // An empty std::function tests false, which makes the system's own list the default.
    const QList<TSystemSerialPort> ports = source ? source() : SystemPorts();
    for (const TSystemSerialPort &port : ports) {
        // The number comes from the system's name alone: the description is the device's own text and may
        // hold a "(COMn)" of its own.
        const int mapped = ComNumberOfPortName(port.PortName);
        if (mapped < 0)
            continue;
        QString description = port.Description.trimmed();
        if (description.isEmpty())
            description = port.PortName;
        TSerialPortRec rec;
        rec.FriendlyName = QStringLiteral("%1 (COM%2)").arg(description).arg(mapped);
        rec.ComNumber = mapped;
        rec.Name = QStringLiteral("COM%1").arg(rec.ComNumber);
        rec.HWStr = port.HardwareId.trimmed();
        FItems.append(rec);
        log.Debug(QStringLiteral("  ") + rec.Name);
        log.Debug(QStringLiteral("  ") + rec.FriendlyName);
        log.Debug(QStringLiteral("  ") + rec.HWStr);
        log.Debug(QStringLiteral("  vid=%1 pid=%2").arg(hex4(rec.vid()), hex4(rec.pid())));
        log.Debug(QStringLiteral("----------------"));
    }
}

int TSerialPorts::IndexOfComNumber(int comNumber) const
{
    // Returns the first record with the number, or -1 when no record has it.
    for (int i = 0; i < FItems.size(); ++i)
        if (FItems[i].ComNumber == comNumber)
            return i;
    return -1;
}

} // namespace orvelle
