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
const QColor film(90, 160, 220);
const QColor dimension(180, 30, 30);

QString valueOr(const std::optional<double>& value, const QString& unit) {
    return value ? onPaper(*value) + u' ' + unit : missingValue;
}

void arrowHead(QPainter& painter, QPointF tip, QPointF from) {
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
    painter.fillPath(head, painter.pen().color());
}

// A dimension line with arrows at both ends and its text beside its middle.
void dimensionLine(QPainter& painter, QPointF a, QPointF b, const QString& text, QPointF offset) {
    painter.setPen(QPen(dimension, 1));
    painter.drawLine(a, b);
    arrowHead(painter, a, b);
    arrowHead(painter, b, a);
    const QPointF middle = (a + b) / 2 + offset;
    const QFontMetricsF metrics(painter.font());
    const double w = metrics.horizontalAdvance(text);
    painter.drawText(
        QRectF(middle.x() - w / 2, middle.y() - metrics.height() / 2, w + 2, metrics.height()),
        Qt::AlignCenter, text);
}

// The eccentricity e, mm; none without ε or Δ.
std::optional<double> eccentricityOf(const BearingSketch& sketch) {
    if (!sketch.eccentricity || !sketch.clearanceMm)
        return std::nullopt;
    return engine::journalEccentricity(*sketch.eccentricity, *sketch.clearanceMm);
}

// Where the end view lies, seen along the axis on the left: the bore of the bush and the
// journal, the clearance drawn a tenth of the journal's radius wide, whatever it is, so that
// it shows; the journal sits down towards the load by ε of it, the film thinnest under it.
// The end view fills the area's height but for a line of text above it (Δ) and two below it
// (hmin, the load).
struct EndView {
    double line = 0;  // a line of text
    double outer = 0; // the bush's outer radius drawn
    QPointF centre;   // the bore's
    double bore = 0;
    double journal = 0; // radius drawn
    double gap = 0;     // radial clearance drawn
    QPointF journalCentre;
};

EndView endViewIn(const QRectF& area, const QFontMetricsF& metrics, const BearingSketch& sketch) {
    EndView v;
    v.line = metrics.height();
    v.outer = std::max(1.0, std::min(area.width() * 0.25, (area.height() - v.line * 4.2) / 2));
    v.centre = QPointF(area.left() + v.line * 2 + v.outer, area.top() + v.line * 1.6 + v.outer);
    v.bore = v.outer / 1.35;
    v.journal = v.bore / 1.1;
    v.gap = v.bore - v.journal;
    const double eccentricity =
        sketch.eccentricity ? std::clamp(*sketch.eccentricity, 0.0, 0.95) : 0.0;
    v.journalCentre = v.centre + QPointF(0, eccentricity * v.gap);
    return v;
}

// The bush, the oil film, the journal, the centre lines and the two centres.
void drawEndView(QPainter& painter, const EndView& v) {
    QPainterPath bushRing;
    bushRing.addEllipse(v.centre, v.outer, v.outer);
    bushRing.addEllipse(v.centre, v.bore, v.bore);
    painter.fillPath(bushRing, bush);
    painter.setPen(QPen(ink, 1.2));
    painter.drawEllipse(v.centre, v.outer, v.outer);
    painter.drawEllipse(v.centre, v.bore, v.bore);
    // The oil film between bore and journal.
    QPainterPath oil;
    oil.addEllipse(v.centre, v.bore, v.bore);
    QPainterPath shaft;
    shaft.addEllipse(v.journalCentre, v.journal, v.journal);
    painter.fillPath(oil.subtracted(shaft), QColor(film.red(), film.green(), film.blue(), 90));
    painter.setBrush(Qt::white);
    painter.drawEllipse(v.journalCentre, v.journal, v.journal);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 0.8, Qt::DashDotLine));
    const double reach = v.outer + 8;
    painter.drawLine(v.centre - QPointF(reach, 0), v.centre + QPointF(reach, 0));
    painter.drawLine(v.centre - QPointF(0, reach), v.centre + QPointF(0, reach));
    painter.setPen(QPen(ink, 1));
    for (const QPointF& c : {v.centre, v.journalCentre})
        painter.drawEllipse(c, 2, 2);
}

// d, e, hmin, Δ and the load's direction on the end view.
void labelEndView(QPainter& painter, const EndView& v, const BearingSketch& sketch,
                  const QFontMetricsF& metrics) {
    const double line = v.line;
    const double journal = v.journal;
    // d across the journal.
    dimensionLine(painter, v.journalCentre - QPointF(journal, journal * 0.35),
                  v.journalCentre + QPointF(journal, -journal * 0.35),
                  u"d=%1"_s.arg(valueOr(sketch.diameterMm, u"mm"_s)), QPointF(0, -line * 0.7));
    // e between the centres, written to the right.
    painter.setPen(QPen(dimension, 1));
    const QString eText = u"e=%1"_s.arg(valueOr(eccentricityOf(sketch), u"mm"_s));
    painter.drawLine(v.centre + QPointF(4, 0), v.centre + QPointF(journal * 0.7, 0));
    painter.drawLine(v.journalCentre + QPointF(4, 0), v.journalCentre + QPointF(journal * 0.7, 0));
    // Over the upper line: the two lines are only the drawn ε·gap apart.
    painter.drawText(QRectF(v.centre.x() + journal * 0.3, v.centre.y() - line * 1.05,
                            metrics.horizontalAdvance(eText) + 4, line),
                     Qt::AlignLeft | Qt::AlignBottom, eText);
    // hmin where the film is thinnest, under the journal, pointed at from below.
    const QPointF thinnest = v.journalCentre + QPointF(0, journal);
    const QPointF label = v.centre + QPointF(journal * 0.55, v.outer + line * 0.9);
    painter.drawLine(label + QPointF(0, -line * 0.5), thinnest + QPointF(2, v.gap / 2));
    const QString hText = u"hmin=%1"_s.arg(valueOr(sketch.filmThicknessUm, u"μm"_s));
    painter.drawText(QRectF(label.x() - 10, label.y() - metrics.height() * 0.5,
                            metrics.horizontalAdvance(hText) + 4, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, hText);
    // The clearance, labelled where it is widest, over the journal.
    const QString cText = u"Δ=%1（间隙放大画出）"_s.arg(valueOr(sketch.clearanceMm, u"mm"_s));
    painter.setPen(ink);
    painter.drawText(QRectF(v.centre.x() - v.outer, v.centre.y() - v.outer - line * 1.5,
                            metrics.horizontalAdvance(cText) + 4, line),
                     Qt::AlignLeft | Qt::AlignVCenter, cText);
    painter.drawText(
        QRectF(v.centre.x() - v.outer, v.centre.y() + v.outer + line * 1.6, v.outer * 2, line),
        Qt::AlignHCenter | Qt::AlignVCenter, u"载荷 F 向下"_s);
}

// Seen from the side, on the right: the bearing as wide as B against the journal's d.
void drawSideView(QPainter& painter, const QRectF& area, const EndView& v,
                  const BearingSketch& sketch) {
    const double line = v.line;
    const double right = area.right() - line * 2;
    const double left = area.left() + area.width() * 0.58;
    const double ratio = sketch.widthMm && sketch.diameterMm > 0
                             ? std::clamp(*sketch.widthMm / sketch.diameterMm, 0.2, 2.5)
                             : 1.0;
    const double height = v.bore * 2;
    const double width = std::min(right - left, height * ratio);
    const QRectF body(left + (right - left - width) / 2, v.centre.y() - height / 2, width, height);
    const double wall = v.outer - v.bore;
    painter.fillRect(body.adjusted(0, -wall, 0, wall), bush);
    painter.setPen(QPen(ink, 1.2));
    painter.drawRect(body.adjusted(0, -wall, 0, wall));
    painter.setBrush(Qt::white);
    painter.drawRect(
        QRectF(body.left() - 14, v.centre.y() - v.journal, body.width() + 28, v.journal * 2));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 0.8, Qt::DashDotLine));
    painter.drawLine(QPointF(body.left() - 22, v.centre.y()),
                     QPointF(body.right() + 22, v.centre.y()));
    const double below = body.bottom() + wall + line * 1.2;
    dimensionLine(painter, QPointF(body.left(), below), QPointF(body.right(), below),
                  u"B=%1"_s.arg(valueOr(sketch.widthMm, u"mm"_s)), QPointF(0, line * 0.8));
}

} // namespace

void paintBearingSketch(QPainter& painter, const QRectF& area, const BearingSketch& sketch,
                        const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const EndView view = endViewIn(area, metrics, sketch);
    drawEndView(painter, view);
    labelEndView(painter, view, sketch, metrics);
    drawSideView(painter, area, view, sketch);
    painter.restore();
}

} // namespace bearing::pictures
