/*
 * Builds the running-state section of the calculation sheet. runningSection writes the
 * running-clearance lines and then the transition-speed lines into one section, in that order. The
 * running lines look up the bore's expansion coefficient from the material family and take the
 * chosen fit from the clearance study. For the fit's smallest and then its largest clearance end,
 * they write a Δrun line and a check line, using the shared balancedCheck where that end reached
 * heat balance. The transition lines ask the engine for the transition speed and check the
 * operating speed's margin over it, or mark the check as not made.
 */
#include "sheet_running.h"

#include "clearance_chart.h"
#include "engine_inputs.h"
#include "numbers.h"
#include "paper_numbers.h"
#include "sheet_common.h"
#include "sheet_sections.h"
#include "temperature_chart.h"
#include "transition_speed.h"
#include "verdicts.h"

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

using Kind = SheetLine::Kind;

// An expansion coefficient in units of 10⁻⁶/K: "11.5".
QString perMillion(double alpha) {
    // alpha is per kelvin, so scaling by 1e6 gives the figure printed before ×10⁻⁶. For example,
    // 11.5e-6 becomes "11.5".
    return onPaper(alpha * 1e6);
}

// One end of the fit running: Δ_run by its formula with the numbers put in, and the checks at it.
void runningEnd(SheetSection& section, const QString& which, const engine::RunningEnd& end,
                double diameterMm, double boreExpansion, std::optional<double> permissibleFilm) {
    SheetLine run;
    run.name = which + u"运行间隙"_s;
    run.symbol = u"Δrun"_s;
    run.formula = u"Δ + (α瓦 - α轴)·d·(t - 20)"_s;
    // Only the numbers that go into the formula are printed here. The value on the line is
    // end.runningClearanceMm as the engine gives it; this line does not recompute it.
    run.numbers = u"%1 + (%2 - %3)×10⁻⁶×%4×(%5 - 20)"_s.arg(
        pictures::clearanceMillimetres(end.coldClearanceMm), perMillion(boreExpansion),
        perMillion(engine::steelExpansion), onPaper(diameterMm),
        pictures::temperatureText(end.temperature));
    // The value is in millimetres to four decimals, for example "0.1234".
    run.value = QString::number(end.runningClearanceMm, 'f', 4);
    run.unit = u"mm"_s;
    // The note says which tm was used. It is the balanced tm at t1 = balanceInletTemperature when
    // atBalance is set, and otherwise the assumed tm.
    run.note = u"ψrun = %1；t 取%2"_s.arg(
        pictures::psiText(end.runningRatio),
        end.atBalance ? u"运行间隙下热平衡的 tm，即 t1=%1 ℃ 时的 tm"_s.arg(
                            onPaper(engine::balanceInletTemperature))
                      : u"初取的 tm，图四中没有该油品的粘温线，无法求热平衡"_s);
    section.lines << run;
    const QString name = which + u"运行时校验"_s;
    const QString condition = u"ψrun = %1"_s.arg(pictures::psiText(end.runningRatio));
    // end.balanced is dereferenced without a check, so atBalance must only be set where a balanced
    // point is present.
    if (end.atBalance) {
        section.lines << balancedCheck(name, condition, *end.balanced, permissibleFilm);
        return;
    }
    // No line for the oil: both checks at the tm assumed, and not made where a value is missing.
    const engine::SweepPoint& p = end.assumed;
    const QString at = condition + u"：tm=%1 ℃"_s.arg(pictures::temperatureText(end.temperature));
    // If any one of hmin, its verdict, t1, t1's verdict or [h] is missing, the end gets a single
    // not-checked line. Its reason is the table's offTable text where there is one.
    if (!p.filmThickness || !p.filmPasses || !p.inletTemperature || !p.inletTemperaturePasses ||
        !permissibleFilm) {
        section.lines << checkLine(name, at, SheetVerdict::NotChecked, u"未校验"_s,
                                   p.offTable.isEmpty() ? u"按当前数据无法计算 hmin 或 t1"_s
                                                        : p.offTable);
        return;
    }
    // The verdict comes from end.passes(), while the printed condition shows hmin against [h] and
    // t1 side by side.
    const bool passes = end.passes();
    section.lines << checkLine(name,
                               at + u"，hmin = %1 μm %2 〔h〕 = %3 μm，t1 = %4 ℃"_s.arg(
                                        onPaper(*p.filmThickness), *p.filmPasses ? u"≥"_s : u"<"_s,
                                        onPaper(*permissibleFilm), onPaper(*p.inletTemperature)),
                               passes ? SheetVerdict::Passed : SheetVerdict::Failed,
                               passes ? u"满足"_s : u"不满足"_s);
}

// Each early return leaves exactly one not-checked "运行间隙" line. This happens when there is no
// coefficient for the material (the reason is filled in by boreExpansionOf through why), when no
// fit is chosen, or when either end of the fit lacks running values.
void runningLines(SheetSection& section, const Design& design, const SheetStudies& studies) {
    QString why;
    const std::optional<engine::BoreExpansion> bore =
        engine::boreExpansionOf(design.form1.text(form1::materialFamily), &why);
    // The lambda marks the line NotChecked explicitly, because choiceLine alone sets no verdict
    // here.
    const auto notMade = [&](const QString& reason) {
        SheetLine line = choiceLine(u"运行间隙"_s, missingValue, reason);
        line.verdict = SheetVerdict::NotChecked;
        section.lines << line;
    };
    if (!bore) {
        notMade(why);
        return;
    }
    section.lines << choiceLine(
        u"线膨胀系数"_s,
        u"α瓦 = %1×10⁻⁶ /K，钢轴颈 α轴 = %2×10⁻⁶ /K"_s.arg(perMillion(bore->coefficient),
                                                           perMillion(engine::steelExpansion)),
        bore->basis + u"；按机械设计手册所列 20～100 ℃ 的平均值"_s);
    const std::optional<engine::ClearanceStudy>& study = studies.clearance;
    // A fit is reached only through a present study, its fits, and a non-null chosenFit(). Each
    // step guards the next, so fit stays null if any link is missing.
    const engine::FitChoice* choice = study && study->fits ? &*study->fits : nullptr;
    const engine::FitCandidate* fit = choice ? choice->chosenFit() : nullptr;
    if (!fit) {
        // If the fits could not be made, the sheet prints the engine's reason from
        // choice->notMade. In every other fit-less case it prints a fixed text.
        notMade(choice && !choice->notMade.isEmpty() ? pictures::filmNotMadeText(choice->notMade)
                                                     : u"未选择配合，运行间隙不作校验"_s);
        return;
    }
    if (!fit->smallest.running || !fit->largest.running) {
        notMade(u"缺少 d 或间隙，无法计算"_s);
        return;
    }
    const engine::Inputs inputs = inputsOf(design);
    // Both ends share the diameter, the bore expansion from the inputs and the study's [h]. The
    // smallest-clearance end is written first.
    runningEnd(section, u"最小间隙处"_s, *fit->smallest.running, choice->diameterMm,
               inputs.boreExpansion, study->sweep.permissibleFilm);
    runningEnd(section, u"最大间隙处"_s, *fit->largest.running, choice->diameterMm,
               inputs.boreExpansion, study->sweep.permissibleFilm);
}

// The transition speed is worked out from the design's inputs alone and does not depend on whether
// a fit was chosen.
void transitionLines(SheetSection& section, const Design& design) {
    const engine::Inputs inputs = inputsOf(design);
    const std::optional<engine::TransitionSpeed> found =
        engine::transitionSpeedOf(inputs, design.form1.text(form1::oilGrade));
    if (!found) {
        // When the engine finds no speed, the reason is what [h] lacks, if anything, and otherwise
        // that n, d or ψ is missing.
        const QString missing = engine::permissibleFilmMissing(inputs);
        SheetLine line = choiceLine(u"过渡转速"_s, missingValue,
                                    missing.isEmpty() ? u"缺少 n、d 或 ψ"_s
                                                      : pictures::filmNotMadeText(missing));
        line.verdict = SheetVerdict::NotChecked;
        section.lines << line;
        return;
    }
    // held states what is kept fixed while the speed varies. Its wording depends on whether tm was
    // re-balanced at each speed or left at the assumed value.
    const QString held = u"F、ψ=%1、油品和表面粗糙度不变，%2，求 hmin = 〔h〕 时的转速"_s.arg(
        pictures::psiText(inputs.relativeClearance),
        found->atBalance
            ? u"各转速下重求热平衡，使 t1=%1 ℃"_s.arg(onPaper(engine::balanceInletTemperature))
            : u"tm 取初取值，因图四中没有该油品的粘温线"_s);
    const QString name = u"转速裕度"_s;
    // The margin verdict follows filmAboveThroughout. Absent gives not checked, true gives passed,
    // and false gives failed.
    if (!found->speed) {
        section.lines << choiceLine(u"过渡转速"_s, found->notFound, held);
        // Where hmin cannot be held against [h] at any speed, the margin is not judged.
        const std::optional<bool> above = found->filmAboveThroughout;
        section.lines << checkLine(name, found->notFound,
                                   !above   ? SheetVerdict::NotChecked
                                   : *above ? SheetVerdict::Passed
                                            : SheetVerdict::Failed,
                                   !above   ? u"未校验"_s
                                   : *above ? u"满足"_s
                                            : u"不满足"_s);
        return;
    }
    SheetLine speed;
    speed.name = u"过渡转速"_s;
    speed.symbol = u"ntr"_s;
    speed.value = formatSignificant(*found->speed, 3);
    speed.unit = u"r/min"_s;
    speed.note = held;
    // A second speed, taken at the assumed tm, is appended to the note only when the engine
    // supplies one.
    if (found->speedAtAssumed)
        speed.note += u"；若 tm 保持初取的 %1 ℃，ntr ≈ %2 r/min"_s.arg(
            onPaper(inputs.meanTemperature), formatSignificant(*found->speedAtAssumed, 3));
    section.lines << speed;
    // ratio() and enoughMargin() are dereferenced without a check. This relies on found->speed
    // being present, which the branch above ensures. For example, n = 1500 and ntr = 600 print
    // "1500/600 = 2.50".
    const double ratio = *found->ratio();
    const bool enough = *found->enoughMargin();
    section.lines << checkLine(
        name,
        u"n/ntr = %1/%2 = %3 %4 %5"_s.arg(onPaper(found->operatingSpeed),
                                          formatSignificant(*found->speed, 3),
                                          formatSignificant(ratio, 3), enough ? u"≥"_s : u"<"_s,
                                          onPaper(engine::transitionMargin)),
        enough ? SheetVerdict::Passed : SheetVerdict::Failed,
        enough ? u"满足"_s : u"不满足：工作转速低于过渡转速的 3 倍，起动、停车时混合摩擦较长"_s,
        u"Vogelpohl 的经验：工作转速宜不低于过渡转速的 3 倍"_s);
}

} // namespace

// The section has only lines: first the running clearance at both ends, then the transition speed
// and its margin.
SheetSection runningSection(const Design& design, const SheetStudies& studies) {
    SheetSection section{u"十、运行状态校核"_s, {}};
    runningLines(section, design, studies);
    transitionLines(section, design);
    return section;
}

} // namespace bearing::report
