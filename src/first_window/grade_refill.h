#pragma once

#include "field_store.h"

namespace bearing::first_window {

// A family chosen in Cmb3 (index -1: none) puts its grades into Cmb4.
void refillGrades(Form1Fields& form1, int family);

} // namespace bearing::first_window
