#pragma once
// Baud rates and the driver's BaudRate codes.

namespace orvelle {

class TQuorinBaudrate
{
public:
    // Bits per second to the driver's code (0 2400 ... 9 921600); any other rate gives 6 (115200).
    static int BaudrateToCode(int baudrate);
    // The driver's code to bits per second; any other code gives 115200.
    static int CodeToBaudrate(int code);
};

} // namespace orvelle
