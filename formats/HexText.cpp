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

THexParse ParseHexText(const QString &text, THexBlanks blanks)
{
    const bool any = blanks == THexBlanks::AnyWhiteSpace;
    const auto dropped = [any](QChar c) { return c.unicode() <= ' ' || (any && c.isSpace()); };
    const auto endsGroup = [any, &dropped](QChar c) { return any ? dropped(c) : c == QLatin1Char(' '); };
    const auto trimmed = [&dropped](const QString &s) {
        qsizetype begin = 0;
        qsizetype end = s.size();
        while (begin < end && dropped(s.at(begin)))
            ++begin;
        while (end > begin && dropped(s.at(end - 1)))
            --end;
        return s.mid(begin, end - begin);
    };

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
        group = trimmed(group + c);
        if (!group.isEmpty() && (group.size() == 2 || endsGroup(c)) && !take())
            return result;
    }
    if (!group.isEmpty())
        take();
    return result;
}

} // namespace tessarin
