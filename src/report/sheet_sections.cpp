/*
 * Writes sections of the calculation sheet from a Design and its studies. fitSection gives the
 * clearance Δ and its manufacturing range, and then the ψ bands where the checks pass. It follows
 * with the candidate fits as a table, the chosen or closest fit with its end checks, and the
 * clearance, tm and design-map figures. resultsSection gathers the main values into one table with
 * a bearing sketch. balancedCheck is shared with the running section and turns a heat-balanced
 * point into a check line. The helpers at the top format tolerance classes and fits as a drawing
 * writes them.
 */
#include "sheet_sections.h"

#include "catalogues.h"
#include "clearance_chart.h"
#include "engine_inputs.h"
#include "formulas.h"
#include "numbers.h"
#include "paper_numbers.h"
#include "quantities.h"
#include "readings.h"
#include "sheet_common.h"
#include "verdicts.h"

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

using Kind = SheetLine::Kind;
using engine::FitCandidate;
using engine::FitEnd;
using engine::SweepPoint;

// A limit deviation as a drawing writes it, in mm to three decimals: "+0.022", "0", "-0.120".
QString deviation(int micrometres) {
    // Zero is written bare, as drawings write it, and other values get three decimals.
    // QString::number supplies the minus sign itself, so only positive values need the '+': 22
    // becomes "+0.022" and -120 becomes "-0.120".
    if (micrometres == 0)
        return u"0"_s;
    const QString mm = QString::number(micrometres / 1000.0, 'f', 3);
    return micrometres > 0 ? u'+' + mm : mm;
}

// A tolerance class with its limits: "H6(+0.022/0)", "d6(-0.120/-0.142)".
QString toleranceClass(QChar letter, int grade, const fits::Limits& limits) {
    // The upper limit is written before the lower one. For example, H, 6 with limits 22/0 μm gives
    // "H6(+0.022/0)".
    return u"%1%2(%3/%4)"_s.arg(letter).arg(grade).arg(deviation(limits.upperMicrometres),
                                                       deviation(limits.lowerMicrometres));
}

QString holeOf(const FitCandidate& c) {
    // Every candidate is written as a hole-basis fit: the hole letter is always H, and only its
    // grade varies.
    return toleranceClass(u'H', c.fit.holeGrade, c.hole);
}

QString shaftOf(const FitCandidate& c) {
    // The shaft letter passes through QLatin1Char, so it must be a single Latin-1 character such
    // as 'd'.
    return toleranceClass(QLatin1Char(c.fit.shaftLetter), c.fit.shaftGrade, c.shaft);
}

// The fit as a drawing gives it: "φ100 H6(+0.022/0)/d6(-0.120/-0.142)".
QString fitOnDrawing(const FitCandidate& c, double diameterMm) {
    // The diameter goes through onPaper, so 100 mm prints as "φ100" followed by the hole and shaft
    // classes.
    return u"φ%1 %2/%3"_s.arg(onPaper(diameterMm), holeOf(c), shaftOf(c));
}

// The candidates side by side by their clearances and their ends, as the clearance page lists
// them; the limits of the hole and the shaft are given where a fit is chosen, on its own line, as
// the drawing takes them.
SheetTable candidatesTable(const engine::FitChoice& choice) {
    // The rows and headings come from pictures::fitsTable, so the sheet lists the fits exactly as
    // the clearance page does. Only the caption is the sheet's own.
    const pictures::FitsTable fits = pictures::fitsTable(choice);
    return SheetTable{fits.headings, fits.rows, u"各配合的间隙与两端热平衡后的校验"_s};
}

// Where a fit's end lies: "最小间隙 Δ=0.120 mm，ψ=Δ/d=0.0012".
QString endPlace(const QString& which, const FitEnd& end) {
    // The ratio is taken from the end's point and is not recomputed here. For example, Δ = 0.120
    // mm on d = 100 mm shows ψ = 0.0012.
    return u"%1 Δ=%2 mm，ψ=Δ/d=%3"_s.arg(which, pictures::clearanceMillimetres(end.clearanceMm),
                                         onPaper(end.point.clearanceRatio));
}

// A fit's end checked as the balanced design: the heat balance closed at its ψ (t1 = 40 ℃, the
// middle of the range) and the film at that tm.
SheetLine balancedAtEnd(const QString& which, const FitEnd& end,
                        std::optional<double> permissibleFilm) {
    const QString name = u"%1处校验"_s.arg(which);
    // Without a balanced point there is nothing to check. The line carries only the place and the
    // not-checked word, with no reason.
    if (!end.balanced)
        return checkLine(name, endPlace(which, end), SheetVerdict::NotChecked, u"未校验"_s);
    return balancedCheck(name, endPlace(which, end), *end.balanced, permissibleFilm);
}

} // namespace

// There are three outcomes, tried in order. With no balance and no known miss, the line is not
// checked. With a miss whose direction is known, it fails. With a balance, the film is judged at
// the balanced tm.
SheetLine balancedCheck(const QString& name, QString condition, const engine::BalancedPoint& b,
                        std::optional<double> permissibleFilm) {
    if (!b.balanced()) {
        // No miss direction means t1 has no values near the balance temperature, so the balance
        // cannot be sought. The table's offTable text is preferred as the reason.
        if (!b.miss)
            return checkLine(name, condition, SheetVerdict::NotChecked, u"未校验"_s,
                             b.offTable.isEmpty() ? u"t1 在 40 ℃ 附近无值，求不出热平衡"_s
                                                  : b.offTable);
        // condition is a copy taken by value, so appending to it does not change the caller's
        // text. TooWarm reads "above" the balance inlet temperature, and any other miss reads
        // "below".
        condition += u"：在油的粘温线范围内 t1 均%1 %2 ℃，热平衡不成立"_s.arg(
            *b.miss == engine::InletMiss::TooWarm ? u"高于"_s : u"低于"_s,
            onPaper(engine::balanceInletTemperature));
        return checkLine(name, condition, SheetVerdict::Failed,
                         u"不满足：%1"_s.arg(engine::inletMissText(*b.miss)));
    }
    const engine::TemperaturePoint& p = b.point;
    // meanTemperature is dereferenced once balanced() holds. t1 is optional and prints the missing
    // mark when absent.
    condition += u"：热平衡 tm≈%1 ℃（t1=%2 ℃）"_s.arg(
        pictures::temperatureText(*b.meanTemperature),
        p.inletTemperature ? onPaper(*p.inletTemperature) : missingValue);
    // Without hmin or its verdict the film cannot be judged, even though the balance itself
    // closed.
    if (!p.filmThickness || !p.filmPasses)
        return checkLine(name, condition, SheetVerdict::NotChecked, u"未校验"_s,
                         p.offTable.isEmpty() ? u"按当前数据无法计算 hmin"_s : p.offTable);
    const bool ok = *p.filmPasses;
    // [h] may be missing while filmPasses is present. The verdict still follows filmPasses, and
    // [h] prints as the missing mark.
    condition += u"，hmin = %1 μm %2 〔h〕 = %3 μm，%4"_s.arg(
        onPaper(*p.filmThickness), ok ? u"≥"_s : u"<"_s,
        permissibleFilm ? onPaper(*permissibleFilm) : missingValue, holds(ok));
    return ok ? checkLine(name, condition, SheetVerdict::Passed, u"满足"_s)
              : checkLine(name, condition, SheetVerdict::Failed,
                          u"不满足，应另选配合或重新选择相对间隙ψ"_s);
}

namespace {

// What the range manufacture must hold gives for this ψ, since for most ψ it lies wholly above
// Δ and cannot sort the fits.
QString rangeRemark(double psi) {
    // The two engine thresholds split ψ into three cases. Above meetsAbove, the Δmin～Δmax range
    // lies wholly above Δ. Below meetsBelow, it lies wholly below Δ. Between them it contains Δ.
    // The test for "above" is made first.
    const double meetsAbove = engine::clearanceRatioWhereSmallestMeetsDesign();
    const double meetsBelow = engine::clearanceRatioWhereLargestMeetsDesign();
    const QString at = u"ψ=%1 时"_s.arg(onPaper(psi));
    if (psi > meetsAbove)
        return at + u"此式给出的范围整体大于 Δ（ψ > %1 时皆然），不宜用来取舍配合；"
                    u"下面按配合两端间隙处的校验选择"_s.arg(onPaper(meetsAbove));
    if (psi < meetsBelow)
        return at + u"此式给出的范围整体小于 Δ（ψ < %1 时皆然），不宜用来取舍配合；"
                    u"下面按配合两端间隙处的校验选择"_s.arg(onPaper(meetsBelow));
    return at + u"此式给出的范围包含 Δ；配合仍按其两端间隙处的校验选择"_s;
}

// The lines of Δ, its range and where both checks pass.
void clearanceLines(SheetSection& section, const engine::Results& results, double psi,
                    const engine::ClearanceStudy* study, double diameterMm) {
    // An absent engine value prints as the missing mark, never as zero.
    const auto value = [](const std::optional<double>& v) {
        return v ? onPaper(*v) : missingValue;
    };
    // These three lines are written even when there is no clearance study.
    section.lines << choiceLine(u"直径间隙"_s,
                                u"Δ = d·ψ = %1 mm"_s.arg(value(results.diametralClearance)))
                  << choiceLine(u"间隙范围"_s,
                                u"Δmin～Δmax = %1～%2 mm"_s.arg(value(results.smallestClearance),
                                                                value(results.largestClearance)),
                                u"制造应保证的直径间隙"_s)
                  << choiceLine(u"说明"_s, rangeRemark(psi));
    if (!study)
        return;
    const engine::ClearanceSweep& sweep = study->sweep;
    // If the film could not be worked out across ψ, neither band is given, and the balanced-band
    // line is skipped too.
    if (!sweep.filmNotMade.isEmpty()) {
        SheetLine line = choiceLine(u"校验通过范围"_s, u"未给出"_s,
                                    pictures::filmNotMadeText(sweep.filmNotMade));
        line.verdict = SheetVerdict::NotChecked;
        section.lines << line;
        return;
    }
    // The diameter is captured so that each band is also written in millimetres. An empty band
    // gets a sentence saying that no ψ passes both checks.
    const auto bandWords = [diameterMm](const engine::PassingBand& band) {
        return band.isEmpty() ? u"没有同时满足两项校验的相对间隙"_s
                              : u"%1，即 %2"_s.arg(pictures::bandText(band),
                                                   pictures::bandInMillimetres(band, diameterMm));
    };
    section.lines << choiceLine(u"校验通过范围"_s, bandWords(sweep.band),
                                u"各 ψ 均按初取的 tm=%1 ℃ 计算，ε、Cμ、Cq 逐点按程序查表"_s.arg(
                                    onPaper(sweep.meanTemperature)));
    // Without heat balance across ψ, the balanced band is not given. The note says the fits are
    // chosen by the band at the assumed tm instead.
    if (!sweep.balanceUnavailable.isEmpty()) {
        section.lines << choiceLine(u"热平衡后通过范围"_s, u"未给出"_s,
                                    sweep.balanceUnavailable + u"；配合按初取油温下的范围选择"_s);
        return;
    }
    section.lines << choiceLine(
        u"热平衡后通过范围"_s, bandWords(sweep.balancedBand),
        u"各 ψ 重取 tm 使 t1=%1 ℃ 达到热平衡，再校验 hmin ≥ 〔h〕；配合按此范围选择，"
        u"下表两端给出各自热平衡时的 tm 与 hmin，hmin 不足者标 <〔h〕"_s.arg(
            onPaper(engine::balanceInletTemperature)));
}

// The fit chosen with its four end checks; or, where none passes, the plain word and the fit
// that comes closest with what fails where.
void choiceLines(SheetSection& section, const engine::ClearanceStudy& study) {
    // study.fits is dereferenced here, so a caller must first make sure it is present, as
    // fitSection does.
    const engine::FitChoice& choice = *study.fits;
    const double d = choice.diameterMm;
    // If the fits were not made, the choice is not checked and no end checks follow.
    if (!choice.notMade.isEmpty()) {
        SheetLine none = choiceLine(
            u"选用配合"_s, u"未选择"_s,
            u"配合按 hmin 校验选择，%1"_s.arg(pictures::filmNotMadeText(choice.notMade)));
        none.verdict = SheetVerdict::NotChecked;
        section.lines << none;
        return;
    }
    const engine::PassingBand& balanced = study.sweep.balancedBand;
    const FitCandidate* fit = choice.chosenFit();
    // A chosen fit is printed in drawing notation, with the engine's reason appended.
    if (fit) {
        section.lines << choiceLine(
            u"选用配合"_s, fitOnDrawing(*fit, d),
            u"间隙 %1 mm 全在热平衡后的通过范围内，两端各按其热平衡油温校验均满足；%2"_s.arg(
                pictures::fitClearanceText(*fit), choice.reason));
    } else {
        // When no fit qualifies, the failure line is written first. The reason differs according
        // to whether the balanced band is empty.
        SheetLine none =
            choiceLine(u"选用配合"_s, u"无满足要求的配合"_s,
                       balanced.isEmpty() ? u"热平衡后没有同时满足两项校验的间隙"_s
                                          : u"没有一个配合的间隙全在 %1 之内且两端均满足"_s.arg(
                                                pictures::bandInMillimetres(balanced, d)));
        none.verdict = SheetVerdict::Failed;
        section.lines << none;
        fit = choice.closestFit();
        // closestFit() may be null as well. In that case only the failure line stands, with no end
        // checks.
        if (!fit)
            return;
        section.lines << choiceLine(u"最接近的配合"_s, fitOnDrawing(*fit, d),
                                    u"间隙 %1 mm，与热平衡后的通过范围重叠最多；两端校验如下"_s.arg(
                                        pictures::fitClearanceText(*fit)));
    }
    // Both ends of whichever fit is shown, chosen or closest, are checked against the same [h].
    // The smallest clearance comes first.
    section.lines << balancedAtEnd(u"最小间隙"_s, fit->smallest, study.sweep.permissibleFilm)
                  << balancedAtEnd(u"最大间隙"_s, fit->largest, study.sweep.permissibleFilm);
}

// The tm picture and the design map after the clearance picture, each with the sentence it
// answers in.
void studyFigures(SheetSection& section, const SheetStudies& studies,
                  const pictures::ClearanceChartMarks& marks) {
    // The tm line and figure appear only when the temperature study exists.
    if (studies.temperatures) {
        section.lines << choiceLine(u"油温曲线"_s,
                                    pictures::temperatureAnswer(*studies.temperatures),
                                    pictures::temperatureBasis(*studies.temperatures));
        section.figures << SheetFigure{TemperatureFigure{*studies.temperatures},
                                       u"平均油温tm与最小油膜厚度、进油温度"_s};
    }
    // The design map needs the clearance study as well, because its marks are built from the
    // clearance chart's marks and the clearance sweep. The tm study is optional for it.
    if (studies.map && studies.clearance) {
        const pictures::DesignMapMarks mapMarks =
            pictures::designMapMarksOf(marks, studies.clearance->sweep, studies.temperatures);
        section.lines << choiceLine(
            u"设计区域"_s, pictures::designMapAnswer(*studies.map, mapMarks),
            u"阴影为 hmin ≥ 〔h〕且 %1 ℃ ≤ t1 ≤ %2 ℃ 的 ψ 与 tm"_s.arg(
                onPaper(engine::coolestInletC), onPaper(engine::warmestInletC)));
        section.figures << SheetFigure{DesignMapFigure{*studies.map, mapMarks},
                                       pictures::designMapTitle};
    }
}

} // namespace

QString chosenFitName(const std::optional<engine::ClearanceStudy>& study) {
    // The result is empty when there is no study, no fits or no chosen fit. resultsSection then
    // prints the missing mark.
    const engine::FitCandidate* fit = study && study->fits ? study->fits->chosenFit() : nullptr;
    return fit ? fits::fitName(fit->fit) : QString();
}

SheetSection fitSection(const Design& design, const SheetStudies& studies) {
    const std::optional<engine::ClearanceStudy>& study = studies.clearance;
    SheetSection section{u"八、配合选择与间隙验算"_s, {}};
    const std::optional<double> d = design.form1.given(form1::journalDiameter);
    const std::optional<double> psi = design.form1.given(form1::relativeClearance);
    // d and ψ must both be given and positive. Otherwise the section holds one line and no table
    // or figures.
    if (!d || !psi || *d <= 0 || *psi <= 0) {
        section.lines << choiceLine(u"配合"_s, missingValue, u"缺少 d 或 ψ，无法选择配合"_s);
        return section;
    }
    // Δ and its range as the engine works them out, rounded as the window shows them.
    const engine::Results results = engine::evaluate(inputsOf(design));
    // A null study pointer makes clearanceLines stop after its three general lines.
    clearanceLines(section, results, *psi, study ? &*study : nullptr, *d);
    // With a study but no fits, the printed reason is that d exceeds the standard's size range.
    // With no study at all, it is that n or d is missing.
    if (!study || !study->fits) {
        section.lines << choiceLine(
            u"配合"_s, missingValue,
            study ? u"d=%1 mm 大于 GB/T 1800 尺寸段的上限 500 mm"_s.arg(onPaper(*d))
                  : u"缺少 n 或 d，无法按相对间隙计算"_s);
        return section;
    }
    // An empty candidates table is left out, so section.table stays at its default.
    if (SheetTable candidates = candidatesTable(*study->fits); !candidates.rows.isEmpty())
        section.table = std::move(candidates);
    // This records how many lines come before the table: the clearance lines above. The choice
    // lines written next come after it.
    section.tableAfterLines = section.lines.size();
    choiceLines(section, *study);

    // The marks are worked out once and shared by the clearance figure and the design map.
    const pictures::ClearanceChartMarks marks = pictures::clearanceMarksOf(design, study->fits);
    section.lines << choiceLine(u"曲线"_s, pictures::clearanceAnswer(study->sweep, study->fits),
                                pictures::basisText(study->sweep));
    section.figures << SheetFigure{ClearanceFigure{study->sweep, marks, study->fits},
                                   u"相对间隙ψ与最小油膜厚度、进油温度"_s};
    studyFigures(section, studies, marks);
    return section;
}

SheetSection resultsSection(const Design& design,
                            const std::optional<engine::ClearanceStudy>& study) {
    const Form1Fields& f1 = design.form1;
    const Form2Fields& f2 = design.form2;
    SheetTable table{{u"项目"_s, u"符号"_s, u"数值"_s, u"单位"_s}, {}, u"主要设计结果"_s};
    // A missing value blanks its unit, so a missing diameter prints the missing mark with no "mm".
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
        // The family and grade are joined with a space, skipping whichever is missing. If both are
        // missing, the missing mark stands alone.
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
    const QString fit = chosenFitName(study);
    table.rows << QStringList{u"配合"_s, QString(), fit.isEmpty() ? missingValue : fit, QString()};
    table.rows << QStringList{quantityOf(form1::oilGrade).words, QString(),
                              choiceOf(f1.text(form1::oilGrade), catalogue::lubricantPrompt),
                              QString()};
    field1(form1::meanTemperature);
    field1(form1::dynamicViscosity);
    field2(form2::loadCoefficient);
    field2(form2::eccentricity);
    field2(form2::filmThickness);
    // [h] has no field text of its own. It is worked out from the second window's values, and the
    // missing mark is printed when it cannot be.
    const std::optional<double> permissible = permissibleFilmOf(f2);
    row(quantity(QuantityId::permissibleFilm), permissible ? onPaper(*permissible) : missingValue);
    field2(form2::inletTemperature);
    field2(form2::frictionCoefficient);
    field2(form2::frictionPower);
    field2(form2::oilFlow);

    SheetSection section{u"九、主要设计结果"_s, {}, table};
    // The sketch needs a positive diameter. Width, clearance, ε and hmin may each be absent.
    if (const std::optional<double> d = f1.given(form1::journalDiameter); d && *d > 0) {
        pictures::BearingSketch sketch;
        sketch.diameterMm = *d;
        sketch.widthMm = f1.given(form1::bearingWidth);
        sketch.clearanceMm = f2.given(form2::diametralClearance);
        sketch.eccentricity = f2.given(form2::eccentricity);
        sketch.filmThicknessUm = f2.given(form2::filmThickness);
        // The sketch is drawn split only when the structure form's trimmed text is exactly "剖分式".
        // Any other text draws a whole bearing.
        sketch.split = f1.text(form1::structureForm).trimmed() == u"剖分式"_s;
        section.figures << SheetFigure{sketch, u"轴承示意图（间隙放大画出，浅蓝为油膜）"_s};
    }
    return section;
}

} // namespace bearing::report
