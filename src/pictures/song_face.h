#pragma once

#include <QFont>

namespace bearing::pictures {

// The program's Song face, unsized: SimSun where the desktop has it; on Linux AR PL UMing,
// whose Latin letters are half as wide as a Chinese character as in SimSun, so that texts
// take the widths the windows are laid out for; Noto Serif CJK last.
QFont songFace(bool bold = false);

// The same face at a size in logical pixels, for the pictures: a picture looks the same
// whatever the screen's dots per inch.
QFont songPixelFont(int pixelSize, bool bold = false);

// The Song face with a Latin serif before it, for texts that mix Chinese with Greek letters and
// units: the Song face sets ψ, μ and ε a full Chinese character wide ("μ m", "ψ =0.0015"), a
// Latin serif at their own width, as the calculation sheet sets them. Where the desktop has
// no such serif, the Song face alone.
QFont mixedFace(bool bold = false);
QFont mixedPixelFont(int pixelSize, bool bold = false);

} // namespace bearing::pictures
