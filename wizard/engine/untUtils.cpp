/*
 * Text lookups for re-registration reasons and FFD versions, the INN check and a four-part version
 * comparison. CheckINN reads the check-digit positions through DigitAt and compares them with
 * GetINNCheckDigit. GetINNCheckDigit first converts every preceding character, so a non-digit
 * surfaces as the conversion exception. IsValidINN turns that exception into false.
 */
#include "untUtils.h"

#include "Exceptions.h"
#include "RNMUtil.h"
#include "untConvert.h"

#include <QCoreApplication>

#include <array>

namespace orvelle {

QString GetReasonCodeText(int code)
{
    switch (code) {
    case 1: return QCoreApplication::translate("orvelle::untUtils", "Замена ФН");
    case 2: return QCoreApplication::translate("orvelle::untUtils", "Замена ОФД");
    case 3: return QCoreApplication::translate("orvelle::untUtils", "Изменение реквизитов");
    case 4: return QCoreApplication::translate("orvelle::untUtils", "Изменение настроек ККТ");
    default: return QString();
    }
}

QString GetFFDText(int code)
{
    switch (code) {
    case 0: return QCoreApplication::translate("orvelle::untUtils", "ФФД 1.0 beta");
    case 1: return QCoreApplication::translate("orvelle::untUtils", "ФФД 1.0 new");
    case 2: return QCoreApplication::translate("orvelle::untUtils", "ФФД 1.05");
    case 3: return QCoreApplication::translate("orvelle::untUtils", "ФФД 1.1");
    case 4: return QCoreApplication::translate("orvelle::untUtils", "ФФД 1.2");
    default: return QString();
    }
}

namespace {

// One character as a one-digit decimal number; anything else is the conversion error shown to the user.
int DigitAt(const QString &text, int position)
{
    // The position is 1-based, so position 1 reads text.at(0).
    return StrToInt(QString(text.at(position - 1)));
}

} // namespace

int GetINNCheckDigit(int n, const QString &text)
{
    // An out-of-range n, or a text too short for positions 1..n-1, gives -1, which no digit
    // equals, so CheckINN then fails.
    if (n < 2 || n > 12 || text.length() < n - 1)
        return -1;
    for (int i = 1; i <= n - 1; ++i)
        DigitAt(text, i); // a character that is no digit is the conversion error shown to the user
    return INNCheckDigit(n, text);
}

bool CheckINN(const QString &text)
{
    if (text.length() == 10)
        return DigitAt(text, 10) == GetINNCheckDigit(10, text);
    // A 12-digit INN needs both checks: position 11 computed over the first ten digits and
    // position 12 over the first eleven.
    if (text.length() == 12)
        return DigitAt(text, 11) == GetINNCheckDigit(11, text)
            && DigitAt(text, 12) == GetINNCheckDigit(12, text);
    return false;
}

bool IsValidINN(const QString &text)
{
    try {
        return CheckINN(text);
    } catch (const tessarin::Exception &) {
        return false;
    }
}

bool IsValidSenderEmail(const QString &email)
{
    const qsizetype at = email.indexOf(QLatin1Char('@'));
    // indexOf finds the first '@'; "a@b" passes (1 < 2), while "@b" and "a@" fail.
    return at >= 1 && at < email.size() - 1;
}

int CompareVersion(quint32 major1, quint32 minor1, quint32 release1, quint32 build1,
                   quint32 major2, quint32 minor2, quint32 release2, quint32 build2)
{
    const std::array<quint32, 4> a{major1, minor1, release1, build1};
    const std::array<quint32, 4> b{major2, minor2, release2, build2};
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

} // namespace orvelle
