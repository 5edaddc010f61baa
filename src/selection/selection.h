#pragma once

#include "design.h"

namespace bearing::selection {

// Registers every reaction of the first window on the design's sheet.
void attach(Design& design);

} // namespace bearing::selection
