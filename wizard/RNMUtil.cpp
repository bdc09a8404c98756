#include "RNMUtil.h"

namespace orvelle {
} // namespace orvelle
