#include "heat_balance.h"

#include "numbers.h"
#include "readings.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bearing::engine {

namespace {

// The balance's error at a point: t1 − 40 ℃, none without a t1.
std::optional<double> balanceError(const TemperaturePoint& point) {
    if (!point.inletTemperature)
        return std::nullopt;
    return *point.inletTemperature - balanceInletTemperature;
}

struct Probe {
    double tm = 0;
    TemperaturePoint point;
    std::optional<double> error;
};

// ν depends on tm alone, not on ψ: a search over ψ reads it once for each tm of its grid.
class ViscosityCache {
public:
    ViscosityCache(const Inputs& inputs, const QString& oilGrade)
        : inputs_(inputs), oilGrade_(oilGrade) {}
    const Viscosity& at(double tm) {
        auto found = values_.find(tm);
        if (found == values_.end())
            found = values_.emplace(tm, viscosityAt(inputs_, oilGrade_, tm)).first;
        return found->second;
    }

private:
    const Inputs& inputs_;
    const QString& oilGrade_;
    std::map<double, Viscosity> values_;
};

Probe probeAt(const Inputs& at, const Viscosity& nu, double tm) {
    Probe p;
    p.tm = tm;
    p.point = temperaturePointWith(at, tm, nu);
    p.error = balanceError(p.point);
    return p;
}

// Closes in on the balance between `low` and `high`, across which t1 − 40 changes sign, by
// false position (the Illinois kind, which never stalls at one end), down to a hundredth of a
// degree or to a t1 that shows as 40.00 ℃; none where a tm between has no t1, so that no
// balance is claimed that was not found.
std::optional<Probe> solveBetween(const Inputs& at, const QString& oilGrade, Probe low,
                                  Probe high) {
    double lowError = *low.error;
    double highError = *high.error;
    int side = 0;
    for (int i = 0; i < 60; ++i) {
        const double width = high.tm - low.tm;
        double tm = high.tm - highError * width / (highError - lowError);
        // Kept off the ends, so that the bracket always shrinks.
        tm = std::clamp(tm, low.tm + width / 64, high.tm - width / 64);
        if (!(width > 0.005) || !allFinite({tm}))
            tm = (low.tm + high.tm) / 2;
        const Probe middle = probeAt(at, viscosityAt(at, oilGrade, tm), tm);
        if (!middle.error)
            return std::nullopt;
        if (*middle.error == 0)
            return middle;
        // t1 steps where a rounded value on its way does: of the last three, the tm whose t1
        // comes nearest 40 ℃.
        if (!(width > 0.005)) {
            Probe best = middle;
            for (const Probe* end : {&low, &high})
                if (std::abs(*end->error) < std::abs(*best.error))
                    best = *end;
            return best;
        }
        if ((*middle.error < 0) == (lowError < 0)) {
            low = middle;
            lowError = *middle.error;
            if (side == -1)
                highError /= 2;
            side = -1;
        } else {
            high = middle;
            highError = *middle.error;
            if (side == 1)
                lowError /= 2;
            side = 1;
        }
    }
    return probeAt(at, viscosityAt(at, oilGrade, (low.tm + high.tm) / 2), (low.tm + high.tm) / 2);
}

bool crosses(const Probe& a, const Probe& b) {
    return a.error && b.error && (*a.error < 0) != (*b.error < 0);
}

// The steps of the search outwards from the tm assumed: a thirtieth of the chart's span, fine
// enough that two balances never lie within one step on any oil of figure 4.
constexpr int stepsOverSpan = 30;

BalancedPoint balanceWith(const Inputs& inputs, const QString& oilGrade, double clearanceRatio,
                          ViscosityCache& viscosities) {
    BalancedPoint balance;
    balance.clearanceRatio = clearanceRatio;
    const std::optional<readings::Range> span = readings::viscositySpanFor(oilGrade);
    if (!span || !allFinite({clearanceRatio}) || !(clearanceRatio > 0)) {
        balance.offTable = balanceUnavailableText();
        return balance;
    }
    Inputs at = inputs;
    at.relativeClearance = clearanceRatio;
    const double step = (span->high - span->low) / stepsOverSpan;
    const double start = allFinite({inputs.meanTemperature})
                             ? std::clamp(inputs.meanTemperature, span->low, span->high)
                             : (span->low + span->high) / 2;
    const auto probe = [&](double tm) { return probeAt(at, viscosities.at(tm), tm); };
    // Outwards from the tm assumed on both sides at once, so that the first balance found is
    // the nearest, as assuming tm again comes to it.
    Probe centre = probe(start);
    bool warmer = centre.error && *centre.error > 0;
    bool cooler = centre.error && *centre.error < 0;
    QString offTable = centre.point.offTable;
    std::optional<Probe> found;
    if (centre.error && *centre.error == 0)
        found = centre;
    Probe below = centre;
    Probe above = centre;
    for (int k = 1; !found && (below.tm > span->low || above.tm < span->high); ++k) {
        QList<Probe> solved;
        for (Probe* side : {&below, &above}) {
            const bool down = side == &below;
            if (down ? side->tm <= span->low : side->tm >= span->high)
                continue;
            const Probe next = probe(down ? std::max(span->low, start - k * step)
                                          : std::min(span->high, start + k * step));
            if (next.error) {
                warmer = warmer || *next.error > 0;
                cooler = cooler || *next.error < 0;
            } else if (offTable.isEmpty()) {
                offTable = next.point.offTable;
            }
            if (next.error && *next.error == 0)
                solved << next;
            else if (crosses(*side, next))
                if (auto s = down ? solveBetween(at, oilGrade, next, *side)
                                  : solveBetween(at, oilGrade, *side, next))
                    solved << *s;
            *side = next;
        }
        for (const Probe& s : std::as_const(solved))
            if (!found || std::abs(s.tm - start) < std::abs(found->tm - start))
                found = s;
    }
    if (found) {
        balance.meanTemperature = found->tm;
        balance.point = found->point;
        return balance;
    }
    if (warmer != cooler)
        balance.miss = warmer ? InletMiss::TooWarm : InletMiss::TooCold;
    else if (!warmer)
        balance.offTable = offTable;
    return balance;
}

} // namespace

QString inletRemedyFor(const Inputs& inputs, const QString& oilGrade, InletMiss miss) {
    const double psi = inputs.relativeClearance;
    if (!allFinite({psi}) || !(psi > 0))
        return inletRemedy(miss);
    const std::optional<double> below =
        clearancePointAt(inputs, oilGrade, psi * 0.95).inletTemperature;
    const std::optional<double> above =
        clearancePointAt(inputs, oilGrade, psi * 1.05).inletTemperature;
    const std::optional<ClearanceChange> change =
        below && above ? clearanceChangeFor(miss, *above - *below) : std::nullopt;
    return inletRemedy(miss, balanceAt(inputs, oilGrade, psi).meanTemperature, change);
}

QString balanceUnavailableText() {
    return QStringLiteral("图四中没有该油品的粘温线，无法逐点求热平衡");
}

BalancedPoint balanceAt(const Inputs& inputs, const QString& oilGrade, double clearanceRatio) {
    ViscosityCache viscosities(inputs, oilGrade);
    return balanceWith(inputs, oilGrade, clearanceRatio, viscosities);
}

std::optional<PassingBand> balancedBand(const Inputs& inputs, const QString& oilGrade,
                                        int samples) {
    const std::optional<ClearanceRange> recommended = recommendedRangeOf(inputs);
    if (!recommended)
        return std::nullopt;
    ViscosityCache viscosities(inputs, oilGrade);
    return searchPassing(*recommended, samples, [&](double psi) {
        const BalancedPoint b = balanceWith(inputs, oilGrade, psi, viscosities);
        return CheckOutcome{b.passes(), b.checked()};
    });
}

} // namespace bearing::engine
