#pragma once

#include "design.h"

namespace bearing::first_window {

// η from ν and ρ; the first η opens the way to the second window.
void attachLubricant(Design& design);

} // namespace bearing::first_window
