#include "CharTables.h"

namespace tessarin {

namespace {

// "0x%.2x": two lower-case hex digits at least.
QString Hex2(int Value) { return QStringLiteral("0x%1").arg(Value, 2, 16, QLatin1Char('0')); }

// A character that would end a line (a line feed, vertical tab, form feed, carriage return or next-line
// character) or the string (NUL) on its way to the memo or the register: it stands as a blank, so that the
// table keeps one line per code row, each starting with its code.
QChar TableChar(int Code)
{
    switch (Code) {
    case 0x00: case 0x0A: case 0x0B: case 0x0C: case 0x0D: case 0x85:
        return QLatin1Char(' ');
    default:
        return QChar(Code);
    }
}

} // namespace

QStringList CodePageLines()
{
    QStringList lines;
    for (int i = 0; i < 16; ++i) {
        QString chars;
        for (int c = 16 * i; c < 16 * i + 16; ++c)
            chars += TableChar(c);
        lines.append(Hex2(16 * i) + QLatin1Char(' ') + chars);
    }
    return lines;
}

QStringList EcrCodePageLines()
{
    QStringList lines;
    for (int i = 0; i < 32; ++i) {
        QString refs;
        for (int c = 8 * i; c < 8 * i + 8; ++c)
            refs += QStringLiteral("&#%1;").arg(c);
        lines.append(Hex2(8 * i) + QLatin1Char(' ') + refs);
    }
    return lines;
}

QStringList ArmenianLines()
{
    QStringList lines;
    for (int first = 0x0530; first < 0x0590; first += 8) {
        QString line = QStringLiteral("0x%1: ").arg(QStringLiteral("%1").arg(first, 4, 16, QLatin1Char('0')).toUpper());
        for (int c = first; c < first + 8; ++c)
            line += QChar(c);
        lines.append(line);
    }
    return lines;
}

} // namespace tessarin
