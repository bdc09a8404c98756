#pragma once
// Text reports written line by line into a read-only memo, and the display forms the report pages share:
// dates and times as the user's standard texts, unsigned 32-bit numbers.

#include "Currency.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

namespace tessarin {

// "%-*s: %s": the name left-aligned and padded with blanks to Width characters (a longer name is kept
// whole), a colon, a blank and the value.
QString FormatNameValue(const QString &Name, const QString &Value, int Width);

// The lines of one report. AddLine and AddBool pad their names to the widths the page gives.
class TMemoLines
{
public:
    TMemoLines(QPlainTextEdit *Memo, int LineWidth, int BoolWidth);

    void Clear();
    void AddMemoLine(const QString &Text); // a blank, then the text
    void AddLineWidth(const QString &Name, const QString &Value, int Width);
    void AddLine(const QString &Name, const QString &Value);
    void AddBool(const QString &Name, bool Value); // "[да]" / "[нет]"
    void AddSeparator();                           // 40 minus signs
    void AddDirect(const QString &Text);           // the text as it is, without the leading blank
    void ToTop();                                  // caret to the first character
    QPlainTextEdit *Memo() const { return FMemo; }

private:
    QPlainTextEdit *FMemo;
    int FLineWidth;
    int FBoolWidth;
    bool FHasLines = false;
};

// Holds the widget's repainting until the returned guard goes, so a report written line by line is repainted
// once, when it is complete (also when the writing ends with an exception).
inline auto HoldUpdates(QWidget *Widget)
{
    Widget->setUpdatesEnabled(false);
    return qScopeGuard([Widget] { Widget->setUpdatesEnabled(true); });
}

// The lines of a memo as a list of lines sees them: an empty memo has none, and a line break at the end
// starts no further line. The characters are the memo's own (a no-break space stays one).
QStringList MemoTextLines(const QPlainTextEdit *Memo);

// Sets up a report memo: read-only, both scroll bars, no line wrapping, a fixed-pitch font.
void SetupReportMemo(QPlainTextEdit *Memo);

// The user's short date text.
QString DateToStr(const QDateTime &Value);
// The user's long time text.
QString TimeToStr(const QDateTime &Value);
// The user's standard date-time text: short date, a blank and the long time; the time is left out when it
// is exactly midnight.
QString DateTimeToStr(const QDateTime &Value);
// The sum of a date property and a time property of the driver (the date part of one, the time of day of
// the other).
QDateTime DateTimeSum(const QDateTime &Date, const QDateTime &Time);
// A 32-bit value shown as an unsigned decimal (document numbers, fiscal signs, counters).
QString UIntToStr(int Value);
// "%.2f": two decimals with the locale's decimal separator; an amount is rounded half away from zero on
// its exact value.
QString FloatToStr2(double Value);
QString AmountToStr2(Tambrel::Currency Value);

} // namespace tessarin
