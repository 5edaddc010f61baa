#pragma once

#include "design.h"

namespace bearing::second_window {

// The way out of a failed check of the second window: the verdict label is emptied, the
// warning box is shown, and once it is dismissed the user is back on the first window with
// the focus in the relative clearance ψ, the quantity to choose again.
void sendBackToClearance(Design& design, Form2Id verdict);

// The end of a check of the second window: a pass shows its verdict, a failure sends the user
// back to the clearance.
void judge(Design& design, Form2Id verdict, bool passes, const QString& passText);

} // namespace bearing::second_window
