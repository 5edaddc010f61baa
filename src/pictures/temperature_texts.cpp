/*
 * Puts the tm picture's findings into the words the window and the sheet show. temperatureAnswer
 * gives the tm where the heat balance holds, or why there is none through noBalanceText, then the
 * spans where both checks pass. temperatureBasis names what the sweep is worked out with, and any
 * end of the chart's span the picture leaves out. nearestTemperature picks a point, and
 * describeTemperaturePoint writes its values with the verdict that checksVerdict gives. Every tm
 * goes through temperatureText.
 */
#include "clearance_chart.h"
#include "numbers.h"
#include "paper_numbers.h"
#include "temperature_chart.h"
#include "verdicts.h"

#include <algorithm>
#include <cmath>

// What the tm picture and the sheet say in words: where the heat balance holds, where both
// checks pass, the values at a point.
using namespace Qt::StringLiterals;

namespace bearing::pictures {

namespace {

// Both ends are rounded to a tenth, as in "20～45.5 ℃".
QString spanText(double from, double to) {
    return u"%1～%2 ℃"_s.arg(temperatureText(from), temperatureText(to));
}

// Why the balance does not hold within the span: t1 stays on one side of 40 ℃ throughout, or
// has no value where it would cross it.
QString noBalanceText(const engine::TemperatureSweep& sweep) {
    // These count the points where t1 lies above or below the balance value. A point exactly on it
    // counts in neither.
    int warmer = 0;
    int cooler = 0;
    std::optional<std::pair<double, double>> valued;
    QString whyNone;
    for (const engine::TemperaturePoint& p : sweep.points) {
        // A point without t1 lends its offTable reason to whyNone, and only the first such point
        // does.
        if (!p.inletTemperature) {
            if (whyNone.isEmpty())
                whyNone = p.offTable;
            continue;
        }
        warmer += *p.inletTemperature > engine::balanceInletTemperature;
        cooler += *p.inletTemperature < engine::balanceInletTemperature;
        valued = valued ? std::pair{std::min(valued->first, p.meanTemperature),
                                    std::max(valued->second, p.meanTemperature)}
                        : std::pair{p.meanTemperature, p.meanTemperature};
    }
    const QString balance = onPaper(engine::balanceInletTemperature);
    // Only where t1 has values can it be said to lie on one side: the rest of the chart's span
    // is named with why it has none.
    QString span = spanText(sweep.from, sweep.to);
    // The valued span is named only where it falls short of the chart's span. For example, a sweep
    // from −20 to 120 ℃ with t1 valued from 10 to 80 ℃ is short at both ends, so `where` reads
    // "其余油温下".
    if (valued && (valued->first > sweep.from || valued->second < sweep.to)) {
        span = u"有值的 %1"_s.arg(spanText(valued->first, valued->second));
        const bool below = valued->first > sweep.from;
        const bool above = valued->second < sweep.to;
        const QString where = below && above ? u"其余油温下"_s
                              : below ? u"tm 低于 %1 ℃ 时"_s.arg(temperatureText(valued->first))
                                      : u"tm 高于 %1 ℃ 时"_s.arg(temperatureText(valued->second));
        // The reason is added only where one is known and t1 lies on exactly one side. The
        // comparison holds when just one of the two counts is zero.
        if (!whyNone.isEmpty() && (warmer == 0) != (cooler == 0))
            return u"在 tm = %1 内 t1 均%2 %3 ℃，热平衡不成立；%4无值可查：%5"_s.arg(
                span, warmer ? u"高于"_s : u"低于"_s, balance, where, whyNone);
    }
    if (warmer && !cooler)
        return u"在 tm = %1 内 t1 均高于 %2 ℃，热平衡不成立"_s.arg(span, balance);
    if (cooler && !warmer)
        return u"在 tm = %1 内 t1 均低于 %2 ℃，热平衡不成立"_s.arg(span, balance);
    // This is reached where t1 has values on both sides of the balance value, or equals it at
    // every valued point.
    return u"t1 在 %1 ℃ 附近无值，求不出热平衡"_s.arg(balance);
}

} // namespace

QString temperatureAnswer(const engine::TemperatureSweep& sweep) {
    const bool computed = std::any_of(
        sweep.points.cbegin(), sweep.points.cend(),
        [](const engine::TemperaturePoint& p) { return p.inletTemperature.has_value(); });
    // With no t1 anywhere, the answer is this one sentence, and nothing is said about the passing
    // spans.
    if (!computed)
        return u"尚无法计算 t1，求不出热平衡"_s;
    QStringList said;
    said << (sweep.balanced
                 ? u"取 tm ≈ %1 ℃ 时热平衡成立（t1 = %2 ℃）"_s.arg(
                       temperatureText(*sweep.balanced), onPaper(engine::balanceInletTemperature))
                 : noBalanceText(sweep));
    const QList<std::pair<double, double>> spans = engine::passingTemperatures(sweep);
    // A film check that was not made comes before the spans, so no passing tm is offered even
    // where spans were found.
    if (!sweep.filmNotMade.isEmpty()) {
        said << filmNotMadeText(sweep.filmNotMade) + u"，不给出两项校验均满足的油温"_s;
    } else if (spans.isEmpty()) {
        said << u"在 tm = %1 内没有同时满足两项校验的油温"_s.arg(spanText(sweep.from, sweep.to));
    } else {
        QStringList parts;
        for (const auto& [from, to] : spans)
            parts << spanText(from, to);
        said << u"tm 在 %1 之间两项校验均满足"_s.arg(parts.join(u'、'));
    }
    return said.join(u'；');
}

QString temperatureBasis(const engine::TemperatureSweep& sweep) {
    QString basis =
        u"ψ=%1 不变；各 tm 的 ν 由%2 按图四的粘温线换算，ε、Cμ、Cq 逐点查表五至表七"_s.arg(
            formatSignificant(sweep.clearanceRatio, 3),
            engine::viscosityUsedText(sweep.viscosity, sweep.assumed));
    // Where the picture leaves out part of the chart's span, it says why: nothing to show there.
    const auto [from, to] = drawnTemperatureSpan(sweep);
    const std::optional<std::pair<double, double>> valued = valuedTemperatures(sweep);
    // This adds a remark only where some point has a value and the drawn span is narrower than the
    // sweep's span. `below` and `above` tell which ends were cut.
    if (valued && (from > sweep.from || to < sweep.to)) {
        const bool below = from > sweep.from;
        const bool above = to < sweep.to;
        basis +=
            below && above ? u"；tm 在 %1 之外表中无值，图中未画"_s.arg(
                                 spanText(valued->first, valued->second))
            : below ? u"；tm 低于 %1 ℃ 时表中无值，图中未画"_s.arg(temperatureText(valued->first))
                    : u"；tm 高于 %1 ℃ 时表中无值，图中未画"_s.arg(temperatureText(valued->second));
    }
    return basis;
}

QString describeTemperaturePoint(const engine::TemperatureSweep& sweep,
                                 const engine::TemperaturePoint& point) {
    const auto value = [](const std::optional<double>& v, const QString& unit) {
        // A value is written to four significant figures with its unit, or as missingValue where
        // it is absent.
        return v ? u"%1 %2"_s.arg(formatSignificant(*v, 4), unit) : missingValue;
    };
    return u"tm=%1 ℃：ν=%2，hmin=%3（〔h〕=%4），t1=%5，%6"_s.arg(
        temperatureText(point.meanTemperature), value(point.viscosity, u"mm²/s"_s),
        value(point.filmThickness, u"μm"_s), value(sweep.permissibleFilm, u"μm"_s),
        value(point.inletTemperature, u"℃"_s),
        checksVerdict(point.filmPasses, point.inletTemperaturePasses, sweep.filmNotMade));
}

const engine::TemperaturePoint* nearestTemperature(const engine::TemperatureSweep& sweep,
                                                   double meanTemperature) {
    // A tm that is not finite gives nullptr, as an empty sweep does.
    if (sweep.points.isEmpty() || !std::isfinite(meanTemperature))
        return nullptr;
    const auto closer = [meanTemperature](const engine::TemperaturePoint& a,
                                          const engine::TemperaturePoint& b) {
        return std::abs(a.meanTemperature - meanTemperature) <
               std::abs(b.meanTemperature - meanTemperature);
    };
    // min_element keeps the first of equally near points, so a tm halfway between two points picks
    // the lower one in sweep order.
    return &*std::min_element(sweep.points.cbegin(), sweep.points.cend(), closer);
}

QString checksVerdict(std::optional<bool> filmPasses, std::optional<bool> inletPasses,
                      const QString& filmNotMade) {
    // Where the film check is not made for a stated reason, the verdict gives that reason and t1's
    // own result.
    if (!filmPasses && !filmNotMade.isEmpty())
        return u"%1，hmin 未校验，t1 %2"_s.arg(filmNotMade, !inletPasses   ? u"无法校验"_s
                                                            : *inletPasses ? u"满足"_s
                                                                           : u"不满足"_s);
    if (filmPasses.value_or(false) && inletPasses.value_or(false))
        return u"均满足"_s;
    // Both are known to be present past here unless one is missing, and any missing check makes
    // the whole verdict unknown.
    if (!filmPasses || !inletPasses)
        return u"无法校验"_s;
    if (!*filmPasses && !*inletPasses)
        return u"两项均不满足"_s;
    // Exactly one check fails at this point.
    return !*filmPasses ? u"hmin 不满足"_s : u"t1 不满足"_s;
}

QString temperatureText(double meanTemperature) {
    // The value is rounded half away from zero. For example, 47.25 becomes 472.5, then 473, then
    // 47.3, and −3.25 becomes −3.3.
    return onPaper(std::round(meanTemperature * 10) / 10);
}

} // namespace bearing::pictures
