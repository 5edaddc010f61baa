#pragma once

#include "design.h"
#include "first_window.h"
#include "second_window.h"

// The worked design as a user enters it: F 10000 N, n 1000 r/min, d 100 mm, "径向轴承",
// "剖分式", B/d 1, the tin-antimony alloy ZSnSb11Cu6 with [p] 25, [v] 80, [pv] 20, ψ 0.0015,
// L-FD32, ρ 900 kg/m³, Cp 1900 J/(kg·K), tm 50 ℃, ν 20 mm²/s; then CF computed, ε 0.6, S 2,
// Rz1 3.2 μm, Rz2 6.3 μm, Cμ 3, Cq 0.1, each check pressed and the friction computed. Only
// what the user types, chooses and presses goes in: the results are the reactions' own, so the
// design must have them (attachReactions).
namespace worked {

inline void attachReactions(bearing::Design& design) {
    bearing::first_window::attach(design);
    bearing::second_window::attach(design);
}

inline void choose(bearing::Form1Fields& f1, bearing::Form1Id list, const QString& entry) {
    f1.choose(list, static_cast<int>(f1.field(list).entries.indexOf(entry)));
}

inline void enterFirstWindow(bearing::Design& design) {
    using enum bearing::Form1Id;
    bearing::Form1Fields& f1 = design.form1;
    f1.edit(Textf, QStringLiteral("10000"));
    f1.edit(Textn, QStringLiteral("1000"));
    f1.edit(Textd, QStringLiteral("100"));
    choose(f1, Cmb1, QStringLiteral("径向轴承"));
    choose(f1, Cmb2, QStringLiteral("剖分式"));
    f1.edit(Textbd, QStringLiteral("1"));
    choose(f1, Cmb3, QStringLiteral("锡锑合金"));
    choose(f1, Cmb4, QStringLiteral("ZSnSb11Cu6"));
    f1.edit(Textpp, QStringLiteral("25"));
    f1.edit(Textvv, QStringLiteral("80"));
    f1.edit(Textpv, QStringLiteral("20"));
    f1.fire(Command1, bearing::Event::Pressed);
    f1.edit(Textjx, QStringLiteral("0.0015"));
    choose(f1, Cmb5, QStringLiteral("L-FD32"));
    f1.edit(Textmd, QStringLiteral("900"));
    f1.edit(Textcp, QStringLiteral("1900"));
    f1.edit(Texttm, QStringLiteral("50"));
    f1.edit(Textyunn, QStringLiteral("20"));
}

inline void enterSecondWindow(bearing::Design& design) {
    using enum bearing::Form2Id;
    bearing::Form2Fields& f2 = design.form2;
    f2.fire(Command1, bearing::Event::Pressed);
    f2.edit(Textybsl, QStringLiteral("0.6"));
    f2.fire(Textybsl, bearing::Event::FocusLeft);
    f2.edit(Texts, QStringLiteral("2"));
    f2.edit(Textrz1, QStringLiteral("3.2"));
    f2.edit(Textrz2, QStringLiteral("6.3"));
    f2.fire(Command2, bearing::Event::Pressed);
    f2.edit(Textmctx, QStringLiteral("3"));
    f2.edit(Textcq, QStringLiteral("0.1"));
    f2.fire(Command3, bearing::Event::Pressed);
    f2.fire(Command4, bearing::Event::Pressed);
}

} // namespace worked
