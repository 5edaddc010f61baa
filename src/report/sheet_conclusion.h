#pragma once

#include "calculation_sheet.h"
#include "fit_choice.h"
#include "sheet_common.h"

namespace bearing::report {

// The conclusion of the sheet, from the checks of its sections: every check with its verdict,
// the values typed that disagree with the tables or cannot be checked against them (by
// `readChecks`), and the design's conclusion (`summary`, `overall`), with the textbook's remedy
// where t1 misses. The checks of the section at `fitSectionIndex` are those at the extreme
// clearances of the fit the checks chose (or of the closest, where none passes, as `study`
// says), and are spoken of apart.
void conclude(CalculationSheet& sheet, const Design& design, const ReadingChecks& readChecks,
              qsizetype fitSectionIndex, qsizetype runningSectionIndex,
              const SheetStudies& studies);

} // namespace bearing::report
