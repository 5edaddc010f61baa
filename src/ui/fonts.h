#pragma once

#include <QFont>

namespace bearing::ui {

// The windows' Song-style face: SimSun where the desktop has it, else the Noto serif CJK face.
QFont songFont(qreal pointSize, bool bold = false);

enum class FontRole {
    Default,   // 10.5 pt regular, the windows' default
    Small,     // 9 pt regular
    SmallBold, // 9 pt bold
    TabBold,   // 9.75 pt bold
};

QFont fontFor(FontRole role);

} // namespace bearing::ui
