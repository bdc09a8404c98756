#pragma once
// Registration number (RNM) check: the register's number padded to 10 digits followed by a 6-digit
// check value computed over the number, the user's INN and the register's serial number.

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

} // namespace orvelle
