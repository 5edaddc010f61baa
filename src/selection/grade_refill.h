#pragma once

#include "design_sheet.h"

namespace bearing::selection {

// A family chosen in Cmb3 (index -1: none) puts its grades into Cmb4.
void refillGrades(Form1Sheet& form1, int family);

} // namespace bearing::selection
