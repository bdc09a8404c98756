/*
 * Maps rates to driver codes by their index in kRates; an unknown rate or an unknown code falls
 * back to 115200, which is code 6.
 */
#include "untUtils2.h"

#include <iterator>

namespace orvelle {

namespace {
constexpr int kRates[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};
}

int TQuorinBaudrate::BaudrateToCode(int baudrate)
{
    for (int code = 0; code < int(std::size(kRates)); ++code)
        if (kRates[code] == baudrate)
            return code;
    return 6;
}

int TQuorinBaudrate::CodeToBaudrate(int code)
{
    if (code < 0 || code >= int(std::size(kRates)))
        return 115200;
    return kRates[code];
}

} // namespace orvelle
