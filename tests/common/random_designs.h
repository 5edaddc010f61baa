#pragma once

#include "design.h"
#include "numbers.h"

#include <QRandomGenerator>
#include <QString>

#include <cmath>

// Designs as users enter them, drawn from a seed: values near the worked design's, far from it,
// typed with a trailing point, typed and cleared again, or never typed; lists chosen, typed into
// or left at their prompts; each button pressed or not. The steps keep the procedure's order,
// as the windows lead the user; S is typed too, though no report holds it.
namespace randomset {

inline constexpr int designCount = 48;

class Dice {
public:
    explicit Dice(quint32 seed) : random_(seed) {}

    bool chance(int percent) { return int(random_.bounded(100)) < percent; }
    int below(int bound) { return bound > 0 ? int(random_.bounded(bound)) : 0; }

    // A value as a user types it; nothing where the field is to be left alone.
    std::optional<QString> typed(double worked) {
        const int how = below(100);
        if (how < 8)
            return std::nullopt;
        if (how < 14)
            return QString(); // typed, then cleared
        if (how < 40)
            return bearing::FormatNumber(worked);
        if (how < 48)
            return QString::number(std::lround(worked * (1 + below(3)))) + u'.';
        if (how < 56)
            return QString::number(worked * (0.5 + below(100) / 50.0), 'f', below(5));
        return bearing::FormatNumber(worked * std::exp((below(2001) - 1000) / 400.0));
    }

private:
    QRandomGenerator random_;
};

template <typename Id>
void type(bearing::FormFields<Id>& fields, Id id, Dice& dice, double worked) {
    if (const std::optional<QString> text = dice.typed(worked))
        fields.edit(id, *text);
}

// An entry of the list, a text of one's own (editable lists only), or nothing.
inline void choose(bearing::Form1Fields& f1, bearing::Form1Id list, Dice& dice,
                   const QString& ownText) {
    const int how = dice.below(100);
    const bearing::Field& field = f1.field(list);
    if (how < 70 && !field.entries.isEmpty())
        f1.choose(list, dice.below(int(field.entries.size())));
    else if (how < 85 && field.kind == bearing::Kind::EditableList)
        f1.edit(list, ownText);
}

inline void press(bearing::FieldStore& fields, int id, Dice& dice, int percent) {
    if (dice.chance(percent))
        fields.fireAt(id, bearing::Event::Pressed);
}

// The design of one seed; the design must have its reactions (and a quiet desktop, for the
// checks' boxes).
inline void enter(bearing::Design& design, quint32 seed) {
    using enum bearing::Form1Id;
    using F2 = bearing::Form2Id;
    Dice dice(seed);
    bearing::Form1Fields& f1 = design.form1;
    type(f1, Textf, dice, 10000);
    type(f1, Textn, dice, 1000);
    type(f1, Textd, dice, 100);
    choose(f1, Cmb1, dice, {});
    choose(f1, Cmb2, dice, {});
    type(f1, Textbd, dice, 1);
    choose(f1, Cmb3, dice, QStringLiteral("自选青铜"));
    choose(f1, Cmb4, dice, QStringLiteral("ZCuX-1"));
    type(f1, Textpp, dice, 25);
    type(f1, Textvv, dice, 80);
    type(f1, Textpv, dice, 20);
    press(f1, f1.index(Command1), dice, 80);
    type(f1, Textjx, dice, 0.0015);
    choose(f1, Cmb5, dice, QStringLiteral("自选油"));
    type(f1, Textmd, dice, 900);
    type(f1, Textcp, dice, 1900);
    type(f1, Texttm, dice, 50);
    type(f1, Textyunn, dice, 20);

    bearing::Form2Fields& f2 = design.form2;
    press(f2, f2.index(F2::Command1), dice, 85);
    if (const std::optional<QString> epsilon = dice.typed(0.6)) {
        // ε has no entry filter: now and then a word after the number.
        f2.edit(F2::Textybsl, dice.chance(10) ? *epsilon + QStringLiteral("左右") : *epsilon);
        f2.fire(F2::Textybsl, bearing::Event::FocusLeft);
    }
    type(f2, F2::Texts, dice, 2);
    type(f2, F2::Textrz1, dice, 3.2);
    type(f2, F2::Textrz2, dice, 6.3);
    press(f2, f2.index(F2::Command2), dice, 50);
    type(f2, F2::Textmctx, dice, 3);
    type(f2, F2::Textcq, dice, 0.1);
    press(f2, f2.index(F2::Command3), dice, 50);
    press(f2, f2.index(F2::Command4), dice, 80);
}

} // namespace randomset
