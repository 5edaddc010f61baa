#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// A sketch of the bearing drawn from the design: the journal in the bush seen along its axis,
// the clearance exaggerated and its thinnest place marked, and the bearing seen from the side
// with its width; each dimension with its value.
namespace bearing::pictures {

struct BearingSketch {
    double diameterMm = 0;                 // d
    std::optional<double> widthMm;         // B
    std::optional<double> clearanceMm;     // Δ, the diametral clearance
    std::optional<double> eccentricity;    // ε
    std::optional<double> filmThicknessUm; // hmin as the window shows it
};

void paintBearingSketch(QPainter& painter, const QRectF& area, const BearingSketch& sketch,
                        const QFont& font);

} // namespace bearing::pictures
