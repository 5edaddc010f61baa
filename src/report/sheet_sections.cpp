#include "sheet_sections.h"

#include "catalogues.h"
#include "clearance_sweep.h"
#include "design_inputs.h"
#include "formulas.h"
#include "iso_fits.h"
#include "numbers.h"
#include "paper_numbers.h"
#include "quantities.h"
#include "sheet_common.h"
#include "verdicts.h"

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

using Kind = SheetLine::Kind;

QString mm(double micrometres) {
    return onPaper(micrometres / 1000);
}

// A deviation with its sign, in mm: "+0.087", "0", "-0.072".
QString deviation(int micrometres) {
    return micrometres > 0 ? u'+' + mm(micrometres) : mm(micrometres);
}

// A check the sheet makes itself at a fit's clearance, through the engine with the program's
// readings: passed, failed, or not made (and why).
SheetLine fitCheck(const QString& name, const QString& condition, std::optional<bool> passes,
                   const QString& why) {
    SheetLine line;
    line.kind = Kind::Check;
    line.name = name;
    line.conditions = {condition};
    if (!passes) {
        line.verdict = Verdict::NotChecked;
        line.value = u"未校验"_s;
        line.note = why.isEmpty() ? u"按当前数据无法计算"_s : why;
    } else {
        line.verdict = *passes ? Verdict::Passed : Verdict::Failed;
        line.value = *passes ? u"满足"_s : u"不满足，应另选配合或重新选择相对间隙ψ"_s;
    }
    return line;
}

// A value on paper, or the missing mark.
QString onPaperOr(const std::optional<double>& value) {
    return value ? onPaper(*value) : missingValue;
}

} // namespace

std::optional<FitChoice> fitChoiceOf(const Design& design) {
    const std::optional<double> d = design.form1.given(form1::journalDiameter);
    const std::optional<double> psi = design.form1.given(form1::relativeClearance);
    if (!d || !psi || *d <= 0 || *psi <= 0)
        return std::nullopt;
    // Δ and its range as the engine works them out, rounded as the window shows them and
    // section 七 prints them: the fits are judged against the range printed.
    const engine::Results results = engine::evaluate(inputsOf(design));
    FitChoice choice;
    choice.diameterMm = *d;
    choice.clearanceMm = results.diametralClearance;
    choice.smallestMm = results.smallestClearance;
    choice.largestMm = results.largestClearance;
    if (choice.clearanceMm && choice.smallestMm && choice.largestMm)
        choice.proposals =
            fits::proposeFits(*d, *choice.clearanceMm, *choice.smallestMm, *choice.largestMm);
    return choice;
}

QString chosenFitName(const std::optional<FitChoice>& choice) {
    const fits::Proposal* chosen = choice ? choice->chosen() : nullptr;
    return chosen ? fits::fitName(chosen->fit) : QString();
}

SheetSection fitSection(const Design& design, const std::optional<FitChoice>& choice) {
    SheetSection section{u"八 配合选择与间隙验算"_s, {}};
    if (!choice) {
        section.lines << choiceLine(u"配合"_s, missingValue, u"缺少 d 或 ψ，无法选择配合"_s);
        return section;
    }
    section.lines << choiceLine(u"直径间隙"_s,
                                u"Δ = d·ψ = %1 mm"_s.arg(onPaperOr(choice->clearanceMm)))
                  << choiceLine(u"间隙范围"_s,
                                u"Δmin～Δmax = %1～%2 mm"_s.arg(onPaperOr(choice->smallestMm),
                                                                onPaperOr(choice->largestMm)),
                                u"制造应保证的直径间隙"_s);
    const QList<fits::Proposal>& proposals = choice->proposals;
    if (!choice->chosen()) {
        section.lines << choiceLine(
            u"配合"_s, missingValue,
            u"d=%1 mm 不在 GB/T 1800 的尺寸段（至 500 mm）内"_s.arg(onPaper(choice->diameterMm)));
        return section;
    }
    // The five closest of the common clearance fits (GB/T 1800), holes H6 to H9 with shafts
    // d to h.
    for (qsizetype i = 0; i < std::min<qsizetype>(5, proposals.size()); ++i) {
        const fits::Proposal& p = proposals.at(i);
        section.lines << choiceLine(
            fits::fitName(p.fit),
            u"孔 %1～%2 mm，轴 %3～%4 mm；间隙 %5～%6 mm，平均 %7 mm"_s.arg(
                deviation(p.hole.lowerMicrometres), deviation(p.hole.upperMicrometres),
                deviation(p.shaft.lowerMicrometres), deviation(p.shaft.upperMicrometres),
                onPaper(p.smallestClearanceMm), onPaper(p.largestClearanceMm),
                onPaper(p.meanClearanceMm)),
            p.insideAllowedRange ? u"在 Δmin～Δmax 内"_s : u"不在 Δmin～Δmax 内"_s);
    }
    const fits::Proposal& chosen = *choice->chosen();
    const QString name = fits::fitName(chosen.fit);
    section.lines << choiceLine(
        u"选用配合"_s, u"φ%1 %2"_s.arg(onPaper(choice->diameterMm), name),
        u"平均间隙最接近 Δ"_s +
            (chosen.insideAllowedRange ? QString() : u"；其间隙范围不全在 Δmin～Δmax 内"_s));

    // The film at the largest clearance, the inlet temperature at both: the design must hold
    // over the whole range manufacture gives, worked out with the tables' readings.
    const engine::Inputs inputs = inputsOf(design);
    const QString grade = design.form1.text(form1::oilGrade);
    const auto at = [&](double clearanceMm) {
        return engine::clearancePointAt(inputs, grade, clearanceMm / choice->diameterMm);
    };
    const engine::SweepPoint widest = at(chosen.largestClearanceMm);
    const engine::SweepPoint narrowest = at(chosen.smallestClearanceMm);
    const auto where = [&](const char* which, const engine::SweepPoint& p, double clearanceMm) {
        return u"%1 Δ=%2 mm，ψ=Δ/d=%3"_s.arg(QString::fromUtf8(which), onPaper(clearanceMm),
                                             onPaper(p.clearanceRatio));
    };
    const auto epsilon = [](const engine::SweepPoint& p) {
        return p.eccentricity ? u"ε≈%1"_s.arg(onPaper(*p.eccentricity)) : missingValue;
    };
    {
        QString condition = where("最大间隙", widest, chosen.largestClearanceMm);
        if (widest.filmThickness && widest.permissibleFilm)
            condition += u"：%1，hmin = %2 μm %3 〔h〕 = %4 μm，%5"_s.arg(
                epsilon(widest), onPaper(*widest.filmThickness),
                *widest.filmPasses ? u"≥"_s : u"<"_s, onPaper(*widest.permissibleFilm),
                holds(*widest.filmPasses));
        section.lines << fitCheck(u"最大间隙时油膜校验"_s, condition, widest.filmPasses,
                                  widest.offTable);
    }
    const QString range = inletTemperatureRange();
    for (const auto& [label, point, clearance] :
         {std::tuple{"最小间隙", narrowest, chosen.smallestClearanceMm},
          std::tuple{"最大间隙", widest, chosen.largestClearanceMm}}) {
        QString condition = where(label, point, clearance);
        if (point.inletTemperature)
            condition +=
                u"：%1，t1 = %2 ℃，%3 %4"_s.arg(epsilon(point), onPaper(*point.inletTemperature),
                                                range, holds(*point.inletTemperaturePasses));
        section.lines << fitCheck(u"%1时进油温度校验"_s.arg(QString::fromUtf8(label)), condition,
                                  point.inletTemperaturePasses, point.offTable);
    }

    const engine::ClearanceRange fitRange{chosen.smallestClearanceMm / choice->diameterMm,
                                          chosen.largestClearanceMm / choice->diameterMm};
    if (std::optional<engine::ClearanceSweep> sweep = clearanceSweepOf(design, fitRange)) {
        ClearanceChartMarks marks = clearanceMarksOf(design);
        marks.fitRange = std::pair{fitRange.lower, fitRange.upper};
        marks.fitName = name;
        section.lines << choiceLine(
            u"曲线"_s, clearanceAnswer(*sweep),
            u"按程序查表所得 ε、Cμ、Cq 逐点计算；图中框出 %1 的间隙范围"_s.arg(name));
        section.figures << SheetFigure{ClearanceFigure{*sweep, marks},
                                       u"图1 相对间隙ψ与最小油膜厚度、进油温度"_s};
    }
    return section;
}

SheetSection resultsSection(const Design& design, const std::optional<FitChoice>& choice) {
    const Form1Sheet& f1 = design.form1;
    const Form2Sheet& f2 = design.form2;
    SheetTable table{{u"项目"_s, u"符号"_s, u"数值"_s, u"单位"_s}, {}};
    const auto row = [&table](const Quantity& q, const QString& value) {
        table.rows << QStringList{q.words, q.symbol, value,
                                  value == missingValue ? QString() : q.unit};
    };
    const auto field1 = [&](Form1Id id) { row(quantityOf(id), resultOnPaper(f1.text(id))); };
    const auto field2 = [&](Form2Id id) { row(quantityOf(id), resultOnPaper(f2.text(id))); };
    field1(form1::journalDiameter);
    field1(form1::bearingWidth);
    field1(form1::widthRatio);
    {
        QStringList material;
        for (const QString& part :
             {choiceOf(f1.text(form1::materialFamily), catalogue::familyPrompt),
              choiceOf(f1.text(form1::materialGrade), catalogue::gradePrompt)})
            if (part != missingValue)
                material << part;
        table.rows << QStringList{quantityOf(form1::materialFamily).words, QString(),
                                  material.isEmpty() ? missingValue : material.join(u' '),
                                  QString()};
    }
    field1(form1::relativeClearance);
    field2(form2::diametralClearance);
    const QString fit = chosenFitName(choice);
    table.rows << QStringList{u"配合"_s, QString(), fit.isEmpty() ? missingValue : fit, QString()};
    table.rows << QStringList{quantityOf(form1::oilGrade).words, QString(),
                              choiceOf(f1.text(form1::oilGrade), catalogue::lubricantPrompt),
                              QString()};
    field1(form1::meanTemperature);
    field1(form1::dynamicViscosity);
    field2(form2::loadCoefficient);
    field2(form2::eccentricity);
    field2(form2::filmThickness);
    row(permissibleFilmQuantity, onPaperOr(permissibleFilmOf(f2)));
    field2(form2::inletTemperature);
    field2(form2::frictionCoefficient);
    field2(form2::frictionPower);
    field2(form2::oilFlow);

    SheetSection section{u"九 主要设计结果"_s, {}, table};
    if (const std::optional<double> d = f1.given(form1::journalDiameter); d && *d > 0) {
        BearingSketch sketch;
        sketch.diameterMm = *d;
        sketch.widthMm = f1.given(form1::bearingWidth);
        sketch.clearanceMm = f2.given(form2::diametralClearance);
        sketch.eccentricity = f2.given(form2::eccentricity);
        sketch.filmThicknessUm = f2.given(form2::filmThickness);
        section.figures << SheetFigure{sketch, u"图2 轴承示意图（间隙按比例放大画出）"_s};
    }
    return section;
}

} // namespace bearing::report
