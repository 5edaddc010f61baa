#pragma once

#include "calculation_sheet.h"
#include "sheet_common.h"

namespace bearing::report {

// The conclusion of the sheet, from the checks of its sections: every check with its verdict,
// the values typed that disagree with the tables (by `readChecks`), and the design's conclusion
// in one sentence (`summary`, `overall`). The checks of the section at `fitSectionIndex` are those
// at the extreme clearances of the fit `fitName`, and are spoken of apart.
void conclude(CalculationSheet& sheet, const Design& design, const ReadingChecks& readChecks,
              qsizetype fitSectionIndex, const QString& fitName);

} // namespace bearing::report
