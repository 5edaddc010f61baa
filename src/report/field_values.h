#pragma once

#include <QStringView>

namespace bearing::report {

// Whether a field's text holds a number by the leading-number rule. One that holds none (an
// empty field above all) reads as 0 in the calculation, but on paper it is a missing value.
bool holdsNumber(QStringView text);

} // namespace bearing::report
