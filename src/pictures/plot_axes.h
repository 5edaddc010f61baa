#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// What the plotted pictures (ψ, tm and the design map) share: round ticks, a value scale and
// its labels, a level drawn across a plot, and the colours each quantity keeps in all of them.
namespace bearing::pictures {

inline const QColor filmColour(0, 90, 170);
inline const QColor permissibleColour(200, 30, 30);
inline const QColor inletColour(190, 100, 0);
inline const QColor passColour(40, 160, 70, 60);
inline const QColor recommendedColour(120, 120, 120);
inline const QColor fitColour(120, 40, 160);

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

// A level drawn dashed across a plot, labelled at its right end; nothing where it lies outside.
void drawLevel(QPainter& painter, const QRectF& plot, const ValueRange& range, double value,
               const QColor& colour, const QString& label);

// The scale under a plot: each tick's label centred under it, but kept within the picture at
// either end; the quantity's name at the right under the labels.
void drawAcrossScale(QPainter& painter, const QRectF& area, const QRectF& plot, double from,
                     double to, const std::function<double(double)>& xOf,
                     const std::function<QString(double)>& label, const QString& name);

// How many lines a text takes when wrapped to a width, at least one and at most three.
double wrappedLines(const QFont& font, double width, const QString& text);

} // namespace bearing::pictures
