#pragma once

#include "engine.h"

#include <QString>

#include <optional>

// The one rule for the kinematic viscosity the engine works with beyond the design's own step:
// the clearance picture, the checks at a fit's clearances and the pictures over tm all take ν
// from here.
namespace bearing::engine {

struct Viscosity {
    std::optional<double> value; // mm²/s
    bool typed = false;          // the user's own value, or one scaled from it
    QString offTable;            // why there is none
};

// ν at the mean temperature `celsius`. At the design's own tm it is the ν typed, which does not
// change with ψ (figure 4's reading for the oil where none is typed). At another tm it is
// figure 4's line for the oil there, scaled by the ratio of the typed ν to the line at the
// design's tm, so that the two agree at the design's own point.
Viscosity viscosityAt(const Inputs& inputs, const QString& oilGrade, double celsius);

// How the pictures say which ν they use: "输入的 ν=20 mm²/s、tm=50 ℃".
QString viscosityUsedText(const Viscosity& viscosity, double celsius);

} // namespace bearing::engine
