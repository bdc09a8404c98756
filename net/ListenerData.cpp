#include "ListenerData.h"

#include "CodePages.h"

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

} // namespace tessarin
