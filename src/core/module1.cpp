#include "module1.h"

#include "numbers.h"

#include <cmath>

namespace bearing {

void ComputeSpeed(const Form1Sheet& form1, Module1& module1) {
    const double n = ReadNumber(form1.text(Form1Id::Textn));
    const double d = ReadNumber(form1.text(Form1Id::Textd));
    module1.JournalSpeed = d * n * Pi / 60000;
}

bool Interpolate(Module1& m) {
    const float span = m.InterpX2 - m.InterpX1;
    if (span == 0.0f)
        return false;
    const float y = m.InterpY1 + (m.InterpY2 - m.InterpY1) * (m.InterpX - m.InterpX1) / span;
    if (!std::isfinite(y))
        return false;
    m.InterpY = y;
    return true;
}

bool RefusesNumericKey(QStringView currentText, int code) {
    if (code == '.')
        return currentText.contains(QLatin1Char('.')) || currentText.isEmpty();
    const bool digit = code >= '0' && code <= '9';
    return !(digit || code == 8 || code == 127);
}

void FilterNumericKey(Sheet& sheet, int field, int code) {
    sheet.setReadOnlyAt(field, RefusesNumericKey(sheet.fieldAt(field).text, code));
}

} // namespace bearing
