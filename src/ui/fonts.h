#pragma once

#include <QFont>

namespace bearing::ui {

// The windows' Song face at a size in points. SimSun where the desktop has it; on Linux AR PL
// UMing, whose Latin letters are half as wide as a Chinese character as in SimSun, so that
// texts take the widths the windows are laid out for; Noto Serif CJK last.
QFont songFont(qreal pointSize, bool bold = false);

// The same face at a size in logical pixels, for the reference pictures: a picture looks the
// same whatever the screen's dots per inch.
QFont songPixelFont(int pixelSize, bool bold = false);

// A font of the windows at its natural width, or condensed horizontally to `stretch` percent.
QFont atNaturalWidth(QFont font);
QFont condensed(QFont font, int stretch);

enum class FontRole {
    Default,   // 10.5 pt regular, the windows' default
    Small,     // 9 pt regular
    SmallBold, // 9 pt bold
    TabBold,   // 9.75 pt bold
};

QFont fontFor(FontRole role);

} // namespace bearing::ui
