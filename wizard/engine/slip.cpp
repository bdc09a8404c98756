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
    for (qsizetype pos = 0; pos < text.length(); pos += FWidth)
        FLines.append(text.mid(pos, FWidth));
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
