#pragma once

#include "clearance_sweep.h"
#include "temperature_study.h"
#include "verdicts.h"

#include <QString>

#include <optional>

// The heat balance closed at a clearance, as the student closes it: tm assumed, t1 worked out,
// and tm assumed again until t1 comes to the middle of 35 to 45 ℃. The tm page, the balanced
// band and the fit's ends all close it here, so that they agree.
namespace bearing::engine {

struct BalancedPoint {
    double clearanceRatio = 0;             // ψ
    std::optional<double> meanTemperature; // the balanced tm, ℃: t1 = 40 ℃ there
    TemperaturePoint point;                // the design at that tm
    // Where no balance lies within the oil's chart span: t1 stays on this side of 40 ℃
    // wherever it has a value. None where t1 has no value near 40 ℃.
    std::optional<InletMiss> miss;
    QString offTable; // why t1 has no values, where it has none

    bool balanced() const { return meanTemperature.has_value(); }
    // The balance holds and the film reaches [h] at its tm.
    bool passes() const { return balanced() && point.filmPasses.value_or(false); }
    // Whether the outcome is known: a balance with a film check made, or no balance at all.
    bool checked() const { return (balanced() && point.filmPasses.has_value()) || miss; }
};

// The tm nearest the one assumed at which t1 = 40 ℃, with ψ in place of the design's, found
// within figure 4's span for the oil to a hundredth of a degree.
BalancedPoint balanceAt(const Inputs& inputs, const QString& oilGrade, double clearanceRatio);

// The remedy where the design's t1 misses the range at the tm assumed, from the program's own
// numbers: the balanced tm to assume next, and a change of clearance only in the direction in
// which t1 moves towards the range at that tm (ψ a twentieth either side of the design's).
QString inletRemedyFor(const Inputs& inputs, const QString& oilGrade, InletMiss miss);

// Why no balance can be closed for an oil figure 4 has no line for.
QString balanceUnavailableText();

// Where the balanced design passes: at each ψ the balance holds within the chart's span and
// hmin ≥ [h] at its tm. The same search as the band at the tm assumed, with fewer samples, as
// each closes a balance. None where the design gives no speed to recommend a range by.
inline constexpr int balancedBandSamples = 61;
std::optional<PassingBand> balancedBand(const Inputs& inputs, const QString& oilGrade,
                                        int samples = balancedBandSamples);

} // namespace bearing::engine
