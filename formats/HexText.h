#pragma once
// Hex text as a user types it or a setting stores it. The one reader behind the shell's byte utilities
// (HexToStr, HexToBytes: a bad group is an error) and the fiscal pages' string utilities
// (StringUtils::HexToStr: the bytes before a bad group are kept).

#include <QByteArray>
#include <QString>

namespace tessarin {

struct THexParse
{
    QByteArray Bytes;     // the bytes read, up to the first group that is not hex
    bool Complete = true; // the whole text was read
    QString BadGroup;     // the first group that is not hex (empty when Complete)
};

// The one rule of typed hex: pairs of hex digits (either case), written together or apart. Blanks and
// control characters (every code up to U+0020: tab, CR, LF, NUL...) are dropped wherever they stand; a blank
// also ends a group, so a single digit ended by a blank or by the text's end is a byte of its own ("A B"
// gives 0A 0B, "ABC" gives AB 0C), while a digit before a tab or a line break pairs with the next one
// ("A\r\nB" gives AB, "1\t2" gives 12). Any other character, white space such as a no-break space
// included, is no hex: reading stops at the group of up to two characters that holds it.
THexParse ParseHexText(const QString &text);
// A character that typed hex drops: a blank or a control character (codes up to U+0020).
bool IsHexBlankOrControl(QChar c);

} // namespace tessarin
