#pragma once

#include "engine.h"
#include "verdicts.h"
#include "viscosity.h"

#include <QList>
#include <QString>

#include <optional>

// The mean oil temperature tm, which the student assumes before the heat balance: the design
// at its own ψ over the temperatures figure 4 covers for its oil, ν at each by the one
// viscosity rule, and the tm at which the balance holds.
namespace bearing::engine {

struct TemperaturePoint {
    double meanTemperature = 0;                 // tm, ℃
    std::optional<double> viscosity;            // ν, mm²/s
    std::optional<double> temperatureRise;      // Δt, K
    std::optional<double> inletTemperature;     // t1, ℃
    std::optional<double> filmThickness;        // hmin, μm
    std::optional<bool> filmPasses;             // hmin ≥ [h]
    std::optional<bool> inletTemperaturePasses; // 35 ≤ t1 ≤ 45 ℃
    QString offTable;                           // why a value is missing

    bool passes() const {
        return filmPasses.value_or(false) && inletTemperaturePasses.value_or(false);
    }
};

struct TemperatureSweep {
    double from = 0; // the span of tm, ℃
    double to = 0;
    double assumed = 0;            // the design's own tm
    double clearanceRatio = 0;     // ψ, held
    Viscosity viscosity;           // ν at the tm assumed, as the window works with it
    TemperaturePoint assumedPoint; // the design at the tm assumed
    std::optional<double> permissibleFilm;
    QString filmNotMade;            // why [h] has no value, where it has none
    QList<TemperaturePoint> points; // from `from` to `to`, evenly
    // Where the heat balance holds: the tm that gives t1 = 40 ℃, so that the mean temperature
    // the balance gives, t1 + Δt/2, is the one assumed. Of several, the nearest to the design's
    // tm; none where t1 does not reach 40 ℃ within the span (see heat_balance.h).
    std::optional<double> balanced;
    // What it was worked out from, to look between its points.
    Inputs inputs;
    QString oilGrade;
};

// The spans of tm where both checks pass: each run of passing points, its ends found between
// a passing point and the failing one beside it to a thousandth of a degree, as the ends of
// the ψ band are found.
QList<std::pair<double, double>> passingTemperatures(const TemperatureSweep& sweep);

// The design at a mean temperature, its ψ held.
TemperaturePoint temperaturePointAt(const Inputs& inputs, const QString& oilGrade,
                                    double meanTemperature);
// The same with the ν the viscosity rule gives at that tm, read once for many ψ.
TemperaturePoint temperaturePointWith(const Inputs& inputs, double meanTemperature,
                                      const Viscosity& nu);

inline constexpr int temperaturePoints = 161;

// None where the design has no ψ or figure 4 no line for the oil.
std::optional<TemperatureSweep> sweepTemperature(const Inputs& inputs, const QString& oilGrade,
                                                 int points = temperaturePoints);

// The design over ψ and tm together: at each of columns × rows points, evenly over both
// spans, the design worked out as the tm study works it out at that ψ.
struct DesignMap {
    double psiFrom = 0;
    double psiTo = 0;
    double tmFrom = 0; // ℃
    double tmTo = 0;
    int columns = 0;
    int rows = 0;
    QList<TemperaturePoint> cells; // row by row, from tmFrom up; each row from psiFrom across
    std::optional<double> permissibleFilm; // [h], μm: the same at every point
    QString filmNotMade;                   // why [h] has no value, where it has none
    // What it was worked out from, to look between its points.
    Inputs inputs{};
    QString oilGrade{};

    double psiAt(int column) const;
    double tmAt(int row) const;
    const TemperaturePoint& at(int column, int row) const {
        return cells.at(qsizetype(row) * columns + column);
    }
};

// Where both checks pass on the map: the smallest and largest ψ and tm of the region, each
// found between a passing point and the failing one beside it; where the region reaches an
// edge of the map, it goes on beyond it, and that end is only the map's.
struct RegionExtent {
    double psiLow = 0;
    double psiHigh = 0;
    double tmLow = 0; // ℃
    double tmHigh = 0;
    bool psiLowCut = false;
    bool psiHighCut = false;
    bool tmLowCut = false;
    bool tmHighCut = false;

    bool cut() const { return psiLowCut || psiHighCut || tmLowCut || tmHighCut; }
};
// None where no point of the map passes.
std::optional<RegionExtent> regionExtentOf(const DesignMap& map);

inline constexpr int mapColumns = 120;
inline constexpr int mapRows = 80;

// None where the spans or the counts give no map.
std::optional<DesignMap> mapDesign(const Inputs& inputs, const QString& oilGrade, double psiFrom,
                                   double psiTo, double tmFrom, double tmTo,
                                   int columns = mapColumns, int rows = mapRows);

// The design map as the window and the sheet draw it: ψ from psiFrom to psiTo, tm over the part
// of figure 4's span for the oil where t1 comes near 35 to 45 ℃ (all of it where t1 nowhere
// does).
std::optional<DesignMap> mapDesignForOil(const Inputs& inputs, const QString& oilGrade,
                                         double psiFrom, double psiTo, int columns = mapColumns,
                                         int rows = mapRows);

} // namespace bearing::engine
