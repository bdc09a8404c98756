#include "slip.h"

namespace orvelle {

TSlip::TSlip(int width) : FWidth(width) {}

void TSlip::Clear()
{
    FLines.clear();
}

void TSlip::AddStr(const QString &text, bool centered)
{
    if (centered) {
        const int blanks = qMax(0, (FWidth - int(text.length())) / 2);
        FLines.append(QString(blanks, QLatin1Char(' ')) + text);
        return;
    }
    if (text.isEmpty())
        return;
    // A width below one character cannot hold a piece: keep the text on one line instead of cutting
    // it into zero-length pieces forever.
    if (FWidth < 1) {
        FLines.append(text);
        return;
    }
    // Lines of at most Width characters, broken at the last blank that fits (the blanks at a break are
    // dropped); a word longer than a line is cut.
    const QLatin1Char blank(' ');
    QStringView rest(text);
    while (rest.length() > FWidth) {
        qsizetype cut = FWidth;
        if (rest.at(cut) != blank) {
            const qsizetype last = rest.left(cut).lastIndexOf(blank);
            // Blanks that only indent the line are no place to break it.
            if (last > 0 && !rest.left(last).trimmed().isEmpty())
                cut = last;
        }
        QStringView line = rest.left(cut);
        while (line.length() > 1 && line.back() == blank && !line.trimmed().isEmpty())
            line.chop(1);
        FLines.append(line.toString());
        rest = rest.mid(cut);
        while (!rest.isEmpty() && rest.front() == blank)
            rest = rest.mid(1);
    }
    if (!rest.isEmpty())
        FLines.append(rest.toString());
}

void TSlip::AddPair(const QString &label, const QString &value)
{
    if (!FRightAligned) {
        AddPair2(label, value);
        return;
    }
    const int blanks = qMax(1, FWidth - int(label.length()) - int(value.length()));
    AddStr(label + QString(blanks, QLatin1Char(' ')) + value, false);
}

void TSlip::AddPair2(const QString &label, const QString &value)
{
    const int blanks = qMax(0, FWidth2 - int(label.length()));
    FLines.append(label + QString(blanks, QLatin1Char(' ')) + QStringLiteral(": ") + value);
}

} // namespace orvelle
