#include "TCPDeviceSearch.h"

#include "Exceptions.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace orvelle {

// ---------------------------------------------------------------------------------------------------------
// Items

TTCPSearchItem::TTCPSearchItem(TTCPSearchItems *owner) : FOwner(owner)
{
    if (FOwner)
        FOwner->FList.append(this);
}

TTCPSearchItem::~TTCPSearchItem()
{
    if (FOwner)
        FOwner->FList.removeOne(this);
}

TTCPSearchItems::~TTCPSearchItems()
{
    Clear();
}

TTCPSearchItem *TTCPSearchItems::Add()
{
    return new TTCPSearchItem(this);
}

TTCPSearchItem *TTCPSearchItems::FindBySerial(const QString &serial) const
{
    for (TTCPSearchItem *item : FList)
        if (item->Serial == serial)
            return item;
    return nullptr;
}

void TTCPSearchItems::Clear()
{
    while (!FList.isEmpty())
        delete FList.last(); // the item leaves the list itself
}

// ---------------------------------------------------------------------------------------------------------
// Announcement parsing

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

// ---------------------------------------------------------------------------------------------------------
// The listener

TTCPDeviceSearch::TTCPDeviceSearch(QObject *parent) : QObject(parent)
{
    FServer = new QUdpSocket(this);
    connect(FServer, &QUdpSocket::readyRead, this, &TTCPDeviceSearch::readPending);
}

TTCPDeviceSearch::~TTCPDeviceSearch()
{
    FItems.Clear();
    FServer->close();
}

void TTCPDeviceSearch::Start()
{
    FServer->close();
    FItems.Clear();
    if (!FServer->bind(QHostAddress::AnyIPv4, FPort)) {
        const QString error = FServer->errorString();
        FServer->close();
        throw tessarin::Exception(tr("Не удалось открыть порт UDP %1: %2").arg(FPort).arg(error));
    }
}

void TTCPDeviceSearch::Stop()
{
    FServer->close();
    FItems.Clear();
}

bool TTCPDeviceSearch::Active() const
{
    return FServer->state() == QAbstractSocket::BoundState;
}

void TTCPDeviceSearch::readPending()
{
    while (FServer->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = FServer->receiveDatagram();
        if (!Active())
            break; // stopped by a handler of an earlier datagram
        ServerUDPRead(datagram.data());
    }
}

void TTCPDeviceSearch::ServerUDPRead(const QByteArray &datagram)
{
    TAnnouncement a;
    if (!ParseAnnouncement(datagram, a))
        return;
    if (FItems.FindBySerial(a.Serial))
        return; // a serial heard before is ignored, even with another address
    TTCPSearchItem *item = FItems.Add();
    item->Serial = a.Serial;
    item->IP = a.IP;
    item->Port = a.Port;
    if (OnFound)
        OnFound(item);
}

} // namespace orvelle
