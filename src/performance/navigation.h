#pragma once

#include "design.h"

namespace bearing::performance {

// "上一步" (Command7) goes back to the first window; "结束" (Command6) ends the program.
void attachNavigation(Design& design);

} // namespace bearing::performance
