/*
 * Pads or cuts text to an exact length, and turns typed hex into bytes through ParseHexText,
 * reporting completeness only when a flag pointer is given.
 */
#include "StringUtils.h"

#include "HexText.h"

namespace tessarin::StringUtils {

QString AddLeadingZeros(const QString &S, int Len)
{
    if (S.size() > Len)
        return S.left(Len);
    return QString(Len - S.size(), QLatin1Char('0')) + S;
}

QByteArray HexToStr(const QString &S, bool *Complete)
{
    const THexParse parsed = ParseHexText(S);
    if (Complete)
        *Complete = parsed.Complete;
    return parsed.Bytes;
}

} // namespace tessarin::StringUtils
