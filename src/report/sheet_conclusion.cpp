#include "sheet_conclusion.h"

#include "clearance_chart.h"
#include "engine_inputs.h"
#include "heat_balance.h"
#include "reading_checks.h"
#include "temperature_chart.h"
#include "verdicts.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

using Kind = SheetLine::Kind;
using Outcome = checks::ReadingCheck::Outcome;

// The values typed that the program reads otherwise off the picture, and those it finds nothing
// to check by: each said in full, and their symbols.
struct ReadingFindings {
    QStringList disagree;
    QStringList disagreeSymbols;
    QStringList unchecked;
    QStringList uncheckedSymbols;
};

ReadingFindings readingFindings(const Design& design, const ReadingChecks& readChecks) {
    ReadingFindings found;
    const auto note = [&found](const std::optional<checks::ReadingCheck>& check,
                               const QString& typed) {
        if (!check || check->stands())
            return;
        if (check->outcome == Outcome::Disagrees) {
            found.disagree << u"%1 = %2 与%3 不符"_s.arg(check->symbol, typed, check->reading);
            found.disagreeSymbols << check->symbol;
        } else {
            found.unchecked << u"%1 = %2 无法核对（%3）"_s.arg(check->symbol, typed,
                                                               check->reading);
            found.uncheckedSymbols << check->symbol;
        }
    };
    for (Form1Id id : checks::form1Readings)
        note(readChecks.of(id), design.form1.text(id).trimmed());
    for (Form2Id id : checks::form2Readings)
        note(readChecks.of(id), design.form2.text(id).trimmed());
    return found;
}

// The checks of some sections, by how they came out.
struct Outcomes {
    QStringList passed;
    QStringList failed;
    QStringList open;

    SheetVerdict verdict() const {
        if (!failed.isEmpty())
            return SheetVerdict::Failed;
        return open.isEmpty() ? SheetVerdict::Passed : SheetVerdict::NotChecked;
    }
};

SheetVerdict worse(SheetVerdict a, SheetVerdict b) {
    if (a == SheetVerdict::Failed || b == SheetVerdict::Failed)
        return SheetVerdict::Failed;
    return a == SheetVerdict::NotChecked || b == SheetVerdict::NotChecked ? SheetVerdict::NotChecked
                                                                          : SheetVerdict::Passed;
}

// The design's own t1 where it misses the range, for the textbook's remedy.
std::optional<engine::InletMiss> designInletMiss(const Design& design) {
    const std::optional<double> t1 = design.form2.given(form2::inletTemperature);
    return t1 ? engine::inletMiss(*t1) : std::nullopt;
}

QString remedyOf(const Design& design, engine::InletMiss miss) {
    return engine::inletRemedyFor(inputsOf(design), design.form1.text(form1::oilGrade), miss);
}

QString designSentence(const Outcomes& design, const Design& source) {
    switch (design.verdict()) {
    case SheetVerdict::Failed: {
        QString said = u"本设计不符合要求：%1未通过。"_s.arg(design.failed.join(u'、'));
        if (const auto miss = designInletMiss(source))
            said += remedyOf(source, *miss) + u'。';
        if (!design.open.isEmpty())
            said += u"另有%1未校验。"_s.arg(design.open.join(u'、'));
        return said;
    }
    case SheetVerdict::NotChecked:
        return u"本设计尚未完成校验：%1未校验。"_s.arg(design.open.join(u'、'));
    case SheetVerdict::Passed:
        break;
    }
    return u"%1均符合要求。"_s.arg(design.passed.join(u'、'));
}

// What the fit section found, in a sentence: the fit chosen and its ends, or that none passes
// and how the closest fails.
QString fitSentence(const Outcomes& fit, const std::optional<engine::ClearanceStudy>& study) {
    if (!study || !study->fits)
        return {};
    const engine::FitChoice& choice = *study->fits;
    if (!choice.notMade.isEmpty())
        return u"%1，未选择配合。"_s.arg(pictures::filmNotMadeText(choice.notMade));
    if (const engine::FitCandidate* chosen = choice.chosenFit())
        return u"按校验选用配合 %1（%2），其最小、最大间隙处各按热平衡油温校验均满足。"_s.arg(
            fits::fitName(chosen->fit), choice.reason);
    const engine::PassingBand& balanced = study->sweep.balancedBand;
    QString said = balanced.isEmpty()
                       ? u"热平衡后没有同时满足两项校验的相对间隙，也就没有可选的配合。"_s
                       : u"没有一个配合的间隙全在热平衡后的通过范围（%1）内且两端均满足"_s.arg(
                             pictures::bandInMillimetres(balanced, choice.diameterMm));
    if (const engine::FitCandidate* closest = choice.closestFit()) {
        QStringList findings;
        if (!fit.failed.isEmpty())
            findings << u"%1未通过"_s.arg(fit.failed.join(u'、'));
        if (!fit.open.isEmpty())
            findings << u"%1未校验"_s.arg(fit.open.join(u'、'));
        said += u"；重叠最多的 %1%2"_s.arg(fits::fitName(closest->fit),
                                           findings.isEmpty() ? QString()
                                                              : u"，"_s + findings.join(u'，'));
    }
    return said.endsWith(u'。') ? said : said + u'。';
}

// The heat balance the tm study solves, and whether the tm assumed was close enough: the
// textbook accepts it when it gives a t1 within the bounds the check holds it to, and otherwise
// gives its remedy.
std::optional<SheetLine> balanceLine(const Design& design,
                                     const std::optional<engine::TemperatureSweep>& sweep) {
    if (!sweep || !sweep->balanced)
        return std::nullopt;
    QString said = u"进油温度为 %1 ℃ 时热平衡成立于 tm ≈ %2 ℃"_s.arg(
        onPaper(engine::balanceInletTemperature), pictures::temperatureText(*sweep->balanced));
    const std::optional<double> tm = design.form1.given(form1::meanTemperature);
    const std::optional<double> t1 = design.form2.given(form2::inletTemperature);
    SheetVerdict verdict = SheetVerdict::NotChecked;
    if (!tm || !t1) {
        said += u"；初取的 tm 尚未经进油温度校验"_s;
    } else {
        said += u"；初取 tm = %1 ℃，得 t1 = %2 ℃"_s.arg(onPaper(*tm), onPaper(*t1));
        if (const auto miss = engine::inletMiss(*t1)) {
            said += u"，"_s + remedyOf(design, *miss);
            verdict = SheetVerdict::Failed;
        } else {
            said += u"，在 %1～%2 ℃ 之内，初取值可用"_s.arg(onPaper(engine::coolestInletC),
                                                            onPaper(engine::warmestInletC));
            verdict = SheetVerdict::Passed;
        }
    }
    SheetLine line = choiceLine(u"热平衡"_s, said);
    line.verdict = verdict;
    return line;
}

} // namespace

void conclude(CalculationSheet& sheet, const Design& design, const ReadingChecks& readChecks,
              qsizetype fitSectionIndex, qsizetype runningSectionIndex,
              const SheetStudies& studies) {
    const std::optional<engine::ClearanceStudy>& study = studies.clearance;
    sheet.conclusion = {u"结论"_s, {}};
    Outcomes own;
    Outcomes fit;
    Outcomes running;
    for (qsizetype i = 0; i < sheet.sections.size(); ++i) {
        const SheetSection& section = std::as_const(sheet.sections)[i];
        Outcomes& outcome = i == fitSectionIndex ? fit : i == runningSectionIndex ? running : own;
        for (const SheetLine& line : section.lines) {
            if (line.kind != Kind::Check)
                continue;
            SheetLine entry = choiceLine(line.name, line.value);
            entry.verdict = line.verdict;
            sheet.conclusion.lines.append(entry);
            switch (line.verdict) {
            case SheetVerdict::Passed:
                outcome.passed << line.name;
                break;
            case SheetVerdict::Failed:
                outcome.failed << line.name;
                break;
            case SheetVerdict::NotChecked:
                outcome.open << line.name;
                break;
            }
        }
    }
    // Where the balance holds says the same as the inlet check, so it adds no verdict of its own.
    if (const std::optional<SheetLine> balance = balanceLine(design, studies.temperatures))
        sheet.conclusion.lines.append(*balance);
    // No fit to choose is a failure of the fit section, whatever its closest fit's ends say.
    const bool noFit =
        study && study->fits && study->fits->notMade.isEmpty() && !study->fits->chosenFit();
    sheet.overall = worse(own.verdict(), noFit ? SheetVerdict::Failed : fit.verdict());
    sheet.summary = designSentence(own, design) + fitSentence(fit, study);
    // The checks beyond the textbook's procedure are named where they fail, and leave the
    // textbook's verdict as it is.
    if (!running.failed.isEmpty())
        sheet.summary +=
            u"运行状态校核（教材步骤之外）中%1未通过，见第十节。"_s.arg(running.failed.join(u'、'));
    // A check made on a value read wrong proves nothing: say which.
    const ReadingFindings readings = readingFindings(design, readChecks);
    if (!readings.disagree.isEmpty()) {
        SheetLine line = choiceLine(u"读数核对"_s, readings.disagree.join(u"；"_s));
        line.verdict = SheetVerdict::Failed;
        sheet.conclusion.lines.append(line);
        sheet.summary += u"此外，%1 的输入值与查表读数不符，须核对后重新计算。"_s.arg(
            readings.disagreeSymbols.join(u'、'));
    }
    if (!readings.unchecked.isEmpty()) {
        SheetLine line = choiceLine(u"无法核对"_s, readings.unchecked.join(u"；"_s));
        line.verdict = SheetVerdict::NotChecked;
        sheet.conclusion.lines.append(line);
        sheet.summary += u"%1 的输入值无法查表核对，请按所用资料确认。"_s.arg(
            readings.uncheckedSymbols.join(u'、'));
    }
    SheetLine line = choiceLine(u"设计结论"_s, sheet.summary);
    line.verdict = sheet.overall;
    sheet.conclusion.lines.append(line);
}

} // namespace bearing::report
