#pragma once

#include "design.h"

namespace bearing::report {

// The second window's "保存主要参数" button: asks the desktop for a file name and writes the
// report there; a cancelled dialog writes nothing, a failed write is told to the desktop.
void attach(Design& design);

} // namespace bearing::report
