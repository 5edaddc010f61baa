/*
 * Implements the design procedure's formulas as stateless free functions, so they can be called in
 * any order, each turning inputs in the design's units into one result. Those with a divisor test
 * it and return no value where it is zero; loadCoefficient and temperatureRise also refuse a
 * divisor that is not finite. carriedPressure builds on meanPressure and also refuses a non-finite
 * area or pressure.
 */
#include "formulas.h"

#include "numbers.h"

#include <cmath>

namespace bearing::engine {

double bearingWidth(double diameterMm, double widthRatio) {
    return diameterMm * widthRatio;
}

std::optional<double> meanPressure(double loadN, double diameterMm, double widthMm) {
    const double area = diameterMm * widthMm;
    // Only an exact zero is refused here; an infinite area still gives p = 0, which
    // carriedPressure catches.
    if (area == 0)
        return std::nullopt;
    return loadN / area;
}

std::optional<double> carriedPressure(double loadN, double diameterMm, double widthMm) {
    const std::optional<double> p = meanPressure(loadN, diameterMm, widthMm);
    // The area is formed again because a p of 0 from an infinite area would look valid: d = 1e200
    // and B = 1e200 give an infinite product and p = 0, refused here.
    if (!p || !std::isfinite(diameterMm * widthMm) || !std::isfinite(*p))
        return std::nullopt;
    return p;
}

double journalSpeed(double diameterMm, double speedRpm) {
    // For example, d = 100 mm and n = 1500 r/min: 150000 · 3.1415926 = 471238.89, divided by 60000
    // gives about 7.854 m/s.
    return diameterMm * speedRpm * Pi / 60000;
}

std::optional<double> pvValue(double speedMs, double loadN, double diameterMm, double widthMm) {
    const double area = diameterMm * widthMm;
    if (area == 0)
        return std::nullopt;
    return speedMs * loadN / area;
}

ClearanceRange recommendedClearance(double speedMs) {
    // v = 16 m/s gives a fourth root of 2, so the range runs from 2 · 0.6 / 1000 = 0.0012 to
    // 0.002.
    const double fourthRoot = std::sqrt(std::sqrt(speedMs));
    return {fourthRoot * 0.6 / 1000, fourthRoot / 1000};
}

double dynamicViscosity(double densityKgM3, double kinematicMm2s) {
    return densityKgM3 * kinematicMm2s / 1000000;
}

double roundedSpeed(double speedMs) {
    return asShown(speedMs, Mask::Decimals2);
}

std::optional<double> loadCoefficient(double clearanceRatio, double loadN, double viscosityPas,
                                      double roundedSpeedMs, double widthMm) {
    const double divisor = 2 * viscosityPas * roundedSpeedMs * widthMm;
    if (divisor == 0 || !std::isfinite(divisor))
        return std::nullopt;
    return clearanceRatio * clearanceRatio * (loadN * 1000) / divisor;
}

double filmThickness(double clearanceRatio, double diameterMm, double eccentricity) {
    // For example, ψ = 0.001, d = 100 mm and ε = 0.6: 1 · 100 · 0.4 / 2 = 20 μm.
    return clearanceRatio * 1000 * diameterMm * (1 - eccentricity) / 2;
}

double journalEccentricity(double eccentricity, double clearanceMm) {
    return eccentricity * clearanceMm / 2;
}

double permissibleFilm(double safetyFactor, double journalRoughnessUm, double boreRoughnessUm) {
    return safetyFactor * (journalRoughnessUm + boreRoughnessUm);
}

std::optional<double> temperatureRise(double frictionCharacteristic, double pressureMpa,
                                      double heatCapacityJkgK, double flowCoefficient,
                                      double densityKgM3) {
    const double divisor = heatCapacityJkgK * flowCoefficient * densityKgM3;
    if (divisor == 0 || !std::isfinite(divisor))
        return std::nullopt;
    return (frictionCharacteristic * temperatureRiseFactor * pressureMpa * 1000000) / divisor;
}

double inletTemperature(double meanTemperatureC, double temperatureRiseK) {
    return meanTemperatureC - temperatureRiseK / 2;
}

double frictionCoefficient(double clearanceRatio, double frictionCharacteristic) {
    return clearanceRatio * frictionCharacteristic;
}

double frictionPower(double loadN, double frictionCoefficient, double speedMs) {
    return loadN * frictionCoefficient * speedMs / 1000;
}

double oilFlow(double clearanceRatio, double flowCoefficient, double widthMm, double diameterMm,
               double speedMs) {
    return clearanceRatio * flowCoefficient * widthMm * diameterMm * speedMs / 1000000;
}

double diametralClearance(double diameterMm, double clearanceRatio) {
    return diameterMm * clearanceRatio;
}

double smallestClearance(double clearanceRatio, double clearanceMm) {
    // ψ = 0.0012 and Δ = 0.12 mm give (1.2 − 0.125) · 0.12 = 0.129 mm.
    return (clearanceRatio * 1000 - smallestClearanceAllowance) * clearanceMm;
}

double largestClearance(double clearanceRatio, double clearanceMm) {
    return (clearanceRatio * 1000 + largestClearanceAllowance) * clearanceMm;
}

// Solves (ψ · 1000 − 0.125) · Δ = Δ for ψ: ψ · 1000 must be 1.125.
double clearanceRatioWhereSmallestMeetsDesign() {
    return (1 + smallestClearanceAllowance) / 1000;
}

double clearanceRatioWhereLargestMeetsDesign() {
    return (1 - largestClearanceAllowance) / 1000;
}

} // namespace bearing::engine
