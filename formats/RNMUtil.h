#pragma once
// Registration number (RNM) check: the register's number padded to 10 digits followed by a 6-digit
// check value computed over the number, the user's INN and the register's serial number; and the INN's own
// check digits.

#include "BinUtils.h"

#include <QString>
#include <QtGlobal>

namespace orvelle {

// The CRC-16 of the byte utilities.
using tessarin::CalcCRC16;
using tessarin::CRCCITT16;
// "0" characters in front up to the length; a longer text is returned unchanged.
QString ZeroPad(const QString &text, int length);
QString MakeRNM(const QString &number, const QString &inn, const QString &serial);
bool CheckRNM(const QString &rnm, const QString &inn, const QString &serial);
// The check digit at position n (2 to 12, from 1) of an INN, computed over the digits before it; -1 when the
// text is shorter than that or one of those characters is not a decimal digit.
int INNCheckDigit(int n, const QString &text);
// Whether the text is an INN: 10 digits whose last is the check digit, or 12 whose last two are.
bool INNCheckDigitsHold(const QString &inn);

} // namespace orvelle
