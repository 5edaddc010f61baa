#pragma once

#include <QRect>

namespace bearing::ui {

// Layouts are given in twips; at 96 dpi 15 twips make one logical pixel, and Qt's own
// high-DPI scaling takes it from there.
inline constexpr int twipsPerPixel = 15;

inline int px(int twips) {
    return (twips + (twips >= 0 ? twipsPerPixel / 2 : -twipsPerPixel / 2)) / twipsPerPixel;
}

inline QRect twipRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

} // namespace bearing::ui
