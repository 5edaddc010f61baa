#pragma once

#include "design.h"

#include <QStringList>

namespace bearing::report {

// The 34 lines of the design report, without line ends: field and list texts as they stand,
// p, v and pv computed afresh from the fields.
QStringList reportLines(const Design& design);

} // namespace bearing::report
