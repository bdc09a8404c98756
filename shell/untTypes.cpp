/*
 * Renders a flag as the translated, bracketed yes or no word.
 */
#include "untTypes.h"

#include "LangUtils.h"

namespace tessarin {

QString BoolToYesNo(bool value)
{
    return value ? GetRes(QT_TRANSLATE_NOOP("Res", "[да]")) : GetRes(QT_TRANSLATE_NOOP("Res", "[нет]"));
}

} // namespace tessarin
