#pragma once

#include "design.h"

namespace bearing::first_window {

// The structure remark, the grade list of a family and the check of p, v, pv ("验算").
void attachMaterialCheck(Design& design);

} // namespace bearing::first_window
