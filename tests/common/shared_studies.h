#pragma once

#include "calculation_sheet.h"
#include "clearance_chart.h"
#include "design.h"
#include "engine_inputs.h"
#include "sheet_figures.h"

#include <QDate>
#include <QList>

#include <cstring>
#include <type_traits>

// The calculation sheet of a design as report::calculationSheet(design, date) sets it but for
// its design map, a coarse one (16 × 16, as coarse as the fuzzers' maps), for a test that reads
// no more of the map than that its line and picture are there. The full map works out 9,600
// designs, which takes seconds in the sanitizers' unoptimised build. The studies are worked out
// once for each design a suite sets: they depend on the design's inputs and its oil alone.
namespace sharedStudies {

inline constexpr int coarseMapPoints = 16;

// Two designs' inputs to the bit: -0 is not 0 to a study, and a NaN is never known again.
inline bool sameInputs(const bearing::engine::Inputs& one, const bearing::engine::Inputs& other) {
    static_assert(std::is_trivially_copyable_v<bearing::engine::Inputs> &&
                  sizeof(bearing::engine::Inputs) % sizeof(double) == 0);
    return std::memcmp(&one, &other, sizeof one) == 0;
}

inline const bearing::report::SheetStudies& studiesWithCoarseMap(const bearing::Design& design) {
    struct Known {
        bearing::engine::Inputs inputs;
        QString oil;
        bearing::report::SheetStudies studies;
    };
    // The last few designs' studies.
    static QList<Known> known;
    const bearing::engine::Inputs inputs = bearing::inputsOf(design);
    const QString oil = design.form1.text(bearing::form1::oilGrade);
    for (const Known& k : std::as_const(known))
        if (k.oil == oil && sameInputs(k.inputs, inputs))
            return k.studies;
    if (known.size() >= 8)
        known.removeFirst();
    known.append({inputs, oil,
                  bearing::report::sheetStudiesOf(
                      design, bearing::pictures::clearanceStudyOf(design),
                      bearing::engine::temperaturePoints, coarseMapPoints, coarseMapPoints)});
    return known.last().studies;
}

inline bearing::report::CalculationSheet sheetWithCoarseMap(const bearing::Design& design,
                                                            QDate date) {
    return bearing::report::calculationSheet(design, date, studiesWithCoarseMap(design));
}

} // namespace sharedStudies
