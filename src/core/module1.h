#pragma once

#include "design_sheet.h"

#include <QStringView>

#include <optional>

namespace bearing {

// π as the design calculation uses it, not a full-precision constant.
inline constexpr double Pi = 3.1415926;

// The values that the shared procedures hand over. Every reader has them written right
// before it reads them, within the same event.
struct Module1 {
    double JournalSpeed = 0.0; // m/s
    double MeanPressure = 0.0; // MPa
    float InterpY1 = 0.0f;
    float InterpX1 = 0.0f;
    float InterpY2 = 0.0f;
    float InterpX2 = 0.0f;
    float InterpY = 0.0f;
    float InterpX = 0.0f;
};

// v = d · n · π / 60000 (m/s) from Textd (mm) and Textn (r/min) of the first window: d times
// n, times π, then the division.
double journalSpeed(const Form1Sheet& form1);

// The mean bearing pressure p = F / (d · B) in MPa (N/mm²) from the first window's fields, the
// product d · B formed first. None where d · B is zero or a number on the way is beyond a
// double: there is no pressure to speak of.
std::optional<double> meanPressure(const Form1Sheet& form1);

// JournalSpeed = the journal speed v of the first window's fields.
void ComputeSpeed(const Form1Sheet& form1, Module1& module1);

// InterpY from the five other interpolation values: single-precision operands, one rounding
// to single precision as the result is stored. Returns false and leaves InterpY as it was when
// the span x2 − x1 is zero or the result is not finite.
bool Interpolate(Module1& module1);

// Whether a numeric field is to be read-only while a keystroke with this character code
// (the desktop's code: 8 backspace, 46 point, 48–57 digits, 127 delete) is applied.
bool refusesNumericKey(QStringView currentText, int code);
// The same, from the two facts of the text that the rule looks at.
bool refusesNumericKey(bool textHasPoint, bool textIsEmpty, int code);

// The numeric entry filter: sets the field's read-only state for the keystroke at hand.
// The state stays until the next character keystroke, so it also governs pastes and the
// Delete key in between.
void FilterNumericKey(Sheet& sheet, int field, int code);

template <typename Id> void FilterNumericKey(FormSheet<Id>& sheet, Id field, int code) {
    FilterNumericKey(static_cast<Sheet&>(sheet), FormSheet<Id>::index(field), code);
}

} // namespace bearing
