/*
 * Turns typed text into numbers without going through floating point. TypedAmountCents swaps the
 * decimal comma and drops spaces, then ParseAmountCents gathers the sign, digits and exponent into
 * one digit string and reads the cents off by position. The integer conversions reject control
 * characters, skip leading spaces and leave the rest to Qt's base-10 conversion. StrToInt and
 * SecretToInt turn a failure into tessarin::Exception with a message built here; the secret one
 * names only the field.
 */
#include "TypedNumbers.h"

#include "Exceptions.h"

#include <QCoreApplication>

namespace tessarin {

bool HasControlCharacter(QStringView text)
{
    // Other_Control is the Unicode Cc category, which is exactly C0, DEL and C1.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return true;
    return false;
}

std::optional<qint64> ParseAmountCents(QStringView text, qint64 limit, TAmountRounding rounding)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        negative = text[i++] == QLatin1Char('-');
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    QString digits; // all mantissa digits, the point left out
    qsizetype intDigits = 0;
    while (i < n && isDigit(text[i])) {
        digits += text[i++];
        ++intDigits;
    }
    if (i < n && text[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isDigit(text[i]))
            digits += text[i++];
    }
    if (digits.isEmpty())
        return std::nullopt;
    qint64 exponent = 0;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        bool expNegative = false;
        if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
            expNegative = text[i++] == QLatin1Char('-');
        const qsizetype expStart = i;
        // At most six exponent digits are read, so the exponent and point stay far from overflow;
        // a seventh digit leaves i short of n, and the text is rejected below.
        while (i < n && isDigit(text[i]) && i - expStart < 6)
            exponent = exponent * 10 + text[i++].digitValue();
        if (i == expStart)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    if (i != n)
        return std::nullopt;
    // The decimal point stands after `point` digits of `digits` (before the first when negative).
    const qint64 point = qint64(intDigits) + exponent;
    auto digitAt = [&digits](qint64 k) { return k >= 0 && k < digits.size() ? digits.at(k).digitValue() : 0; };
    // The whole part, compared with the limit digit by digit so that no length overflows.
    qint64 whole = 0;
    for (qint64 k = 0; k < point; ++k) {
        // Without this break, a zero with a huge exponent ("0e999999") would loop a million times;
        // a non-zero whole instead exceeds the limit within a dozen steps.
        if (whole == 0 && k >= digits.size())
            break; // only zeros follow
        whole = whole * 10 + digitAt(k);
        if (whole > limit)
            return std::nullopt;
    }
    bool fraction = false; // any non-zero digit after the point
    for (qint64 k = qMax<qint64>(point, 0); k < digits.size(); ++k)
        fraction = fraction || digitAt(k) != 0;
    // Exactly the limit is allowed, but any fraction above it is not: "10995116277.001" is
    // rejected.
    if (whole == limit && fraction)
        return std::nullopt;
    // digitAt gives 0 outside the digits, so a negative point works: "5e-3" has point -2, cents 0,
    // third 5, and rounds to 1.
    qint64 cents = whole * 100 + digitAt(point) * 10 + digitAt(point + 1);
    const int third = digitAt(point + 2); // the third decimal decides, the digits after it only an exact half
    if (rounding == TAmountRounding::HalfAwayFromZero) {
        if (third >= 5)
            ++cents;
    } else {
        bool beyondHalf = false;
        // For 12,345, cents is 1234, third is 5 with nothing beyond, and 1234 is even, so it
        // stays; 12,355 gives odd 1235, so 1236.
        for (qint64 k = qMax<qint64>(point + 3, 0); k < digits.size() && !beyondHalf; ++k)
            beyondHalf = digitAt(k) != 0;
        if (third > 5 || (third == 5 && (beyondHalf || cents % 2 != 0)))
            ++cents;
    }
    // The sign is applied after rounding, so rounding is symmetric: "-0.005" gives -1.
    return negative ? -cents : cents;
}

std::optional<qint64> TypedAmountCents(const QString &text, TAmountRounding rounding)
{
    QString plain = text;
    // Only U+0020 is removed; "1 234,5" becomes "1234.5", i.e. 123450 cents.
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    plain.remove(QLatin1Char(' '));
    return ParseAmountCents(plain, kMaxTypedAmount, rounding);
}

std::optional<int> TypedInt(QStringView text)
{
    // Leading blanks are allowed, as the run-time library's conversion allows them; a control character
    // anywhere makes the text no integer.
    if (HasControlCharacter(text))
        return std::nullopt;
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    bool ok = false;
    const int value = text.mid(start).toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

int StrToInt(const QString &Text)
{
    const std::optional<int> value = TypedInt(Text);
    if (!value)
        throw Exception(NotAnIntegerMessage(Text));
    return *value;
}

QString NotAnIntegerMessage(const QString &Text)
{
    return QCoreApplication::translate("TypedNumbers", "'%1' - недопустимое целое значение").arg(Text);
}

QString NotAFloatMessage(const QString &Text)
{
    return QCoreApplication::translate("TypedNumbers", "'%1' - недопустимое вещественное значение").arg(Text);
}

QString InvalidFieldMessage(const QString &FieldName, const QString &Separator)
{
    return QCoreApplication::translate("TypedNumbers", "Некорректное значение в поле") + Separator + QLatin1Char('"')
         + FieldName + QLatin1Char('"');
}

int SecretToInt(const QString &Text, const QString &FieldName)
{
    // The length is checked first; both failures raise the same message, so the text never appears
    // in it.
    const std::optional<int> value = IsIntFieldText(Text) ? TypedInt(Text) : std::nullopt;
    if (!value)
        throw Exception(InvalidFieldMessage(FieldName));
    return *value;
}

std::optional<qint64> TypedInt64(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    bool ok = false;
    // Leading spaces are skipped as in TypedInt; what else is accepted is up to toLongLong in base
    // 10.
    const qint64 value = text.mid(start).toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

bool IsIntFieldText(QStringView text)
{
    return text.size() <= 1024 && !HasControlCharacter(text);
}

} // namespace tessarin
