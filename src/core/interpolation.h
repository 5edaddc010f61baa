#pragma once

#include "shared_values.h"

#include <optional>

namespace bearing {

// y at x on the line through (x1, y1) and (x2, y2), as the look-up panels work it out: the
// operands taken to single precision, the arithmetic carried further and the result rounded to
// single precision once; at its bounds the line passes through the table values themselves.
// None where x2 = x1 or the result lies beyond single precision.
std::optional<float> interpolateLine(float x, float x1, float x2, float y1, float y2);

// InterpY from the five other interpolation values by interpolateLine. Returns false and leaves
// InterpY as it was where that gives none.
bool Interpolate(Module1& module1);

} // namespace bearing
