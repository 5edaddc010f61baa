#include "chart_font.h"

#include <QStringList>

namespace bearing::charts {

QFont songFont(int pixelSize, bool bold) {
    QFont font;
    // SimSun where it exists (Windows); Noto Serif CJK SC is the Song face of Linux desktops.
    font.setFamilies(QStringList{QStringLiteral("SimSun"), QStringLiteral("宋体"),
                                 QStringLiteral("Noto Serif CJK SC")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace bearing::charts
