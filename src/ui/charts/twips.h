#pragma once

#include <QRect>

#include <cmath>

namespace bearing::charts {

// Twips per logical pixel (1/1440 inch at 96 dots per inch).
inline constexpr int twipsPerPixel = 15;

// The nearest logical pixel. Since 15 is odd, a whole number of twips never lies halfway
// between two pixels, so the rounding is the same for negative and positive values.
inline int toPixels(int twips) {
    return int(std::lround(double(twips) / twipsPerPixel));
}

inline QRect toPixels(const QRect& twips) {
    return {toPixels(twips.x()), toPixels(twips.y()), toPixels(twips.width()),
            toPixels(twips.height())};
}

} // namespace bearing::charts
