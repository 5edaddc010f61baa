#pragma once

#include "design.h"

namespace bearing::second_window {

// Registers every reaction of the second window on design.form2. The first window's fields
// are read when those reactions run; nothing is registered on design.form1.
void attach(Design& design);

} // namespace bearing::second_window
