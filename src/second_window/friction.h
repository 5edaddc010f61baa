#pragma once

#include "design.h"

namespace bearing::second_window {

// "计算" (Command4) fills μ, qv, Δ, Δmin and Δmax; a new μ (Textmc) gives the friction power
// loss Textgh.
void attachFriction(Design& design);

} // namespace bearing::second_window
