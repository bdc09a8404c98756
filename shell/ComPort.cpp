/*
 * Maps the driver's baud-rate code 0–9 to bits per second; any other code gives 4800.
 */
#include "ComPort.h"

#include <iterator>

namespace tessarin {

int IntToBaudRate(int code)
{
    static constexpr int rates[] = {2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600};
    if (code < 0 || code >= int(std::size(rates)))
        return 4800;
    return rates[code];
}

} // namespace tessarin
