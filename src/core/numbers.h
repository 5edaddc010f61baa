#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace bearing {

// The display masks of the design sheet. Each keeps the decimal point also on whole numbers.
enum class Mask {
    Decimals2,  // "0.##"
    Decimals3,  // "0.###"
    Decimals4,  // "0.####"
    Decimals6,  // "0.######"
    Scientific, // "0.00E+00"
};

// Leading-number rule: leading blanks skipped, then an optional sign and digits with at most
// one point; whatever follows is ignored, and text without a number reads as 0.
// A number too large for a double reads as an infinity, which callers treat as a fault.
double ReadNumber(QStringView text);

// A text that the program wrote, read back as the value it shows: the leading-number rule,
// and also the exponent that the general format writes below 1E-4 and from 1E15 on
// ("8E-05" reads 0.00008, where ReadNumber would stop at the "E").
double readShownNumber(QStringView text);

// Whether a field's text holds a number by the leading-number rule. One that holds none (an
// empty field above all) reads as 0 in the calculation, but it is no value the user has given.
bool holdsNumber(QStringView text);

// Whether every value is a number, neither infinite nor undefined. The reactions compute all
// their results first and write them only when this holds, so that a fault anywhere (a number
// beyond a double's range, say) leaves every field as it was.
bool allFinite(std::initializer_list<double> values);

// A finite value through one of the masks, rounded half away from zero on its
// 15-significant-digit decimal form.
QString FormatNumber(double value, Mask mask);

// The value a field with this mask shows, as the later steps read it back: results are carried
// on as they are shown.
double asShown(double value, Mask mask);
// The same for the general format: readShownNumber(FormatNumber(value)), without the text.
double asShown(double value);

// The value rounded as the mask rounds it, written in the general format: without the point a
// mask keeps on a whole number (5, not "5."), for texts that are no field's.
QString formatRounded(double value, Mask mask);

// The value to `digits` significant figures (rounded half away from zero on its 15-digit
// form), written as the general format writes: no trailing zeros, no trailing point, an
// exponent below 1E-4 and from 1E15 on. For texts that are no field's.
QString formatSignificant(double value, int digits);

// The general format: 15 significant digits, no trailing zeros or point, and an exponent
// form such as 1.5E-07 below 1E-4 and from 1E15 on.
QString FormatNumber(double value);

} // namespace bearing
