#pragma once

#include <QString>

namespace tessarin {

QString BoolToYesNo(bool value); // "[да]" / "[нет]"

} // namespace tessarin
