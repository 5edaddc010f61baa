#pragma once

#include "design.h"

#include <array>

namespace bearing::second_window {

// The fields of one interpolation panel, in the order the user fills them, and its result.
struct LookupPanel {
    Form2Id known;      // x
    Form2Id lowerArg;   // x1
    Form2Id upperArg;   // x2
    Form2Id lowerValue; // y1
    Form2Id upperValue; // y2
    Form2Id result;     // y
};

// ε from CF (table 5), Cμ from ε (table 6), Cq from ε (table 7).
const std::array<LookupPanel, 3>& lookupPanels();

// Each entry of a panel opens the next one; y2 computes the result.
void attachLookupAids(Design& design);

} // namespace bearing::second_window
