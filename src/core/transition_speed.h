#pragma once

#include "engine.h"

#include <QString>

#include <optional>

// The transition speed: the speed below which the film is thinner than [h] and the bearing runs
// in mixed friction, at every start and stop. The design is held (load, ψ, oil, surfaces) and
// at each speed the heat balance is closed again (the tm assumed, where figure 4 has no line for
// the oil); n_tr is where hmin = [h]. Vogelpohl's rule of margin asks for an operating speed of
// at least three times n_tr (G. Vogelpohl, Betriebssichere Gleitlager, 1967; DIN 31652 and ISO
// 7902 speak of the same transition into mixed friction).
namespace bearing::engine {

inline constexpr double transitionMargin = 3; // n ≥ 3·n_tr

struct TransitionSpeed {
    double operatingSpeed = 0;   // n, r/min
    std::optional<double> speed; // n_tr, r/min
    bool atBalance = false;      // tm balanced at each speed; else the tm assumed
    // Where the balance is closed: n_tr with tm held at the one assumed instead, as the
    // textbook's single pass would give it (the bearing runs cooler at lower speeds, and the
    // balanced n_tr is the lower).
    std::optional<double> speedAtAssumed;
    // Where no n_tr is found within the speeds searched (a hundredth to ten times n), why:
    // "在 11.2～3980 r/min 内 hmin 均不低于〔h〕", over the speeds where hmin has a value.
    QString notFound;
    // And which way: hmin ≥ [h] at every speed searched (true), below it at every one (false);
    // none where it cannot be compared.
    std::optional<bool> filmAboveThroughout;
    double searchedFrom = 0; // r/min
    double searchedTo = 0;

    std::optional<double> ratio() const {
        return speed ? std::optional<double>(operatingSpeed / *speed) : std::nullopt;
    }
    // n ≥ 3·n_tr; none where there is no n_tr.
    std::optional<bool> enoughMargin() const {
        const std::optional<double> r = ratio();
        return r ? std::optional<bool>(*r >= transitionMargin) : std::nullopt;
    }
};

// None where [h] is not known, or n, d or ψ is not a positive number.
std::optional<TransitionSpeed> transitionSpeedOf(const Inputs& inputs, const QString& oilGrade);

} // namespace bearing::engine
