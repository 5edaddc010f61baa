#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// The viscosity–temperature chart of the common oils. Its scales are those of the usual
// chart (Walther's): log10(log10(ν + 0.7)) downwards against log10 of the absolute
// temperature to the right, on which the viscosity of a mineral oil falls along a straight
// line.
namespace bearing::charts::viscosity {

struct Oil {
    // Where the grade is written: beside its line where there is room, or on the line itself
    // (which is broken there) where the neighbouring lines are close.
    enum class Label { Above, On, Below };

    QString grade;
    double at40;         // nominal kinematic viscosity at 40 ℃, mm²/s (the grade's number)
    double at100;        // kinematic viscosity at 100 ℃, mm²/s
    double labelCelsius; // where along its line the grade is written
    Label label;
};

// Where an oil's grade is written: from a point of its line, turned along the line, the
// letters start at `baseline` on a white ground (both in the turned frame).
struct LabelPlace {
    QPointF at;
    double angle = 0; // degrees
    QPointF baseline;
    QRectF ground;
};
LabelPlace labelPlace(const Oil& oil);

// The white ground of the grade's letters, in picture pixels.
QPolygonF labelOutline(const Oil& oil);

// The oils of the chart, from the top of the chart down.
QList<Oil> oils();

// The viscosity of an oil on its straight line through its values at 40 and 100 ℃, mm²/s.
double viscosityAt(const Oil& oil, double celsius);

// The temperatures at which an oil's line begins and ends: near −20 ℃, and at the top or
// right edge of the grid.
double lineStart(const Oil& oil);
double lineEnd(const Oil& oil);

// Where a temperature (℃) and a kinematic viscosity (mm²/s) lie in the picture, in pixels.
QPointF chartPoint(double celsius, double viscosity);

// The grid: from −30 to 130 ℃ and from 1.4 (top) to 100000 mm²/s (bottom), in pixels.
QRectF gridArea();

} // namespace bearing::charts::viscosity
