#include "Announcement.h"

namespace orvelle {

namespace {

// The text from the (1-based) position `from` to the end; an empty text past the end.
QString copyFrom(const QString &text, int from)
{
    const int start = qMax(0, from - 1);
    return start >= text.size() ? QString() : text.mid(start);
}

// 1-based position of the first occurrence, 0 when there is none.
int pos(const QString &what, const QString &text)
{
    return int(text.indexOf(what)) + 1;
}

// The text cut before its first ";" (whole when it has none).
QString cutAtSemicolon(const QString &text)
{
    const int p = pos(QStringLiteral(";"), text);
    return p == 0 ? text : text.left(p - 1);
}

// Removes the first `count` characters.
QString deleteFront(const QString &text, int count)
{
    return count >= text.size() ? QString() : text.mid(count);
}

// Removes blanks from both ends (control characters stay, so that they make the text invalid).
QString trimBlanks(const QString &text)
{
    int b = 0;
    int e = int(text.size());
    while (b < e && text.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && text.at(e - 1) == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

// A TCP port: one to five decimal digits and nothing else, 1..65535; 0 when the text is none.
int portOf(const QString &text)
{
    if (text.isEmpty() || text.size() > 5)
        return 0;
    int value = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = value * 10 + (c.unicode() - '0');
    }
    return value <= 65535 ? value : 0;
}

} // namespace

bool ParseAnnouncement(const QByteArray &datagram, TAnnouncement &result)
{
    // One character per byte, the character code being the byte's value.
    QString s = QString::fromLatin1(datagram.constData(), datagram.size());
    if (!s.contains(QStringLiteral("SN")) || !s.contains(QStringLiteral("IP")) || !s.contains(QStringLiteral("port")))
        return false;

    const QString serial = cutAtSemicolon(copyFrom(s, pos(QStringLiteral("SN"), s) + 3));
    s = deleteFront(s, pos(QStringLiteral(";"), s));
    const QString ip = cutAtSemicolon(copyFrom(s, pos(QStringLiteral("IP"), s) + 3));
    s = deleteFront(s, pos(QStringLiteral(";"), s) + 1);
    // The port comes from any sender on the network: anything but a port number drops the datagram.
    const int port = portOf(trimBlanks(copyFrom(s, pos(QStringLiteral("port"), s) + 5)));
    if (port == 0)
        return false;

    result.Serial = serial;
    result.IP = ip;
    result.Port = port;
    return true;
}

} // namespace orvelle
