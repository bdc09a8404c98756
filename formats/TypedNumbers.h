#pragma once
// Numbers as a user types them: amounts and integers. The rules, the integer conversion the test bench and
// its socket servers raise errors with, the conversion of a secret field, and the conversion errors that
// every other conversion of the pages (the shell's GetSumm, StrToInt64, StrToFloat and CheckIntStr, the
// wizard's StrToInt) raises.

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

namespace tessarin {

// The largest amount a device takes, either way, in whole units.
inline constexpr qint64 kMaxTypedAmount = 10995116277;

// A NUL or another control character (C0, DEL, C1) in typed text: such a text is never a number, even where
// a conversion would stop at it ("12\0 99" is not 12).
bool HasControlCharacter(QStringView text);

// How a fraction of a hundredth is rounded: an exact half away from zero (1,005 gives 1,01), or to the even
// hundredth (12,345 gives 12,34; 12,355 gives 12,36). Anything else goes to the nearer hundredth either way.
enum class TAmountRounding { HalfAwayFromZero, HalfToEven };

// An amount in hundredths: the decimal text [sign] digits [. digits] [e|E [sign] digits], taken exactly as
// written (no binary floating value in between), rounded to hundredths (half away from zero unless told
// otherwise). Empty when the text is no such number or its exact value lies beyond +-limit (checked before
// rounding).
std::optional<qint64> ParseAmountCents(QStringView text, qint64 limit,
                                       TAmountRounding rounding = TAmountRounding::HalfAwayFromZero);
// An amount as typed: "," and "." both as the decimal point, blanks ignored, at most kMaxTypedAmount either
// way; in hundredths.
std::optional<qint64> TypedAmountCents(const QString &text,
                                       TAmountRounding rounding = TAmountRounding::HalfAwayFromZero);

// A decimal integer with an optional sign, blanks around it allowed; no text with a control character.
std::optional<int> TypedInt(QStringView text);
// A text to a 32-bit integer by TypedInt; anything else raises tessarin::Exception with NotAnIntegerMessage.
int StrToInt(const QString &Text);
// The conversion errors, in the interface language, the text between apostrophes: "'<text>' - недопустимое
// целое значение" ("'<text>' is not a valid integer value" in English), and the floating-point one. Every
// conversion of both programs that shows what was typed raises these.
QString NotAnIntegerMessage(const QString &Text);
QString NotAFloatMessage(const QString &Text);
// The error of a field whose text it cannot take: "Некорректное значение в поле", the separator, the field's
// name in double quotes. It names the field, never the text.
QString InvalidFieldMessage(const QString &FieldName, const QString &Separator = QStringLiteral(" "));
// The one conversion of a secret field (a password): a text of at most 1024 characters to a 32-bit integer by
// TypedInt. Anything else raises tessarin::Exception with InvalidFieldMessage: the field is named, what was
// typed is never shown.
int SecretToInt(const QString &Text, const QString &FieldName);
// A decimal 64-bit integer with an optional sign, blanks around it allowed.
std::optional<qint64> TypedInt64(QStringView text);
// Whether a text may stand in an integer field at all: at most 1024 characters and no control character.
bool IsIntFieldText(QStringView text);

} // namespace tessarin
