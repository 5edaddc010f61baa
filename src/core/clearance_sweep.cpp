#include "clearance_sweep.h"

#include "numbers.h"
#include "readings.h"

#include <algorithm>
#include <cmath>

namespace bearing::engine {

const SweepPoint* ClearanceSweep::nearest(double clearanceRatio) const {
    const SweepPoint* best = nullptr;
    for (const SweepPoint& point : points)
        if (!best || std::fabs(point.clearanceRatio - clearanceRatio) <
                         std::fabs(best->clearanceRatio - clearanceRatio))
            best = &point;
    return best;
}

const PassingSpan* PassingBand::spanHolding(double from, double to) const {
    for (const PassingSpan& span : spans)
        if (from >= span.from && to <= span.to)
            return &span;
    return nullptr;
}

namespace {

// The inputs as the picture works them out: ν by the viscosity rule at the design's own tm.
std::pair<Inputs, Viscosity> withViscosity(const Inputs& inputs, const QString& oilGrade) {
    Inputs at = inputs;
    const Viscosity nu = viscosityAt(inputs, oilGrade, inputs.meanTemperature);
    at.kinematicViscosity = nu.value.value_or(0);
    return {at, nu};
}

SweepPoint pointAt(Inputs at, double clearanceRatio, bool asTyped = false) {
    Readings readings;
    readings.eccentricity = true;
    readings.coefficients = true;
    readings.asTyped = asTyped;
    at.relativeClearance = clearanceRatio;
    const Results r = evaluate(at, readings);
    SweepPoint point;
    point.clearanceRatio = clearanceRatio;
    point.filmThickness = r.filmThickness;
    point.inletTemperature = r.inletTemperature;
    point.eccentricity = r.eccentricity;
    point.filmPasses = r.filmPasses;
    point.inletTemperaturePasses = r.inletTemperaturePasses;
    point.offTable = r.offTable;
    point.permissibleFilm = r.permissibleFilm;
    point.loadCoefficient = r.loadCoefficient;
    point.temperatureRise = r.temperatureRise;
    if (!r.eccentricity && r.loadCoefficient) {
        const std::optional<readings::TableRow> row =
            readings::rowFor(readings::CoefficientTable::LoadCoefficient, at.widthRatio);
        point.lightlyLoaded =
            row && !row->entries.isEmpty() && *r.loadCoefficient < row->entries.first();
    }
    return point;
}

// The halvings that find an end between a failing and a passing point of the search: 2⁻¹⁴
// of its spacing is far finer than a ten-thousandth of ψ.
constexpr int halvings = 14;

using Judge = std::function<CheckOutcome(double)>;

// The end between `outside` (failing) and `inside` (passing), and what lies beyond it.
std::pair<double, SpanEnd> endBetween(const Judge& judge, double outside, double inside) {
    CheckOutcome beyond = judge(outside);
    for (int i = 0; i < halvings; ++i) {
        const double middle = (outside + inside) / 2;
        const CheckOutcome point = judge(middle);
        if (point.passes) {
            inside = middle;
        } else {
            outside = middle;
            beyond = point;
        }
    }
    return {inside, beyond.checked ? SpanEnd::Fails : SpanEnd::NoValues};
}

CheckOutcome atTmAssumed(const Inputs& at, double psi) {
    const SweepPoint point = pointAt(at, psi);
    return {point.passes(), point.checked()};
}

} // namespace

PassingBand searchPassing(const ClearanceRange& recommended, int samples, const Judge& judge) {
    PassingBand band;
    band.samples = std::max(samples, 2);
    band.searchedFrom = recommended.lower / 4;
    band.searchedTo = recommended.upper * 4;
    const int searchPoints = band.samples;
    const auto psiAt = [&band](int i) { return band.sampleAt(i); };
    int start = -1;
    for (int i = 0; i <= searchPoints; ++i) {
        const bool passes = i < searchPoints && judge(psiAt(i)).passes;
        if (passes && start < 0)
            start = i;
        if (passes || start < 0)
            continue;
        PassingSpan span;
        if (start == 0) {
            span.from = band.searchedFrom;
            span.below = SpanEnd::Searched;
        } else {
            std::tie(span.from, span.below) = endBetween(judge, psiAt(start - 1), psiAt(start));
        }
        if (i == searchPoints) {
            span.to = band.searchedTo;
            span.above = SpanEnd::Searched;
        } else {
            std::tie(span.to, span.above) = endBetween(judge, psiAt(i), psiAt(i - 1));
        }
        band.spans.append(span);
        start = -1;
    }
    return band;
}

std::optional<ClearanceRange> recommendedRangeOf(const Inputs& inputs) {
    const double speed = journalSpeed(inputs.journalDiameter, inputs.rotationalSpeed);
    if (!allFinite({speed}) || speed <= 0)
        return std::nullopt;
    const ClearanceRange range = recommendedClearance(speed);
    if (!allFinite({range.lower, range.upper}) || !(range.lower > 0))
        return std::nullopt;
    return range;
}

SweepPoint clearancePointAt(const Inputs& inputs, const QString& oilGrade, double clearanceRatio) {
    return pointAt(withViscosity(inputs, oilGrade).first, clearanceRatio);
}

std::optional<PassingBand> passingBand(const Inputs& inputs, const QString& oilGrade, int samples) {
    const std::optional<ClearanceRange> recommended = recommendedRangeOf(inputs);
    if (!recommended)
        return std::nullopt;
    const Inputs at = withViscosity(inputs, oilGrade).first;
    return searchPassing(*recommended, samples, [&at](double psi) { return atTmAssumed(at, psi); });
}

std::optional<ClearanceSweep> sweepClearance(const Inputs& inputs, const QString& oilGrade,
                                             int points, const QList<ClearanceRange>& alsoShow,
                                             const std::optional<PassingBand>& givenBand) {
    const std::optional<ClearanceRange> recommended = recommendedRangeOf(inputs);
    if (!recommended || points < 2)
        return std::nullopt;
    const auto [at, viscosity] = withViscosity(inputs, oilGrade);
    ClearanceSweep sweep;
    sweep.recommended = *recommended;
    sweep.viscosity = viscosity;
    sweep.meanTemperature = inputs.meanTemperature;
    sweep.filmNotMade = permissibleFilmMissing(inputs);
    sweep.band =
        givenBand
            ? *givenBand
            : searchPassing(*recommended, PassingBand::defaultSamples,
                            [&inputsAt = at](double psi) { return atTmAssumed(inputsAt, psi); });
    const double width = sweep.recommended.upper - sweep.recommended.lower;
    sweep.from = sweep.recommended.lower - width / 2;
    sweep.to = sweep.recommended.upper + width / 2;

    // What the picture must also show: the band, the design's own ψ where it is within the
    // search, and the other ranges asked for.
    QList<ClearanceRange> shown = alsoShow;
    for (const PassingSpan& span : std::as_const(sweep.band.spans))
        shown.append({span.from, span.to});
    const double psi = inputs.relativeClearance;
    if (allFinite({psi}) && psi >= sweep.band.searchedFrom && psi <= sweep.band.searchedTo)
        shown.append({psi, psi});
    double low = sweep.from;
    double high = sweep.to;
    for (const ClearanceRange& range : std::as_const(shown)) {
        if (!allFinite({range.lower, range.upper}) || !(range.lower > 0) ||
            range.upper < range.lower)
            continue;
        low = std::min(low, range.lower);
        high = std::max(high, range.upper);
    }
    // Widened by whole steps of the usual span, so that the usual points stay among them and
    // what they say does not change.
    const double step = (sweep.to - sweep.from) / (points - 1);
    int before = 0;
    int after = 0;
    if (low < sweep.from || high > sweep.to) {
        const double spare = (high - low) / 20;
        // ψ stays above 0: the film and the flow have no meaning there.
        const double from = std::max(low - spare, step);
        const double to = high + spare;
        const double limit = 100.0 * points; // far more than any range can ask for
        if (from < sweep.from)
            before = int(std::min(std::floor((sweep.from - from) / step), limit));
        if (to > sweep.to)
            after = int(std::min(std::ceil((to - sweep.to) / step), limit));
    }
    const double usualFrom = sweep.from;
    const double usualTo = sweep.to;
    const int usualPoints = points;
    const auto psiAt = [&](int i) {
        const int j = i - before;
        return j >= 0 && j < usualPoints ? usualFrom + (usualTo - usualFrom) * j / (usualPoints - 1)
                                         : usualFrom + step * j;
    };
    points += before + after;
    sweep.from = psiAt(0);
    sweep.to = psiAt(points - 1);
    sweep.points.reserve(points);
    for (int i = 0; i < points; ++i) {
        SweepPoint point = pointAt(at, psiAt(i));
        if (i == 0)
            sweep.permissibleFilm = point.permissibleFilm;
        if (sweep.offTableNote.isEmpty())
            sweep.offTableNote = point.offTable;
        sweep.points.append(std::move(point));
    }
    // At the design's own ψ the readings are taken as the user types them, so that where the
    // typed ones agree with the tables the picture gives the window's values.
    if (allFinite({psi}) && psi > 0)
        sweep.designPoint = pointAt(at, psi, true);
    return sweep;
}

} // namespace bearing::engine
