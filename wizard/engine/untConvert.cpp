/*
 * Converts typed text to a TCP port, raising a translated error for bad input.
 */
#include "untConvert.h"

#include "Exceptions.h"
#include "TypedNumbers.h"

#include <QCoreApplication>

namespace orvelle {

int StrToPort(const QString &text)
{
    const int port = StrToInt(text);
    // StrToInt has already thrown for non-numbers. "0" or "70000" pass that step and fail here,
    // and the message quotes the number.
    if (port < 1 || port > 65535)
        throw tessarin::Exception(
            QCoreApplication::translate("orvelle::untConvert", "Недопустимый номер порта: %1 (допустимо от 1 до 65535)").arg(port));
    return port;
}

} // namespace orvelle
