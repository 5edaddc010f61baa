#pragma once

#include <QList>
#include <QString>

#include <optional>

// Limits and fits of ISO 286 (GB/T 1800) for the bore of the bearing: hole-basis clearance fits,
// holes H6 to H9 and shafts d, e, f, g, h of grades 5 to 9, nominal sizes above 0 up to 500 mm.
// A size, letter or grade outside these gives nothing.
namespace bearing::fits {

// IT5 to IT9 for the nominal size (mm), in μm.
std::optional<int> standardToleranceMicrometres(double diameterMm, int grade);

// The upper deviation es of a shaft d, e, f, g or h for the nominal size (mm), in μm.
std::optional<int> shaftFundamentalDeviationMicrometres(double diameterMm, char letter);

// Limit deviations from the nominal size, in μm.
struct Limits {
    int upperMicrometres = 0;
    int lowerMicrometres = 0;
};

// A hole H6 to H9: EI = 0, ES = IT.
std::optional<Limits> holeLimits(double diameterMm, int grade);

// A shaft d to h of grade 5 to 9: es is the fundamental deviation, ei = es − IT.
std::optional<Limits> shaftLimits(double diameterMm, char letter, int grade);

// A hole-basis fit: the hole H of `holeGrade` with the shaft `shaftLetter` of `shaftGrade`.
struct Fit {
    int holeGrade = 7;
    char shaftLetter = 'f';
    int shaftGrade = 6;
};

// As it is written on a drawing: "H7/f6".
QString fitName(const Fit& fit);

// The clearance between the bore and the journal of a fit, in μm: the smallest EI − es and the
// largest ES − ei.
struct Clearance {
    int smallestMicrometres = 0;
    int largestMicrometres = 0;
};

std::optional<Clearance> clearanceOf(const Fit& fit, double diameterMm);

// The clearance fits commonly chosen for a journal bearing.
const QList<Fit>& commonClearanceFits();

} // namespace bearing::fits
