#include "CharTables.h"

namespace tessarin {

namespace {

// "0x%.2x": two lower-case hex digits at least.
QString Hex2(int Value) { return QStringLiteral("0x%1").arg(Value, 2, 16, QLatin1Char('0')); }

} // namespace

QStringList CodePageLines()
{
    QStringList lines;
    for (int i = 0; i < 16; ++i) {
        QString chars;
        for (int c = 16 * i; c < 16 * i + 16; ++c)
            chars += QChar(c);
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
