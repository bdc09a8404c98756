#pragma once
// The announcement datagram: registers on the local network announce themselves by UDP datagrams to port
// 16327, one character per byte, holding "SN", "IP" and "port" fields separated by ";".

#include <QByteArray>
#include <QString>

namespace orvelle {

// The fields of one announcement.
struct TAnnouncement
{
    QString Serial;
    QString IP;
    int Port = 0;
};

// Parses one datagram (one character per byte): false when it lacks one of the keys "SN", "IP", "port"
// or when its port, without surrounding blanks, is not wholly decimal digits in 1..65535 (a control
// character, a NUL among them, makes it invalid).
bool ParseAnnouncement(const QByteArray &datagram, TAnnouncement &result);

} // namespace orvelle
