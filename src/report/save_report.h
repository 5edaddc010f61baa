#pragma once

#include "design.h"

namespace bearing::report {

// The second window's "保存主要参数" button: asks the desktop for a file name and writes there
// the design calculation sheet as PDF when the name ends in .pdf, the report otherwise. A
// cancelled dialog writes nothing, a failed write is told to the desktop.
void attach(Design& design);

} // namespace bearing::report
