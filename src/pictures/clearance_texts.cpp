/*
 * Turns a clearance sweep, its passing band and a fit choice into the sentences and table cells
 * printed by the picture and the calculation sheet. bandText and bandInMillimetres write each
 * passing span according to how its ends were reached. clearanceAnswer builds the answer from
 * these, the recommended range, the balanced band and the chosen fit, and adds a remedy when no ψ
 * passes. fitsTable lays out the listed fits row by row through fitEndCell. Each ψ printed here
 * goes through psiText, at three significant digits.
 */
#include "clearance_chart.h"

#include "field_store.h"
#include "numbers.h"
#include "paper_numbers.h"
#include "temperature_chart.h"
#include "verdicts.h"

#include <cmath>

// What the clearance picture and the sheet say in words: the band, the answer, what it is
// worked out with, the values at a point.
using namespace Qt::StringLiterals;

namespace bearing::pictures {

namespace {

// Of a span's end, what lies beyond it where that is not a failing check.
QString beyondEnd(engine::SpanEnd end, double psi, bool below) {
    // Only an end where values ran out gets a note; ends reached by a failing check or by the
    // search limit say nothing here.
    if (end != engine::SpanEnd::NoValues)
        return {};
    return u"ψ %1 %2 时超出表列范围，无法校验"_s.arg(below ? u"<"_s : u">"_s, psiText(psi));
}

// What to do where no ψ passes: the film's remedy where it fails everywhere it was worked out,
// else the inlet temperature's by the side the design's own t1 misses on.
QString remedyWhereNothingPasses(const engine::ClearanceSweep& sweep) {
    // When hmin passes at no point, or has no verdict anywhere, the film's remedy is given.
    const bool filmAnywhere =
        std::any_of(sweep.points.cbegin(), sweep.points.cend(),
                    [](const engine::SweepPoint& p) { return p.filmPasses.value_or(false); });
    if (!filmAnywhere)
        return engine::filmRemedy();
    std::optional<engine::InletMiss> miss;
    if (sweep.designPoint && sweep.designPoint->inletTemperature)
        miss = engine::inletMiss(*sweep.designPoint->inletTemperature);
    if (!miss) {
        // The design's own t1 passes, or has no value: the side most of the span misses on.
        int cold = 0;
        int warm = 0;
        for (const engine::SweepPoint& p : sweep.points)
            if (p.inletTemperature && p.filmPasses.value_or(false)) {
                const std::optional<engine::InletMiss> m = engine::inletMiss(*p.inletTemperature);
                cold += m == engine::InletMiss::TooCold;
                warm += m == engine::InletMiss::TooWarm;
            }
        if (cold || warm)
            miss = warm > cold ? engine::InletMiss::TooWarm : engine::InletMiss::TooCold;
    }
    // With no side found, there is no remedy to add.
    if (!miss)
        return {};
    // Which way t1 goes with ψ at the tm assumed, from the sweep's points on either side of
    // the design's ψ.
    std::optional<engine::ClearanceChange> change;
    if (sweep.designPoint) {
        const double psi = sweep.designPoint->clearanceRatio;
        const engine::SweepPoint* below = nullptr;
        const engine::SweepPoint* above = nullptr;
        // Finds the nearest points with a t1 on each side of the design's ψ; a point at exactly
        // that ψ is on neither side.
        for (const engine::SweepPoint& p : sweep.points) {
            if (!p.inletTemperature)
                continue;
            if (p.clearanceRatio < psi && (!below || p.clearanceRatio > below->clearanceRatio))
                below = &p;
            if (p.clearanceRatio > psi && (!above || p.clearanceRatio < above->clearanceRatio))
                above = &p;
        }
        // The sign of above minus below tells which way t1 moves as ψ grows. For example, 41 ℃
        // below and 44 ℃ above gives +3.
        if (below && above)
            change = engine::clearanceChangeFor(*miss, *above->inletTemperature -
                                                           *below->inletTemperature);
    }
    // The second argument is left empty; only the miss and the direction of change are passed on.
    return engine::inletRemedy(*miss, std::nullopt, change);
}

} // namespace

QString bandText(const engine::PassingBand& band) {
    QStringList parts;
    for (const engine::PassingSpan& span : band.spans) {
        // A Searched end is where the sweep stopped while still passing, so it is written as open,
        // with the last ψ reached in a note. For example, an open top from 0.00133 to 0.00589
        // gives "ψ ≥ 0.00133（算至 ψ=0.00589 仍满足）".
        const bool openBelow = span.below == engine::SpanEnd::Searched;
        const bool openAbove = span.above == engine::SpanEnd::Searched;
        QString text;
        QStringList notes;
        if (openBelow && openAbove) {
            text = u"ψ = %1～%2"_s.arg(psiText(span.from), psiText(span.to));
            notes << u"所算全部范围均满足"_s;
        } else if (openAbove) {
            text = u"ψ ≥ %1"_s.arg(psiText(span.from));
            notes << u"算至 ψ=%1 仍满足"_s.arg(psiText(span.to));
        } else if (openBelow) {
            text = u"ψ ≤ %1"_s.arg(psiText(span.to));
            notes << u"算至 ψ=%1 仍满足"_s.arg(psiText(span.from));
        } else {
            text = u"ψ = %1～%2"_s.arg(psiText(span.from), psiText(span.to));
        }
        // Notes about ends that ran out of values come after the open-end notes, in the same
        // bracket.
        for (const QString& note :
             {beyondEnd(span.below, span.from, true), beyondEnd(span.above, span.to, false)})
            if (!note.isEmpty())
                notes << note;
        if (!notes.isEmpty())
            text += u"（%1）"_s.arg(notes.join(u'；'));
        parts << text;
    }
    return parts.join(u'、');
}

QString bandInMillimetres(const engine::PassingBand& band, double diameterMm) {
    QStringList parts;
    const auto mm = [diameterMm](double psi) {
        return formatSignificant(engine::diametralClearance(diameterMm, psi), 3);
    };
    for (const engine::PassingSpan& span : band.spans) {
        // Ends that are both open or both closed are written as a range.
        if (span.above == engine::SpanEnd::Searched && span.below != engine::SpanEnd::Searched)
            parts << u"Δ ≥ %1 mm"_s.arg(mm(span.from));
        else if (span.below == engine::SpanEnd::Searched && span.above != engine::SpanEnd::Searched)
            parts << u"Δ ≤ %1 mm"_s.arg(mm(span.to));
        else
            parts << u"Δ = %1～%2 mm"_s.arg(mm(span.from), mm(span.to));
    }
    return parts.join(u'、');
}

QString recommendedText(const engine::ClearanceRange& range) {
    // Uses the same mask as the first window's recommended-clearance field, so both ends read the
    // same as on that window.
    return FormatNumber(range.lower, maskOf(form1::recommendedClearance)) + u'～' +
           FormatNumber(range.upper, maskOf(form1::recommendedClearance));
}

QString basisText(const engine::ClearanceSweep& sweep) {
    return u"按%1 计算，ε、Cμ、Cq 逐点查表五至表七"_s.arg(
        engine::viscosityUsedText(sweep.viscosity, sweep.meanTemperature));
}

QString filmNotMadeText(const QString& why) {
    // Said without brackets: the sheet sets it in a note of its own.
    return why.startsWith(u"缺少"_s) ? u"%1，〔h〕无值，hmin 未校验"_s.arg(why)
                                     : u"%1，hmin 未校验"_s.arg(why);
}

QString clearanceMillimetres(double mm) {
    // Fixed three decimals, so 0.12 prints as "0.120".
    return QString::number(mm, 'f', 3);
}

QString fitClearanceText(const engine::FitCandidate& fit) {
    return u"%1～%2"_s.arg(clearanceMillimetres(fit.smallestMm),
                           clearanceMillimetres(fit.largestMm));
}

namespace {

// How a fit's end came out once the heat balance is closed there, kept short for a narrow
// column: the balanced tm and hmin, marked where hmin falls short ("50.1 ℃/31.94 μm",
// "43 ℃/17.2 μm<〔h〕"), or how the balance misses ("t1 均高于 40 ℃").
QString fitEndCell(const engine::FitEnd& end) {
    // No balance closed (no line for the oil on figure 4): the end at the tm assumed.
    if (!end.balanced) {
        const engine::SweepPoint& p = end.point;
        // A missing hmin or t1 gives the missing-value mark. A missing verdict is treated as
        // passing, so it adds no "<〔h〕".
        if (!p.filmThickness || !p.inletTemperature)
            return missingValue;
        return u"%1 μm%2，t1 %3 ℃"_s.arg(onPaper(*p.filmThickness),
                                         p.filmPasses.value_or(true) ? QString() : u"<〔h〕"_s,
                                         onPaper(*p.inletTemperature));
    }
    const engine::BalancedPoint& b = *end.balanced;
    // An unclosed balance says which side t1 misses on against balanceInletTemperature, or that it
    // could not be found.
    if (!b.balanced())
        return b.miss ? u"t1 均%1 %2 ℃"_s.arg(*b.miss == engine::InletMiss::TooWarm ? u"高于"_s
                                                                                    : u"低于"_s,
                                              onPaper(engine::balanceInletTemperature))
                      : u"无法求出"_s;
    const QString tm = u"%1 ℃"_s.arg(temperatureText(*b.meanTemperature));
    // Either hmin or its verdict is missing, so only tm is given.
    if (!b.point.filmThickness || !b.point.filmPasses)
        return tm + u"/无法校验"_s;
    return u"%1/%2 μm%3"_s.arg(tm, onPaper(*b.point.filmThickness),
                               *b.point.filmPasses ? QString() : u"<〔h〕"_s);
}

} // namespace

QString runningText(const engine::FitCandidate& fit) {
    const std::optional<engine::RunningEnd>& small = fit.smallest.running;
    const std::optional<engine::RunningEnd>& large = fit.largest.running;
    // Empty when either end lacks running values, or when neither end moves.
    if (!small || !large || (!small->moves() && !large->moves()))
        return {};
    return u"；运行间隙 %1～%2 mm（ψ %3～%4），两端%5"_s.arg(
        clearanceMillimetres(small->runningClearanceMm),
        clearanceMillimetres(large->runningClearanceMm), psiText(small->runningRatio),
        psiText(large->runningRatio),
        small->passes() && large->passes() ? u"校验均满足"_s : u"校验未全满足"_s);
}

FitsTable fitsTable(const engine::FitChoice& choice) {
    // The heading tail follows whether a heat balance could be closed, matching what fitEndCell
    // writes in those columns.
    const QString ends = choice.balanceUnavailable.isEmpty() ? u" tm/hmin"_s : u" hmin、t1"_s;
    FitsTable table{
        {u"配合"_s, u"间隙/mm"_s, u"最小间隙处"_s + ends, u"最大间隙处"_s + ends}, {}, {}};
    // Without [h] no fit is judged, and none is listed as though it were.
    if (!choice.notMade.isEmpty())
        return table;
    for (qsizetype i : choice.listed()) {
        const engine::FitCandidate& c = choice.candidates.at(i);
        QString name = fits::fitName(c.fit);
        // The chosen mark takes precedence, so a fit that is both chosen and closest is marked
        // only as chosen.
        if (choice.chosen == i)
            name += u"（选用）"_s;
        else if (choice.closest == i)
            name += u"（最接近）"_s;
        table.rows << QStringList{name, fitClearanceText(c), fitEndCell(c.smallest),
                                  fitEndCell(c.largest)};
        table.candidates << i;
    }
    return table;
}

QString balancedBandText(const engine::PassingBand& balanced) {
    if (balanced.isEmpty())
        return u"各 ψ 按热平衡重取 tm 后，没有两项校验均满足的相对间隙"_s;
    return u"各 ψ 按热平衡重取 tm 后，两项校验均满足：%1"_s.arg(bandText(balanced));
}

QString clearanceAnswer(const engine::ClearanceSweep& sweep,
                        const std::optional<engine::FitChoice>& fits) {
    const QString recommended = u"推荐范围 %1"_s.arg(recommendedText(sweep.recommended));
    // Without an hmin check there is no passing band to give, so the answer stops at the reason
    // and the recommended range.
    if (!sweep.filmNotMade.isEmpty())
        return u"%1：不给出校验通过的相对间隙，也不选配合（%2）"_s.arg(
            filmNotMadeText(sweep.filmNotMade), recommended);
    // With no fits the fit text is empty. Otherwise it names the chosen fit with its reason and
    // running text, or says that none qualifies.
    const QString fitText = [&fits] {
        if (!fits)
            return QString();
        if (const engine::FitCandidate* fit = fits->chosenFit())
            return u"；按校验选配合 %1：%2"_s.arg(fits::fitName(fit->fit), fits->reason) +
                   runningText(*fit);
        return u"；没有配合的间隙全在热平衡后的通过范围内且两端均满足"_s;
    }();
    if (sweep.band.isEmpty()) {
        // When hmin was worked out at no point, the answer only says it cannot yet be computed.
        const bool computed =
            std::any_of(sweep.points.cbegin(), sweep.points.cend(),
                        [](const engine::SweepPoint& p) { return p.filmThickness.has_value(); });
        if (!computed)
            return u"尚无法计算 hmin（%1）"_s.arg(recommended);
        QString answer = u"在 ψ=%1～%2 内没有同时满足两项校验的相对间隙（%3）"_s.arg(
            psiText(sweep.band.searchedFrom), psiText(sweep.band.searchedTo), recommended);
        if (const QString remedy = remedyWhereNothingPasses(sweep); !remedy.isEmpty())
            answer += u"；"_s + remedy;
        // Here the balanced band and fit text appear only when the balance is available. The
        // passing case below writes the unavailability reason in place of the balanced band.
        if (fits && sweep.balanceUnavailable.isEmpty())
            answer += u"；"_s + balancedBandText(sweep.balancedBand) + fitText;
        return answer;
    }
    const engine::PassingSpan& first = sweep.band.spans.first();
    // A single span that fails at both ends gets the plain "between" sentence; any other band goes
    // through bandText.
    const bool oneClosedSpan = sweep.band.spans.size() == 1 &&
                               first.below == engine::SpanEnd::Fails &&
                               first.above == engine::SpanEnd::Fails;
    QString answer = oneClosedSpan
                         ? u"ψ 在 %1～%2 之间两项校验均满足（%3）"_s.arg(
                               psiText(first.from), psiText(first.to), recommended)
                         : u"两项校验均满足：%1（%2）"_s.arg(bandText(sweep.band), recommended);
    if (fits)
        answer += u"；"_s +
                  (sweep.balanceUnavailable.isEmpty() ? balancedBandText(sweep.balancedBand)
                                                      : sweep.balanceUnavailable) +
                  fitText;
    return answer;
}

QString describePoint(const engine::ClearanceSweep& sweep, const engine::SweepPoint& point) {
    // Missing values print as "—"; present ones print to four significant digits.
    const QString film =
        point.filmThickness ? u"%1 μm"_s.arg(formatSignificant(*point.filmThickness, 4)) : u"—"_s;
    const QString permissible = sweep.permissibleFilm
                                    ? u"%1 μm"_s.arg(formatSignificant(*sweep.permissibleFilm, 4))
                                    : u"—"_s;
    const QString inlet = point.inletTemperature
                              ? u"%1 ℃"_s.arg(formatSignificant(*point.inletTemperature, 4))
                              : u"—"_s;
    return u"ψ=%1：hmin=%2（〔h〕=%3），t1=%4，%5"_s.arg(psiText(point.clearanceRatio), film,
                                                         permissible, inlet,
                                                         pointVerdict(point, sweep.filmNotMade));
}

QString pointVerdict(const engine::SweepPoint& point, const QString& filmNotMade) {
    // The film-not-made reason is passed through, so checksVerdict can use it when hmin was not
    // checked.
    return checksVerdict(point.filmPasses, point.inletTemperaturePasses, filmNotMade);
}

QString psiText(double clearanceRatio) {
    return formatSignificant(clearanceRatio, 3);
}

} // namespace bearing::pictures
