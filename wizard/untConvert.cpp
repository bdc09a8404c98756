#include "untConvert.h"

#include "Exceptions.h"

#include <QCoreApplication>

namespace orvelle {

namespace {

QString InvalidIntegerText()
{
    return QCoreApplication::translate("orvelle::untConvert", "'%1' - недопустимое целое значение");
}

} // namespace

int StrToInt(const QString &text)
{
    // A NUL or another control character is never part of a number, also where the conversion below
    // would stop at it ("12\0 99" is no 12).
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            throw tessarin::Exception(InvalidIntegerText().arg(text));
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        throw tessarin::Exception(InvalidIntegerText().arg(text));
    return value;
}

} // namespace orvelle
