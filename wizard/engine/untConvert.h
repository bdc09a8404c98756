#pragma once
// Conversions of what the user typed, with the conversion error the user sees on bad input.

#include <QString>

namespace orvelle {

// The integer a text holds (decimal, optional sign); otherwise raises tessarin::Exception
// "'<text>' - недопустимое целое значение". A text holding a NUL or another control character is no
// integer.
int StrToInt(const QString &text);

} // namespace orvelle
