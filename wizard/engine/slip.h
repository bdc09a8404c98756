#pragma once
// A list of fixed-width text lines: the layout of the wizard's printed and shown reports.

#include <QStringList>

namespace orvelle {

class TSlip
{
public:
    explicit TSlip(int width);

    const QStringList &Lines() const { return FLines; }
    int Width() const { return FWidth; }
    void setWidth(int value) { FWidth = value; }
    int Width2() const { return FWidth2; }
    void setWidth2(int value) { FWidth2 = value; }
    bool RightAligned() const { return FRightAligned; }
    void setRightAligned(bool value) { FRightAligned = value; }

    void Clear();
    // Centred: one line with the text centred on Width (never wrapped). Otherwise the text is cut into
    // lines of at most Width characters between words (a word longer than a line is cut); an empty text
    // adds nothing.
    void AddStr(const QString &text, bool centered = false);
    // RightAligned: label, blanks and value filling Width (wrapped when longer); otherwise AddPair2.
    void AddPair(const QString &label, const QString &value);
    // label padded to Width2 + ": " + value, never wrapped.
    void AddPair2(const QString &label, const QString &value);

private:
    QStringList FLines;
    int FWidth = 0;
    int FWidth2 = 0;
    bool FRightAligned = false;
};

} // namespace orvelle
