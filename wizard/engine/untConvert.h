#pragma once
// Conversions of what the user typed, with the conversion error the user sees on bad input.

#include "TypedNumbers.h"

#include <QString>

namespace orvelle {

// The integer a text holds (decimal, optional sign; blanks before it allowed); otherwise raises
// tessarin::Exception with the conversion error ("'<text>' - недопустимое целое значение"). The one
// conversion of TypedNumbers.h, as the test bench's.
using tessarin::StrToInt;
// A TCP port as typed: an integer from 1 to 65535; otherwise raises tessarin::Exception (the conversion error
// for a text that is no integer, "Недопустимый номер порта: <n> (допустимо от 1 до 65535)" for one outside).
int StrToPort(const QString &text);

} // namespace orvelle
