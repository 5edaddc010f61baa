#pragma once

#include "calculation_sheet.h"
#include "sheet_figures.h"

// "十、运行状态校核": what the textbook's cold clearance and single speed leave out. The chosen
// fit's clearance when running, at both ends, with the checks made there; and the transition
// speed below which the film is thinner than [h], with the margin of the operating speed.
namespace bearing::report {

SheetSection runningSection(const Design& design, const SheetStudies& studies);

} // namespace bearing::report
