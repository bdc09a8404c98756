// The agent page's list fields (phones, operator data): a comma- or blank-delimited list with quoted items.
// Properties: no item starts or ends with a blank or control character; a list written with each item in
// quotes (inner quotes doubled) splits back into its items, and so does a plain list of simple items.

#include "FuzzSupport.h"
#include "TagList.h"

#include <QStringList>

using tessarin::SplitTagList;

namespace {

bool isBlank(QChar c)
{
    return c.unicode() <= 32;
}

QString trimmed(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s[b]))
        ++b;
    while (e > b && isBlank(s[e - 1]))
        --e;
    return s.mid(b, e - b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &item : SplitTagList(fuzz::utf8Text(data, size)))
        FUZZ_CHECK(item.isEmpty() || (!isBlank(item.front()) && !isBlank(item.back())));

    // Items from the input: quoted items may hold anything but a NUL (the text ends there).
    fuzz::Reader in(data, size);
    QStringList items;
    while (!in.empty() && items.size() < 8)
        items.append(QString::fromUtf8(in.bytes(in.byte() % 12)).remove(QChar(0)));
    if (items.isEmpty())
        return 0;

    QStringList quoted, expected;
    for (const QString &item : items) {
        quoted.append(QLatin1Char('"') + QString(item).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'));
        expected.append(trimmed(item));
    }
    FUZZ_CHECK(SplitTagList(quoted.join(QStringLiteral(", "))) == expected);
    FUZZ_CHECK(SplitTagList(quoted.join(QLatin1Char(','))) == expected);

    // Simple items (no blanks, commas, quotes or control characters), separated by commas or blanks.
    QStringList simple;
    for (const QString &item : items) {
        QString s;
        for (QChar c : item)
            if (!isBlank(c) && c != QLatin1Char(',') && c != QLatin1Char('"'))
                s += c;
        if (!s.isEmpty())
            simple.append(s);
    }
    if (!simple.isEmpty()) {
        FUZZ_CHECK(SplitTagList(simple.join(QStringLiteral(", "))) == simple);
        FUZZ_CHECK(SplitTagList(simple.join(QLatin1Char(' '))) == simple);
    }
    return 0;
}
