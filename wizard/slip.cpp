#include "slip.h"

namespace orvelle {
} // namespace orvelle
