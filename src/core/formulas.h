#pragma once

#include <optional>

// The formulas of the design procedure, one function each: numbers in, a number out, in the
// units of the design (N, r/min, mm, μm, MPa, m/s, Pa·s, ℃, kW, m³/s). Each evaluates in the
// order the procedure writes it, since the windows show results that carry that order's
// rounding. A formula with a divisor that can be zero gives none there (and where that divisor
// is beyond a double, which would quietly give 0); any other result may be an infinity or NaN on
// inputs beyond a double's range, which the callers refuse as a whole.
namespace bearing::engine {

// π as the design calculation uses it, not a full-precision constant.
inline constexpr double Pi = 3.1415926;

// B = d · (B/d), mm.
double bearingWidth(double diameterMm, double widthRatio);

// p = F / (d · B), MPa (N/mm²): the product d · B is formed first. None where it is zero.
std::optional<double> meanPressure(double loadN, double diameterMm, double widthMm);

// p as the later steps carry it on: also none where d · B is beyond a double, where p itself
// would read 0 (the first window still shows that 0).
std::optional<double> carriedPressure(double loadN, double diameterMm, double widthMm);

// v = d · n · π / 60000, m/s: d times n, times π, then the division.
double journalSpeed(double diameterMm, double speedRpm);

// pv = v · F / (d · B), MPa·m/s, as the first window and the report show it: v times F, divided
// by the product d · B. None where that product is zero.
std::optional<double> pvValue(double speedMs, double loadN, double diameterMm, double widthMm);

// The recommended relative clearance (0.6 ～ 1) · v^¼ / 1000, each bound as the window works it
// out: the fourth root as the square root of the square root, the factor 0.6 before the
// division.
struct ClearanceRange {
    double lower = 0;
    double upper = 0;
};
ClearanceRange recommendedClearance(double speedMs);

// η = ρ · ν / 10⁶, Pa·s: ν in mm²/s is 10⁻⁶ m²/s, times ρ in kg/m³.
double dynamicViscosity(double densityKgM3, double kinematicMm2s);

// The speed the load coefficient is worked out with: v rounded to hundredths of a m/s, as a
// designer writes it down.
double roundedSpeed(double speedMs);

// CF = ψ² · (F · 1000) / (2 · η · v · B): F in N, η in Pa·s, v in m/s (the rounded one), B in mm,
// which the factor 1000 takes to metres. None where the divisor is zero or beyond a double.
std::optional<double> loadCoefficient(double clearanceRatio, double loadN, double viscosityPas,
                                      double roundedSpeedMs, double widthMm);

// hmin = ψ · 1000 · d · (1 − ε) / 2, μm: the journal radius times ψ times (1 − ε).
double filmThickness(double clearanceRatio, double diameterMm, double eccentricity);

// The journal's eccentricity e = ε · Δ / 2, mm: ε of the radial clearance, half the diametral
// clearance Δ in mm; ε times Δ first.
double journalEccentricity(double eccentricity, double clearanceMm);

// [h] = S · (Rz1 + Rz2), μm.
double permissibleFilm(double safetyFactor, double journalRoughnessUm, double boreRoughnessUm);

// Δt = (Cμ · 0.8 · p · 10⁶) / (Cp · Cq · ρ), K: p in MPa becomes Pa through the 10⁶. The
// numerator left to right, the divisor as Cp · Cq · ρ. None where the divisor is zero or beyond
// a double.
inline constexpr double temperatureRiseFactor = 0.8;
std::optional<double> temperatureRise(double frictionCharacteristic, double pressureMpa,
                                      double heatCapacityJkgK, double flowCoefficient,
                                      double densityKgM3);

// t1 = tm − Δt / 2, ℃.
double inletTemperature(double meanTemperatureC, double temperatureRiseK);

// μ = ψ · Cμ.
double frictionCoefficient(double clearanceRatio, double frictionCharacteristic);

// Pμ = F · μ · v / 1000, kW: F in N and v in m/s give W.
double frictionPower(double loadN, double frictionCoefficient, double speedMs);

// qv = ψ · Cq · B · d · v / 10⁶, m³/s: multiplied left to right, then divided; B and d in mm.
double oilFlow(double clearanceRatio, double flowCoefficient, double widthMm, double diameterMm,
               double speedMs);

// Δ = d · ψ, mm.
double diametralClearance(double diameterMm, double clearanceRatio);

// The clearance range manufacture must hold: (ψ · 1000 − 0.125) · Δ and (ψ · 1000 + 0.185) · Δ,
// mm. The two allowances differ, so the range is not symmetric about Δ.
inline constexpr double smallestClearanceAllowance = 0.125;
inline constexpr double largestClearanceAllowance = 0.185;
double smallestClearance(double clearanceRatio, double clearanceMm);
double largestClearance(double clearanceRatio, double clearanceMm);
// The ψ at which Δmin reaches Δ ((1 + 0.125) / 1000): above it the whole range lies above Δ.
// And the ψ at which Δmax falls to Δ ((1 − 0.185) / 1000): below it the whole range lies under.
double clearanceRatioWhereSmallestMeetsDesign();
double clearanceRatioWhereLargestMeetsDesign();

} // namespace bearing::engine
