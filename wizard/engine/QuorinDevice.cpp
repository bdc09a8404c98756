/*
 * Turns a driver result code into an exception whose text pairs the code with the driver's current
 * result description.
 */
#include "QuorinDevice.h"

#include "Exceptions.h"

namespace orvelle {

QString TQuorinDevice::ErrorText(int code) const
{
    return QStringLiteral("%1, %2").arg(code).arg(ResultCodeDescription());
}

void TQuorinDevice::Check(int code)
{
    if (code != 0)
        throw tessarin::Exception(ErrorText(code));
}

} // namespace orvelle
