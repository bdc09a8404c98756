#pragma once

#include <QString>

namespace tessarin {

// The per-user data folder ".../KORVANA/Quorin" (created when missing), without a trailing separator.
QString GetUserKorvanaPath();

} // namespace tessarin
