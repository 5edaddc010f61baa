/*
 * Builds the first window's steps on the calculation sheet from design.form1 and the shared
 * Basics. Each builder lists entered values as the window holds them. For a worked result it pairs
 * the window's text with a fresh engine value, which is produced only when every input is present.
 * Where a check is due, it collects the missing inputs and runs the engine's test only when none
 * are missing. It then hands check() either the worked conditions with a verdict or the general
 * inequalities with none, and the lubricant step also adds the program's own reading of figure 4.
 */
#include "sheet_step_lines.h"

// The sheet's steps of the first window: the conditions, the bearing's form, B, the material
// check and the lubricant.
namespace bearing::report::steps {

// Lists the three entered fields Textf, Textn and Textd in that order, each through entered(),
// with no check or recomputation.
SheetSection knownConditions(const Design& design) {
    const Form1Fields& f1 = design.form1;
    return {u"一、已知条件"_s,
            {
                entered(f1, F1::Textf),
                entered(f1, F1::Textn),
                entered(f1, F1::Textd),
            }};
}

// Lists the two combo choices; the remark line is added only when Label10 shows any text, and its
// wording is fixed here rather than copied from the label.
SheetSection bearingForm(const Design& design) {
    const Form1Fields& f1 = design.form1;
    SheetSection section{u"二、轴承形式"_s,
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
    // fresh stays empty unless both d and B/d are present, so result() then has no engine value to
    // set beside the window's B.
    std::optional<QString> fresh;
    if (allPresent({x.d, x.widthRatio}))
        fresh = formatted(engine::bearingWidth(x.d.value, x.widthRatio.value));
    return {u"三、宽径比和轴承宽度"_s,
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
    // The two choices are joined whenever either is made, so one unchosen box still shows as
    // missingValue beside the other; material stays missingValue only when both are unchosen.
    if (family != missingValue || grade != missingValue)
        material = family + u' ' + grade;

    const Operand allowedP = operandOf(f1, F1::Textpp);
    const Operand allowedV = operandOf(f1, F1::Textvv);
    const Operand allowedPv = operandOf(f1, F1::Textpv);
    const Operand v = intermediate(x.speed);
    std::optional<double> pv;
    // pv is worked from speed, F, d and B rather than from pressure, but it is only attempted when
    // pressure exists as well.
    if (x.pressure && x.speed)
        pv = engine::pvValue(*x.speed, x.f.value, x.d.value, x.b.value);
    // p, v and pv as the report gives them: computed afresh, three decimals.
    const std::optional<QString> pShown = formatted(x.pressure, maskOf(F1::Textp));
    const std::optional<QString> vShown = formatted(x.speed, maskOf(F1::Textv));
    const std::optional<QString> pvShown = formatted(pv, maskOf(F1::Textpv1));

    // The sheet works out p, v and pv first, as the report lists them, then the material that
    // must carry them.
    SheetSection section{
        u"四、轴承材料的选择与验算"_s,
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
    // checked exists only when nothing is missing and p, v and pv were all formatted; otherwise
    // the general inequality is shown and passes stays empty, so check() gives no verdict.
    if (checked) {
        const bool pOk = checked->pressure;
        const bool vOk = checked->speed;
        const bool pvOk = checked->pv;
        // Writes one condition line; the sign comes from the engine's verdict, '<' when it holds
        // and '≥' when not, so it follows the unrounded test even where the rounded numbers shown
        // look level.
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
    // check() receives the text of Label11 beside the engine's pass text and the sheet's own
    // failure wording.
    section.lines.append(check(u"材料验算"_s, conditions, missing, passes, f1.text(F1::Label11),
                               engine::materialPassText,
                               u"不符合要求，所选轴承材料不可用，应重新选择宽径比或材料"_s));
    return section;
}

SheetSection lubricantSection(const Design& design, const Basics& x,
                              const ReadingChecks& readChecks) {
    const Form1Fields& f1 = design.form1;
    const Operand v = intermediate(x.speed);
    // freshRange is set only with a speed and two finite bounds; both ends use Label17's mask and
    // are joined with '～'.
    std::optional<QString> freshRange;
    if (x.speed) {
        const engine::ClearanceRange fresh = engine::recommendedClearance(*x.speed);
        if (allFinite({fresh.lower, fresh.upper}))
            freshRange = FormatNumber(fresh.lower, maskOf(F1::Label17)) + u'～' +
                         FormatNumber(fresh.upper, maskOf(F1::Label17));
    }
    // The window shows the range in brackets.
    QString range = f1.text(F1::Label17);
    // Only text with both a leading '(' and a trailing ')' is trimmed, e.g. '(a～b)' becomes 'a～b';
    // anything else passes unchanged.
    if (range.startsWith(u'(') && range.endsWith(u')'))
        range = range.mid(1, range.size() - 2);

    const Operand rho = operandOf(f1, F1::Textmd);
    const Operand nu = operandOf(f1, F1::Textyunn);
    std::optional<QString> freshEta;
    // η is recomputed only when both ρ and ν are present, using the window's Textdongn mask.
    if (allPresent({rho, nu}))
        freshEta = formatted(engine::dynamicViscosity(rho.value, nu.value), maskOf(F1::Textdongn));

    const QString grade = choiceOf(f1.text(F1::Cmb5), catalogue::lubricantPrompt);
    SheetSection section{
        u"五、承载能力计算"_s,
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
        // Off the chart, the reading's own offTable text is shown in place of a value.
        if (!chart.onTable()) {
            section.lines.append(reading(u"图四 粘温曲线：%1"_s.arg(chart.offTable)));
        } else {
            // When the grade has no curve of its own, the curves the reading used are named
            // instead, joined with '、'.
            const QString lines =
                chart.lines.contains(grade)
                    ? u"%1 曲线"_s.arg(grade)
                    : u"%1 按同一粘度等级的 %2 曲线"_s.arg(grade, chart.lines.join(u'、'));
            section.lines.append(reading(
                u"图四 粘温曲线：%1，tm=%2 ℃ 时 ν≈%3 mm²/s"_s.arg(lines, tm.text, chart.asRead())));
        }
    }
    // η follows the readings, so the sheet shows ν, with any chart line, before the product that
    // uses it.
    section.lines.append(result(f1, F1::Textdongn, u"ρ·ν/10⁶"_s,
                                u"%1×%2/10⁶"_s.arg(rho.text, nu.text), allPresent({rho, nu}),
                                freshEta));
    // The subheading marks this as the first part of section 五; the second window's steps continue
    // it.
    section.subheading = u"（一）相对间隙与润滑油"_s;
    return section;
}

// What the user worked out with an interpolation panel, where a result shows.

} // namespace bearing::report::steps
