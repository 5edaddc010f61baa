#pragma once

#include "design.h"

namespace bearing::performance {

// The way out of a failed check of the second window: the verdict label is emptied, the
// warning box is shown, and once it is dismissed the user is back on the first window with
// the focus in the relative clearance ψ, the quantity to choose again.
void sendBackToClearance(Design& design, Form2Id verdict);

} // namespace bearing::performance
