#pragma once

#include "engine.h"

// The worked design as numbers for the engine, typed as the user types it: F 10000 N, n 1000
// r/min, d 100 mm, B/d 1, [p] 25, [v] 80, [pv] 20, ψ 0.0015, ρ 900 kg/m³, Cp 1900 J/(kg·K),
// tm 50 ℃, ν 20 mm²/s, ε 0.6, S 2, Rz1 3.2 μm, Rz2 6.3 μm, Cμ 3, Cq 0.1.
namespace worked {

inline bearing::engine::Inputs inputs() {
    bearing::engine::Inputs in;
    in.load = 10000;
    in.rotationalSpeed = 1000;
    in.journalDiameter = 100;
    in.widthRatio = 1;
    in.allowedPressure = 25;
    in.allowedSpeed = 80;
    in.allowedPv = 20;
    in.relativeClearance = 0.0015;
    in.density = 900;
    in.specificHeat = 1900;
    in.meanTemperature = 50;
    in.kinematicViscosity = 20;
    in.eccentricity = 0.6;
    in.safetyFactor = 2;
    in.journalRoughness = 3.2;
    in.boreRoughness = 6.3;
    in.frictionCharacteristic = 3;
    in.flowCoefficient = 0.1;
    return in;
}

} // namespace worked
