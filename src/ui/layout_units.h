#pragma once

#include <QRect>

#include <cmath>

namespace bearing::ui {

// Layouts are given in twips (1/1440 inch); at 96 dots per inch a logical pixel is 15 of them.
// Qt's own high-DPI scaling takes the logical pixels on from there.
inline constexpr int twipsPerPixel = 15;

// The nearest logical pixel. Since 15 is odd, a whole number of twips never lies halfway
// between two pixels, so the rounding is the same for negative and positive values.
inline int px(int twips) {
    return int(std::lround(double(twips) / twipsPerPixel));
}

inline QRect px(const QRect& twips) {
    return {px(twips.x()), px(twips.y()), px(twips.width()), px(twips.height())};
}

inline QRect twipRect(int left, int top, int width, int height) {
    return px(QRect(left, top, width, height));
}

} // namespace bearing::ui
