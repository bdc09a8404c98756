/*
 * Converts between byte strings, integers and hex text, sets and tests bits, rounds amounts to a
 * step and computes CRC-16. IntToBin packs integers least significant byte first, and BinToInt
 * reads them back from a 1-based index. Hex text is parsed through ParseHexText, and a bad group
 * becomes a tessarin::Exception; StrToHex turns bytes back into hex. Both CRC overloads share one
 * bitwise loop, and the text overload first cuts each character to its low byte.
 */
#include "BinUtils.h"

#include "Exceptions.h"
#include "HexText.h"

#include <QCoreApplication>

#include <cmath>
#include <cstring>

namespace tessarin {

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}

namespace {

// Hex text of the shell's fields and settings (the rule of ParseHexText); a group that is not hex is an
// error naming it.
QByteArray parseHex(const QString &text)
{
    const THexParse parsed = ParseHexText(text);
    if (!parsed.Complete)
        throw Exception(QCoreApplication::translate("Res", "Некорректное шестнадцатеричное значение: \"%1\"")
                            .arg(parsed.BadGroup));
    return parsed.Bytes;
}

} // namespace

double ExRound(double value, double step)
{
    // The 0.00001 nudge away from zero lets a value stored slightly below an exact multiple
    // truncate to that multiple and not the one below it. For example, 2.9999999 with step 1 gives
    // q 3.
    const double nudged = value >= 0 ? (value + 0.00001) / step : (value - 0.00001) / step;
    const double q = std::trunc(nudged);
    // A remainder above 0.49999 of a step rounds away from zero: 2.5 with step 1 gives q 2,
    // remainder 0.5 and result 3; 2.4 gives 2; -2.5 gives -3.
    const double d = std::fabs(value / step - q) > 0.49999 ? 1 : 0;
    return value >= 0 ? (q + d) * step : (q - d) * step;
}

int Min(int a, int b)
{
    return a < b ? a : b;
}

QByteArray Int64ToStr(qint64 value)
{
    return QByteArray::number(value);
}

void SetBit(quint8 &value, int bit)
{
    // The bit number is taken modulo 32, and on this 8-bit value only bits 0..7 change anything.
    value = quint8(value | (1u << (bit & 31)));
}

bool TestBit(qint64 value, int bit)
{
    // Only the low 32 bits of value are tested, and bit is taken modulo 32, so bit 32 tests bit 0.
    const quint32 low = quint32(value);
    return (low & (1u << (bit & 31))) != 0;
}

QByteArray StrToHex(const QByteArray &data)
{
    // Blanks go only between bytes ("0A 0B"), unlike StrToHex(data, true), which also ends with
    // one ("0A 0B ").
    return data.toHex(' ').toUpper();
}

QByteArray StrToHex(const QByteArray &Data, bool AddBlank)
{
    static const char digits[] = "0123456789ABCDEF";
    QByteArray result;
    result.reserve(Data.size() * (AddBlank ? 3 : 2));
    for (char c : Data) {
        const auto b = quint8(c);
        result.append(digits[b >> 4]).append(digits[b & 0x0F]);
        if (AddBlank)
            result.append(' ');
    }
    return result;
}

QByteArray HexToStr(const QByteArray &text)
{
    return parseHex(QString::fromLatin1(text));
}

qint64 BinToInt(const QByteArray &data, int index, int size)
{
    // index is 1-based; a range that does not fit inside data gives 0 and reads nothing.
    if (index < 1 || index > data.size() || data.size() - index + 1 < size)
        return 0;
    // At most 8 bytes are read, least significant first: bytes 34 12 at index 1 with size 2 give
    // 0x1234.
    const int count = qBound(0, size, 8);
    quint64 result = 0;
    for (int i = count - 1; i >= 0; --i)
        result = (result << 8) | quint8(data.at(index - 1 + i));
    return qint64(result);
}

QByteArray IntToBin(qint64 value, int count)
{
    // The inverse of BinToInt: the lowest count bytes of value, least significant first; a count
    // outside 1..8 gives an empty array.
    if (count < 1 || count > 8)
        return {};
    QByteArray result(count, '\0');
    quint64 v = quint64(value);
    for (int i = 0; i < count; ++i) {
        result[i] = char(v & 0xFF);
        v >>= 8;
    }
    return result;
}

QByteArray BytesToString(const QByteArray &bytes)
{
    return bytes;
}

QByteArray StringToBytes(const QByteArray &text)
{
    return text;
}

QString BytesToHex(const QByteArray &bytes)
{
    return QString::fromLatin1(StrToHex(bytes));
}

QByteArray HexToBytes(const QString &text)
{
    return parseHex(text);
}

quint16 CalcCRC16(const QByteArray &data, quint16 polynomial, quint16 initial)
{
    quint32 crc = initial;
    for (const char c : data) {
        // Each byte enters the top of the register and is shifted through eight times, the
        // polynomial applied whenever bit 15 falls out; the mask keeps the 32-bit register at 16
        // bits.
        crc ^= quint32(quint8(c)) << 8;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 0x8000) ? ((crc << 1) ^ polynomial) : (crc << 1);
        crc &= 0xFFFF;
    }
    return quint16(crc);
}

quint16 CalcCRC16(const QString &text, quint16 polynomial, quint16 initial)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i)
        bytes[i] = char(text.at(i).unicode() & 0xFF);
    return CalcCRC16(bytes, polynomial, initial);
}

quint16 CRCCITT16(const QByteArray &data)
{
    return CalcCRC16(data, 0x1021, 0xFFFF);
}

quint16 CRCCITT16(const QString &text)
{
    return CalcCRC16(text, 0x1021, 0xFFFF);
}

} // namespace tessarin
