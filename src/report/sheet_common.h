#pragma once

#include "paper_numbers.h"

#include <QString>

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

// The inlet temperature's range, both ends included: "35 ℃ ≤ t1 ≤ 45 ℃".
QString inletTemperatureRange();

} // namespace bearing::report
