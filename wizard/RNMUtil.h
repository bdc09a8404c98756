#pragma once
// Registration number (RNM) check: the register's number padded to 10 digits followed by a 6-digit
// check value computed over the number, the user's INN and the register's serial number.

#include <QString>
#include <QtGlobal>

namespace orvelle {

// CRC-16, most significant bit first, no reflection, no final XOR; only the low 8 bits of each
// character count.
quint16 CalcCRC16(const QString &text, quint16 polynomial, quint16 initial);
// CRC-16/CCITT-FALSE: polynomial 0x1021, initial value 0xFFFF.
quint16 CRCCITT16(const QString &text);
// "0" characters in front up to the length; a longer text is returned unchanged.
QString ZeroPad(const QString &text, int length);
QString MakeRNM(const QString &number, const QString &inn, const QString &serial);
bool CheckRNM(const QString &rnm, const QString &inn, const QString &serial);

} // namespace orvelle
