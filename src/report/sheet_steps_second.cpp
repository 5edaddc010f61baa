/*
 * Builds the second window's steps from design.form2, some first-window fields and the shared
 * Basics. These cover the rest of section 五 on film thickness, the heat balance of 六, and the
 * friction, flow and clearance of 七. Each worked line pairs the window's shown value with a fresh
 * engine value, made only when all inputs are present. A value read off a table is followed by the
 * program's own table reading when B/d and the argument are numbers. After that comes an
 * interpolation line when the window's panel shows a result, and checks use the window's values,
 * not the fresh ones.
 */
#include "sheet_step_lines.h"

#include "engine_inputs.h"
#include "heat_balance.h"

#include <array>

// The sheet's steps of the second window: the film, the thermal balance, friction, flow and
// clearance.
namespace bearing::report::steps {

namespace {

// Returns nothing unless resultField holds a number; otherwise gives one line named 插值 with the
// known value, the two arguments around it, their two values and the result, the inputs as typed
// and the result as results are printed.
std::optional<SheetLine> panelLine(const Form2Fields& f2, Form2Id known, Form2Id lowerArg,
                                   Form2Id upperArg, Form2Id lowerValue, Form2Id upperValue,
                                   Form2Id resultField, const QString& knownSymbol,
                                   const QString& symbol) {
    if (!holdsNumber(f2.text(resultField)))
        return std::nullopt;
    SheetLine line =
        reading(u"已知 %1=%2，介于 %3 与 %4 之间，对应 %5 为 %6 与 %7，所求 %5=%8"_s.arg(
            knownSymbol, typedOnPaper(f2.text(known)), typedOnPaper(f2.text(lowerArg)),
            typedOnPaper(f2.text(upperArg)), symbol, typedOnPaper(f2.text(lowerValue)),
            typedOnPaper(f2.text(upperValue)), resultOnPaper(f2.text(resultField))));
    line.name = u"插值"_s;
    return line;
}

} // namespace

// Note attached to the CF line, placed before any note result() has already set.
const QString sommerfeld = u"即 Sommerfeld 数 So"_s;

namespace {

// v rounded as CF takes it, CF with the name the literature gives it, and ε read off table 5.
SheetSection loadCoefficientSteps(const Design& design, const Basics& x,
                                  const ReadingChecks& readChecks) {
    const Form1Fields& f1 = design.form1;
    const Form2Fields& f2 = design.form2;
    const Operand eta = operandOf(f1, F1::Textdongn);
    // CF is worked out with v rounded to hundredths.
    std::optional<double> roundedSpeed;
    if (x.speed)
        roundedSpeed = engine::roundedSpeed(*x.speed);
    // v carries the rounded speed and its text, so the CF numbers line shows the same figure; with
    // no speed it is a default Operand.
    const Operand v =
        roundedSpeed ? Operand{*roundedSpeed, FormatNumber(*roundedSpeed), true} : Operand{};
    std::optional<QString> freshCf;
    const bool cfInputs = allPresent({x.psi, x.f, eta, v, x.b});
    // engine::loadCoefficient returns an optional, so freshCf can stay empty even with every input
    // present.
    if (cfInputs)
        if (const auto cf =
                engine::loadCoefficient(x.psi.value, x.f.value, eta.value, v.value, x.b.value))
            freshCf = formatted(*cf);

    SheetSection section{
        u"五、承载能力计算"_s,
        {
            computed(worded(quantityOf(F1::Textv), u"计算用速度"_s), u"πdn/60000"_s,
                     speedNumbers(x),
                     roundedSpeed ? std::optional(FormatNumber(*roundedSpeed)) : std::nullopt,
                     u"取两位小数"_s),
            result(f2, F2::Textcf, u"ψ²·(1000F)/(2ηvB)"_s,
                   u"%1²×(1000×%2)/(2×%3×%4×%5)"_s.arg(x.psi.text, x.f.text, eta.text, v.text,
                                                       x.b.text),
                   cfInputs, freshCf),
            readOff(f2, readChecks, F2::Textybsl, u"由表五查得"_s),
        }};
    // Named once, where it is first worked out, by the name the literature gives it.
    SheetLine& cf = section.lines[1];
    cf.note = cf.note.isEmpty() ? sommerfeld : sommerfeld + u"；"_s + cf.note;
    // The eccentricity reading is taken from B/d and CF as the window shows them, and comes back
    // empty when either is not a number.
    if (const QString text = eccentricityReading(f1.text(F1::Textbd), f2.text(F2::Textcf));
        !text.isEmpty())
        section.lines.append(reading(text));
    // This panel's arguments are CF values and its values are ε, the reverse of the coefficient
    // panels of section 六.
    if (auto panel = panelLine(f2, F2::Textccf, F2::Textccf1, F2::Textccf2, F2::Texty1, F2::Texty2,
                               F2::Texty, u"CF"_s, u"ε"_s))
        section.lines.append(*panel);
    // The second window goes on with section 五 ("续五" on its frame): on paper the section
    // continues under its own heading.
    section.subheading = u"（二）最小油膜厚度"_s;
    section.continuesPrevious = true;
    return section;
}

// hmin, [h] from S and the roughnesses, and the check of the one against the other.
QList<SheetLine> filmCheckSteps(const Form2Fields& f2, const Basics& x) {
    const Operand eps = operandOf(f2, F2::Textybsl);
    std::optional<QString> freshFilm;
    // hmin is recomputed only with ψ, d and ε present, using the window's hmin mask.
    if (allPresent({x.psi, x.d, eps}))
        freshFilm = formatted(engine::filmThickness(x.psi.value, x.d.value, eps.value),
                              maskOf(F2::Texthmin));
    QList<SheetLine> lines;
    lines.append(result(f2, F2::Texthmin, u"ψ·1000·d·(1-ε)/2"_s,
                        u"%1×1000×%2×(1-%3)/2"_s.arg(x.psi.text, x.d.text, eps.text),
                        allPresent({x.psi, x.d, eps}), freshFilm));

    const Operand s = operandOf(f2, F2::Texts);
    const Operand rz1 = operandOf(f2, F2::Textrz1);
    const Operand rz2 = operandOf(f2, F2::Textrz2);
    const Operand hmin = operandOf(f2, F2::Texthmin);
    // permissible is empty when permissibleFilmOf finds no value, and the verdict below is then
    // withheld.
    const std::optional<double> permissible = permissibleFilmOf(f2);
    lines << entered(f2, F2::Texts, u"S≥2"_s) << entered(f2, F2::Textrz1, u"微观不平度十点高度"_s)
          << entered(f2, F2::Textrz2, u"微观不平度十点高度"_s)
          << computed(quantity(QuantityId::permissibleFilm), u"S·(Rz1+Rz2)"_s,
                      u"%1×(%2+%3)"_s.arg(s.text, rz1.text, rz2.text), formatted(permissible));

    // The window checks hmin as shown; equality passes.
    const QStringList missing = missingOf({{u"hmin"_s, hmin.present},
                                           {u"S"_s, s.present},
                                           {u"Rz1"_s, rz1.present},
                                           {u"Rz2"_s, rz2.present}});
    QStringList conditions;
    std::optional<bool> passes;
    // The verdict compares the window's hmin, not freshFilm, so it agrees with the number the
    // sheet prints from the window.
    if (missing.isEmpty() && permissible) {
        passes = engine::filmPasses(hmin.value, *permissible);
        conditions << u"hmin = %1 μm %2 〔h〕 = %3 μm，%4"_s.arg(
            resultOnPaper(f2.text(F2::Texthmin)), *passes ? u"≥"_s : u"<"_s, onPaper(*permissible),
            holds(*passes));
    } else {
        conditions << u"hmin ≥ 〔h〕"_s;
    }
    // check() gets Label10's text, the engine's pass wording and the advice to choose ψ again.
    lines.append(check(u"油膜厚度校验"_s, conditions, missing, passes, f2.text(F2::Label10),
                       engine::filmPassText,
                       u"不符合条件，不能实现液体动力润滑，应重新选择相对间隙ψ"_s));
    return lines;
}

} // namespace

SheetSection filmSection(const Design& design, const Basics& x, const ReadingChecks& readChecks) {
    // Section 五's continuation: the CF and ε steps come first, then the film lines are appended to
    // the same section.
    SheetSection section = loadCoefficientSteps(design, x, readChecks);
    section.lines << filmCheckSteps(design.form2, x);
    return section;
}

SheetSection thermalSection(const Design& design, const Basics& x,
                            const ReadingChecks& readChecks) {
    const Form1Fields& f1 = design.form1;
    const Form2Fields& f2 = design.form2;
    SheetSection section{u"六、热平衡计算"_s, {}};
    // A coefficient read off its table by ε: the value, the program's own reading, the panel.
    const auto readCoefficient = [&](Form2Id field, const QString& from,
                                     readings::CoefficientTable table, const QString& symbol,
                                     const std::array<Form2Id, 6>& panel) {
        section.lines.append(readOff(f2, readChecks, field, from));
        if (const QString text =
                coefficientReading(table, f1.text(F1::Textbd), f2.text(F2::Textybsl));
            !text.isEmpty())
            section.lines.append(reading(text));
        // The array follows panelLine's order: known ε, the two ε around it, the two coefficient
        // values, then the result.
        if (auto line = panelLine(f2, panel[0], panel[1], panel[2], panel[3], panel[4], panel[5],
                                  u"ε"_s, symbol))
            section.lines.append(*line);
    };
    readCoefficient(
        F2::Textmctx, u"由表六查得"_s, readings::CoefficientTable::FrictionCharacteristic, u"Cμ"_s,
        {F2::Textyy, F2::Textyy1, F2::Textyy2, F2::Textccff1, F2::Textccff2, F2::Textccff});
    readCoefficient(
        F2::Textcq, u"由表七查得"_s, readings::CoefficientTable::FlowCoefficient, u"Cq"_s,
        {F2::Textyyy, F2::Textyyy1, F2::Textyyy2, F2::Textccq1, F2::Textccq2, F2::Textccq});

    const Operand cmu = operandOf(f2, F2::Textmctx);
    const Operand cq = operandOf(f2, F2::Textcq);
    const Operand cp = operandOf(f1, F1::Textcp);
    const Operand rho = operandOf(f1, F1::Textmd);
    const Operand p = intermediate(x.pressure);
    // p must be present for its text, but the engine gets the unrounded *x.pressure, and
    // temperatureRise can still return no value.
    const bool riseInputs = allPresent({cmu, cq, cp, rho, p});
    std::optional<QString> freshRise;
    if (riseInputs) {
        if (const auto rise =
                engine::temperatureRise(cmu.value, *x.pressure, cp.value, cq.value, rho.value))
            freshRise = formatted(*rise);
    }
    // The factor is printed from engine::temperatureRiseFactor in both the formula and the
    // numbers, so the sheet shows the constant the engine uses.
    section.lines.append(result(
        f2, F2::Textdt, u"Cμ·%1·p·10⁶/(Cp·Cq·ρ)"_s.arg(FormatNumber(engine::temperatureRiseFactor)),
        u"%1×%2×%3×10⁶/(%4×%5×%6)"_s.arg(cmu.text, FormatNumber(engine::temperatureRiseFactor),
                                         p.text, cp.text, cq.text, rho.text),
        riseInputs, freshRise));

    const Operand tm = operandOf(f1, F1::Texttm);
    // t1 is worked from the window's Δt, not freshRise, so it follows the figures the sheet
    // prints.
    const Operand rise = operandOf(f2, F2::Textdt);
    std::optional<QString> freshInlet;
    if (allPresent({tm, rise}))
        freshInlet = formatted(engine::inletTemperature(tm.value, rise.value));
    section.lines.append(result(f2, F2::Textt1, u"tm-Δt/2"_s, u"%1-%2/2"_s.arg(tm.text, rise.text),
                                allPresent({tm, rise}), freshInlet));

    // Both bounds belong to the range.
    const Operand t1 = operandOf(f2, F2::Textt1);
    QStringList conditions;
    std::optional<bool> passes;
    const QString range = inletTemperatureRange();
    // The verdict is taken on the window's t1; with no t1 only the range is listed and passes
    // stays empty.
    if (t1.present) {
        passes = engine::inletTemperaturePasses(t1.value);
        conditions << u"%1：t1 = %2 ℃，%3"_s.arg(range, resultOnPaper(f2.text(F2::Textt1)),
                                                 holds(*passes));
    } else {
        conditions << range;
    }
    // A miss is mended by the side it misses on.
    const std::optional<engine::InletMiss> miss =
        t1.present ? engine::inletMiss(t1.value) : std::nullopt;
    section.lines.append(
        check(u"进油温度校验"_s, conditions, missingOf({{u"t1"_s, t1.present}}), passes,
              f2.text(F2::Label15), engine::inletPassText,
              miss ? u"不符合温度要求：%1"_s.arg(engine::inletRemedyFor(
                         inputsOf(design), design.form1.text(form1::oilGrade), *miss))
                   : QString()));
    return section;
}

SheetSection frictionSection(const Design& design, const Basics& x) {
    const Form2Fields& f2 = design.form2;
    const Operand v = intermediate(x.speed);
    const Operand cmu = operandOf(f2, F2::Textmctx);
    const Operand cq = operandOf(f2, F2::Textcq);
    const Operand mu = operandOf(f2, F2::Textmc);
    const Operand clearance = operandOf(f2, F2::Textzjjx);

    // Gives a formatted value only when the inputs are present; the engine call written as its
    // argument is evaluated either way, and its result is then dropped.
    const auto fresh = [](bool present, double value, std::optional<Mask> mask) {
        return present ? formatted(value, mask) : std::nullopt;
    };
    // Power uses the window's μ and the clearance range the window's Δ, not their fresh values, so
    // each line follows what the sheet prints above it.
    const bool muInputs = allPresent({x.psi, cmu});
    const bool powerInputs = allPresent({x.f, mu, v});
    const bool flowInputs = allPresent({x.psi, cq, x.b, x.d, v});
    const bool clearanceInputs = allPresent({x.d, x.psi});
    const bool rangeInputs = allPresent({x.psi, clearance});
    // Pμ and qv use the unrounded speed, whatever the load coefficient rounded.
    const double speed = x.speed.value_or(0);
    // The two allowances enter both the formula and the numbers of the smallest and largest
    // clearance lines.
    const QString below = FormatNumber(engine::smallestClearanceAllowance);
    const QString above = FormatNumber(engine::largestClearanceAllowance);

    return {u"七、摩擦功耗、流量和间隙"_s,
            {
                computed(quantityOf(F1::Textv), u"πdn/60000"_s, speedNumbers(x),
                         formatted(x.speed, maskOf(F1::Textv)), u"计算中不圆整"_s),
                result(f2, F2::Textmc, u"ψ·Cμ"_s, u"%1×%2"_s.arg(x.psi.text, cmu.text), muInputs,
                       fresh(muInputs, engine::frictionCoefficient(x.psi.value, cmu.value),
                             maskOf(F2::Textmc))),
                result(f2, F2::Textgh, u"F·μ·v/1000"_s,
                       u"%1×%2×%3/1000"_s.arg(x.f.text, mu.text, v.text), powerInputs,
                       fresh(powerInputs, engine::frictionPower(x.f.value, mu.value, speed),
                             maskOf(F2::Textgh))),
                result(f2, F2::Textqv, u"ψ·Cq·B·d·v/10⁶"_s,
                       u"%1×%2×%3×%4×%5/10⁶"_s.arg(x.psi.text, cq.text, x.b.text, x.d.text, v.text),
                       flowInputs,
                       fresh(flowInputs,
                             engine::oilFlow(x.psi.value, cq.value, x.b.value, x.d.value, speed),
                             maskOf(F2::Textqv))),
                result(f2, F2::Textzjjx, u"d·ψ"_s, u"%1×%2"_s.arg(x.d.text, x.psi.text),
                       clearanceInputs,
                       fresh(clearanceInputs, engine::diametralClearance(x.d.value, x.psi.value),
                             maskOf(F2::Textzjjx))),
                result(f2, F2::Textmin, u"(1000ψ-%1)·Δ"_s.arg(below),
                       u"(1000×%1-%2)×%3"_s.arg(x.psi.text, below, clearance.text), rangeInputs,
                       fresh(rangeInputs, engine::smallestClearance(x.psi.value, clearance.value),
                             maskOf(F2::Textmin))),
                result(f2, F2::Textmax, u"(1000ψ+%1)·Δ"_s.arg(above),
                       u"(1000×%1+%2)×%3"_s.arg(x.psi.text, above, clearance.text), rangeInputs,
                       fresh(rangeInputs, engine::largestClearance(x.psi.value, clearance.value),
                             maskOf(F2::Textmax))),
            }};
}

} // namespace bearing::report::steps
