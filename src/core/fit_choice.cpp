#include "fit_choice.h"

#include "numbers.h"
#include "readings.h"

#include <algorithm>
#include <cmath>

namespace bearing::engine {

namespace {

// The ranks of a qualifying fit, each compared before the next: the common fits first, a
// hole of grade 7 to 9 before 6, the wider total tolerance, the larger margin to the band's
// ends, the mean nearer Δ. Tolerances and margins are compared in whole μm, so that equal ones
// tie exactly.
enum class Rank { Common, HoleGrade, Tolerance, Margin, Mean, Tie };

long micrometres(double mm) {
    return std::lround(mm * 1000);
}

// The first rank on which `a` and `b` differ, and whether `a` is the better there.
std::pair<Rank, bool> compare(const FitCandidate& a, const FitCandidate& b,
                              double designClearanceMm) {
    if (a.common != b.common)
        return {Rank::Common, a.common};
    const bool aFine = a.fit.holeGrade >= 7;
    const bool bFine = b.fit.holeGrade >= 7;
    if (aFine != bFine)
        return {Rank::HoleGrade, aFine};
    const long wa = micrometres(a.toleranceMm());
    const long wb = micrometres(b.toleranceMm());
    if (wa != wb)
        return {Rank::Tolerance, wa > wb};
    const long ma = micrometres(a.marginMm);
    const long mb = micrometres(b.marginMm);
    if (ma != mb)
        return {Rank::Margin, ma > mb};
    const double da = std::fabs(a.meanMm - designClearanceMm);
    const double db = std::fabs(b.meanMm - designClearanceMm);
    if (da != db)
        return {Rank::Mean, da < db};
    return {Rank::Tie, false};
}

bool better(const FitCandidate& a, const FitCandidate& b, double designClearanceMm) {
    return compare(a, b, designClearanceMm).second;
}

// Why the chosen fit won over the next best, in one sentence.
QString reasonFor(const FitChoice& choice) {
    const FitCandidate* chosen = choice.chosenFit();
    if (!chosen)
        return {};
    const FitCandidate* next = nullptr;
    for (const FitCandidate& c : choice.candidates)
        if (&c != chosen && c.qualifies() && (!next || better(c, *next, choice.designClearanceMm)))
            next = &c;
    if (!next)
        return QStringLiteral("唯一两端校验均满足的配合");
    const QString among =
        chosen->common ? QStringLiteral("常用配合中") : QStringLiteral("两端校验均满足的配合中");
    const QString passes = chosen->common ? QStringLiteral("两端校验均满足") : QString();
    const auto joined = [&](const QString& tail) {
        return among + (passes.isEmpty() ? tail : passes + QStringLiteral("且") + tail);
    };
    switch (compare(*chosen, *next, choice.designClearanceMm).first) {
    case Rank::Common:
        return QStringLiteral("常用配合中唯一两端校验均满足的配合");
    case Rank::HoleGrade:
        return joined(QStringLiteral("孔为 IT7～IT9 级，IT6 级孔在轴瓦上少用且成本高"));
    case Rank::Tolerance:
        return joined(QStringLiteral("公差最宽"));
    case Rank::Margin:
        return joined(QStringLiteral("公差最宽，且离校验通过范围两端最远"));
    case Rank::Mean:
    case Rank::Tie:
        break;
    }
    return joined(QStringLiteral("公差最宽，平均间隙最接近 Δ = ψ·d"));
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

// The least distance from [fromMm, toMm] to the ends of the span holding it; 0 where none does.
double marginOf(const PassingBand& band, double fromMm, double toMm, double diameterMm) {
    const PassingSpan* span = band.spanHolding(fromMm / diameterMm, toMm / diameterMm);
    return span ? std::min(fromMm - span->from * diameterMm, span->to * diameterMm - toMm) : 0;
}

std::optional<FitCandidate> candidateFor(const fits::Fit& fit, bool common, double diameterMm,
                                         const Inputs& inputs, const QString& oilGrade,
                                         const PassingBand& band, const PassingBand& balanced) {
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
    c.insideBalancedBand = balanced.spanHolding(range.lower, range.upper) != nullptr;
    c.balanceClosed = readings::viscositySpanFor(oilGrade).has_value();
    const PassingBand& judgedBy = c.balanceClosed ? balanced : band;
    c.overlapMm = overlap(judgedBy, c.smallestMm, c.largestMm, diameterMm);
    c.marginMm = marginOf(judgedBy, c.smallestMm, c.largestMm, diameterMm);
    c.smallest = {c.smallestMm, clearancePointAt(inputs, oilGrade, range.lower), {}, {}};
    c.largest = {c.largestMm, clearancePointAt(inputs, oilGrade, range.upper), {}, {}};
    return c;
}

// The heat balance closed at both ends of a fit, where not yet done (where figure 4 has a line
// for the oil), and each end worked out running.
void balanceEnds(FitCandidate& c, const Inputs& inputs, const QString& oilGrade) {
    for (FitEnd* end : {&c.smallest, &c.largest}) {
        if (c.balanceClosed && !end->balanced)
            end->balanced = balanceAt(inputs, oilGrade, end->point.clearanceRatio);
        if (!end->running)
            end->running = runningEndAt(inputs, oilGrade, end->clearanceMm, end->balanced);
    }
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
                                   const PassingBand& band, const PassingBand& balanced) {
    const double d = inputs.journalDiameter;
    const double psi = inputs.relativeClearance;
    if (!allFinite({d, psi}) || !(d > 0) || !(psi > 0) || !fits::holeLimits(d, 7))
        return std::nullopt;
    FitChoice choice;
    choice.diameterMm = d;
    choice.designClearanceMm = diametralClearance(d, psi);
    choice.notMade = permissibleFilmMissing(inputs);
    if (!readings::viscositySpanFor(oilGrade))
        choice.balanceUnavailable = balanceUnavailableText();
    const auto isCommon = [](const fits::Fit& fit) {
        return std::any_of(fits::commonClearanceFits().cbegin(), fits::commonClearanceFits().cend(),
                           [&fit](const fits::Fit& f) {
                               return f.holeGrade == fit.holeGrade &&
                                      f.shaftLetter == fit.shaftLetter &&
                                      f.shaftGrade == fit.shaftGrade;
                           });
    };
    for (const fits::Fit& fit : fits::commonClearanceFits())
        if (auto c = candidateFor(fit, true, d, inputs, oilGrade, band, balanced))
            choice.candidates.append(*c);
    for (const fits::Fit& fit : drawingFits())
        if (!isCommon(fit))
            if (auto c = candidateFor(fit, false, d, inputs, oilGrade, band, balanced))
                choice.candidates.append(*c);
    // Without [h] no fit can be judged: none is chosen, none is the closest.
    if (!choice.notMade.isEmpty())
        return choice;
    // The balance is closed, and the ends worked out running, only where a fit may be listed
    // or chosen: the common ones, and those inside the band they are judged by; and the balance
    // only where figure 4 has a line to close it by.
    choice.runningChecked = allFinite({inputs.boreExpansion});
    for (FitCandidate& c : choice.candidates)
        if (c.common || (c.balanceClosed ? c.insideBalancedBand : c.insideBand))
            balanceEnds(c, inputs, oilGrade);
    for (qsizetype i = 0; i < choice.candidates.size(); ++i) {
        const FitCandidate& c = choice.candidates.at(i);
        if (c.qualifies() && (!choice.chosen || better(c, choice.candidates.at(*choice.chosen),
                                                       choice.designClearanceMm)))
            choice.chosen = i;
    }
    if (!choice.chosen) {
        for (qsizetype i = 0; i < choice.candidates.size(); ++i) {
            const FitCandidate& c = choice.candidates.at(i);
            if (!(c.overlapMm > 0))
                continue;
            if (!choice.closest || c.overlapMm > choice.candidates.at(*choice.closest).overlapMm)
                choice.closest = i;
        }
        if (choice.closest)
            balanceEnds(choice.candidates[*choice.closest], inputs, oilGrade);
    }
    choice.reason = reasonFor(choice);
    // A fit that would have won as made but fails running is named: the choice is not what the
    // cold checks alone give.
    const FitCandidate* chosenFit = choice.chosenFit();
    const FitCandidate* failedRunning = nullptr;
    for (const FitCandidate& c : choice.candidates)
        if (c.passesCold() && !c.passesRunning() &&
            (!chosenFit || better(c, *chosenFit, choice.designClearanceMm)) &&
            (!failedRunning || better(c, *failedRunning, choice.designClearanceMm)))
            failedRunning = &c;
    if (failedRunning) {
        const QString failed = QStringLiteral("%1 按冷态间隙两端满足，运行间隙下不满足")
                                   .arg(fits::fitName(failedRunning->fit));
        choice.reason = choice.reason.isEmpty()
                            ? failed
                            : choice.reason + QStringLiteral("（") + failed + QStringLiteral("）");
    }
    return choice;
}

std::optional<ClearanceStudy> studyClearance(const Inputs& inputs, const QString& oilGrade,
                                             int points, int bandSamples, int balancedSamples) {
    const std::optional<PassingBand> band = passingBand(inputs, oilGrade, bandSamples);
    if (!band)
        return std::nullopt;
    ClearanceStudy study;
    // Without [h] the balanced band could only come out empty: it is not looked for.
    PassingBand balanced;
    if (permissibleFilmMissing(inputs).isEmpty())
        if (const std::optional<PassingBand> found =
                balancedBand(inputs, oilGrade, balancedSamples))
            balanced = *found;
    study.fits = chooseFit(inputs, oilGrade, *band, balanced);
    QList<ClearanceRange> alsoShow;
    if (study.fits) {
        const FitCandidate* fit =
            study.fits->chosenFit() ? study.fits->chosenFit() : study.fits->closestFit();
        if (fit)
            alsoShow.append(asClearanceRatio(*fit, study.fits->diameterMm));
        // The chosen fit's clearances when running are drawn beside it.
        if (fit && fit->smallest.running && fit->largest.running)
            alsoShow.append(
                {fit->smallest.running->runningRatio, fit->largest.running->runningRatio});
    }
    std::optional<ClearanceSweep> sweep = sweepClearance(inputs, oilGrade, points, alsoShow, *band);
    if (!sweep)
        return std::nullopt;
    study.sweep = std::move(*sweep);
    study.sweep.balancedBand = std::move(balanced);
    if (!readings::viscositySpanFor(oilGrade))
        study.sweep.balanceUnavailable = balanceUnavailableText();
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
