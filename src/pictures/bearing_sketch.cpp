#include "bearing_sketch.h"

#include "formulas.h"
#include "paper_numbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bearing::pictures {

namespace {

const QColor ink(0, 0, 0);
const QColor bush(215, 215, 215);
// The oil's light blue, opaque: a print file that allows no transparency shows it the same.
const QColor film(197, 222, 243);
// Dimensions in black, as drawings have them.
const QColor dimension = ink;

QString valueOr(const std::optional<double>& value, const QString& unit) {
    return value ? onPaper(*value) + u' ' + unit : missingValue;
}

// What the painter draws and the sketch keeps a record of.
class Sketcher {
public:
    Sketcher(QPainter& painter, SketchDrawn& drawn) : painter_(painter), drawn_(drawn) {}

    QPainter& painter() { return painter_; }
    SketchDrawn& drawn() { return drawn_; }

    void text(const QRectF& box, int flags, const QString& text) {
        painter_.drawText(box, flags, text);
        drawn_.texts << painter_.boundingRect(box, flags, text);
    }

    // A text over a section: its hatching broken around it, as drawings break it, so that the
    // text stays legible.
    void textOverSection(const QRectF& box, int flags, const QString& text) {
        painter_.fillRect(painter_.boundingRect(box, flags, text).adjusted(-1, 0, 1, 0), Qt::white);
        this->text(box, flags, text);
    }

    void centreLine(QPointF a, QPointF b) {
        painter_.save();
        painter_.setPen(QPen(ink, 0.6, Qt::DashDotLine));
        painter_.drawLine(a, b);
        painter_.restore();
        drawn_.centreLines << QLineF(a, b);
    }

    void arrowHead(QPointF tip, QPointF from) {
        const QPointF d = tip - from;
        const double length = std::hypot(d.x(), d.y());
        if (length <= 0)
            return;
        const QPointF u = d / length;
        const QPointF n(-u.y(), u.x());
        QPainterPath head;
        head.moveTo(tip);
        head.lineTo(tip - u * 7 + n * 2.5);
        head.lineTo(tip - u * 7 - n * 2.5);
        head.closeSubpath();
        painter_.fillPath(head, painter_.pen().color());
    }

    // A section as drawings show one: the part's fill crossed by thin lines at 45°, rising
    // to the right, or to the left for the part beside it.
    void hatch(const QPainterPath& section, double spacing, bool leftward = false,
               const QColor& fill = bush) {
        painter_.fillPath(section, fill);
        painter_.save();
        painter_.setClipPath(section, Qt::IntersectClip);
        painter_.setPen(QPen(ink, 0.5));
        const QRectF box = section.boundingRect();
        for (double x = box.left() - box.height(); x < box.right() + box.height(); x += spacing)
            if (leftward)
                painter_.drawLine(QPointF(x, box.top()), QPointF(x + box.height(), box.bottom()));
            else
                painter_.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
        painter_.restore();
    }

private:
    QPainter& painter_;
    SketchDrawn& drawn_;
};

// The eccentricity e, mm; none without ε or Δ.
std::optional<double> eccentricityOf(const BearingSketch& sketch) {
    if (!sketch.eccentricity || !sketch.clearanceMm)
        return std::nullopt;
    return engine::journalEccentricity(*sketch.eccentricity, *sketch.clearanceMm);
}

// The end view, seen along the axis on the left: the bore of the bush and the journal, the
// clearance drawn a tenth of the journal's radius wide, whatever it is, so that it shows; the
// journal's centre sunk below the bore's along the load by ε of that clearance, the film
// thinnest under it. The view fills the area's height but for a line of text above it (Δ)
// and two below it (hmin, the load); centre lines reach a little past the bush and stop
// short of the texts.
struct EndView {
    double line = 0; // a line of text
    double outer = 0;
    QPointF centre; // the bore's
    double bore = 0;
    double journal = 0; // radius drawn
    double gap = 0;     // radial clearance drawn
    double overhang = 0;
    QPointF journalCentre;
};

EndView endViewIn(const QRectF& area, const QFontMetricsF& metrics, const BearingSketch& sketch) {
    EndView v;
    v.line = metrics.height();
    v.outer = std::max(1.0, std::min(area.width() * 0.22, (area.height() - v.line * 4.2) / 2));
    v.overhang = v.line * 0.45;
    v.centre = QPointF(area.left() + v.line * 2 + v.outer, area.top() + v.line * 1.5 + v.outer);
    v.bore = v.outer / 1.25;
    v.journal = v.bore / 1.1;
    v.gap = v.bore - v.journal;
    const double eccentricity =
        sketch.eccentricity ? std::clamp(*sketch.eccentricity, 0.0, 0.95) : 0.0;
    v.journalCentre = v.centre + QPointF(0, eccentricity * v.gap);
    return v;
}

// The bush cut across and hatched (a split one in two halves hatched each its own way, the
// joint between them), the oil film, the journal cut too and hatched more finely the other
// way, the centre lines, both centres.
void drawEndView(Sketcher& s, const EndView& v, bool split) {
    QPainter& painter = s.painter();
    QPainterPath ring;
    ring.addEllipse(v.centre, v.outer, v.outer);
    ring.addEllipse(v.centre, v.bore, v.bore);
    const double spacing = std::max(2.5, v.outer / 14);
    if (split) {
        QPainterPath upper;
        upper.addRect(QRectF(v.centre.x() - v.outer, v.centre.y() - v.outer, 2 * v.outer, v.outer));
        s.hatch(ring.intersected(upper), spacing);
        s.hatch(ring.subtracted(upper), spacing, true);
    } else {
        s.hatch(ring, spacing);
    }
    QPainterPath oil;
    oil.addEllipse(v.centre, v.bore, v.bore);
    QPainterPath shaft;
    shaft.addEllipse(v.journalCentre, v.journal, v.journal);
    painter.fillPath(oil.subtracted(shaft), film);
    s.hatch(shaft, std::max(2.0, spacing * 0.6), true, Qt::white);
    painter.setPen(QPen(ink, 1.2));
    painter.drawEllipse(v.centre, v.outer, v.outer);
    painter.drawEllipse(v.centre, v.bore, v.bore);
    painter.drawEllipse(v.journalCentre, v.journal, v.journal);
    if (split) {
        painter.setPen(QPen(ink, 1.6));
        for (double side : {-1.0, 1.0})
            painter.drawLine(v.centre + QPointF(side * v.bore, 0),
                             v.centre + QPointF(side * v.outer, 0));
    }
    const double reach = v.outer + v.overhang;
    s.centreLine(v.centre - QPointF(reach, 0), v.centre + QPointF(reach, 0));
    s.centreLine(v.centre - QPointF(0, reach), v.centre + QPointF(0, reach));
    painter.setPen(QPen(ink, 1));
    for (const QPointF& c : {v.centre, v.journalCentre})
        painter.drawEllipse(c, 1.5, 1.5);
    s.drawn().bushCentre = v.centre;
    s.drawn().journalCentre = v.journalCentre;
    s.drawn().journalDiameter = 2 * v.journal;
    s.drawn().radialGap = v.gap;
}

// d across the journal, falling 15° to the right through its centre, written over its left
// half: up there no centre line passes.
void labelDiameter(Sketcher& s, const EndView& v, const BearingSketch& sketch) {
    QPainter& painter = s.painter();
    painter.setPen(QPen(dimension, 1));
    const QPointF half = QPointF(std::cos(0.26), std::sin(0.26)) * v.journal;
    const QPointF a = v.journalCentre - half;
    const QPointF b = v.journalCentre + half;
    painter.drawLine(a, b);
    s.arrowHead(a, b);
    s.arrowHead(b, a);
    const QString text =
        u"φ%1"_s.arg(sketch.diameterMm > 0 ? onPaper(sketch.diameterMm) : missingValue);
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text) + 2;
    const double right = v.journalCentre.x() - v.line * 0.3;
    const double left = right - width;
    const double lineY = v.journalCentre.y() - (v.journalCentre.x() - left) * std::tan(0.26);
    s.textOverSection(QRectF(left, lineY - 2 - v.line, width, v.line),
                      Qt::AlignRight | Qt::AlignVCenter, text);
}

// e along the offset itself: a short upright dimension between the two centres, its arrows
// coming from outside as small dimensions have them, its value over the horizontal centre
// line on the right.
void labelOffset(Sketcher& s, const EndView& v, const BearingSketch& sketch) {
    QPainter& painter = s.painter();
    painter.setPen(QPen(dimension, 1));
    const double x = v.centre.x() + v.line * 0.35;
    const double top = v.centre.y();
    const double bottom = v.journalCentre.y();
    painter.drawLine(v.journalCentre, QPointF(x + 3, bottom));
    painter.drawLine(QPointF(x, top - 9), QPointF(x, bottom + 9));
    s.arrowHead(QPointF(x, top), QPointF(x, top - 9));
    s.arrowHead(QPointF(x, bottom), QPointF(x, bottom + 9));
    const QString text = u"e=%1"_s.arg(valueOr(eccentricityOf(sketch), u"mm"_s));
    const QFontMetricsF metrics(painter.font());
    s.textOverSection(QRectF(x + 3, top - 3 - v.line, metrics.horizontalAdvance(text) + 2, v.line),
                      Qt::AlignLeft | Qt::AlignVCenter, text);
}

// hmin where the film is thinnest, under the journal, pointed at from below right; Δ above
// the view; the load's direction under it.
void labelFilmAndLoad(Sketcher& s, const EndView& v, const BearingSketch& sketch) {
    QPainter& painter = s.painter();
    const QFontMetricsF metrics(painter.font());
    const double line = v.line;
    painter.setPen(QPen(dimension, 1));
    const QPointF thinnest = v.journalCentre + QPointF(0, v.journal + (v.bore - v.journal) / 2);
    const QPointF label = v.centre + QPointF(v.journal * 0.45, v.outer + line * 0.95);
    painter.drawLine(label + QPointF(0, -line * 0.5), thinnest);
    const QString hText = u"hmin=%1"_s.arg(valueOr(sketch.filmThicknessUm, u"μm"_s));
    s.text(QRectF(label.x(), label.y() - line * 0.5, metrics.horizontalAdvance(hText) + 2, line),
           Qt::AlignLeft | Qt::AlignVCenter, hText);
    painter.setPen(ink);
    const QString cText = u"Δ=%1（间隙放大画出）"_s.arg(valueOr(sketch.clearanceMm, u"mm"_s));
    s.text(QRectF(v.centre.x() - v.outer, v.centre.y() - v.outer - line * 1.5,
                  metrics.horizontalAdvance(cText) + 2, line),
           Qt::AlignLeft | Qt::AlignVCenter, cText);
    // The load: an arrow down the journal's vertical centre line onto its centre, F beside
    // its tail, left of the line and above the other texts.
    painter.setPen(QPen(ink, 1.6));
    const QPointF tail = v.journalCentre - QPointF(0, v.journal * 0.72);
    const QPointF tip = v.journalCentre - QPointF(0, 3);
    painter.drawLine(tail, tip);
    s.arrowHead(tip, tail);
    const QString fText = u"F"_s;
    const double fWidth = metrics.horizontalAdvance(fText) + 2;
    s.textOverSection(QRectF(tail.x() - fWidth - line * 0.3, tail.y(), fWidth, line),
                      Qt::AlignRight | Qt::AlignVCenter, fText);
}

// Seen from the side, on the right, cut along the axis: the bush's two walls hatched, the
// journal through it (a shaft is not hatched when cut along its length) with the film
// between, all in the end view's scale so that B stands to d as it does in the design. A
// bearing too wide for the room is drawn smaller, still to scale.
void drawSideView(Sketcher& s, const QRectF& area, const EndView& v, const BearingSketch& sketch) {
    QPainter& painter = s.painter();
    const double line = v.line;
    const double right = area.right() - line;
    const double left = area.left() + area.width() * 0.56;
    const double ratio = sketch.widthMm && sketch.diameterMm > 0
                             ? std::clamp(*sketch.widthMm / sketch.diameterMm, 0.05, 20.0)
                             : 1.0;
    const double stub = line; // the journal past each face
    const double room = std::max(1.0, right - left);
    const double scale = std::min(1.0, room / (2 * v.journal * ratio + 2 * stub));
    const double width = 2 * v.journal * ratio * scale;
    const double middle = (left + right) / 2;
    const double cy = v.centre.y();
    const double outer = v.outer * scale;
    const double bore = v.bore * scale;
    const double journal = v.journal * scale;
    const double sink = (v.journalCentre.y() - v.centre.y()) * scale;
    const QRectF walls(middle - width / 2, cy - outer, width, 2 * outer);
    const QRectF boreBox(walls.left(), cy - bore, width, 2 * bore);
    const QRectF shaft(walls.left() - stub * scale, cy + sink - journal, width + 2 * stub * scale,
                       2 * journal);
    QPainterPath section;
    section.addRect(walls);
    QPainterPath hollow;
    hollow.addRect(boreBox);
    s.hatch(section.subtracted(hollow), std::max(2.5, v.outer / 14));
    painter.fillRect(boreBox, film);
    painter.setPen(QPen(ink, 1.2));
    painter.drawRect(walls);
    painter.drawLine(boreBox.topLeft(), boreBox.topRight());
    painter.drawLine(boreBox.bottomLeft(), boreBox.bottomRight());
    painter.setBrush(Qt::white);
    painter.drawRect(shaft);
    painter.setBrush(Qt::NoBrush);
    s.centreLine(QPointF(shaft.left() - line * 0.6, cy), QPointF(shaft.right() + line * 0.6, cy));
    const double below = walls.bottom() + line * 0.8;
    painter.setPen(QPen(dimension, 1));
    painter.drawLine(walls.bottomLeft(), QPointF(walls.left(), below + 3));
    painter.drawLine(walls.bottomRight(), QPointF(walls.right(), below + 3));
    painter.drawLine(QPointF(walls.left(), below), QPointF(walls.right(), below));
    s.arrowHead(QPointF(walls.left(), below), QPointF(walls.right(), below));
    s.arrowHead(QPointF(walls.right(), below), QPointF(walls.left(), below));
    const QString text = u"B=%1"_s.arg(valueOr(sketch.widthMm, u"mm"_s));
    const QFontMetricsF metrics(painter.font());
    const double textWidth = metrics.horizontalAdvance(text) + 2;
    s.text(QRectF(middle - textWidth / 2, below + 2, textWidth, line), Qt::AlignCenter, text);
    s.drawn().sideView = walls;
    s.drawn().sideJournalDiameter = 2 * journal;
}

} // namespace

void paintBearingSketch(QPainter& painter, const QRectF& area, const BearingSketch& sketch,
                        const QFont& font, SketchDrawn* drawn) {
    SketchDrawn kept;
    Sketcher s(painter, drawn ? *drawn : kept);
    s.drawn() = {};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const EndView view = endViewIn(area, QFontMetricsF(font), sketch);
    drawEndView(s, view, sketch.split);
    labelDiameter(s, view, sketch);
    labelOffset(s, view, sketch);
    labelFilmAndLoad(s, view, sketch);
    drawSideView(s, area, view, sketch);
    painter.restore();
}

} // namespace bearing::pictures
