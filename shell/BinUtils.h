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
// Parses hex text ("0A 0B", "0A0B", "A B"); a text with a pair that is not hex raises tessarin::Exception
// naming the bad pair (nothing is returned for it).
QByteArray HexToStr(const QByteArray &text);
qint64 BinToInt(const QByteArray &data, int index, int size);
QByteArray IntToBin(qint64 value, int count);
QByteArray BytesToString(const QByteArray &bytes);
QByteArray StringToBytes(const QByteArray &text);
QString BytesToHex(const QByteArray &bytes);
QByteArray HexToBytes(const QString &text); // raises tessarin::Exception on an invalid pair

} // namespace tessarin
