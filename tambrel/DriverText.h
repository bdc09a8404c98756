#pragma once
// The component's own texts (result descriptions, modes, names it gives out, its settings dialog) in the
// program's interface language. They are written in Russian and marked where they stand with
// QT_TRANSLATE_NOOP("Tambrel", "…"); driverText translates one where it is given out, so a table of them
// follows the language installed at that moment. The English catalogues are translations/tambrel/*_en.ts.

#include <QCoreApplication>
#include <QString>

namespace Tambrel {

inline QString driverText(const char *text)
{
    return QCoreApplication::translate("Tambrel", text);
}

// A text of the component kept as a string (its source is the marked Russian text).
inline QString driverText(const QString &text)
{
    return QCoreApplication::translate("Tambrel", text.toUtf8().constData());
}

} // namespace Tambrel
