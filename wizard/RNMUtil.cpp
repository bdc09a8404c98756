/*
 * Builds and checks the RNM. MakeRNM pads the number to 10 characters, the INN to 12 and the
 * serial to 20, runs CRC-16/CCITT over those 42 characters, and appends the CRC in decimal, padded
 * to 6 digits. A CRC is at most 65535, five digits, so the first of these six is always 0.
 * CheckRNM rebuilds the value from the first 10 characters of the RNM and compares the whole
 * string.
 */
#include "RNMUtil.h"

namespace orvelle {

quint16 CalcCRC16(const QString &text, quint16 polynomial, quint16 initial)
{
    quint32 crc = initial;
    for (const QChar c : text) {
        // Each character's low byte goes into the high byte of the register; the register is wider
        // than 16 bits so the shifts never lose the top bit before it is tested.
        crc ^= quint32(c.unicode() & 0xFF) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? ((crc << 1) ^ polynomial) : (crc << 1);
        // The mask cuts the bits shifted beyond 16 after each character.
        crc &= 0xFFFF;
    }
    return quint16(crc);
}

quint16 CRCCITT16(const QString &text)
{
    return CalcCRC16(text, 0x1021, 0xFFFF);
}

QString ZeroPad(const QString &text, int length)
{
    if (text.length() >= length)
        return text;
    return QString(length - text.length(), QLatin1Char('0')) + text;
}

QString MakeRNM(const QString &number, const QString &inn, const QString &serial)
{
    const QString data = ZeroPad(number, 10) + ZeroPad(inn, 12) + ZeroPad(serial, 20);
    const quint16 crc = CRCCITT16(data);
    return ZeroPad(number, 10) + ZeroPad(QString::number(crc), 6);
}

bool CheckRNM(const QString &rnm, const QString &inn, const QString &serial)
{
    return MakeRNM(rnm.left(10), inn, serial) == rnm;
}

} // namespace orvelle
