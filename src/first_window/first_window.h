#pragma once

#include "design.h"

namespace bearing::first_window {

// Registers every reaction of the first window on the design's sheet.
void attach(Design& design);

} // namespace bearing::first_window
