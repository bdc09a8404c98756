#pragma once
// The simulated registers announce themselves on the local network as registers do: while the component
// is in use, every register standing on a TCP address sends the datagram
// "SN=<serial number>;IP=<address>; port=<TCP port>" to the loopback address, UDP port 16327, once a
// period. A program that listens for announcements (the wizard's TCP page) finds the simulated register
// as it would find a real one.

#include <QByteArray>
#include <QString>

namespace Tambrel::Sim {

struct AnnounceSettings
{
    bool enabled = true;   // the environment variable TAMBREL_SIM_ANNOUNCE=0 starts with it off
    int periodMs = 1000;   // between two rounds of announcements
    quint16 port = 16327;  // where on the loopback address they go
};

AnnounceSettings announceSettings();
// Takes effect at once (tests switch the announcements on and off, shorten the period, pick a port).
void setAnnounceSettings(const AnnounceSettings &settings);

// One announcement.
QByteArray announcementDatagram(const QString &serial, const QString &address, int port);

// Called when a simulated driver object is created: starts announcing, once per process.
void startAnnouncing();

} // namespace Tambrel::Sim
