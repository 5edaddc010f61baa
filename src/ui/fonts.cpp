#include "fonts.h"

#include <QStringList>

namespace bearing::ui {

QFont songFont(qreal pointSize, bool bold) {
    QFont font;
    const QStringList families{QStringLiteral("SimSun"), QStringLiteral("宋体"),
                               QStringLiteral("Noto Serif CJK SC")};
    font.setFamilies(families);
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont fontFor(FontRole role) {
    switch (role) {
    case FontRole::Default:
        break;
    case FontRole::Small:
        return songFont(9);
    case FontRole::SmallBold:
        return songFont(9, true);
    case FontRole::TabBold:
        return songFont(9.75, true);
    }
    return songFont(10.5);
}

} // namespace bearing::ui
