/*
 * Listens on a UDP socket bound to every local IPv4 address and turns each datagram that parses as
 * an announcement into a search item, reporting it through OnFound the first time its serial is
 * heard. Items add themselves to their owner's list when built and remove themselves when
 * destroyed, so the list never holds a freed item. Start and Stop both close the socket and clear
 * the items, so each start begins with an empty list.
 */
#include "TCPDeviceSearch.h"

#include "Exceptions.h"

#include <QNetworkDatagram>
#include <QUdpSocket>

namespace orvelle {

// ---------------------------------------------------------------------------------------------------------
// Items

TTCPSearchItem::TTCPSearchItem(TTCPSearchItems *owner) : FOwner(owner)
{
    // An item built without an owner stays in no list; with one, it appends itself, so Add needs
    // no bookkeeping of its own.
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
    // Each delete removes one entry through the item's destructor, so the loop ends once the list
    // is empty; a range loop over FList would be invalidated by those removals.
    while (!FList.isEmpty())
        delete FList.last(); // the item leaves the list itself
}

// ---------------------------------------------------------------------------------------------------------
// Announcement parsing: ParseAnnouncement (Announcement.h, in the formats library)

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
    // Closing first lets Start act as a restart: an already bound socket is unbound before it
    // binds again.
    FServer->close();
    FItems.Clear();
    if (!FServer->bind(QHostAddress::AnyIPv4, FPort)) {
        // The error text is read before the close, and the close leaves Active false after a
        // failed Start.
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
        // OnFound may call Stop or Start; the datagrams still queued then belong to the run that
        // ended and are dropped.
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
    // FItems owns the item, so the pointer OnFound receives stays valid only until the next Clear,
    // Stop or Start.
    TTCPSearchItem *item = FItems.Add();
    item->Serial = a.Serial;
    item->IP = a.IP;
    item->Port = a.Port;
    if (OnFound)
        OnFound(item);
}

} // namespace orvelle
