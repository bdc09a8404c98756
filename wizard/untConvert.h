#pragma once
// Conversions of what the user typed, with the conversion error the user sees on bad input.

#include <QString>

namespace orvelle {

// The integer a text holds (decimal, optional sign, no blanks); otherwise raises tessarin::Exception
// "'<text>' - недопустимое целое значение".
int StrToInt(const QString &text);

} // namespace orvelle
