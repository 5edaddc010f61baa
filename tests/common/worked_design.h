#pragma once

#include "catalogues.h"
#include "design.h"

// The worked design, as the windows hold it once every step has run and been
// checked: F 10000 N, n 1000 r/min, d 100 mm, B/d 1 (B 100 mm), ψ 0.0015, ρ 900 kg/m³,
// Cp 1900 J/(kg·K), tm 50 ℃, ν 20 mm²/s (η 0.018 Pa·s); ε 0.6, S 2, Rz1 3.2 μm, Rz2 6.3 μm,
// Cμ 3, Cq 0.1. What the user types goes in as typed, results, summaries and the verdicts of
// the three checks as the program writes them; no reaction is needed to fill it in.
namespace worked {

inline int indexOf(const bearing::Form1Sheet& form1, bearing::Form1Id list, const QString& entry) {
    return static_cast<int>(form1.field(list).entries.indexOf(entry));
}

inline void enterFirstWindow(bearing::Design& design) {
    using enum bearing::Form1Id;
    bearing::Form1Sheet& f1 = design.form1;
    f1.edit(Textf, QStringLiteral("10000"));
    f1.edit(Textn, QStringLiteral("1000"));
    f1.edit(Textd, QStringLiteral("100"));
    f1.choose(Cmb1, indexOf(f1, Cmb1, QStringLiteral("径向轴承")));
    f1.choose(Cmb2, indexOf(f1, Cmb2, QStringLiteral("剖分式")));
    f1.setText(Label10, QStringLiteral("轴承结构为径向滑动 剖分式 轴承包角按a=180℃计算"));
    f1.edit(Textbd, QStringLiteral("1"));
    f1.setText(Textb, QStringLiteral("100"));
    f1.edit(Textpp, QStringLiteral("25"));
    f1.edit(Textvv, QStringLiteral("80"));
    f1.edit(Textpv, QStringLiteral("20"));
    f1.setText(Textp, QStringLiteral("1."));
    f1.setText(Textv, QStringLiteral("5.236"));
    f1.setText(Textpv1, QStringLiteral("5.236"));
    f1.setText(Label11, QStringLiteral("符合要求，所选轴承材料可用"));
    f1.setText(Label17, QStringLiteral("(0.0009～0.0015)"));
    f1.edit(Textjx, QStringLiteral("0.0015"));
    const int family = indexOf(f1, Cmb3, QStringLiteral("锡锑合金"));
    f1.choose(Cmb3, family);
    f1.setEntries(Cmb4, bearing::catalogue::gradesOf(family));
    f1.choose(Cmb4, indexOf(f1, Cmb4, QStringLiteral("ZSnSb11Cu6")));
    f1.choose(Cmb5, indexOf(f1, Cmb5, QStringLiteral("L-FD32")));
    f1.edit(Textmd, QStringLiteral("900"));
    f1.edit(Textcp, QStringLiteral("1900"));
    f1.edit(Texttm, QStringLiteral("50"));
    f1.edit(Textyunn, QStringLiteral("20"));
    f1.setText(Textdongn, QStringLiteral("0.018"));
}

inline void enterSecondWindow(bearing::Design& design) {
    using enum bearing::Form2Id;
    bearing::Form2Sheet& f2 = design.form2;
    f2.setText(Textcf, QStringLiteral("1.19274809160305"));
    f2.setText(Label26, QStringLiteral("主要参数：CF=1.1927  B/d=1"));
    f2.edit(Textybsl, QStringLiteral("0.6"));
    f2.setText(Label48, QStringLiteral("主要参数：ε=0.6  B/d=1"));
    f2.setText(Label49, QStringLiteral("主要参数：ε=0.6  B/d=1"));
    f2.setText(Texthmin, QStringLiteral("30."));
    f2.edit(Texts, QStringLiteral("2"));
    f2.edit(Textrz1, QStringLiteral("3.2"));
    f2.edit(Textrz2, QStringLiteral("6.3"));
    f2.setText(Label10, QStringLiteral("符合条件,可实现液体动力润滑"));
    f2.edit(Textmctx, QStringLiteral("3"));
    f2.edit(Textcq, QStringLiteral("0.1"));
    f2.setText(Textdt, QStringLiteral("14.0350877192982"));
    f2.setText(Textt1, QStringLiteral("42.9824561403509"));
    f2.setText(Label15, QStringLiteral("35℃≤t1≤45℃，符合温度要求"));
    f2.setText(Textmc, QStringLiteral("0.0045"));
    f2.setText(Textgh, QStringLiteral("0.2356"));
    f2.setText(Textqv, QStringLiteral("7.85E-06"));
    f2.setText(Textzjjx, QStringLiteral("0.15"));
    f2.setText(Textmin, QStringLiteral("0.2063"));
    f2.setText(Textmax, QStringLiteral("0.2528"));
    // What the load coefficient leaves behind: the speed rounded to two decimals.
    design.module1.JournalSpeed = 5.24;
}

} // namespace worked
