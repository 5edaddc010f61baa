#include "transition_speed.h"

#include "clearance_sweep.h"
#include "heat_balance.h"
#include "numbers.h"
#include "readings.h"

#include <cmath>

namespace bearing::engine {

namespace {

// Speeds looked at: from a hundredth to ten times n, twenty to a decade (about 12 % apart),
// then the crossing nearest n found by halving, in the logarithm, twenty times (finer than a
// millionth of n).
constexpr int stepsPerDecade = 20;
constexpr int decadesBelow = 2;
constexpr int decadesAbove = 1;
constexpr int speedHalvings = 20;

// hmin − [h] at a speed, none where hmin has no value there (no balance, a reading off its
// table).
std::optional<double> filmMargin(const Inputs& inputs, const QString& oilGrade, bool atBalance,
                                 double speed) {
    Inputs at = inputs;
    at.rotationalSpeed = speed;
    std::optional<double> film;
    if (atBalance) {
        const BalancedPoint b = balanceAt(at, oilGrade, inputs.relativeClearance);
        if (!b.balanced())
            return std::nullopt;
        film = b.point.filmThickness;
    } else {
        const SweepPoint p = clearancePointAt(at, oilGrade, inputs.relativeClearance);
        film = p.filmThickness;
    }
    const double permissible =
        permissibleFilm(inputs.safetyFactor, inputs.journalRoughness, inputs.boreRoughness);
    if (!film || !std::isfinite(permissible))
        return std::nullopt;
    return *film - permissible;
}

// The search, with tm balanced at each speed or held at the one assumed.
TransitionSpeed searchTransition(const Inputs& inputs, const QString& oilGrade, bool atBalance) {
    const double n = inputs.rotationalSpeed;
    TransitionSpeed found;
    found.operatingSpeed = n;
    found.atBalance = atBalance;
    const auto speedAt = [n](double step) { return n * std::pow(10.0, step / stepsPerDecade); };
    const int lowest = -decadesBelow * stepsPerDecade;
    const int highest = decadesAbove * stepsPerDecade;
    found.searchedFrom = speedAt(lowest);
    found.searchedTo = speedAt(highest);
    QList<std::optional<double>> margins;
    for (int k = lowest; k <= highest; ++k)
        margins << filmMargin(inputs, oilGrade, found.atBalance, speedAt(k));
    // Of the steps where hmin crosses [h], the one nearest n.
    std::optional<int> crossing;
    for (int k = lowest; k < highest; ++k) {
        const std::optional<double>& a = margins.at(k - lowest);
        const std::optional<double>& b = margins.at(k + 1 - lowest);
        if (!a || !b || (*a < 0) == (*b < 0))
            continue;
        if (!crossing || std::abs(k) < std::abs(*crossing))
            crossing = k;
    }
    if (!crossing) {
        bool anyAbove = false;
        bool anyBelow = false;
        std::optional<int> firstValued;
        int lastValued = lowest;
        for (int k = lowest; k <= highest; ++k) {
            const std::optional<double>& m = margins.at(k - lowest);
            if (!m)
                continue;
            anyAbove = anyAbove || *m >= 0;
            anyBelow = anyBelow || *m < 0;
            firstValued = firstValued.value_or(k);
            lastValued = k;
        }
        // The speeds where hmin has a value: below some speed table 5 may give none.
        const QString span =
            QStringLiteral("在 %1～%2 r/min 内 ")
                .arg(formatSignificant(speedAt(firstValued.value_or(lowest)), 3),
                     formatSignificant(speedAt(firstValued ? lastValued : highest), 3));
        if (anyAbove != anyBelow)
            found.filmAboveThroughout = anyAbove;
        if (!firstValued)
            found.notFound = QStringLiteral("在 %1～%2 r/min 内 hmin 均无值，求不出过渡转速")
                                 .arg(formatSignificant(found.searchedFrom, 3),
                                      formatSignificant(found.searchedTo, 3));
        else
            found.notFound = anyAbove && !anyBelow ? span + QStringLiteral("hmin 均不低于〔h〕")
                             : anyBelow && !anyAbove
                                 ? span + QStringLiteral("hmin 均低于〔h〕")
                                 : span + QStringLiteral("hmin 有高于也有低于〔h〕处，其间无值，"
                                                         "求不出过渡转速");
        return found;
    }
    // Halved in the logarithm of the speed; hmin rises with n, so the side is that of the margin.
    double low = *crossing;
    double high = *crossing + 1;
    const bool lowPasses = *margins.at(*crossing - lowest) >= 0;
    for (int i = 0; i < speedHalvings; ++i) {
        const double mid = (low + high) / 2;
        const std::optional<double> m = filmMargin(inputs, oilGrade, found.atBalance, speedAt(mid));
        if (!m)
            break;
        ((*m >= 0) == lowPasses ? low : high) = mid;
    }
    found.speed = speedAt((low + high) / 2);
    return found;
}

} // namespace

std::optional<TransitionSpeed> transitionSpeedOf(const Inputs& inputs, const QString& oilGrade) {
    const double n = inputs.rotationalSpeed;
    if (!permissibleFilmMissing(inputs).isEmpty() ||
        !allFinite({n, inputs.journalDiameter, inputs.relativeClearance}) || !(n > 0) ||
        !(inputs.journalDiameter > 0) || !(inputs.relativeClearance > 0))
        return std::nullopt;
    const bool balance = readings::viscositySpanFor(oilGrade).has_value();
    TransitionSpeed found = searchTransition(inputs, oilGrade, balance);
    if (balance)
        found.speedAtAssumed = searchTransition(inputs, oilGrade, false).speed;
    return found;
}

} // namespace bearing::engine
