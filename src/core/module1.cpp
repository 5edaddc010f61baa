#include "module1.h"

#include "numbers.h"

#include <cmath>
#include <limits>

namespace bearing {

double journalSpeed(const Form1Sheet& form1) {
    const double n = form1.number(Form1Id::Textn);
    const double d = form1.number(Form1Id::Textd);
    return d * n * Pi / 60000;
}

std::optional<double> meanPressure(const Form1Sheet& form1) {
    const double b = form1.number(Form1Id::Textb);
    const double d = form1.number(Form1Id::Textd);
    const double f = form1.number(Form1Id::Textf);
    const double area = d * b;
    if (area == 0)
        return std::nullopt;
    const double p = f / area;
    // An infinite area would give p = 0: no pressure either.
    if (!allFinite({area, p}))
        return std::nullopt;
    return p;
}

void ComputeSpeed(const Form1Sheet& form1, Module1& module1) {
    module1.JournalSpeed = journalSpeed(form1);
}

bool Interpolate(Module1& m) {
    if (m.InterpX2 == m.InterpX1)
        return false;
    // The operands are single precision; the arithmetic is carried further and the result
    // rounded to single precision once, as it is stored. At its bounds the line passes
    // through the table values themselves.
    double y = 0;
    if (m.InterpX == m.InterpX1) {
        y = m.InterpY1;
    } else if (m.InterpX == m.InterpX2) {
        y = m.InterpY2;
    } else {
        const double rise = double(m.InterpY2) - double(m.InterpY1);
        const double run = double(m.InterpX) - double(m.InterpX1);
        const double span = double(m.InterpX2) - double(m.InterpX1);
        y = double(m.InterpY1) + rise * run / span;
    }
    // Beyond single precision there is nothing to store.
    if (!(std::fabs(y) <= std::numeric_limits<float>::max()))
        return false;
    m.InterpY = static_cast<float>(y);
    return true;
}

bool refusesNumericKey(QStringView currentText, int code) {
    return refusesNumericKey(currentText.contains(QLatin1Char('.')), currentText.isEmpty(), code);
}

bool refusesNumericKey(bool textHasPoint, bool textIsEmpty, int code) {
    if (code == '.')
        return textHasPoint || textIsEmpty;
    const bool digit = code >= '0' && code <= '9';
    return !(digit || code == 8 || code == 127);
}

void FilterNumericKey(Sheet& sheet, int field, int code) {
    sheet.setReadOnlyAt(field, refusesNumericKey(sheet.fieldAt(field).text, code));
}

} // namespace bearing
