#include "untConvert.h"

#include "Exceptions.h"
#include "TypedNumbers.h"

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
    // A NUL or another control character is never part of a number, also where the conversion would stop
    // at it ("12\0 99" is no 12).
    const std::optional<int> value = tessarin::TypedInt(text);
    if (!value)
        throw tessarin::Exception(InvalidIntegerText().arg(text));
    return *value;
}

} // namespace orvelle
