// Serial ports as the system lists them: name, description (a USB device's own product text) and hardware
// identifier. Properties: a port is listed only with the COM number of its system name (1..256), whatever
// its description says; USB identifiers lie in 0..0xFFFF; the names of the mapping give their numbers.

#include "ComportUtils.h"
#include "FuzzSupport.h"

using namespace orvelle;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Reader in(data, size);
    static const char *const kinds[] = {"ttyS", "ttyUSB", "ttyACM", "ttyAMA"};
    const int kind = in.byte() % 4;
    const int n = in.byte() % 32;
    const int expected = 1 + 32 * kind + n;
    const QString name = QLatin1String(kinds[kind]) + QString::number(n);
    FUZZ_CHECK(ComNumberOfPortName(name) == expected);
    FUZZ_CHECK(ComNumberOfPortName(QStringLiteral("/dev/") + name) == expected);
    const int win = 1 + in.byte();
    FUZZ_CHECK(ComNumberOfPortName(QStringLiteral("COM%1").arg(win)) == win);

    const QString otherName = QString::fromUtf8(in.bytes(in.byte() % 16));
    const QString description = QString::fromUtf8(in.bytes(in.byte()));
    const QString hardwareId = QString::fromUtf8(in.rest());
    const int otherCom = ComNumberOfPortName(otherName);
    FUZZ_CHECK(otherCom == -1 || (otherCom >= 1 && otherCom <= 256));

    TSerialPorts::SetPortSource([&] {
        return QList<TSystemSerialPort>{{name, description, hardwareId}, {otherName, description, hardwareId}};
    });
    TSerialPorts ports;
    ports.EnumPorts();
    TSerialPorts::SetPortSource({});
    FUZZ_CHECK(ports.Count() == (otherCom == -1 ? 1 : 2));
    FUZZ_CHECK(ports[0].ComNumber == expected && ports[0].Name == QStringLiteral("COM%1").arg(expected));
    if (otherCom != -1)
        FUZZ_CHECK(ports[1].ComNumber == otherCom);
    for (const TSerialPortRec &rec : ports.Items())
        FUZZ_CHECK(rec.vid() >= 0 && rec.vid() <= 0xFFFF && rec.pid() >= 0 && rec.pid() <= 0xFFFF);
    return 0;
}
