#include "untUtils.h"

namespace orvelle {
} // namespace orvelle
