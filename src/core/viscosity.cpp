/*
 * Resolves the kinematic viscosity at a mean temperature. A valid typed ν at the design's own tm
 * is returned as it is; otherwise figure 4 is read for the oil, and where ν is typed the reading
 * is scaled by the typed ν over the reading at the design's tm. When a reading fails, value stays
 * empty and offTable carries the reason.
 */
#include "viscosity.h"

#include "numbers.h"
#include "readings.h"

namespace bearing::engine {

namespace {

// A NaN, infinite, zero or negative entry counts as untyped.
bool typedViscosity(const Inputs& inputs) {
    return allFinite({inputs.kinematicViscosity}) && inputs.kinematicViscosity > 0;
}

} // namespace

Viscosity viscosityAt(const Inputs& inputs, const QString& oilGrade, double celsius) {
    Viscosity nu;
    const bool typed = typedViscosity(inputs);
    // This is exact equality of doubles; a slightly different tm takes the scaled path instead.
    if (typed && celsius == inputs.meanTemperature) {
        nu.value = inputs.kinematicViscosity;
        nu.typed = true;
        return nu;
    }
    const readings::ViscosityReading there = readings::viscosityFor(oilGrade, celsius);
    if (!there.onTable()) {
        nu.offTable = there.offTable;
        return nu;
    }
    if (!typed) {
        nu.value = there.middle();
        return nu;
    }
    const readings::ViscosityReading own = readings::viscosityFor(oilGrade, inputs.meanTemperature);
    if (!own.onTable() || !(own.middle() > 0)) {
        nu.offTable = own.offTable;
        return nu;
    }
    // Example: typed 20, reading 25 at the design's tm and 15 here gives 15 · 0.8 = 12.
    const double scaled = there.middle() * (inputs.kinematicViscosity / own.middle());
    if (allFinite({scaled})) {
        nu.value = scaled;
        nu.typed = true;
    }
    return nu;
}

QString viscosityUsedText(const Viscosity& viscosity, double celsius) {
    const QString tm = QStringLiteral("tm=%1 ℃").arg(formatSignificant(celsius, 4));
    if (!viscosity.value)
        return QStringLiteral(" %1，ν 无法确定：%2").arg(tm, viscosity.offTable);
    return QStringLiteral("%1 ν=%2 mm²/s、%3")
        .arg(viscosity.typed ? QStringLiteral("输入的") : QStringLiteral("图四读得的"),
             formatSignificant(*viscosity.value, 4), tm);
}

} // namespace bearing::engine
