/*
 * Interpolates on a straight line from single-precision operands in double precision, and
 * Interpolate feeds it the Module1 fields, writing InterpY only when a value results.
 */
#include "interpolation.h"

#include <cmath>
#include <limits>

namespace bearing {

std::optional<float> interpolateLine(float x, float x1, float x2, float y1, float y2) {
    // Equal x's give no line, and the division below would be by zero.
    if (x2 == x1)
        return std::nullopt;
    double y = 0;
    // Exact ends take the table values as they are, so the arithmetic cannot shift them.
    if (x == x1) {
        y = y1;
    } else if (x == x2) {
        y = y2;
    } else {
        const double rise = double(y2) - double(y1);
        const double run = double(x) - double(x1);
        const double span = double(x2) - double(x1);
        y = double(y1) + rise * run / span;
    }
    // Beyond single precision there is nothing to store.
    if (!(std::fabs(y) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(y);
}

bool Interpolate(Module1& m) {
    const std::optional<float> y =
        interpolateLine(m.InterpX, m.InterpX1, m.InterpX2, m.InterpY1, m.InterpY2);
    // On failure InterpY keeps its earlier value.
    if (!y)
        return false;
    m.InterpY = *y;
    return true;
}

} // namespace bearing
