#include "ListenerData.h"

#include "CodePages.h"

#include <utility>

namespace tessarin {

QString ListenerText(const QByteArray &Data, bool FromCP866)
{
    return AnsiBytesToText(FromCP866 ? Str866To1251(Data) : Data);
}

int ListenerLineCount(const QString &Data)
{
    int count = 0;
    qsizetype i = 0;
    qsizetype start = 0;
    while (i < Data.size()) {
        const QChar c = Data.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ++count;
            if (c == QLatin1Char('\r') && i + 1 < Data.size() && Data.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < Data.size())
        ++count;
    return count;
}

QString ListenerChunkText(const QString &Data, bool First)
{
    QString text = Data;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (!First)
        text.prepend(QLatin1Char('\n'));
    return text;
}

void TListenerBacklog::Add(const QString &Data)
{
    const QStringList lines = ListenerChunkText(Data, true).split(QLatin1Char('\n'));
    const qsizetype room = FMaxLines - FLines.size();
    if (lines.size() > room) {
        FOverflow = true;
        const qsizetype drop = qMin(FLines.size(), lines.size() - room);
        FLines.remove(0, drop);
    }
    // A chunk of more lines than the whole backlog keeps only its last ones.
    const qsizetype skip = qMax<qsizetype>(0, lines.size() - FMaxLines);
    FLines.append(lines.mid(skip));
}

QString TListenerBacklog::Take(int Count)
{
    const qsizetype n = qMin<qsizetype>(Count, FLines.size());
    const QString text = FLines.mid(0, n).join(QLatin1Char('\n'));
    FLines.remove(0, n);
    return text;
}

void TListenerBacklog::Clear()
{
    FLines.clear();
    FOverflow = false;
}

bool TListenerBacklog::TakeOverflow() { return std::exchange(FOverflow, false); }

} // namespace tessarin
