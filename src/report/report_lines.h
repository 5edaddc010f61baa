#pragma once

#include "design.h"

#include <QStringList>

namespace bearing::report {

// The 34 lines of the design report, without line ends: field and list texts as they stand,
// p, v and pv computed afresh. Computing v refreshes module1.JournalSpeed.
QStringList reportLines(const Design& design, Module1& module1);

} // namespace bearing::report
