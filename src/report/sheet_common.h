#pragma once

#include "paper_numbers.h"
#include "quantities.h"
#include "reading_checks.h"

#include <QString>

#include <array>
#include <iterator>
#include <optional>

// What the sections of the calculation sheet write alike.
namespace bearing::report {

// A field's text as a value on paper: a typed value without a point it leaves hanging, a result
// to four figures at the most; the missing mark where the text holds no number.
QString typedOnPaper(const QString& text);
QString resultOnPaper(const QString& text);

// A list's text, where a prompt or nothing chosen is no choice at all.
QString choiceOf(const QString& text, const QString& prompt = {});

// Whether a condition of a check holds, in its words.
QString holds(bool ok);

// [h] = S·(Rz1+Rz2), μm, on the values given; none where one is missing or [h] is beyond a
// double.
std::optional<double> permissibleFilmOf(const Form2Fields& form2);

// The inlet temperature's range, both ends included: "35 ℃ ≤ t1 ≤ 45 ℃".
QString inletTemperatureRange();

// The checks of the values read off the pictures, made once per sheet: the steps print each
// beside its value, the conclusion gathers those that disagree.
struct ReadingChecks {
    std::array<std::optional<checks::ReadingCheck>, std::size(checks::form1Readings)> form1;
    std::array<std::optional<checks::ReadingCheck>, std::size(checks::form2Readings)> form2;

    // The check of a field; none for a field that holds no reading.
    const std::optional<checks::ReadingCheck>& of(Form1Id field) const;
    const std::optional<checks::ReadingCheck>& of(Form2Id field) const;
};
ReadingChecks readingChecksOf(const Design& design);

} // namespace bearing::report
