#pragma once

#include "design.h"

namespace bearing::first_window {

// F, n, d and B/d: the unlock chain, B, p, v, pv and the recommended range of ψ.
void attachWorkingConditions(Design& design);

} // namespace bearing::first_window
