#include "untRegParams.h"

namespace orvelle {
} // namespace orvelle
