#pragma once

#include "formulas.h"

#include <QString>

#include <limits>
#include <optional>

// The whole design procedure as one plain function: from the inputs as numbers to every result
// and verdict, each step by its formula, with the rounding the windows carry on (B, η, the
// speed of CF, hmin, Δt, μ and Δ enter later steps as the windows show them). The clearance
// picture and the fit check work a design out through here; the calculation sheet, which writes
// every step out, calls the same formulas one by one.
namespace bearing::engine {

// What the user gives, as numbers: typed, or read off a table.
struct Inputs {
    double load = 0;                   // F, N
    double rotationalSpeed = 0;        // n, r/min
    double journalDiameter = 0;        // d, mm
    double widthRatio = 0;             // B/d
    double allowedPressure = 0;        // [p], MPa
    double allowedSpeed = 0;           // [v], m/s
    double allowedPv = 0;              // [pv], MPa·m/s
    double relativeClearance = 0;      // ψ
    double density = 0;                // ρ, kg/m³
    double specificHeat = 0;           // Cp, J/(kg·K)
    double meanTemperature = 0;        // tm, ℃
    double kinematicViscosity = 0;     // ν, mm²/s
    double eccentricity = 0;           // ε
    double safetyFactor = 0;           // S
    double journalRoughness = 0;       // Rz1, μm
    double boreRoughness = 0;          // Rz2, μm
    double frictionCharacteristic = 0; // Cμ
    double flowCoefficient = 0;        // Cq
    // α of what governs the bore's growth, 1/K, from the bearing material (running_clearance.h);
    // no number where it is not known.
    double boreExpansion = std::numeric_limits<double>::quiet_NaN();
};

// Where the values read off the tables come from: as typed, or the program's own reading, ε
// from table 5 by CF, Cμ and Cq from tables 6 and 7 by ε. ν is always the one in the inputs
// (see viscosity.h for the pictures' rule).
struct Readings {
    bool eccentricity = false;
    bool coefficients = false;
    // Each reading taken as a careful user types it: to the three decimals the look-up panels
    // show, Cμ and Cq at the ε so taken. Otherwise as the straight lines give them, which is
    // smooth over ψ.
    bool asTyped = false;
};

// Every result, each as the window shows it (none where the procedure has no value: a zero
// divisor, a number beyond a double, or a reading off its table).
struct Results {
    std::optional<double> bearingWidth; // B, mm
    std::optional<double> meanPressure; // p, MPa, full precision
    std::optional<double> slidingSpeed; // v, m/s, full precision
    std::optional<double> pvValue;      // pv, MPa·m/s
    std::optional<ClearanceRange> recommendedClearance;
    std::optional<double> kinematicViscosity;     // ν, mm²/s
    std::optional<double> dynamicViscosity;       // η, Pa·s
    std::optional<double> roundedSpeed;           // v of the load coefficient, m/s
    std::optional<double> loadCoefficient;        // CF
    std::optional<double> eccentricity;           // ε used
    std::optional<double> filmThickness;          // hmin, μm
    std::optional<double> permissibleFilm;        // [h], μm
    std::optional<double> frictionCharacteristic; // Cμ used
    std::optional<double> flowCoefficient;        // Cq used
    std::optional<double> temperatureRise;        // Δt, K
    std::optional<double> inletTemperature;       // t1, ℃
    std::optional<double> frictionCoefficient;    // μ
    std::optional<double> frictionPower;          // Pμ, kW
    std::optional<double> oilFlow;                // qv, m³/s
    std::optional<double> diametralClearance;     // Δ, mm
    std::optional<double> smallestClearance;      // Δmin, mm
    std::optional<double> largestClearance;       // Δmax, mm

    // The checks, none where a value they need is missing.
    std::optional<bool> materialPasses;
    std::optional<bool> filmPasses;
    std::optional<bool> inletTemperaturePasses;

    // Why a reading gave nothing, where one did not.
    QString offTable;
};

Results evaluate(const Inputs& inputs, const Readings& readings = {});

// Why [h] has no value, in few words ("缺少 S", "缺少 Rz1、Rz2", "〔h〕超出数值范围"); empty where
// it has one. Without [h] the film check is not made: it neither passes nor fails.
QString permissibleFilmMissing(const Inputs& inputs);

} // namespace bearing::engine
