#pragma once

#include <QFont>

namespace bearing::ui {

// The windows' Song face (pictures::songFace) at a size in points.
QFont songFont(qreal pointSize, bool bold = false);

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
