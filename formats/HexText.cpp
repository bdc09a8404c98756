#include "HexText.h"

#include "BinUtils.h"

namespace tessarin {

namespace {

// A group of one or two hex digits; -1 when it is not one.
int GroupValue(const QString &group)
{
    if (group.isEmpty() || group.size() > 2)
        return -1;
    int value = 0;
    for (const QChar c : group) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

} // namespace

bool IsHexBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20;
}

THexParse ParseHexText(const QString &text)
{
    THexParse result;
    QString group;
    const auto take = [&result, &group]() {
        const int value = GroupValue(group);
        if (value < 0) {
            result.Complete = false;
            result.BadGroup = group;
            return false;
        }
        result.Bytes.append(char(value));
        group.clear();
        return true;
    };
    for (const QChar c : text) {
        // Blanks and control characters never join a group; only a blank ends one.
        if (!IsHexBlankOrControl(c))
            group += c;
        if (!group.isEmpty() && (group.size() == 2 || c == QLatin1Char(' ')) && !take())
            return result;
    }
    if (!group.isEmpty())
        take();
    return result;
}

} // namespace tessarin
