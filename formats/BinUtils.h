#pragma once
// Byte-string and hex-text conversions, bit operations and the amount rounding rule.
// Single-byte text is a QByteArray used as a byte buffer (one byte per character).

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace tessarin {

double ExRound(double value, double step);
int Min(int a, int b);
QByteArray Int64ToStr(qint64 value);
void SetBit(quint8 &value, int bit);
bool TestBit(qint64 value, int bit);
QByteArray StrToHex(const QByteArray &data);
// Every byte as two upper-case hex digits, each followed by a blank when AddBlank is set.
QByteArray StrToHex(const QByteArray &Data, bool AddBlank);
// Parses hex text ("0A 0B", "0A0B", "A B"; the rule of ParseHexText, HexText.h); a text with a pair that is
// not hex raises tessarin::Exception naming the bad pair (nothing is returned for it).
QByteArray HexToStr(const QByteArray &text);
qint64 BinToInt(const QByteArray &data, int index, int size);
QByteArray IntToBin(qint64 value, int count);
QByteArray BytesToString(const QByteArray &bytes);
QByteArray StringToBytes(const QByteArray &text);
QString BytesToHex(const QByteArray &bytes);
QByteArray HexToBytes(const QString &text); // raises tessarin::Exception on an invalid pair
// The value of a hex digit (0-9, A-F, a-f), -1 for any other character.
int HexDigit(QChar c);

// CRC-16, most significant bit first, no reflection, no final XOR, over 8-bit text (of a QString only the low
// 8 bits of each character count).
quint16 CalcCRC16(const QByteArray &data, quint16 polynomial, quint16 initial);
quint16 CalcCRC16(const QString &text, quint16 polynomial, quint16 initial);
// CRC-16/CCITT-FALSE: polynomial 0x1021, initial value 0xFFFF ("123456789" gives 0x29B1).
quint16 CRCCITT16(const QByteArray &data);
quint16 CRCCITT16(const QString &text);

} // namespace tessarin
