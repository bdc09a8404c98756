// Network announcements of registers (UDP 16327): any sender on the network may send any datagram.
// Properties: a datagram that parses names a port in 1..65535 and a serial and address without the field
// separator; an announcement in the registers' own format parses back to its fields.

#include "FuzzSupport.h"
#include "Announcement.h"

using orvelle::ParseAnnouncement;
using orvelle::TAnnouncement;

namespace {

// Bytes of a field: anything but the separator.
QByteArray field(fuzz::Reader &in, int maxSize)
{
    QByteArray f = in.bytes(in.byte() % (maxSize + 1));
    f.replace(';', '_');
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray datagram(reinterpret_cast<const char *>(data), qsizetype(size));
    TAnnouncement a;
    if (ParseAnnouncement(datagram, a)) {
        FUZZ_CHECK(a.Port >= 1 && a.Port <= 65535);
        FUZZ_CHECK(!a.Serial.contains(QLatin1Char(';')) && !a.IP.contains(QLatin1Char(';')));
    }

    // "SN=<serial>;IP=<address>; port=<port>" (or without the blank before "port").
    fuzz::Reader in(data, size);
    const quint8 form = in.byte();
    const int port = 1 + int(in.u64() % 65535);
    const QByteArray serial = field(in, 20);
    const QByteArray ip = field(in, 40);
    QByteArray announcement = "SN=" + serial + ";IP=" + ip + ((form & 1) ? "; port=" : ";port=") + QByteArray::number(port);
    TAnnouncement b;
    FUZZ_CHECK(ParseAnnouncement(announcement, b));
    FUZZ_CHECK(b.Serial == QString::fromLatin1(serial) && b.IP == QString::fromLatin1(ip) && b.Port == port);
    return 0;
}
