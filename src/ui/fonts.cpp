#include "fonts.h"

#include "song_face.h"

#include <QGuiApplication>
#include <QScreen>

namespace bearing::ui {

namespace {

// At natural size the Song faces carry hand-tuned bitmaps for the small sizes of the windows,
// which only an unsmoothed face uses: crisp black strokes, as a Song face is meant to be seen
// at 9 and 10.5 pt. A scaled screen has no bitmaps of its size, and bold text smears without
// smoothing; both stay smooth.
void preferBitmaps(QFont& font) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const bool bitmaps = !font.bold() && screen && screen->devicePixelRatio() == 1.0;
    font.setStyleStrategy(bitmaps ? QFont::NoAntialias : QFont::PreferDefault);
}

} // namespace

QFont songFont(qreal pointSize, bool bold) {
    QFont font = pictures::songFace(bold);
    font.setPointSizeF(pointSize);
    preferBitmaps(font);
    return font;
}

QFont atNaturalWidth(QFont font) {
    font.setStretch(QFont::Unstretched);
    preferBitmaps(font);
    return font;
}

QFont condensed(QFont font, int stretch) {
    font.setStretch(stretch);
    // A condensed face has no bitmaps of its own; unsmoothed outlines come out ragged.
    font.setStyleStrategy(QFont::PreferDefault);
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
