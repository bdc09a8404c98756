#pragma once

namespace tessarin {

int IntToBaudRate(int code); // driver's BaudRate code to bits per second

} // namespace tessarin
