#include "sized_label.h"

#include "fonts.h"

#include <algorithm>

namespace bearing::ui {

SizedLabel::SizedLabel(const QString& caption, int layoutWidth, QWidget* parent)
    : QLabel(caption, parent), layoutWidth_(layoutWidth) {}

void SizedLabel::setCaption(const QString& caption) {
    setText(caption);
    fit();
}

void SizedLabel::fit() {
    setFont(atNaturalWidth(font()));
    const int natural = text().isEmpty() ? 1 : sizeHint().width();
    // Never narrower than 70 %: a caption must stay legible, even if it then runs long.
    if (layoutWidth_ > 0 && natural > layoutWidth_)
        setFont(condensed(font(), std::max(70, 100 * layoutWidth_ / natural)));
    resize(text().isEmpty() ? 1 : sizeHint().width(), height());
}

} // namespace bearing::ui
