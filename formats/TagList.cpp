#include "TagList.h"

namespace tessarin {

namespace {

bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

// Blanks and control characters removed at both ends (other white space, such as a no-break space, stays).
QString TrimBlanks(const QString &Text)
{
    qsizetype first = 0;
    qsizetype last = Text.size();
    while (first < last && IsBlank(Text[first]))
        ++first;
    while (last > first && IsBlank(Text[last - 1]))
        --last;
    return Text.mid(first, last - first);
}

} // namespace

QStringList SplitTagList(const QString &Text)
{
    // The text ends at a NUL character, as a C string would.
    const QString s = Text.left(Text.indexOf(QChar(0)) < 0 ? Text.size() : Text.indexOf(QChar(0)));
    const int n = int(s.size());
    QStringList items;
    int i = 0;
    while (i < n && IsBlank(s[i]))
        ++i;
    while (i < n) {
        QString item;
        if (s[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (s[i] == QLatin1Char('"')) {
                    if (i + 1 < n && s[i + 1] == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += s[i++];
            }
        } else {
            const int start = i;
            while (i < n && !IsBlank(s[i]) && s[i] != QLatin1Char(','))
                ++i;
            item = s.mid(start, i - start);
        }
        items.append(item);
        while (i < n && IsBlank(s[i]))
            ++i;
        if (i < n && s[i] == QLatin1Char(',')) {
            if (i + 1 == n)
                items.append(QString()); // a comma that ends the text adds one empty item
            do
                ++i;
            while (i < n && IsBlank(s[i]));
        }
    }
    for (QString &item : items)
        item = TrimBlanks(item);
    return items;
}

} // namespace tessarin
