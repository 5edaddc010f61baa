#pragma once

#include "plot_labels.h"
#include "verdicts.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>

// What the plotted pictures (ψ, tm and the design map) share: round ticks, a value scale and
// its labels, a level drawn across a plot, and the colours each quantity keeps in all of them.
namespace bearing::pictures {

inline const QColor filmColour(0, 90, 170);
inline const QColor permissibleColour(200, 30, 30);
inline const QColor inletColour(190, 100, 0);
// Opaque, every one: a print file that allows no transparency shows them as the screen does.
inline const QColor passColour(204, 233, 211);
inline const QColor recommendedColour(120, 120, 120);
inline const QColor fitColour(120, 40, 160);
inline const QColor probeColour(135, 135, 135); // the line the user points with

// Round values over a span: 1, 2 or 5 times a power of ten apart, about `count` of them.
QList<double> ticks(double from, double to, int count);

// The values a plot spans, upwards.
struct ValueRange {
    double low = 0;
    double high = 1;
};

// Where a value stands in a plot, from its bottom up.
double yOf(const QRectF& plot, const ValueRange& range, double value);

// The value scale left of a plot, with light lines across it at each tick and its caption
// above; a label wider than the margin starts at the picture's edge instead of beyond it.
void drawValueScale(QPainter& painter, const QRectF& area, const QRectF& plot,
                    const ValueRange& range, const QString& caption);

// A level drawn dashed across a plot, labelled at its right end where that is free, else
// under it or at its left end; nothing where it lies outside.
void drawLevel(QPainter& painter, PlotLabels& labels, const QRectF& plot, const ValueRange& range,
               double value, const QColor& colour, const QString& label);

// The scale under a plot: each tick's label centred under it, but kept within the picture at
// either end; the quantity's name at the right under the labels.
void drawAcrossScale(QPainter& painter, const QRectF& area, const QRectF& plot, double from,
                     double to, const std::function<double(double)>& xOf,
                     const std::function<QString(double)>& label, const QString& name);

// How many lines a text takes when wrapped to a width, at least one and at most three.
double wrappedLines(const QFont& font, double width, const QString& text);

// Where a picture of two plots over one scale puts things: a title line, the answer and what it
// is worked out with under it (as many lines as they need at the area's width, up to three
// each), a caption above each plot, the scale's labels and its name below; the plots take
// what is left.
struct TwoPlots {
    QRectF answer;
    QRectF basis;
    QRectF upper;
    QRectF lower;
    QRectF legend; // the picture's last line
};
TwoPlots twoPlotsIn(const QRectF& area, const QFont& font, const QString& answer,
                    const QString& basis);

// The values a plot of film thicknesses spans: from 0 up to the thickest film or [h], whichever
// is more; of inlet temperatures: at least 25 to 55 ℃, so that the band of 35 to 45 ℃ always
// shows, with room for a label under 35 ℃ and over 45 ℃. Each from the points' values.
template <typename Points, typename Film>
ValueRange filmRangeOf(const Points& points, std::optional<double> permissibleFilm, Film film) {
    double high = permissibleFilm.value_or(0);
    for (const auto& p : points)
        if (const std::optional<double> v = film(p))
            high = std::max(high, *v);
    return {0, high > 0 ? high * 1.1 : 1};
}
template <typename Points, typename Inlet>
ValueRange inletRangeOf(const Points& points, Inlet inlet) {
    double low = engine::coolestInletC - 10;
    double high = engine::warmestInletC + 10;
    for (const auto& p : points)
        if (const std::optional<double> v = inlet(p)) {
            low = std::min(low, *v);
            high = std::max(high, *v);
        }
    // Room under 35 ℃ and over 45 ℃ for their labels, however far the values reach.
    const double room = (high - low) * 0.16;
    return {std::min(low, engine::coolestInletC - room),
            std::max(high, engine::warmestInletC + room)};
}

// A curve through the points, clipped to its plot and broken where a point has no value.
template <typename Points, typename X, typename Value>
void drawCurve(QPainter& painter, PlotLabels& labels, const QRectF& plot, const ValueRange& range,
               const Points& points, X x, Value value, const QColor& colour) {
    QPainterPath path;
    bool drawing = false;
    for (const auto& p : points) {
        const std::optional<double> v = value(p);
        if (!v) {
            drawing = false;
            continue;
        }
        const QPointF at(x(p), yOf(plot, range, *v));
        if (drawing)
            path.lineTo(at);
        else
            path.moveTo(at);
        drawing = true;
    }
    painter.save();
    painter.setClipRect(plot);
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
    labels.avoid(path);
}

// The title, bold, centred on the picture's first line.
void drawTitle(QPainter& painter, const QRectF& area, const QFont& font, const QString& title);

// Both plots' boxes and value scales, [h] across the upper one and 35 and 45 ℃ across the lower.
void drawFilmAndInletFrames(QPainter& painter, PlotLabels& labels, const QRectF& area,
                            const TwoPlots& plots, const ValueRange& filmValues,
                            const ValueRange& inletValues, std::optional<double> permissibleFilm);

// The two plots with hmin through the points above and t1 below; the ranges they span.
template <typename Points, typename X, typename Film, typename Inlet>
std::pair<ValueRange, ValueRange>
drawFilmAndInlet(QPainter& painter, PlotLabels& labels, const QRectF& area, const TwoPlots& plots,
                 const Points& points, std::optional<double> permissibleFilm, X x, Film film,
                 Inlet inlet) {
    const ValueRange filmValues = filmRangeOf(points, permissibleFilm, film);
    const ValueRange inletValues = inletRangeOf(points, inlet);
    drawFilmAndInletFrames(painter, labels, area, plots, filmValues, inletValues, permissibleFilm);
    drawCurve(painter, labels, plots.upper, filmValues, points, x, film, filmColour);
    drawCurve(painter, labels, plots.lower, inletValues, points, x, inlet, inletColour);
    return {filmValues, inletValues};
}

// A value marked across both plots at x, its label (if any) at the top of the lower plot
// beside the line, right of it unless `leftFirst`, where that is free; else lower down, at the
// top of the upper plot or the bottom of the lower. A mark without a label is the line the user
// points with: it moves, and the labels stay where they are.
void drawMarkAcross(QPainter& painter, PlotLabels& labels, const TwoPlots& plots, double x,
                    const QPen& pen, const QString& label, bool leftFirst = false);

// The recommended range of ψ from x1 to x2: light lines from top to bottom and a bracket with
// its name under the scale's labels. A line within a few pixels of a ψ marked otherwise (`marked`)
// is left out: three lines side by side read as one smudge, and the bracket still shows the end.
void drawRecommendedRange(QPainter& painter, PlotLabels& labels, double x1, double x2, double top,
                          double bottom, const QList<double>& marked = {});

// A fit's range of ψ from x1 to x2 as a hatched band over `plots`, kept within them, its name
// at its top.
void drawFitBand(QPainter& painter, PlotLabels& labels, const QRectF& plots, double x1, double x2,
                 const QString& name);

// A box filled with thin lines at 45° in a colour: a band that stays apart from a shaded one
// in black and white.
void fillHatched(QPainter& painter, const QRectF& box, const QColor& colour);

// What the shadings and lines of a picture stand for, in one centred row: a swatch and its words
// for each.
struct LegendEntry {
    enum Kind { Shaded, Hatched, Line };
    Kind kind = Shaded;
    QColor colour;
    QString text;
    Qt::PenStyle style = Qt::SolidLine; // of a line
};
void drawLegend(QPainter& painter, const QRectF& row, const QList<LegendEntry>& entries);

} // namespace bearing::pictures
