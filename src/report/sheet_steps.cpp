#include "sheet_steps.h"

#include "catalogues.h"
#include "formulas.h"
#include "numbers.h"
#include "paper_numbers.h"
#include "quantities.h"
#include "reading_checks.h"
#include "readings.h"
#include "reference_tables.h"
#include "sheet_common.h"
#include "speed_and_pressure.h"
#include "table_readings.h"
#include "verdicts.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

using F1 = Form1Id;
using F2 = Form2Id;
using Kind = SheetLine::Kind;

// A number as it goes into a formula: its text, or the missing mark where the field holds no
// number.
struct Operand {
    double value = 0;
    QString text = missingValue;
    bool present = false;
};

// A negative number in brackets, so that "tm-Δt/2" never reads "50--3/2".
QString inFormula(double value) {
    const QString text = onPaper(value);
    return value < 0 ? u'(' + text + u')' : text;
}

template <typename Id> Operand operandOf(const FormFields<Id>& sheet, Id id) {
    const std::optional<double> value = sheet.given(id);
    if (!value)
        return {};
    return {*value, inFormula(*value), true};
}

// A value the sheet works out on the way (p, v): three decimals as the first window shows
// them, without the point a whole number keeps there.
Operand intermediate(std::optional<double> value) {
    if (!value || !allFinite({*value}))
        return {};
    return {*value, inFormula(asShown(*value, maskOf(F1::Textv))), true};
}

bool allPresent(std::initializer_list<Operand> operands) {
    return std::all_of(operands.begin(), operands.end(),
                       [](const Operand& o) { return o.present; });
}

// The symbols of the values a check needs and does not have.
QStringList missingOf(std::initializer_list<std::pair<QString, bool>> values) {
    QStringList missing;
    for (const auto& [symbol, present] : values) {
        if (!present)
            missing << symbol;
    }
    return missing;
}

// A quantity under the sheet's own words for it, where they are not those of its field
// ("密度" for the oil's density).
Quantity worded(Quantity quantity, const QString& words) {
    quantity.words = words;
    return quantity;
}

// A value as typed, with the quantity's words, symbol and unit.
SheetLine entered(const Quantity& quantity, const QString& text, const QString& note = {}) {
    SheetLine line;
    line.name = quantity.words;
    line.symbol = quantity.symbol;
    line.value = typedOnPaper(text);
    line.unit = quantity.unit;
    line.note = note;
    return line;
}

template <typename Id>
SheetLine entered(const FormFields<Id>& sheet, Id id, const QString& note = {}) {
    return entered(quantityOf(id), sheet.text(id), note);
}

// A value the user read off a picture: called a reading only where the program reads the same
// off it; otherwise printed as typed, with the program's reading beside it and the words that
// the two disagree.
template <typename Id>
SheetLine readOff(const FormFields<Id>& sheet, const ReadingChecks& readChecks, Id id,
                  const QString& source) {
    SheetLine line = entered(sheet, id, source);
    const std::optional<checks::ReadingCheck>& check = readChecks.of(id);
    if (check && check->outcome == checks::ReadingCheck::Outcome::Disagrees)
        line.note = u"输入值，与%1 不符"_s.arg(check->reading);
    else if (check && check->outcome == checks::ReadingCheck::Outcome::OffTable)
        line.note = u"输入值，无法查表核对：%1"_s.arg(check->reading);
    return line;
}

SheetLine reading(const QString& text) {
    SheetLine line;
    line.kind = Kind::Reading;
    line.name = u"查表"_s;
    line.value = text;
    return line;
}

// A result as its window shows it, beside what the window's own calculation gives on the
// values the sheet shows now. A window refreshes a result only when its own input changes
// (hmin follows ε, Δt follows Cq, B follows B/d); a result left from earlier values is
// printed as shown and marked, so the numbers put in never seem to give it.
SheetLine result(const Quantity& quantity, const QString& formula, const QString& numbers,
                 const QString& shown, bool inputsPresent, const std::optional<QString>& fresh) {
    SheetLine line;
    line.name = quantity.words;
    line.symbol = quantity.symbol;
    line.formula = formula;
    line.numbers = numbers;
    // A range stands as the window shows it; a number to four figures.
    line.value = shown.contains(u'～') ? shown.trimmed() : resultOnPaper(shown);
    line.unit = quantity.unit;
    if (!inputsPresent)
        return line;
    // Compared as the window writes them: a result is stale only where its text would differ.
    if (line.value == missingValue) {
        if (fresh)
            line.note = u"尚未计算"_s;
    } else if (fresh && *fresh != shown.trimmed()) {
        line.note = u"窗口中的值未重算，按当前数据应为 %1"_s.arg(resultOnPaper(*fresh));
    } else if (!fresh) {
        line.note = u"按当前数据无法计算"_s;
    }
    return line;
}

template <typename Id>
SheetLine result(const FormFields<Id>& sheet, Id id, const QString& formula, const QString& numbers,
                 bool inputsPresent, const std::optional<QString>& fresh) {
    return result(quantityOf(id), formula, numbers, sheet.text(id), inputsPresent, fresh);
}

// A value the sheet itself computes afresh (p, v, pv and [h], which no window field keeps
// up to date).
SheetLine computed(const Quantity& quantity, const QString& formula, const QString& numbers,
                   const std::optional<QString>& value, const QString& note = {}) {
    SheetLine line;
    line.name = quantity.words;
    line.symbol = quantity.symbol;
    line.formula = formula;
    line.numbers = numbers;
    line.value = value ? resultOnPaper(*value) : missingValue;
    line.unit = quantity.unit;
    line.note = note;
    return line;
}

std::optional<QString> formatted(std::optional<double> value, std::optional<Mask> mask = {}) {
    if (!value || !allFinite({*value}))
        return std::nullopt;
    return mask ? FormatNumber(*value, *mask) : FormatNumber(*value);
}

// A check as the window makes it, on the values shown now. It fails where the values fail it,
// pressed or not: a failure is never hidden. It passes only where the window shows its pass
// verdict too; otherwise it has not been made on these values.
SheetLine check(const QString& name, const QStringList& conditions, const QStringList& missing,
                std::optional<bool> passes, const QString& shownVerdict, const QString& passText,
                const QString& failText) {
    SheetLine line;
    line.kind = Kind::Check;
    line.name = name;
    line.conditions = conditions;
    if (!missing.isEmpty() || !passes) {
        line.verdict = Verdict::NotChecked;
        line.value = u"未校验"_s;
        line.note =
            missing.isEmpty() ? u"按当前数据无法校验"_s : u"缺少 %1"_s.arg(missing.join(u'、'));
    } else if (!*passes) {
        line.verdict = Verdict::Failed;
        line.value = failText;
    } else if (shownVerdict == passText) {
        line.verdict = Verdict::Passed;
        line.value = passText;
    } else {
        line.verdict = Verdict::NotChecked;
        line.value = u"未校验"_s;
        line.note = u"窗口中尚未按当前数据校验"_s;
    }
    return line;
}

// Everything of the first window the later sections read again.
struct Basics {
    Operand f, n, d, b, widthRatio, psi;
    std::optional<double> pressure; // MPa; none unless F, d and B are given
    std::optional<double> speed;    // m/s, unrounded
};

Basics basicsOf(const Design& design) {
    const Form1Fields& f1 = design.form1;
    Basics x;
    x.f = operandOf(f1, F1::Textf);
    x.n = operandOf(f1, F1::Textn);
    x.d = operandOf(f1, F1::Textd);
    x.b = operandOf(f1, F1::Textb);
    x.widthRatio = operandOf(f1, F1::Textbd);
    x.psi = operandOf(f1, F1::Textjx);
    if (allPresent({x.f, x.d, x.b}))
        x.pressure = meanPressure(f1);
    if (allPresent({x.n, x.d})) {
        const double v = journalSpeed(f1);
        if (allFinite({v}))
            x.speed = v;
    }
    return x;
}

QString speedNumbers(const Basics& x) {
    return u"π×%1×%2/60000"_s.arg(x.d.text, x.n.text);
}

SheetSection knownConditions(const Design& design) {
    const Form1Fields& f1 = design.form1;
    return {u"一 已知条件"_s,
            {
                entered(f1, F1::Textf),
                entered(f1, F1::Textn),
                entered(f1, F1::Textd),
            }};
}

SheetSection bearingForm(const Design& design) {
    const Form1Fields& f1 = design.form1;
    SheetSection section{u"二 轴承形式"_s,
                         {
                             choiceLine(u"承载方向"_s, choiceOf(f1.text(F1::Cmb1))),
                             choiceLine(u"结构形式"_s, choiceOf(f1.text(F1::Cmb2))),
                         }};
    // The window's remark, in the sheet's words: the arc is an angle, 180°.
    if (!f1.text(F1::Label10).isEmpty())
        section.lines.append(
            choiceLine(u"说明"_s, u"轴承结构为径向滑动剖分式，轴承包角按 α=180° 计算"_s));
    return section;
}

SheetSection widthSection(const Design& design, const Basics& x) {
    const Form1Fields& f1 = design.form1;
    std::optional<QString> fresh;
    if (allPresent({x.d, x.widthRatio}))
        fresh = formatted(engine::bearingWidth(x.d.value, x.widthRatio.value));
    return {u"三 宽径比和轴承宽度"_s,
            {
                entered(f1, F1::Textbd, u"按表一选取"_s),
                result(f1, F1::Textb, u"d·(B/d)"_s, u"%1×%2"_s.arg(x.d.text, x.widthRatio.text),
                       allPresent({x.d, x.widthRatio}), fresh),
            }};
}

SheetSection materialSection(const Design& design, const Basics& x,
                             const ReadingChecks& readChecks) {
    const Form1Fields& f1 = design.form1;
    const QString family = choiceOf(f1.text(F1::Cmb3), catalogue::familyPrompt);
    const QString grade = choiceOf(f1.text(F1::Cmb4), catalogue::gradePrompt);
    QString material = missingValue;
    if (family != missingValue || grade != missingValue)
        material = family + u' ' + grade;

    const Operand allowedP = operandOf(f1, F1::Textpp);
    const Operand allowedV = operandOf(f1, F1::Textvv);
    const Operand allowedPv = operandOf(f1, F1::Textpv);
    const Operand v = intermediate(x.speed);
    std::optional<double> pv;
    if (x.pressure && x.speed)
        pv = engine::pvValue(*x.speed, x.f.value, x.d.value, x.b.value);
    // p, v and pv as the report gives them: computed afresh, three decimals.
    const std::optional<QString> pShown = formatted(x.pressure, maskOf(F1::Textp));
    const std::optional<QString> vShown = formatted(x.speed, maskOf(F1::Textv));
    const std::optional<QString> pvShown = formatted(pv, maskOf(F1::Textpv1));

    // The sheet works out p, v and pv first, as the report lists them, then the material that
    // must carry them.
    SheetSection section{
        u"四 轴承材料的选择与验算"_s,
        {
            computed(quantityOf(F1::Textp), u"F/(dB)"_s,
                     u"%1/(%2×%3)"_s.arg(x.f.text, x.d.text, x.b.text), pShown),
            computed(quantityOf(F1::Textv), u"πdn/60000"_s, speedNumbers(x), vShown),
            computed(quantityOf(F1::Textpv1), u"v·F/(dB)"_s,
                     u"%1×%2/(%3×%4)"_s.arg(v.text, x.f.text, x.d.text, x.b.text), pvShown),
            choiceLine(u"轴承材料"_s, material, u"按表二选取"_s),
            readOff(f1, readChecks, F1::Textpp, u"由表二查得"_s),
            readOff(f1, readChecks, F1::Textvv, u"由表二查得"_s),
            readOff(f1, readChecks, F1::Textpv, u"由表二查得"_s),
        }};

    // Without F, d or B there is no p; a zero area gives none either.
    const QStringList missing = missingOf({{u"F"_s, x.f.present},
                                           {u"n"_s, x.n.present},
                                           {u"d"_s, x.d.present},
                                           {u"B"_s, x.b.present},
                                           {u"p"_s, !allPresent({x.f, x.d, x.b}) || pShown},
                                           {u"〔p〕"_s, allowedP.present},
                                           {u"〔v〕"_s, allowedV.present},
                                           {u"〔pv〕"_s, allowedPv.present}});
    QStringList conditions;
    std::optional<bool> passes;
    // The engine's check, value by value, on unrounded p, v and pv.
    const std::optional<engine::MaterialCheck> checked =
        missing.isEmpty() && pShown && vShown && pvShown
            ? engine::materialCheck(*x.pressure, *x.speed, allowedP.value, allowedV.value,
                                    allowedPv.value)
            : std::nullopt;
    if (checked) {
        const bool pOk = checked->pressure;
        const bool vOk = checked->speed;
        const bool pvOk = checked->pv;
        const auto condition = [](const QString& symbol, const QString& value, bool ok,
                                  const QString& allowed, const QString& unit) {
            return u"%1 = %2 %3 %4 〔%1〕 = %5 %3，%6"_s.arg(
                symbol, value, unit, ok ? u"<"_s : u"≥"_s, allowed, holds(ok));
        };
        conditions << condition(u"p"_s, resultOnPaper(*pShown), pOk, allowedP.text, u"MPa"_s)
                   << condition(u"v"_s, resultOnPaper(*vShown), vOk, allowedV.text, u"m/s"_s)
                   << condition(u"pv"_s, resultOnPaper(*pvShown), pvOk, allowedPv.text,
                                u"MPa·m/s"_s);
        passes = checked->passes();
    } else {
        conditions << u"p < 〔p〕，v < 〔v〕，pv < 〔pv〕"_s;
    }
    section.lines.append(check(u"材料验算"_s, conditions, missing, passes, f1.text(F1::Label11),
                               engine::materialPassText,
                               u"不符合要求，所选轴承材料不可用，应重新选择宽径比或材料"_s));
    return section;
}

SheetSection lubricantSection(const Design& design, const Basics& x,
                              const ReadingChecks& readChecks) {
    const Form1Fields& f1 = design.form1;
    const Operand v = intermediate(x.speed);
    std::optional<QString> freshRange;
    if (x.speed) {
        const engine::ClearanceRange fresh = engine::recommendedClearance(*x.speed);
        if (allFinite({fresh.lower, fresh.upper}))
            freshRange = FormatNumber(fresh.lower, maskOf(F1::Label17)) + u'～' +
                         FormatNumber(fresh.upper, maskOf(F1::Label17));
    }
    // The window shows the range in brackets.
    QString range = f1.text(F1::Label17);
    if (range.startsWith(u'(') && range.endsWith(u')'))
        range = range.mid(1, range.size() - 2);

    const Operand rho = operandOf(f1, F1::Textmd);
    const Operand nu = operandOf(f1, F1::Textyunn);
    std::optional<QString> freshEta;
    if (allPresent({rho, nu}))
        freshEta = formatted(engine::dynamicViscosity(rho.value, nu.value), maskOf(F1::Textdongn));

    const QString grade = choiceOf(f1.text(F1::Cmb5), catalogue::lubricantPrompt);
    SheetSection section{
        u"五 承载能力计算：相对间隙与润滑油"_s,
        {
            result(worded(quantityOf(F1::Textjx), u"推荐相对间隙"_s), u"(0.6～1)·⁴√v/1000"_s,
                   u"(0.6～1)×⁴√%1/1000"_s.arg(v.text), range, v.present, freshRange),
            entered(f1, F1::Textjx),
            choiceLine(u"润滑油牌号"_s, grade, u"按表三选取"_s),
            entered(worded(quantityOf(F1::Textmd), u"密度"_s), f1.text(F1::Textmd)),
            entered(f1, F1::Textcp),
            entered(worded(quantityOf(F1::Texttm), u"平均温度"_s), f1.text(F1::Texttm), u"初取"_s),
            readOff(f1, readChecks, F1::Textyunn, u"由图四查得"_s),
        }};
    // What figure 4 gives for the oil at tm, by the program's own reading of its lines.
    if (const Operand tm = operandOf(f1, F1::Texttm); tm.present && grade != missingValue) {
        const readings::ViscosityReading chart = readings::viscosityFor(grade, tm.value);
        if (!chart.onTable()) {
            section.lines.append(reading(u"图四 粘温曲线：%1"_s.arg(chart.offTable)));
        } else {
            const QString lines =
                chart.lines.contains(grade)
                    ? u"%1 曲线"_s.arg(grade)
                    : u"%1 按同一粘度等级的 %2 曲线"_s.arg(grade, chart.lines.join(u'、'));
            section.lines.append(reading(
                u"图四 粘温曲线：%1，tm=%2 ℃ 时 ν≈%3 mm²/s"_s.arg(lines, tm.text, chart.asRead())));
        }
    }
    section.lines.append(result(f1, F1::Textdongn, u"ρ·ν/10⁶"_s,
                                u"%1×%2/10⁶"_s.arg(rho.text, nu.text), allPresent({rho, nu}),
                                freshEta));
    return section;
}

// What the user worked out with an interpolation panel, where a result shows.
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

const QString sommerfeld = u"即 Sommerfeld 数 So"_s;

SheetSection filmSection(const Design& design, const Basics& x, const ReadingChecks& readChecks) {
    const Form1Fields& f1 = design.form1;
    const Form2Fields& f2 = design.form2;
    const Operand eta = operandOf(f1, F1::Textdongn);
    // CF is worked out with v rounded to hundredths.
    std::optional<double> roundedSpeed;
    if (x.speed)
        roundedSpeed = engine::roundedSpeed(*x.speed);
    const Operand v =
        roundedSpeed ? Operand{*roundedSpeed, FormatNumber(*roundedSpeed), true} : Operand{};
    std::optional<QString> freshCf;
    const bool cfInputs = allPresent({x.psi, x.f, eta, v, x.b});
    if (cfInputs)
        if (const auto cf =
                engine::loadCoefficient(x.psi.value, x.f.value, eta.value, v.value, x.b.value))
            freshCf = formatted(*cf);

    const Operand eps = operandOf(f2, F2::Textybsl);
    std::optional<QString> freshFilm;
    if (allPresent({x.psi, x.d, eps}))
        freshFilm = formatted(engine::filmThickness(x.psi.value, x.d.value, eps.value),
                              maskOf(F2::Texthmin));

    SheetSection section{
        u"续五 承载能力计算：最小油膜厚度"_s,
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
    if (const QString text = eccentricityReading(f1.text(F1::Textbd), f2.text(F2::Textcf));
        !text.isEmpty())
        section.lines.append(reading(text));
    if (auto panel = panelLine(f2, F2::Textccf, F2::Textccf1, F2::Textccf2, F2::Texty1, F2::Texty2,
                               F2::Texty, u"CF"_s, u"ε"_s))
        section.lines.append(*panel);

    section.lines.append(result(f2, F2::Texthmin, u"ψ·1000·d·(1-ε)/2"_s,
                                u"%1×1000×%2×(1-%3)/2"_s.arg(x.psi.text, x.d.text, eps.text),
                                allPresent({x.psi, x.d, eps}), freshFilm));

    const Operand s = operandOf(f2, F2::Texts);
    const Operand rz1 = operandOf(f2, F2::Textrz1);
    const Operand rz2 = operandOf(f2, F2::Textrz2);
    const Operand hmin = operandOf(f2, F2::Texthmin);
    const std::optional<double> permissible = permissibleFilmOf(f2);
    section.lines << entered(f2, F2::Texts, u"S≥2"_s)
                  << entered(f2, F2::Textrz1, u"微观不平度十点高度"_s)
                  << entered(f2, F2::Textrz2, u"微观不平度十点高度"_s)
                  << computed(permissibleFilmQuantity, u"S·(Rz1+Rz2)"_s,
                              u"%1×(%2+%3)"_s.arg(s.text, rz1.text, rz2.text),
                              formatted(permissible));

    // The window checks hmin as shown; equality passes.
    const QStringList missing = missingOf({{u"hmin"_s, hmin.present},
                                           {u"S"_s, s.present},
                                           {u"Rz1"_s, rz1.present},
                                           {u"Rz2"_s, rz2.present}});
    QStringList conditions;
    std::optional<bool> passes;
    if (missing.isEmpty() && permissible) {
        passes = engine::filmPasses(hmin.value, *permissible);
        conditions << u"hmin = %1 μm %2 〔h〕 = %3 μm，%4"_s.arg(
            resultOnPaper(f2.text(F2::Texthmin)), *passes ? u"≥"_s : u"<"_s, onPaper(*permissible),
            holds(*passes));
    } else {
        conditions << u"hmin ≥ 〔h〕"_s;
    }
    section.lines.append(check(u"油膜厚度校验"_s, conditions, missing, passes, f2.text(F2::Label10),
                               engine::filmPassText,
                               u"不符合条件，不能实现液体动力润滑，应重新选择相对间隙ψ"_s));
    return section;
}

SheetSection thermalSection(const Design& design, const Basics& x,
                            const ReadingChecks& readChecks) {
    const Form1Fields& f1 = design.form1;
    const Form2Fields& f2 = design.form2;
    SheetSection section{u"六 热平衡计算"_s,
                         {readOff(f2, readChecks, F2::Textmctx, u"由表六查得"_s)}};
    if (const QString text = coefficientReading(readings::CoefficientTable::FrictionCharacteristic,
                                                f1.text(F1::Textbd), f2.text(F2::Textybsl));
        !text.isEmpty())
        section.lines.append(reading(text));
    if (auto panel = panelLine(f2, F2::Textyy, F2::Textyy1, F2::Textyy2, F2::Textccff1,
                               F2::Textccff2, F2::Textccff, u"ε"_s, u"Cμ"_s))
        section.lines.append(*panel);
    section.lines.append(readOff(f2, readChecks, F2::Textcq, u"由表七查得"_s));
    if (const QString text = coefficientReading(readings::CoefficientTable::FlowCoefficient,
                                                f1.text(F1::Textbd), f2.text(F2::Textybsl));
        !text.isEmpty())
        section.lines.append(reading(text));
    if (auto panel = panelLine(f2, F2::Textyyy, F2::Textyyy1, F2::Textyyy2, F2::Textccq1,
                               F2::Textccq2, F2::Textccq, u"ε"_s, u"Cq"_s))
        section.lines.append(*panel);

    const Operand cmu = operandOf(f2, F2::Textmctx);
    const Operand cq = operandOf(f2, F2::Textcq);
    const Operand cp = operandOf(f1, F1::Textcp);
    const Operand rho = operandOf(f1, F1::Textmd);
    const Operand p = intermediate(x.pressure);
    const bool riseInputs = allPresent({cmu, cq, cp, rho, p});
    std::optional<QString> freshRise;
    if (riseInputs) {
        if (const auto rise =
                engine::temperatureRise(cmu.value, *x.pressure, cp.value, cq.value, rho.value))
            freshRise = formatted(*rise);
    }
    section.lines.append(result(
        f2, F2::Textdt, u"Cμ·%1·p·10⁶/(Cp·Cq·ρ)"_s.arg(FormatNumber(engine::temperatureRiseFactor)),
        u"%1×%2×%3×10⁶/(%4×%5×%6)"_s.arg(cmu.text, FormatNumber(engine::temperatureRiseFactor),
                                         p.text, cp.text, cq.text, rho.text),
        riseInputs, freshRise));

    const Operand tm = operandOf(f1, F1::Texttm);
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
              miss ? u"不符合温度要求：%1"_s.arg(engine::inletRemedy(*miss)) : QString()));
    return section;
}

SheetSection frictionSection(const Design& design, const Basics& x) {
    const Form2Fields& f2 = design.form2;
    const Operand v = intermediate(x.speed);
    const Operand cmu = operandOf(f2, F2::Textmctx);
    const Operand cq = operandOf(f2, F2::Textcq);
    const Operand mu = operandOf(f2, F2::Textmc);
    const Operand clearance = operandOf(f2, F2::Textzjjx);

    const auto fresh = [](bool present, double value, std::optional<Mask> mask) {
        return present ? formatted(value, mask) : std::nullopt;
    };
    const bool muInputs = allPresent({x.psi, cmu});
    const bool powerInputs = allPresent({x.f, mu, v});
    const bool flowInputs = allPresent({x.psi, cq, x.b, x.d, v});
    const bool clearanceInputs = allPresent({x.d, x.psi});
    const bool rangeInputs = allPresent({x.psi, clearance});
    // Pμ and qv use the unrounded speed, whatever the load coefficient rounded.
    const double speed = x.speed.value_or(0);
    const QString below = FormatNumber(engine::smallestClearanceAllowance);
    const QString above = FormatNumber(engine::largestClearanceAllowance);

    return {u"七 摩擦功耗、流量和间隙"_s,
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

} // namespace

QList<SheetSection> windowSteps(const Design& design, const ReadingChecks& readChecks) {
    const Basics x = basicsOf(design);
    return {
        knownConditions(design),
        bearingForm(design),
        widthSection(design, x),
        materialSection(design, x, readChecks),
        lubricantSection(design, x, readChecks),
        filmSection(design, x, readChecks),
        thermalSection(design, x, readChecks),
        frictionSection(design, x),
    };
}

} // namespace bearing::report
