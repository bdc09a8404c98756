/*
 * Pads strings with leading zeros and parses hex text into bytes. The blank test, the trimming and
 * the token parser serve only the hex parser, which feeds characters one at a time into a token
 * and turns each finished token into a byte.
 */
#include "StringUtils.h"

#include "BinUtils.h"

namespace tessarin::StringUtils {

namespace {

bool IsBlank(QChar c)
{
    return c.unicode() <= 0x20 || c.isSpace();
}

QString Trimmed(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && IsBlank(s.at(begin)))
        ++begin;
    while (end > begin && IsBlank(s.at(end - 1)))
        --end;
    return s.mid(begin, end - begin);
}

// One or two hex digits as a byte.
bool TokenToByte(const QString &token, char &byte)
{
    int value = 0;
    for (const QChar c : token) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return false;
        value = value * 16 + digit;
    }
    byte = char(value);
    return true;
}

} // namespace

QString AddLeadingZeros(const QString &S, int Len)
{
    // A longer string keeps its first Len characters, so ("12345", 3) gives "123", while ("7", 3)
    // gives "007".
    if (S.size() > Len)
        return S.left(Len);
    return QString(Len - S.size(), QLatin1Char('0')) + S;
}

QByteArray HexToStr(const QString &S, bool *Complete)
{
    QByteArray result;
    QString token;
    if (Complete)
        *Complete = true;
    auto convert = [&]() {
        char byte = 0;
        if (!TokenToByte(token, byte)) {
            if (Complete)
                *Complete = false;
            return false;
        }
        result.append(byte);
        token.clear();
        return true;
    };
    for (const QChar c : S) {
        token = Trimmed(token + c);
        // A token ends at two digits or at a blank: "A B" gives 0x0A 0x0B, and "ABC" gives 0xAB
        // and then 0x0C from the tail. A bad token stops parsing, returning the bytes so far with
        // Complete false.
        if (!token.isEmpty() && (token.size() == 2 || IsBlank(c)))
            if (!convert())
                return result;
    }
    if (!token.isEmpty())
        convert();
    return result;
}

} // namespace tessarin::StringUtils
