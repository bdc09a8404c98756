// The register's factory serial number: written once, on a register that has none yet (an empty number or
// one of zeros only); the fiscal-storage table's first field shows it.
#include "SimHandlers.h"

#include "../QuorinPrivate.h"

namespace Tambrel::Sim {

namespace {

bool hasSerial(const QString &serial)
{
    for (const QChar c : serial)
        if (c != QLatin1Char('0'))
            return true;
    return false;
}

int setSerialNumber(CallContext &c)
{
    SimDevice &d = *c.device;
    if (hasSerial(d.serialNumber))
        return Code::WrongMode; // the number is written once, at the factory or before the registration
    const QString serial = c.getString(Prop::SerialNumber).trimmed();
    if (serial.isEmpty() || serial.size() > 16 || !hasSerial(serial))
        return Code::InvalidCommandParam;
    for (const QChar ch : serial)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return Code::InvalidCommandParam;
    d.serialNumber = serial; // the fiscal-storage table's first field shows it
    return Code::Ok;
}

} // namespace

void registerSerialNumber(HandlerTable &t)
{
    t.add(Method::SetSerialNumber, 0x0D, &setSerialNumber);
}

} // namespace Tambrel::Sim
