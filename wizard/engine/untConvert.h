#pragma once
// Conversions of what the user typed, with the conversion error the user sees on bad input.

#include <QString>

namespace orvelle {

// The integer a text holds (decimal, optional sign); otherwise raises tessarin::Exception
// "'<text>' - недопустимое целое значение". A text holding a NUL or another control character is no
// integer.
int StrToInt(const QString &text);
// A TCP port as typed: an integer from 1 to 65535; otherwise raises tessarin::Exception (the conversion error
// for a text that is no integer, "Недопустимый номер порта: <n> (допустимо от 1 до 65535)" for one outside).
int StrToPort(const QString &text);

} // namespace orvelle
