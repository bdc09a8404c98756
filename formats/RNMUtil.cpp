/*
 * Builds and checks registration numbers and INN check digits. MakeRNM and CheckRNM share one
 * path: CheckRNM rebuilds the number from the RNM's first 10 characters and compares the result
 * with the whole text.
 */
#include "RNMUtil.h"

#include <array>

namespace orvelle {

QString ZeroPad(const QString &text, int length)
{
    if (text.length() >= length)
        return text;
    return QString(length - text.length(), QLatin1Char('0')) + text;
}

QString MakeRNM(const QString &number, const QString &inn, const QString &serial)
{
    const QString data = ZeroPad(number, 10) + ZeroPad(inn, 12) + ZeroPad(serial, 20);
    const quint16 crc = CRCCITT16(data);
    // The CRC runs from 0 to 65535, so it has at most five digits and is padded to six: 4660 gives
    // "004660".
    return ZeroPad(number, 10) + ZeroPad(QString::number(crc), 6);
}

bool CheckRNM(const QString &rnm, const QString &inn, const QString &serial)
{
    return MakeRNM(rnm.left(10), inn, serial) == rnm;
}

namespace {

// The decimal digit at a position (from 1), or -1 for any other character.
int DigitAt(const QString &text, int position)
{
    const QChar c = text.at(position - 1);
    return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c.unicode() - '0' : -1;
}

} // namespace

int INNCheckDigit(int n, const QString &text)
{
    static constexpr std::array<int, 11> weights{3, 7, 2, 4, 10, 3, 5, 9, 4, 6, 8};
    if (n < 2 || n > 12 || text.length() < n - 1)
        return -1;
    int sum = 0;
    for (int i = 1; i <= n - 1; ++i) {
        const int digit = DigitAt(text, i);
        if (digit < 0)
            return -1;
        // The weights are aligned to the right at index i + 11 - n. Digit 12 uses all eleven
        // weights, digit 11 the last ten and digit 10 the last nine.
        sum += digit * weights[i + 12 - n - 1];
    }
    // A sum of 21 gives 21 % 11 = 10, then 10 % 10 = 0.
    return sum % 11 % 10;
}

bool INNCheckDigitsHold(const QString &inn)
{
    if (inn.length() == 10)
        return INNCheckDigit(10, inn) >= 0 && DigitAt(inn, 10) == INNCheckDigit(10, inn);
    if (inn.length() == 12)
        return INNCheckDigit(12, inn) >= 0 && DigitAt(inn, 11) == INNCheckDigit(11, inn)
            && DigitAt(inn, 12) == INNCheckDigit(12, inn);
    return false;
}

} // namespace orvelle
