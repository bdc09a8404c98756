#pragma once
// The wizard driver's journal in page tests: the methods called, the property writes before each call,
// and the table cells written.

#include "untDriver.h"

#include <QStringList>

namespace WizardJournal {

inline QStringList methods()
{
    QStringList names;
    for (const Tambrel::JournalEntry &e : orvelle::Driver().journal())
        names << e.method;
    return names;
}

// "Name=value ... Method" per call.
inline QStringList text()
{
    QStringList lines;
    for (const Tambrel::JournalEntry &e : orvelle::Driver().journal()) {
        QStringList parts;
        for (const auto &[name, value] : e.writes)
            parts << name + QLatin1Char('=') + value.toString();
        parts << e.method;
        lines << parts.join(QLatin1Char(' '));
    }
    return lines;
}

// "table.field=value" of every WriteTable, in order (the value written as text or as a number).
inline QStringList tableWrites()
{
    QStringList writes;
    QVariant table, field, str, num;
    QString last;
    for (const Tambrel::JournalEntry &e : orvelle::Driver().journal()) {
        for (const auto &[name, value] : e.writes) {
            if (name == QLatin1String("TableNumber"))
                table = value;
            else if (name == QLatin1String("FieldNumber"))
                field = value;
            else if (name == QLatin1String("ValueOfFieldString"))
                last = value.toString();
            else if (name == QLatin1String("ValueOfFieldInteger"))
                last = value.toString();
        }
        if (e.method == QLatin1String("WriteTable"))
            writes << QStringLiteral("%1.%2=%3").arg(table.toInt()).arg(field.toInt()).arg(last);
    }
    return writes;
}

// "table.field" of every ReadTable, in order.
inline QStringList tableReads()
{
    QStringList reads;
    QVariant table, field;
    for (const Tambrel::JournalEntry &e : orvelle::Driver().journal()) {
        for (const auto &[name, value] : e.writes) {
            if (name == QLatin1String("TableNumber"))
                table = value;
            else if (name == QLatin1String("FieldNumber"))
                field = value;
        }
        if (e.method == QLatin1String("ReadTable"))
            reads << QStringLiteral("%1.%2").arg(table.toInt()).arg(field.toInt());
    }
    return reads;
}

} // namespace WizardJournal
