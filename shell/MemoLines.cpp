/*
 * Writes text reports into a QPlainTextEdit and formats the values they show. Each TMemoLines call
 * ends in AddDirect: AddMemoLine adds a leading blank, and AddLine and AddBool first pad the name
 * through FormatNameValue. MemoTextLines reads the lines back as lines. The date, time and number
 * helpers format through the default QLocale.
 */
#include "MemoLines.h"

#include "untTypes.h"

#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

namespace tessarin {

QString FormatNameValue(const QString &Name, const QString &Value, int Width)
{
    return Name.leftJustified(Width, QLatin1Char(' ')) + QStringLiteral(": ") + Value;
}

TMemoLines::TMemoLines(QPlainTextEdit *Memo, int LineWidth, int BoolWidth)
    : FMemo(Memo), FLineWidth(LineWidth), FBoolWidth(BoolWidth)
{
}

void TMemoLines::Clear()
{
    FMemo->clear();
    // Resetting the flag lets the next AddDirect fill the memo's first block again.
    FHasLines = false;
}

// A text of several lines (CR LF or LF) adds them all. A memo's document always holds one block: the first line fills it (so that a report may start with an
// empty line), every later line is a new block.
void TMemoLines::AddDirect(const QString &Text)
{
    QString text = Text;
    // A CR LF pair would otherwise leave a stray CR before each break.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The flag is needed because an empty first line leaves the document empty. Given "" and then
    // "x", the flag sends "x" to a second block; testing the document alone would put "x" over the
    // empty first line.
    if (!FHasLines && FMemo->document()->isEmpty()) {
        FMemo->setPlainText(text);
    } else {
        QTextCursor cursor(FMemo->document());
        cursor.movePosition(QTextCursor::End);
        // The new block starts after the last line; any breaks inside the text make further
        // blocks.
        cursor.insertBlock();
        cursor.insertText(text);
    }
    FHasLines = true;
}

void TMemoLines::AddMemoLine(const QString &Text) { AddDirect(QLatin1Char(' ') + Text); }

void TMemoLines::AddLineWidth(const QString &Name, const QString &Value, int Width)
{
    AddMemoLine(FormatNameValue(Name, Value, Width));
}

void TMemoLines::AddLine(const QString &Name, const QString &Value) { AddLineWidth(Name, Value, FLineWidth); }

void TMemoLines::AddBool(const QString &Name, bool Value) { AddLineWidth(Name, BoolToYesNo(Value), FBoolWidth); }

void TMemoLines::AddSeparator() { AddMemoLine(QString(40, QLatin1Char('-'))); }

void TMemoLines::ToTop() { FMemo->moveCursor(QTextCursor::Start); }

QStringList MemoTextLines(const QPlainTextEdit *Memo)
{
    // The raw text: toPlainText() would turn no-break spaces into blanks.
    QString text = Memo->document()->toRawText();
    // The raw text separates blocks with paragraph separators; both separators become '\n' so that
    // split sees every break.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    if (text.isEmpty())
        return {};
    // A text of "a\n" gives ["a"], not ["a", ""].
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.split(QLatin1Char('\n'));
}

void SetupReportMemo(QPlainTextEdit *Memo)
{
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    Memo->setFont(font);
}

namespace {

// The locale's long time format without the time zone (the device's times carry none).
QString longTimeFormat()
{
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // Removes each run of 't' and the blanks around it: "HH:mm:ss t" becomes "HH:mm:ss".
    format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
    return format.trimmed();
}

} // namespace

QString DateToStr(const QDateTime &Value) { return QLocale().toString(Value.date(), QLocale::ShortFormat); }

QString TimeToStr(const QDateTime &Value) { return QLocale().toString(Value.time(), longTimeFormat()); }

QString DateTimeToStr(const QDateTime &Value)
{
    // Only an exact midnight (zero seconds and milliseconds too) drops the time.
    if (Value.time() == QTime(0, 0))
        return DateToStr(Value);
    return DateToStr(Value) + QLatin1Char(' ') + TimeToStr(Value);
}

QDateTime DateTimeSum(const QDateTime &Date, const QDateTime &Time)
{
    // With an invalid time the sum falls at midnight, which DateTimeToStr shows as the date alone.
    const QTime time = Time.isValid() ? Time.time() : QTime(0, 0);
    return QDateTime(Date.date(), time);
}

// The cast keeps the bits: -1 gives "4294967295".
QString UIntToStr(int Value) { return QString::number(quint32(Value)); }

QString FloatToStr2(double Value)
{
    QLocale locale;
    // No thousands separator: 1234.5 gives "1234.50", with the locale's decimal mark.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(Value, 'f', 2);
}

// The amount is held in cents: 12345 cents gives "123.45".
QString AmountToStr2(Tambrel::Currency Value) { return FloatToStr2(double(Value.cents()) / 100.0); }

} // namespace tessarin
