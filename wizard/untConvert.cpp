#include "untConvert.h"

#include "Exceptions.h"

namespace orvelle {

int StrToInt(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        throw tessarin::Exception(QStringLiteral("'%1' - недопустимое целое значение").arg(text));
    return value;
}

} // namespace orvelle
