#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// Texts with a minus sign, the sign drawn as a stroke rather than a glyph. The windows' Song face
// has neither the minus sign "−" nor the raised minus "⁻", and shaping either would make Qt load
// a further face, and map its file, for that one glyph.
namespace bearing::charts {

// Draws `text` in `box` as QPainter::drawText does (left, right or centred; top, centred or at
// the bottom), in the painter's font and pen colour, each "−" and "⁻" in it as a stroke.
void drawTextWithSigns(QPainter& painter, const QRectF& box, int alignment, const QString& text);

} // namespace bearing::charts
