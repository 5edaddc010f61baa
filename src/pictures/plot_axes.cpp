/*
 * Draws the parts of a chart made of two stacked plots that share a horizontal axis. twoPlotsIn
 * divides an area into heading lines, an upper and a lower plot, and a legend row. ticks and yOf
 * turn values into round tick values and vertical positions. The draw functions add frames,
 * scales, dashed levels, vertical marks, ranges, hatched bands and the legend. Lines crossing the
 * plots are reported to PlotLabels through avoid, and the labels of levels, marks and bands go to
 * ask as lists of candidate rectangles. Most functions measure text with the painter's current
 * font, so the caller sets it first.
 */
#include "plot_axes.h"

#include "paper_numbers.h"

#include "numbers.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bearing::pictures {

namespace {

// The smallest of 1, 2, 5 or 10 times the power of ten at or below span/count that reaches
// span/count. Example: a span of 80 in 5 steps gives raw 16 and power 10, and 20 is the first
// multiple of at least 16.
double stepFor(double span, int count) {
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power)
            return m * power;
    return 10 * power;
}

} // namespace

QList<double> ticks(double from, double to, int count) {
    QList<double> values;
    // Also empty when either bound is NaN, since every comparison with NaN is false.
    if (!(to > from))
        return values;
    const double step = stepFor(to - from, count);
    // Starts at the first multiple of the step at or above `from`. The tolerance of a billionth of
    // a step keeps `to` when repeated addition overshoots it slightly, and each value is snapped
    // back to a whole number of steps. Example: ticks(3, 37, 4) gives step 10 and the values 10,
    // 20 and 30.
    for (double v = std::ceil(from / step) * step; v <= to + step * 1e-9; v += step)
        values << std::round(v / step) * step;
    return values;
}

double yOf(const QRectF& plot, const ValueRange& range, double value) {
    // Linear in the range: low maps to the plot's bottom and high to its top, and values beyond
    // the range land outside the plot. Example: for a plot from 100 to 300, a range of 0 to 50 and
    // the value 10, the result is 300 − 200·0.2 = 260.
    return plot.bottom() - plot.height() * (value - range.low) / (range.high - range.low);
}

void drawValueScale(QPainter& painter, const QRectF& area, const QRectF& plot,
                    const ValueRange& range, const QString& caption) {
    const QFontMetricsF metrics(painter.font());
    for (double v : ticks(range.low, range.high, 4)) {
        const double y = yOf(plot, range, v);
        painter.setPen(QPen(QColor(225, 225, 225), 0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        const QString text = minusSigns(formatSignificant(v, 6));
        // Absurd designs reach −200000 ℃.
        const double width = metrics.horizontalAdvance(text) + 2;
        // Numbers sit right-aligned 4 pixels left of the plot but never start left of the area, so
        // a very long one is pushed rightwards onto the plot.
        const double left = std::max(area.left(), plot.left() - width - 4);
        painter.drawText(QRectF(left, y - metrics.height() / 2, width, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    }
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(plot.left(), plot.top() - metrics.height() - 2, plot.width(), metrics.height()),
        Qt::AlignLeft | Qt::AlignBottom, caption);
}

void drawLevel(QPainter& painter, PlotLabels& labels, const QRectF& plot, const ValueRange& range,
               double value, const QColor& colour, const QString& label) {
    const double y = yOf(plot, range, value);
    if (y < plot.top() || y > plot.bottom())
        return;
    painter.setPen(QPen(colour, 1.5, Qt::DashLine));
    const QLineF level(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.drawLine(level);
    labels.avoid(level);
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(label) + 4, metrics.height());
    const QRectF inside = plot.adjusted(2, 1, -2, -1);
    // Over the line, then under it: at its right end, its left end, then along it.
    QList<QRectF> places;
    for (double along : {1.0, 0.0, 0.75, 0.25, 0.5}) {
        // `along` moves the point from the plot's left (0) to one label width short of its right
        // (1); 0.5 centres it.
        const QList<QRectF> around = placesAround(
            QPointF(plot.left() + along * (plot.width() - size.width()), y), size, inside);
        places << around.at(0) << around.at(1);
    }
    labels.ask(places, label, colour);
}

void drawAcrossScale(QPainter& painter, const QRectF& area, const QRectF& plot, double from,
                     double to, const std::function<double(double)>& xOf,
                     const std::function<QString(double)>& label, const QString& name) {
    const QFontMetricsF metrics(painter.font());
    painter.setPen(Qt::black);
    for (double value : ticks(from, to, 5)) {
        const double x = xOf(value);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        const QString text = minusSigns(label(value));
        const double w = metrics.horizontalAdvance(text) + 2;
        // Each label is centred on its tick and then held inside the area; the max keeps clamp's
        // lower bound at or below its upper bound when the label is wider than the area.
        const double left =
            std::clamp(x - w / 2, area.left(), std::max(area.left(), area.right() - w));
        painter.drawText(QRectF(left, plot.bottom() + 4, w, metrics.height()), Qt::AlignCenter,
                         text);
    }
    const double w = metrics.horizontalAdvance(name) + 4;
    // The axis name is right-aligned under the plot's right end, 2.2 lines down, below the row of
    // tick labels.
    painter.drawText(
        QRectF(plot.right() - w, plot.bottom() + metrics.height() * 2.2, w, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, name);
}

double wrappedLines(const QFont& font, double width, const QString& text) {
    const QFontMetricsF metrics(font);
    // A box a million pixels tall lets the text wrap without limit, and a width of at least 1 lets
    // a zero or negative width still measure. The count is rounded and held to 1..3, so empty text
    // still reserves one line.
    const QRectF wrapped =
        metrics.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e6), Qt::TextWordWrap, text);
    return std::clamp(std::round(wrapped.height() / metrics.lineSpacing()), 1.0, 3.0);
}

TwoPlots twoPlotsIn(const QRectF& area, const QFont& font, const QString& answer,
                    const QString& basis) {
    const QFontMetricsF metrics(font);
    const double line = metrics.height();
    const double left = area.left() + metrics.horizontalAdvance(u"00000"_s) + 10;
    const double right = area.right() - 10;
    TwoPlots plots;
    plots.answer = QRectF(area.left(), area.top() + line * 1.3, area.width(),
                          line * 1.2 * wrappedLines(font, area.width(), answer));
    plots.basis = QRectF(area.left(), plots.answer.bottom(), area.width(),
                         line * 1.2 * wrappedLines(font, area.width(), basis));
    // Downwards from here: 1.5 lines of air, the two plots with 2.2 lines between them, then 4.4
    // lines for the tick labels, the axis name and the 1.2-line legend. The name's row ends 3.2
    // lines below the lower plot, exactly where the legend begins.
    const double top = plots.basis.bottom() + line * 1.5;
    const double bottom = area.bottom() - line * 4.4;
    const double gap = line * 2.2;
    // Each plot is at least 10 pixels high and wide, so a cramped area still gives drawable
    // rectangles, though they may then overlap what follows.
    const double each = std::max(10.0, (bottom - top - gap) / 2);
    plots.upper = QRectF(QPointF(left, top), QSizeF(std::max(10.0, right - left), each));
    plots.lower = QRectF(QPointF(left, top + each + gap), QSizeF(plots.upper.width(), each));
    plots.legend = QRectF(area.left(), area.bottom() - line * 1.2, area.width(), line * 1.2);
    return plots;
}

void drawTitle(QPainter& painter, const QRectF& area, const QFont& font, const QString& title) {
    const QFontMetricsF metrics(font);
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), metrics.height() * 1.3),
                     Qt::AlignHCenter | Qt::AlignVCenter, title);
    // The plain `font` is left set afterwards, not the font the painter had before.
    painter.setFont(font);
}

void drawFilmAndInletFrames(QPainter& painter, PlotLabels& labels, const QRectF& area,
                            const TwoPlots& plots, const ValueRange& filmValues,
                            const ValueRange& inletValues, std::optional<double> permissibleFilm) {
    for (const QRectF& plot : {plots.upper, plots.lower}) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(plot);
    }
    drawValueScale(painter, area, plots.upper, filmValues, u"hmin、〔h〕/μm"_s);
    drawValueScale(painter, area, plots.lower, inletValues, u"t1/℃"_s);
    if (permissibleFilm)
        drawLevel(painter, labels, plots.upper, filmValues, *permissibleFilm, permissibleColour,
                  u"〔h〕=%1"_s.arg(formatSignificant(*permissibleFilm, 4)));
    for (double limit : {engine::coolestInletC, engine::warmestInletC})
        drawLevel(painter, labels, plots.lower, inletValues, limit, permissibleColour,
                  u"%1℃"_s.arg(FormatNumber(limit)));
}

void drawMarkAcross(QPainter& painter, PlotLabels& labels, const TwoPlots& plots, double x,
                    const QPen& pen, const QString& label, bool leftFirst) {
    const QRectF& film = plots.upper;
    const QRectF& inlet = plots.lower;
    painter.setPen(pen);
    const QLineF line(QPointF(x, film.top()), QPointF(x, inlet.bottom()));
    painter.drawLine(line);
    // Without a label, the line is drawn but not reported to labels for avoiding.
    if (label.isEmpty())
        return;
    labels.avoid(line);
    const QFontMetricsF metrics(painter.font());
    const QSizeF size(metrics.horizontalAdvance(label) + 4, metrics.height());
    const double right = x + 3;
    const double left = x - 3 - size.width();
    QList<QRectF> places;
    // The candidates lie just inside the lower plot's top, one label lower, at the upper plot's
    // top, then at the lower plot's bottom. Each height is tried on both sides of the line in the
    // order leftFirst gives, keeping only places wholly inside that plot's width.
    for (const auto& [plot, y] :
         {std::pair{inlet, inlet.top() + 2}, std::pair{inlet, inlet.top() + 2 + size.height()},
          std::pair{film, film.top() + 2}, std::pair{inlet, inlet.bottom() - 2 - size.height()}})
        for (double at : leftFirst ? std::array{left, right} : std::array{right, left})
            if (at >= plot.left() && at + size.width() <= plot.right())
                places << QRectF(QPointF(at, y), size);
    // When no candidate fits, one place at the lower plot's top right is offered anyway.
    if (places.isEmpty())
        places << QRectF(
            QPointF(std::max(inlet.left(), inlet.right() - size.width()), inlet.top() + 2), size);
    labels.ask(places, label, pen.color());
}

void drawRecommendedRange(QPainter& painter, PlotLabels& labels, double x1, double x2, double top,
                          double bottom, const QList<double>& marked) {
    const QFontMetricsF metrics(painter.font());
    painter.setPen(QPen(recommendedColour, 1, Qt::DotLine));
    for (double x : {x1, x2}) {
        // An end within 4 pixels of an x that is already marked is not drawn, so it does not
        // double that mark's line.
        if (std::any_of(marked.cbegin(), marked.cend(),
                        [x](double m) { return std::abs(m - x) < 4; }))
            continue;
        const QLineF end(QPointF(x, top), QPointF(x, bottom));
        painter.drawLine(end);
        labels.avoid(end);
    }
    // The bracket hangs 1.5 lines below the plot's bottom with 4-pixel end ticks; its caption is
    // centred under it and drawn directly, not through labels.
    const double y = bottom + metrics.height() * 1.5;
    painter.setPen(QPen(recommendedColour, 1.5));
    painter.drawLine(QPointF(x1, y), QPointF(x2, y));
    painter.drawLine(QPointF(x1, y - 4), QPointF(x1, y + 4));
    painter.drawLine(QPointF(x2, y - 4), QPointF(x2, y + 4));
    painter.drawText(QRectF(x1, y, x2 - x1, metrics.height() * 1.2), Qt::AlignCenter,
                     u"推荐范围"_s);
}

void fillHatched(QPainter& painter, const QRectF& box, const QColor& colour) {
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setPen(QPen(colour, 0.8));
    constexpr double spacing = 6;
    // Lines rise one pixel for each pixel to the right, 6 pixels apart. Starting one box height
    // left of the box makes the first line end at the top-left corner, so the whole box is
    // covered; the clip trims the rest.
    for (double x = box.left() - box.height(); x < box.right(); x += spacing)
        painter.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
    painter.restore();
}

void drawFitBand(QPainter& painter, PlotLabels& labels, const QRectF& plots, double x1, double x2,
                 const QString& name) {
    const QFontMetricsF metrics(painter.font());
    const double left = std::clamp(x1, plots.left(), plots.right());
    // The band is clamped to the plots horizontally, and right to at least left, so its width is
    // never negative.
    const double right = std::clamp(x2, left, plots.right());
    const QRectF band(left, plots.top(), right - left, plots.height());
    fillHatched(painter, band, fitColour);
    painter.save();
    painter.setPen(QPen(fitColour, 1.5));
    for (double x : {left, right}) {
        const QLineF edge(QPointF(x, plots.top()), QPointF(x, plots.bottom()));
        painter.drawLine(edge);
        labels.avoid(edge);
    }
    painter.restore();
    // Its name at the top, inside the band where there is room, else beside it.
    const QSizeF size(metrics.horizontalAdvance(name) + 4, metrics.height());
    const QRectF inside = plots.adjusted(2, 2, -2, -2);
    QList<QRectF> places;
    for (double y : {plots.top() + 2, plots.bottom() - 2 - size.height()})
        for (double x : {left + 3, right - 3 - size.width(), right + 3, left - 3 - size.width()}) {
            QRectF box(QPointF(x, y), size);
            box.moveLeft(std::clamp(box.left(), inside.left(),
                                    std::max(inside.left(), inside.right() - size.width())));
            places << box;
        }
    labels.ask(places, name, fitColour);
}

void drawLegend(QPainter& painter, const QRectF& row, const QList<LegendEntry>& entries) {
    const QFontMetricsF metrics(painter.font());
    constexpr double swatch = 22;
    constexpr double gap = 6;
    double width = 0;
    for (const LegendEntry& entry : entries)
        width += swatch + 4 + metrics.horizontalAdvance(entry.text) + gap * 3;
    // The entries are measured first to centre the row; a row wider than its space starts at the
    // left edge.
    double x = row.left() + std::max(0.0, (row.width() - width) / 2);
    const double middle = row.center().y();
    painter.save();
    for (const LegendEntry& entry : entries) {
        const QRectF box(x, middle - 5, swatch, 10);
        switch (entry.kind) {
        case LegendEntry::Shaded:
            painter.fillRect(box, entry.colour);
            break;
        case LegendEntry::Hatched:
            fillHatched(painter, box, entry.colour);
            painter.setPen(QPen(entry.colour, 1));
            painter.drawLine(box.topLeft(), box.bottomLeft());
            painter.drawLine(box.topRight(), box.bottomRight());
            break;
        case LegendEntry::Line:
            painter.setPen(QPen(entry.colour, 1.5, entry.style));
            painter.drawLine(QPointF(box.left(), middle), QPointF(box.right(), middle));
            break;
        }
        x += swatch + 4;
        const double w = metrics.horizontalAdvance(entry.text) + 2;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x, row.top(), w, row.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         entry.text);
        x += w + gap * 3;
    }
    painter.restore();
}

} // namespace bearing::pictures
