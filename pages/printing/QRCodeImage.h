#pragma once
// QR symbols for the screen: a text (as UTF-8) encoded at error correction level L in segments of the modes
// that hold it best (numeric, alphanumeric, 8-bit), with the smallest version that holds it, as a picture of
// one pixel per module.

#include <QImage>
#include <QString>

namespace tessarin {

// The symbol with a light margin of QuietZone modules on every side: black (0) for a dark module, white
// (0xFFFFFF) for a light one. An empty text gives a null picture; a text too long for any QR symbol raises
// tessarin::Exception.
QImage QRCodeImage(const QString &Text, int QuietZone = 2);

} // namespace tessarin
