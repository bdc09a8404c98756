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

// The one rule of typed hex: pairs of hex digits (either case), written together or apart. Blanks (space,
// tab) and line breaks (CR, LF) between pairs separate and are dropped; a single digit ended by one of them
// or by the text's end is a byte of its own ("A B" and "A\r\nB" give 0A 0B, "ABC" gives AB 0C). Any other
// character, another control character or white space (a no-break space) included, is no hex: reading stops
// at the group of up to two characters that holds it.
THexParse ParseHexText(const QString &text);
// A blank or line break of typed hex.
bool IsHexSeparator(QChar c);

} // namespace tessarin
