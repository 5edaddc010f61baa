#pragma once

#include <QFont>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// A sketch of the bearing drawn from the design as a drawing has it: the journal in the bush
// cut across its axis, both sections hatched (a split bush's halves each their own way, the
// joint between), the load an arrow F on the journal, the clearance exaggerated and its
// thinnest place marked; and the bearing seen from the side with its width. Dimensions in
// black, the diameter written "φ100".
namespace bearing::pictures {

struct BearingSketch {
    double diameterMm = 0;                 // d
    std::optional<double> widthMm;         // B
    std::optional<double> clearanceMm;     // Δ, the diametral clearance
    std::optional<double> eccentricity;    // ε
    std::optional<double> filmThicknessUm; // hmin as the window shows it
    bool split = false;                    // 剖分式: two halves, their joint drawn
};

// Where the sketch put its parts, as drawn: what a reader checks by eye (the journal sunk
// towards the load, the side view to scale, no centre line through a text).
struct SketchDrawn {
    QPointF bushCentre;
    QPointF journalCentre;
    double journalDiameter = 0; // end view
    double radialGap = 0;       // the clearance as drawn, exaggerated
    QRectF sideView;            // the bush seen from the side, its walls included
    double sideJournalDiameter = 0;
    QList<QRectF> texts;
    QList<QLineF> centreLines;
};

void paintBearingSketch(QPainter& painter, const QRectF& area, const BearingSketch& sketch,
                        const QFont& font, SketchDrawn* drawn = nullptr);

} // namespace bearing::pictures
