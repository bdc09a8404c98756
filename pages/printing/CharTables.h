#pragma once
// Character tables that the code-page checks print: the characters U+0000 to U+00FF sixteen a line, the
// codes 0 to 255 as numeric character references eight a line, the Armenian block U+0530 to U+058F eight a
// line. Each line starts with the code of its first character in hex ("0xa0 ", "0x0530: "); in the first
// table a character that would break or end the line (NUL, LF, VT, FF, CR, NEL) stands as a blank.

#include <QStringList>

namespace tessarin {

QStringList CodePageLines();
QStringList EcrCodePageLines();
QStringList ArmenianLines();

} // namespace tessarin
