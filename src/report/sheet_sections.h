#pragma once

#include "calculation_sheet.h"
#include "iso_fits.h"

#include <QList>

#include <optional>

// Sections of the calculation sheet beyond the steps of the two windows.
namespace bearing::report {

// The clearance the design asks for and the common fits that give it, worked out once per sheet
// for the sections and the conclusion.
struct FitChoice {
    double diameterMm = 0; // d
    // Δ = ψ·d and Δmin～Δmax as the engine works them out and the window shows them, mm; none
    // beyond a double.
    std::optional<double> clearanceMm;
    std::optional<double> smallestMm;
    std::optional<double> largestMm;
    // The common fits for the bore, the closest mean clearance to Δ first; empty where the bore
    // is off the tables or Δ has no value.
    QList<fits::Proposal> proposals;

    // The fit the sheet chooses: the one proposed first, if any.
    const fits::Proposal* chosen() const {
        return proposals.isEmpty() ? nullptr : &proposals.first();
    }
};

// None without a bore or a ψ.
std::optional<FitChoice> fitChoiceOf(const Design& design);

// The name of the fit chosen ("H9/e9"), or empty where none is.
QString chosenFitName(const std::optional<FitChoice>& choice);

// "八 配合选择与间隙验算": the common fits for the bore by their mean clearance against Δ = ψ·d,
// each said inside or not inside Δmin～Δmax; for the first, the film checked at its largest
// clearance and the inlet temperature at its smallest and largest; the clearance picture with
// the fit marked. Without a bore or a ψ it says what is missing.
SheetSection fitSection(const Design& design, const std::optional<FitChoice>& choice);

// "九 主要设计结果": the design's main results in one table, with the fit chosen, and a sketch of
// the bearing.
SheetSection resultsSection(const Design& design, const std::optional<FitChoice>& choice);

} // namespace bearing::report
