/*
 * Paints the marks laid over a chart picture and tests points against them. paintMarks draws each
 * mark by its shape: a framed translucent rectangle, a strong round-capped line or a small cross,
 * and notes are left undrawn. On figure 4 the line is clipped to the picture minus every grade's
 * label outline. covers is the matching hit test. The painter is saved around the whole pass and
 * again around each clipped line, so the caller's pen, brush and clip come back unchanged.
 */
#include "mark_painter.h"

#include "viscosity_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace bearing::charts {

namespace {

const QColor accent(0, 102, 204);

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// Everything of figure 4 but the grades' grounds: a stronger line must leave the letters be.
QPainterPath outsideTheGrades(const QRectF& area) {
    QPainterPath path;
    path.addRect(area);
    // Each grade's label outline is cut out of the full rectangle in turn, leaving a hole wherever
    // a grade's letters sit.
    for (const viscosity::Oil& oil : viscosity::oils()) {
        QPainterPath grade;
        grade.addPolygon(viscosity::labelOutline(oil));
        grade.closeSubpath();
        path = path.subtracted(grade);
    }
    return path;
}

} // namespace

void paintMarks(QPainter& painter, const QList<Mark>& marks, Chart chart) {
    if (marks.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Mark& mark : marks) {
        switch (mark.shape) {
        case Mark::Shape::Cells:
            painter.setPen(QPen(withAlpha(accent, 230), 1.5));
            painter.setBrush(withAlpha(accent, 40));
            // Inset by half the 1.5-pixel pen, so the outline's outer edge stays on the area.
            painter.drawRect(mark.area.adjusted(0.75, 0.75, -0.75, -0.75));
            break;
        case Mark::Shape::Line:
            painter.save();
            if (chart == Chart::Figure4)
                painter.setClipPath(outsideTheGrades(QRectF(QPointF(0, 0), pixelSize(chart))));
            painter.setPen(QPen(withAlpha(accent, 170), 3.5, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(mark.line);
            painter.restore();
            break;
        case Mark::Shape::Note:
            // Drawn by the panel where the viewer shows the picture.
            break;
        case Mark::Shape::Cross: {
            const QPointF c = mark.area.center();
            painter.setPen(QPen(accent, 1.5));
            painter.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
            painter.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
            break;
        }
        }
    }
    painter.restore();
}

bool covers(const Mark& mark, QPointF at) {
    if (mark.shape == Mark::Shape::Note)
        return false;
    if (mark.shape != Mark::Shape::Line)
        return mark.area.contains(at);
    const QPointF d = mark.line.p2() - mark.line.p1();
    const double length2 = QPointF::dotProduct(d, d);
    // t is where the foot of the perpendicular falls along the segment, clamped to 0..1 so that
    // points past an end measure to that end; a zero-length line measures to p1. Example: for the
    // line (0,0)–(10,0) and the point (12,3), t clamps from 1.2 to 1, the nearest point is (10,0),
    // and the distance of about 3.6 counts as covered.
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(at - mark.line.p1(), d) / length2, 0.0, 1.0)
                    : 0.0;
    const QPointF nearest = mark.line.p1() + t * d;
    return std::hypot(at.x() - nearest.x(), at.y() - nearest.y()) <= 4;
}

} // namespace bearing::charts
