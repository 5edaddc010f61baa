#pragma once

#include "calculation_sheet.h"
#include "sheet_common.h"

namespace bearing::report {

// The steps of the two windows in their order, 一 to 七: each input with its unit, each result
// with its formula, its numbers and its value, the table readings and the checks with their
// verdicts, as the windows stand; each value read off a picture with its check.
QList<SheetSection> windowSteps(const Design& design, const ReadingChecks& readChecks);

} // namespace bearing::report
