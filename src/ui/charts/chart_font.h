#pragma once

#include <QFont>

namespace bearing::charts {

// The Song typeface of printed Chinese tables, at a size in logical pixels so that a picture
// looks the same whatever the screen's dots per inch.
QFont songFont(int pixelSize, bool bold = false);

} // namespace bearing::charts
