#pragma once

#include "twips.h"

namespace bearing::ui {

// Layouts are given in twips; Qt's own high-DPI scaling takes the logical pixels from there.
inline int px(int twips) {
    return charts::toPixels(twips);
}

inline QRect twipRect(int left, int top, int width, int height) {
    return charts::toPixels(QRect(left, top, width, height));
}

} // namespace bearing::ui
