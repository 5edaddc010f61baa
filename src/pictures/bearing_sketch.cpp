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

} // namespace

void paintBearingSketch(QPainter& painter, const QRectF& area, const BearingSketch& sketch,
                        const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const QFontMetricsF metrics(font);

    // Seen along the axis, on the left: the bore of the bush and the journal, the clearance
    // drawn a tenth of the journal's radius wide, whatever it is, so that it shows; the journal
    // sits down towards the load by ε of it, the film thinnest under it.
    // The end view fills the area's height but for a line of text above it (Δ) and two below
    // it (hmin, the load).
    const double line = metrics.height();
    const double outer =
        std::max(1.0, std::min(area.width() * 0.25, (area.height() - line * 4.2) / 2));
    const QPointF centre(area.left() + line * 2 + outer, area.top() + line * 1.6 + outer);
    const double bore = outer / 1.35;
    const double journal = bore / 1.1; // radius drawn
    const double gap = bore - journal; // radial clearance drawn
    const double eccentricity =
        sketch.eccentricity ? std::clamp(*sketch.eccentricity, 0.0, 0.95) : 0.0;
    const QPointF journalCentre = centre + QPointF(0, eccentricity * gap);

    QPainterPath bushRing;
    bushRing.addEllipse(centre, outer, outer);
    bushRing.addEllipse(centre, bore, bore);
    painter.fillPath(bushRing, bush);
    painter.setPen(QPen(ink, 1.2));
    painter.drawEllipse(centre, outer, outer);
    painter.drawEllipse(centre, bore, bore);
    // The oil film between bore and journal.
    QPainterPath oil;
    oil.addEllipse(centre, bore, bore);
    QPainterPath shaft;
    shaft.addEllipse(journalCentre, journal, journal);
    painter.fillPath(oil.subtracted(shaft), QColor(film.red(), film.green(), film.blue(), 90));
    painter.setBrush(Qt::white);
    painter.drawEllipse(journalCentre, journal, journal);
    painter.setBrush(Qt::NoBrush);
    // Centre lines and the two centres.
    painter.setPen(QPen(ink, 0.8, Qt::DashDotLine));
    painter.drawLine(centre - QPointF(outer + 8, 0), centre + QPointF(outer + 8, 0));
    painter.drawLine(centre - QPointF(0, outer + 8), centre + QPointF(0, outer + 8));
    painter.setPen(QPen(ink, 1));
    for (const QPointF& c : {centre, journalCentre})
        painter.drawEllipse(c, 2, 2);

    // d across the journal.
    dimensionLine(painter, journalCentre - QPointF(journal, journal * 0.35),
                  journalCentre + QPointF(journal, -journal * 0.35),
                  u"d=%1"_s.arg(valueOr(sketch.diameterMm, u"mm"_s)), QPointF(0, -line * 0.7));
    // e between the centres, written to the right.
    painter.setPen(QPen(dimension, 1));
    const QString eText = u"e=%1"_s.arg(valueOr(eccentricityOf(sketch), u"mm"_s));
    painter.drawLine(centre + QPointF(4, 0), centre + QPointF(journal * 0.7, 0));
    painter.drawLine(journalCentre + QPointF(4, 0), journalCentre + QPointF(journal * 0.7, 0));
    // Over the upper line: the two lines are only the drawn ε·gap apart.
    painter.drawText(QRectF(centre.x() + journal * 0.3, centre.y() - line * 1.05,
                            metrics.horizontalAdvance(eText) + 4, line),
                     Qt::AlignLeft | Qt::AlignBottom, eText);
    // hmin where the film is thinnest, under the journal, pointed at from below.
    const QPointF thinnest = journalCentre + QPointF(0, journal);
    const QPointF label = centre + QPointF(journal * 0.55, outer + line * 0.9);
    painter.drawLine(label + QPointF(0, -line * 0.5), thinnest + QPointF(2, gap / 2));
    const QString hText = u"hmin=%1"_s.arg(valueOr(sketch.filmThicknessUm, u"μm"_s));
    painter.drawText(QRectF(label.x() - 10, label.y() - metrics.height() * 0.5,
                            metrics.horizontalAdvance(hText) + 4, metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, hText);
    // The clearance, labelled where it is widest, over the journal.
    const QString cText = u"Δ=%1（间隙放大画出）"_s.arg(valueOr(sketch.clearanceMm, u"mm"_s));
    painter.setPen(ink);
    painter.drawText(QRectF(centre.x() - outer, centre.y() - outer - line * 1.5,
                            metrics.horizontalAdvance(cText) + 4, line),
                     Qt::AlignLeft | Qt::AlignVCenter, cText);
    painter.drawText(QRectF(centre.x() - outer, centre.y() + outer + line * 1.6, outer * 2, line),
                     Qt::AlignHCenter | Qt::AlignVCenter, u"载荷 F 向下"_s);

    // Seen from the side, on the right: the bearing as wide as B against the journal's d.
    const double right = area.right() - line * 2;
    const double left = area.left() + area.width() * 0.58;
    const double ratio = sketch.widthMm && sketch.diameterMm > 0
                             ? std::clamp(*sketch.widthMm / sketch.diameterMm, 0.2, 2.5)
                             : 1.0;
    const double height = bore * 2;
    const double width = std::min(right - left, height * ratio);
    const QRectF body(left + (right - left - width) / 2, centre.y() - height / 2, width, height);
    painter.fillRect(body.adjusted(0, -(outer - bore), 0, outer - bore), bush);
    painter.setPen(QPen(ink, 1.2));
    painter.drawRect(body.adjusted(0, -(outer - bore), 0, outer - bore));
    painter.setBrush(Qt::white);
    painter.drawRect(
        QRectF(body.left() - 14, centre.y() - journal, body.width() + 28, journal * 2));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 0.8, Qt::DashDotLine));
    painter.drawLine(QPointF(body.left() - 22, centre.y()), QPointF(body.right() + 22, centre.y()));
    const double below = body.bottom() + (outer - bore) + line * 1.2;
    dimensionLine(painter, QPointF(body.left(), below), QPointF(body.right(), below),
                  u"B=%1"_s.arg(valueOr(sketch.widthMm, u"mm"_s)), QPointF(0, line * 0.8));
    painter.restore();
}

} // namespace bearing::pictures
