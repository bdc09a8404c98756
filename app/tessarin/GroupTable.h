#pragma once
// The test bench's groups and their pages: the one place where pages are listed by class.

#include "fmuMain.h"

namespace tessarin {

const TGroupTable &GroupTable();

} // namespace tessarin
