#pragma once

#include "design.h"

namespace bearing::second_window {

// "上一步" (Command7) goes back to the first window; "结束" (Command6) ends the program.
void attachNavigation(Design& design);

} // namespace bearing::second_window
