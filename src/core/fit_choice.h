#pragma once

#include "clearance_sweep.h"
#include "heat_balance.h"
#include "iso_fits.h"
#include "running_clearance.h"

#include <QList>
#include <QString>

#include <optional>

// The fit of the bore chosen by the checks, as an engineer chooses it: among the fits whose
// whole clearance range lies where the balanced design passes (the heat balance closed at each
// ψ, see heat_balance.h), and which pass at their smallest and at their largest clearance, each
// at its own balanced tm (hmin has a maximum over ψ, so both ends matter). The nine common fits
// are looked at, and every hole H6 to H9 with a shaft d to h of grades 5 to 9 that drawings
// use (the hole's grade the shaft's, or one coarser). Of those that pass: the common fits
// first; then a hole of grade 7 to 9 before an IT6 bore, rare and costly in a bush; then the
// widest total tolerance, the cheapest to make; then the largest margin to the band's ends,
// left for wear and for the clearance's growth when warm; then the mean clearance nearest
// Δ = ψ·d.
namespace bearing::engine {

// The design at one end of a fit's clearance range.
struct FitEnd {
    double clearanceMm = 0; // Δ at that end
    SweepPoint point;       // worked out at ψ = Δ/d, at the tm assumed
    // The heat balance closed at that ψ; worked out for the fits a sheet may list, else empty.
    std::optional<BalancedPoint> balanced;
    // The same end running, warm (running_clearance.h); worked out where the balance is, and
    // only where the bore's expansion is known.
    std::optional<RunningEnd> running;

    // Passes running, or the running check is not made.
    bool passesRunning() const { return !running || running->passes(); }
};

struct FitCandidate {
    fits::Fit fit;
    fits::Limits hole;
    fits::Limits shaft;
    double smallestMm = 0;
    double largestMm = 0;
    double meanMm = 0;
    bool common = false;     // one of the fits commonly chosen for a journal bearing
    bool insideBand = false; // its whole range within one span where both pass at the tm assumed
    bool insideBalancedBand = false; // … and where the balanced design passes
    double overlapMm = 0;            // how much of its range lies where the balanced design passes
    // The least distance from its range to the ends of the balanced span that holds it, mm.
    double marginMm = 0;
    FitEnd smallest;
    FitEnd largest;
    // Judged with the balance closed at its ends; not where figure 4 has no line for the oil
    // to close it by, and then at the tm assumed.
    bool balanceClosed = true;

    bool qualifies() const { return passesCold() && passesRunning(); }
    // Both ends pass as made, at 20 ℃.
    bool passesCold() const {
        if (!balanceClosed)
            return insideBand && smallest.point.passes() && largest.point.passes();
        return insideBalancedBand && smallest.balanced && smallest.balanced->passes() &&
               largest.balanced && largest.balanced->passes();
    }
    // Both ends pass running, or the running check is not made.
    bool passesRunning() const { return smallest.passesRunning() && largest.passesRunning(); }
    double toleranceMm() const { return largestMm - smallestMm; }
};

struct FitChoice {
    double diameterMm = 0;
    double designClearanceMm = 0; // Δ = ψ·d
    // The nine common fits in their order, then the others drawings use.
    QList<FitCandidate> candidates;
    std::optional<qsizetype> chosen;  // the fit the checks choose
    std::optional<qsizetype> closest; // where none qualifies: the one overlapping the band most
    // Why the chosen fit won, in one sentence: "常用配合中两端校验均满足且公差最宽".
    QString reason;
    // Why no fit is looked for, where none is: the film check cannot be made ("缺少 S").
    QString notMade;
    // Why the balance cannot be closed at any ψ (figure 4 has no line for the oil): the fits
    // are then judged at the tm assumed. Empty where it can.
    QString balanceUnavailable;
    // Whether the fits were checked running too (the bore's expansion is known).
    bool runningChecked = false;

    const FitCandidate* chosenFit() const { return chosen ? &candidates.at(*chosen) : nullptr; }
    const FitCandidate* closestFit() const { return closest ? &candidates.at(*closest) : nullptr; }
    // The fits a sheet lists: the common ones, and of the others those that qualify (the best
    // few) and the closest where it is one of them.
    QList<qsizetype> listed(qsizetype others = 4) const;
};

// The fits drawings use beyond the common ones, in the order they are looked at.
const QList<fits::Fit>& drawingFits();

// None where d or ψ is not a positive number or the bore lies off the tables (above 500 mm).
// `band` is where both checks pass at the tm assumed, `balanced` where the balanced design does.
std::optional<FitChoice> chooseFit(const Inputs& inputs, const QString& oilGrade,
                                   const PassingBand& band, const PassingBand& balanced);

// The sweep drawn for a design with its band and the fit the checks choose, all worked out
// once: the clearance picture and the calculation sheet show the same.
struct ClearanceStudy {
    ClearanceSweep sweep; // with its band at the tm assumed and its balanced band
    std::optional<FitChoice> fits;
};
// None where the design gives no speed to recommend a range by.
// Fewer points and band samples make a coarser study of the same kind.
std::optional<ClearanceStudy> studyClearance(const Inputs& inputs, const QString& oilGrade,
                                             int points = sweepPoints,
                                             int bandSamples = PassingBand::defaultSamples,
                                             int balancedSamples = balancedBandSamples);

// The clearance range of a fit as ψ (Δ / d).
ClearanceRange asClearanceRatio(const FitCandidate& fit, double diameterMm);

// ψ of a diametral clearance Δ on the bore d: Δ / d.
double clearanceRatioOf(double clearanceMm, double diameterMm);

} // namespace bearing::engine
