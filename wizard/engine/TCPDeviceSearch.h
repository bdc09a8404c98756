#pragma once
// Registers on the local network announce themselves by UDP datagrams to port 16327. The search listens
// (it never sends), parses each announcement (Announcement.h) and reports every serial number the first time
// it is heard.

#include "Announcement.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QUdpSocket;

namespace orvelle {

class TTCPSearchItems;

// One register heard on the network.
class TTCPSearchItem
{
public:
    // With an owner the item joins the owner's list; destroying it leaves the list.
    explicit TTCPSearchItem(TTCPSearchItems *owner = nullptr);
    ~TTCPSearchItem();
    TTCPSearchItem(const TTCPSearchItem &) = delete;
    TTCPSearchItem &operator=(const TTCPSearchItem &) = delete;

    QString Serial;
    QString IP;
    int Port = 0;

private:
    friend class TTCPSearchItems;
    TTCPSearchItems *FOwner = nullptr;
};

class TTCPSearchItems
{
public:
    TTCPSearchItems() = default;
    ~TTCPSearchItems(); // clears the list first
    TTCPSearchItems(const TTCPSearchItems &) = delete;
    TTCPSearchItems &operator=(const TTCPSearchItems &) = delete;

    int Count() const { return FList.size(); }
    TTCPSearchItem *GetItem(int index) const { return FList.at(index); }
    TTCPSearchItem *Add(); // a new empty item in the list
    // The first item whose serial equals the text exactly; nullptr when none.
    TTCPSearchItem *FindBySerial(const QString &serial) const;
    void Clear(); // frees every item

private:
    friend class TTCPSearchItem;
    QList<TTCPSearchItem *> FList;
};

using TOnFoundProc = std::function<void(TTCPSearchItem *item)>;

class TTCPDeviceSearch : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 16327;

    explicit TTCPDeviceSearch(QObject *parent = nullptr);
    // Frees the items and closes the listener.
    ~TTCPDeviceSearch() override;

    TTCPSearchItems &Items() { return FItems; }
    TOnFoundProc OnFound;

    quint16 Port() const { return FPort; }
    void SetPort(quint16 port) { FPort = port; } // takes effect on the next Start

    // Starts listening on all local addresses (found devices start fresh); raises tessarin::Exception
    // when the port cannot be opened.
    void Start();
    // Stops listening and forgets the devices found.
    void Stop();
    bool Active() const;

    // Handles one received datagram (what the listener does for each one).
    void ServerUDPRead(const QByteArray &datagram);

private:
    void readPending();

    QUdpSocket *FServer = nullptr;
    TTCPSearchItems FItems;
    quint16 FPort = DefaultPort;
};

} // namespace orvelle
