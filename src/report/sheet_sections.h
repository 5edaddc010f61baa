#pragma once

#include "calculation_sheet.h"
#include "fit_choice.h"

#include <optional>

// Sections of the calculation sheet beyond the steps of the two windows.
namespace bearing::report {

// The name of the fit the checks choose ("H6/d6"), or empty where none is.
QString chosenFitName(const std::optional<engine::ClearanceStudy>& study);

// "八、配合选择与间隙验算": Δ and the range manufacture must hold, what the latter gives for this
// ψ; where both checks pass, in ψ and in mm; the fits looked at as a table (limits, clearances,
// the checks at both ends); the fit the checks choose with its four end checks, or plainly that
// none passes and the one that comes closest with what fails where; the clearance picture with
// the fit marked, the tm picture and the design map, each with its answer. Without a bore or a
// ψ it says what is missing.
SheetSection fitSection(const Design& design, const SheetStudies& studies);

// The check of the design where the heat balance is closed at some ψ: where no balance holds
// within the oil's chart, which way t1 misses (a failure), or why t1 has no values there (not
// made); else the balanced tm and t1, and hmin against [h] (not made without hmin).
SheetLine balancedCheck(const QString& name, QString condition, const engine::BalancedPoint& b,
                        std::optional<double> permissibleFilm);

// "九、主要设计结果": the design's main results in one table, with the fit chosen, and a sketch of
// the bearing.
SheetSection resultsSection(const Design& design,
                            const std::optional<engine::ClearanceStudy>& study);

} // namespace bearing::report
