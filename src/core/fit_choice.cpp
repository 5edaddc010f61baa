#include "fit_choice.h"

#include "numbers.h"

#include <algorithm>
#include <cmath>

namespace bearing::engine {

namespace {

// Whether `a` is the better of two qualifying fits: the wider total tolerance, then the mean
// nearer Δ. Compared in μm, so that equal tolerances tie exactly.
bool better(const FitCandidate& a, const FitCandidate& b, double designClearanceMm) {
    const long wa = std::lround(a.toleranceMm() * 1000);
    const long wb = std::lround(b.toleranceMm() * 1000);
    if (wa != wb)
        return wa > wb;
    return std::fabs(a.meanMm - designClearanceMm) < std::fabs(b.meanMm - designClearanceMm);
}

double overlap(const PassingBand& band, double fromMm, double toMm, double diameterMm) {
    double total = 0;
    for (const PassingSpan& span : band.spans) {
        const double from = std::max(fromMm, span.from * diameterMm);
        const double to = std::min(toMm, span.to * diameterMm);
        if (to > from)
            total += to - from;
    }
    return total;
}

std::optional<FitCandidate> candidateFor(const fits::Fit& fit, bool common, double diameterMm,
                                         const Inputs& inputs, const QString& oilGrade,
                                         const PassingBand& band) {
    const std::optional<fits::Limits> hole = fits::holeLimits(diameterMm, fit.holeGrade);
    const std::optional<fits::Limits> shaft =
        fits::shaftLimits(diameterMm, fit.shaftLetter, fit.shaftGrade);
    const std::optional<fits::Clearance> clearance = fits::clearanceOf(fit, diameterMm);
    if (!hole || !shaft || !clearance)
        return std::nullopt;
    FitCandidate c;
    c.fit = fit;
    c.hole = *hole;
    c.shaft = *shaft;
    c.common = common;
    c.smallestMm = clearance->smallestMicrometres / 1000.0;
    c.largestMm = clearance->largestMicrometres / 1000.0;
    // Halved in μm first, so that fits of equal mean clearance tie exactly.
    c.meanMm = (clearance->smallestMicrometres + clearance->largestMicrometres) / 2.0 / 1000.0;
    const ClearanceRange range = asClearanceRatio(c, diameterMm);
    c.insideBand = band.spanHolding(range.lower, range.upper) != nullptr;
    c.overlapMm = overlap(band, c.smallestMm, c.largestMm, diameterMm);
    c.smallest = {c.smallestMm, clearancePointAt(inputs, oilGrade, range.lower)};
    c.largest = {c.largestMm, clearancePointAt(inputs, oilGrade, range.upper)};
    return c;
}

} // namespace

const QList<fits::Fit>& drawingFits() {
    static const QList<fits::Fit> all = [] {
        QList<fits::Fit> found;
        for (int hole = 6; hole <= 9; ++hole)
            for (int shaft = hole - 1; shaft <= hole; ++shaft)
                for (char letter : {'d', 'e', 'f', 'g', 'h'})
                    if (shaft >= 5)
                        found.append({hole, letter, shaft});
        return found;
    }();
    return all;
}

QList<qsizetype> FitChoice::listed(qsizetype others) const {
    QList<qsizetype> rows;
    QList<qsizetype> passing;
    for (qsizetype i = 0; i < candidates.size(); ++i) {
        if (candidates.at(i).common)
            rows.append(i);
        else if (candidates.at(i).qualifies())
            passing.append(i);
    }
    std::stable_sort(passing.begin(), passing.end(), [this](qsizetype a, qsizetype b) {
        return better(candidates.at(a), candidates.at(b), designClearanceMm);
    });
    rows.append(passing.mid(0, others));
    for (const std::optional<qsizetype>& also : {chosen, closest})
        if (also && !rows.contains(*also))
            rows.append(*also);
    return rows;
}

std::optional<FitChoice> chooseFit(const Inputs& inputs, const QString& oilGrade,
                                   const PassingBand& band) {
    const double d = inputs.journalDiameter;
    const double psi = inputs.relativeClearance;
    if (!allFinite({d, psi}) || !(d > 0) || !(psi > 0) || !fits::holeLimits(d, 7))
        return std::nullopt;
    FitChoice choice;
    choice.diameterMm = d;
    choice.designClearanceMm = diametralClearance(d, psi);
    for (const fits::Fit& fit : fits::commonClearanceFits())
        if (auto c = candidateFor(fit, true, d, inputs, oilGrade, band))
            choice.candidates.append(*c);
    for (const fits::Fit& fit : drawingFits()) {
        const bool common =
            std::any_of(fits::commonClearanceFits().cbegin(), fits::commonClearanceFits().cend(),
                        [&fit](const fits::Fit& f) {
                            return f.holeGrade == fit.holeGrade &&
                                   f.shaftLetter == fit.shaftLetter &&
                                   f.shaftGrade == fit.shaftGrade;
                        });
        if (!common)
            if (auto c = candidateFor(fit, false, d, inputs, oilGrade, band))
                choice.candidates.append(*c);
    }
    // The common fits first; the others only where none of those qualifies.
    for (bool common : {true, false}) {
        for (qsizetype i = 0; i < choice.candidates.size(); ++i) {
            const FitCandidate& c = choice.candidates.at(i);
            if (c.common != common || !c.qualifies())
                continue;
            if (!choice.chosen ||
                better(c, choice.candidates.at(*choice.chosen), choice.designClearanceMm))
                choice.chosen = i;
        }
        if (choice.chosen)
            break;
    }
    if (!choice.chosen) {
        for (qsizetype i = 0; i < choice.candidates.size(); ++i) {
            const FitCandidate& c = choice.candidates.at(i);
            if (!(c.overlapMm > 0))
                continue;
            if (!choice.closest || c.overlapMm > choice.candidates.at(*choice.closest).overlapMm)
                choice.closest = i;
        }
    }
    return choice;
}

std::optional<ClearanceStudy> studyClearance(const Inputs& inputs, const QString& oilGrade,
                                             int points, int bandSamples) {
    const std::optional<PassingBand> band = passingBand(inputs, oilGrade, bandSamples);
    if (!band)
        return std::nullopt;
    ClearanceStudy study;
    study.fits = chooseFit(inputs, oilGrade, *band);
    QList<ClearanceRange> alsoShow;
    if (study.fits) {
        const FitCandidate* fit =
            study.fits->chosenFit() ? study.fits->chosenFit() : study.fits->closestFit();
        if (fit)
            alsoShow.append(asClearanceRatio(*fit, study.fits->diameterMm));
    }
    std::optional<ClearanceSweep> sweep = sweepClearance(inputs, oilGrade, points, alsoShow, *band);
    if (!sweep)
        return std::nullopt;
    study.sweep = std::move(*sweep);
    return study;
}

ClearanceRange asClearanceRatio(const FitCandidate& fit, double diameterMm) {
    return {clearanceRatioOf(fit.smallestMm, diameterMm),
            clearanceRatioOf(fit.largestMm, diameterMm)};
}

double clearanceRatioOf(double clearanceMm, double diameterMm) {
    return clearanceMm / diameterMm;
}

} // namespace bearing::engine
