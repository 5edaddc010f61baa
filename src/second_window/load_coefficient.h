#pragma once

#include "design.h"

namespace bearing::second_window {

// "计算CF" (Command1) computes the load coefficient into Textcf; a new Textcf refreshes the
// look-up summary in Label26 beside the CF table.
void attachLoadCoefficient(Design& design);

} // namespace bearing::second_window
