#pragma once

#include "viscosity_lines.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

// The viscosity–temperature chart of the common oils, drawn from their lines: the scales are
// Walther's, log10(log10(ν + 0.7)) downwards against log10 of the absolute temperature to the
// right.
namespace bearing::charts::viscosity {

struct Oil : reference::ViscosityLine {
    // Where the grade is written: beside its line where there is room, or on the line itself
    // (which is broken there) where the neighbouring lines are close.
    enum class Label { Above, On, Below };

    double labelCelsius = 0; // where along its line the grade is written
    Label label = Label::Above;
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

// The labels of the temperature axis under the grid, each with its box in picture pixels.
struct TemperatureLabel {
    QString text;
    QRectF box;
};
QList<TemperatureLabel> temperatureLabels();

// The oils of the chart, from the top of the chart down.
QList<Oil> oils();

// An oil's line on the chart, from its start to its end.
QLineF lineOf(const Oil& oil);

// Where a temperature (℃) and a kinematic viscosity (mm²/s) lie in the picture, in pixels.
QPointF chartPoint(double celsius, double viscosity);

// The grid: from −30 to 130 ℃ and from 1.4 (top) to 100000 mm²/s (bottom), in pixels.
QRectF gridArea();

} // namespace bearing::charts::viscosity
