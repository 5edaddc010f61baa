/*
 * Registers the outline of each line and curve a picture draws and each label it asks for, then
 * `draw` places every label at the first of its places that crosses no registered outline and no
 * label already placed, or at its first place where none is free. `placesAround` supplies the
 * usual four candidate boxes around a point. `draw` must come after every `avoid`, since it sees
 * only the outlines registered by then.
 */
#include "plot_labels.h"

#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>

namespace bearing::pictures {

// The stroker turns the path into the filled outline of a pen `width` wide, so a label is kept off
// the area the line covers and not just off its zero-width centre.
void PlotLabels::avoid(const QPainterPath& path, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    drawn_ << stroker.createStroke(path);
}

// A straight line is made a two-point path and goes through the same stroke.
void PlotLabels::avoid(const QLineF& line, double width) {
    QPainterPath path(line.p1());
    path.lineTo(line.p2());
    avoid(path, width);
}

void PlotLabels::ask(const QList<QRectF>& places, const QString& text, const QColor& colour) {
    // A label with no place or no text is dropped here; `draw` relies on this when it falls back
    // to `places.first()`.
    if (!places.isEmpty() && !text.isEmpty())
        asked_ << Asked{places, text, colour};
}

void PlotLabels::draw(QPainter& painter) {
    QList<QRectF> taken;
    painter.save();
    for (const Asked& label : asked_) {
        const auto free = [&](const QRectF& box) {
            const auto crosses = [&box](const QPainterPath& stroke) {
                // The bounding-rectangle test is cheap and rules out most outlines before the
                // exact path intersection is computed.
                return stroke.controlPointRect().intersects(box) && stroke.intersects(box);
            };
            return std::none_of(drawn_.cbegin(), drawn_.cend(), crosses) &&
                   std::none_of(taken.cbegin(), taken.cend(),
                                [&box](const QRectF& t) { return t.intersects(box); });
        };
        const auto place = std::find_if(label.places.cbegin(), label.places.cend(), free);
        // With no free place the best one is used anyway, and the white fill below covers whatever
        // crosses it.
        const QRectF box = place != label.places.cend() ? *place : label.places.first();
        painter.fillRect(box, Qt::white);
        painter.setPen(label.colour);
        painter.drawText(box, Qt::AlignCenter, label.text);
        // Earlier labels never move; each one placed only narrows the choices of those asked after
        // it.
        taken << box;
    }
    painter.restore();
}

QList<QRectF> placesAround(const QPointF& at, const QSizeF& size, const QRectF& within,
                           double gap) {
    QList<QRectF> places;
    for (const QPointF& corner :
         {QPointF(at.x() + gap, at.y() - gap - size.height()), QPointF(at.x() + gap, at.y() + gap),
          QPointF(at.x() - gap - size.width(), at.y() - gap - size.height()),
          QPointF(at.x() - gap - size.width(), at.y() + gap)}) {
        QRectF box(corner, size);
        // A box is clamped only where it is smaller than `within`; a larger one keeps its corner.
        // For at = (100, 50), size 40×12 and gap 3, the first box's top-left is (103, 35).
        if (box.width() < within.width())
            box.moveLeft(std::clamp(box.left(), within.left(), within.right() - box.width()));
        if (box.height() < within.height())
            box.moveTop(std::clamp(box.top(), within.top(), within.bottom() - box.height()));
        places << box;
    }
    return places;
}

} // namespace bearing::pictures
