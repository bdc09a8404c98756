#pragma once
// Padding and hex conversions on single-byte text (one character per byte), as the fiscal-storage pages use
// them: registration numbers padded with zeros, TLV data shown and typed as hex.

#include <QByteArray>
#include <QString>

namespace tessarin::StringUtils {

// The first Len characters of S when S is longer; else S with "0" characters in front up to Len characters.
QString AddLeadingZeros(const QString &S, int Len);
// Typed hex to bytes, tolerant of how the pairs are written: "0A0B", "0A 0B" and "A B" all give 0A 0B, "ABC"
// gives AB 0C (a digit alone, ended by a blank or the text's end, is one byte: the rule of
// ParseHexText, HexText.h). At the first token that is not hex the conversion stops: the bytes before it are
// returned, and Complete (when given) is set to false; it is true when the whole text converted.
QByteArray HexToStr(const QString &S, bool *Complete = nullptr);

} // namespace tessarin::StringUtils
