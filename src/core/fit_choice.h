#pragma once

#include "clearance_sweep.h"
#include "iso_fits.h"

#include <QList>
#include <QString>

#include <optional>

// The fit of the bore chosen by the checks, as an engineer chooses it: among the fits whose
// whole clearance range lies where both checks pass, and which pass both checks at their
// smallest and at their largest clearance (hmin has a maximum over ψ, so both ends matter for
// it as for t1). The nine common fits are looked at first, then every hole H6 to H9 with a
// shaft d to h of grades 5 to 9 that drawings use (the hole's grade the shaft's, or one
// coarser). Of those that pass, the widest total tolerance is the cheapest to make; equal ones
// go by the mean clearance nearest Δ = ψ·d.
namespace bearing::engine {

// The design at one end of a fit's clearance range.
struct FitEnd {
    double clearanceMm = 0; // Δ at that end
    SweepPoint point;       // worked out at ψ = Δ/d
};

struct FitCandidate {
    fits::Fit fit;
    fits::Limits hole;
    fits::Limits shaft;
    double smallestMm = 0;
    double largestMm = 0;
    double meanMm = 0;
    bool common = false;     // one of the fits commonly chosen for a journal bearing
    bool insideBand = false; // its whole range within one span where both checks pass
    double overlapMm = 0;    // how much of its range lies where both checks pass
    FitEnd smallest;
    FitEnd largest;

    bool qualifies() const {
        return insideBand && smallest.point.passes() && largest.point.passes();
    }
    double toleranceMm() const { return largestMm - smallestMm; }
};

struct FitChoice {
    double diameterMm = 0;
    double designClearanceMm = 0; // Δ = ψ·d
    // The nine common fits in their order, then the others drawings use.
    QList<FitCandidate> candidates;
    std::optional<qsizetype> chosen;  // the fit the checks choose
    std::optional<qsizetype> closest; // where none qualifies: the one overlapping the band most

    const FitCandidate* chosenFit() const { return chosen ? &candidates.at(*chosen) : nullptr; }
    const FitCandidate* closestFit() const { return closest ? &candidates.at(*closest) : nullptr; }
    // The fits a sheet lists: the common ones, and of the others those that qualify (the best
    // few) and the closest where it is one of them.
    QList<qsizetype> listed(qsizetype others = 4) const;
};

// The fits drawings use beyond the common ones, in the order they are looked at.
const QList<fits::Fit>& drawingFits();

// None where d or ψ is not a positive number or the bore lies off the tables (above 500 mm).
std::optional<FitChoice> chooseFit(const Inputs& inputs, const QString& oilGrade,
                                   const PassingBand& band);

// The sweep drawn for a design with its band and the fit the checks choose, all worked out
// once: the clearance picture and the calculation sheet show the same.
struct ClearanceStudy {
    ClearanceSweep sweep;
    std::optional<FitChoice> fits;
};
// None where the design gives no speed to recommend a range by.
// Fewer points and band samples make a coarser study of the same kind.
std::optional<ClearanceStudy> studyClearance(const Inputs& inputs, const QString& oilGrade,
                                             int points = sweepPoints,
                                             int bandSamples = PassingBand::defaultSamples);

// The clearance range of a fit as ψ (Δ / d).
ClearanceRange asClearanceRatio(const FitCandidate& fit, double diameterMm);

// ψ of a diametral clearance Δ on the bore d: Δ / d.
double clearanceRatioOf(double clearanceMm, double diameterMm);

} // namespace bearing::engine
