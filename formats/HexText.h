#pragma once
// Hex text as a user types it or a setting stores it: pairs of hex digits, written together or apart. The
// one reader behind the shell's byte utilities (HexToStr, HexToBytes) and the fiscal pages' string
// utilities (StringUtils::HexToStr); each keeps its own way with blanks, named below.

#include <QByteArray>
#include <QString>

namespace tessarin {

// What ends a group of one hex digit ("A B" gives 0A 0B) and what is dropped around the digits.
enum class THexBlanks {
    // Only a blank (' ') ends a group; other control characters (tab, line breaks) are dropped where they
    // stand, so "A\tB" gives AB. A no-break space or another white space is no hex digit.
    Blank,
    // Every control character and every white space (blank, tab, line breaks, no-break space...) ends a
    // group and is dropped: "1\t2" gives 01 02.
    AnyWhiteSpace,
};

struct THexParse
{
    QByteArray Bytes;   // the bytes read, up to the first group that is not hex
    bool Complete = true; // the whole text was read
    QString BadGroup;   // the first group that is not hex (empty when Complete)
};

// Pairs of hex digits, separated or written together; a single digit ended by a separator or by the text's
// end is a byte of its own ("ABC" gives AB 0C). Reading stops at the first group that is not hex.
THexParse ParseHexText(const QString &text, THexBlanks blanks);

} // namespace tessarin
