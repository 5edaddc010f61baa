#pragma once

// The parts the calculation sheet's steps are written with: an operand as the window shows it,
// a line entered, read off a table, worked out or checked, and the values every step reads.
// Shared by the steps of the first and of the second window; not for use outside the sheet.
#include "calculation_sheet.h"
#include "catalogues.h"
#include "design.h"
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

namespace bearing::report::steps {

using namespace Qt::StringLiterals;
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
inline QString inFormula(double value) {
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
inline Operand intermediate(std::optional<double> value) {
    if (!value || !allFinite({*value}))
        return {};
    return {*value, inFormula(asShown(*value, maskOf(F1::Textv))), true};
}

inline bool allPresent(std::initializer_list<Operand> operands) {
    return std::all_of(operands.begin(), operands.end(),
                       [](const Operand& o) { return o.present; });
}

// The symbols of the values a check needs and does not have.
inline QStringList missingOf(std::initializer_list<std::pair<QString, bool>> values) {
    QStringList missing;
    for (const auto& [symbol, present] : values) {
        if (!present)
            missing << symbol;
    }
    return missing;
}

// A quantity under the sheet's own words for it, where they are not those of its field
// ("密度" for the oil's density).
inline Quantity worded(Quantity quantity, const QString& words) {
    quantity.words = words;
    return quantity;
}

// A value as typed, with the quantity's words, symbol and unit.
inline SheetLine entered(const Quantity& quantity, const QString& text, const QString& note = {}) {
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
    else if (check && check->outcome == checks::ReadingCheck::Outcome::Rounded)
        line.note = check->roundingNote.isEmpty()
                        ? u"输入值，为%1 的圆整值"_s.arg(check->reading)
                        : u"输入值，为%1 的圆整值；%2"_s.arg(check->reading, check->roundingNote);
    else if (check && check->outcome == checks::ReadingCheck::Outcome::OffTable)
        line.note = u"输入值，无法查表核对：%1"_s.arg(check->reading);
    return line;
}

inline SheetLine reading(const QString& text) {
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
inline SheetLine result(const Quantity& quantity, const QString& formula, const QString& numbers,
                        const QString& shown, bool inputsPresent,
                        const std::optional<QString>& fresh) {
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
inline SheetLine computed(const Quantity& quantity, const QString& formula, const QString& numbers,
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

inline std::optional<QString> formatted(std::optional<double> value,
                                        std::optional<Mask> mask = {}) {
    if (!value || !allFinite({*value}))
        return std::nullopt;
    return mask ? FormatNumber(*value, *mask) : FormatNumber(*value);
}

// A check as the window makes it, on the values shown now. It fails where the values fail it,
// pressed or not: a failure is never hidden. It passes only where the window shows its pass
// verdict too; otherwise it has not been made on these values.
inline SheetLine check(const QString& name, const QStringList& conditions,
                       const QStringList& missing, std::optional<bool> passes,
                       const QString& shownVerdict, const QString& passText,
                       const QString& failText) {
    SheetLine line;
    line.kind = Kind::Check;
    line.name = name;
    line.conditions = conditions;
    if (!missing.isEmpty() || !passes) {
        line.verdict = SheetVerdict::NotChecked;
        line.value = u"未校验"_s;
        line.note =
            missing.isEmpty() ? u"按当前数据无法校验"_s : u"缺少 %1"_s.arg(missing.join(u'、'));
    } else if (!*passes) {
        line.verdict = SheetVerdict::Failed;
        line.value = failText;
    } else if (shownVerdict == passText) {
        line.verdict = SheetVerdict::Passed;
        line.value = passText;
    } else {
        line.verdict = SheetVerdict::NotChecked;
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

inline Basics basicsOf(const Design& design) {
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

inline QString speedNumbers(const Basics& x) {
    return u"π×%1×%2/60000"_s.arg(x.d.text, x.n.text);
}

// The sections of the first window's steps.
SheetSection knownConditions(const Design& design);
SheetSection bearingForm(const Design& design);
SheetSection widthSection(const Design& design, const Basics& x);
SheetSection materialSection(const Design& design, const Basics& x,
                             const ReadingChecks& readChecks);
SheetSection lubricantSection(const Design& design, const Basics& x,
                              const ReadingChecks& readChecks);
// And of the second window's.
SheetSection filmSection(const Design& design, const Basics& x, const ReadingChecks& readChecks);
SheetSection thermalSection(const Design& design, const Basics& x, const ReadingChecks& readChecks);
SheetSection frictionSection(const Design& design, const Basics& x);

} // namespace bearing::report::steps
