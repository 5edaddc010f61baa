#pragma once

#include <QString>

namespace bearing {

// What stands where a value is missing: an empty field, or a result that has no value.
inline const QString missingValue = QStringLiteral("—");

// Figures on the calculation sheet, as an engineer writes them by hand.
inline constexpr int paperFigures = 4;

// A number to four significant figures at the most, without trailing zeros or a hanging
// point, and a power of ten written as one: 7.85×10⁻⁶, not 7.85E-06.
QString onPaper(double value);

// An integer in superscript digits: 10⁻⁶'s "⁻⁶".
QString superscript(int value);

// The hyphens that stand for a minus set as the minus sign, U+2212, as print sets it: a sign
// before a number ("−20", "(−0.120/−0.207)") closed up, an operation between two terms
// ("tm − Δt/2", "(1 − ε)") with a narrow unbreakable space either side, so that neither a
// line break nor a gap separates it from its terms. A hyphen between two Latin letters is a
// hyphen ("L-FD32").
QString minusSigns(const QString& text);

} // namespace bearing
