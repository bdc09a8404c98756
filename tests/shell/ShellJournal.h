#pragma once
// The driver journal as one line: "Prop=value,Prop=value Method; ..." (writes before each call, in order).

#include "Tambrel_TLB.h"

#include <QStringList>

inline QString JournalText(const QList<Tambrel::JournalEntry> &journal)
{
    QStringList calls;
    for (const Tambrel::JournalEntry &e : journal) {
        QStringList writes;
        for (const auto &[name, value] : e.writes)
            writes << name + QLatin1Char('=') + value.toString();
        calls << (writes.isEmpty() ? e.method : writes.join(QLatin1Char(',')) + QLatin1Char(' ') + e.method);
    }
    return calls.join(QLatin1String("; "));
}
