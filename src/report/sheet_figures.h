#pragma once

#include "bearing_sketch.h"
#include "clearance_chart.h"
#include "design.h"
#include "design_map_chart.h"
#include "temperature_chart.h"

#include <QFont>
#include <QRectF>

#include <optional>
#include <variant>

class QPainter;

// The pictures of the calculation sheet and the studies they are drawn from.
namespace bearing::report {

struct ClearanceFigure {
    engine::ClearanceSweep sweep;
    pictures::ClearanceChartMarks marks;
    std::optional<engine::FitChoice> fits;
};

struct TemperatureFigure {
    engine::TemperatureSweep sweep;
};

struct DesignMapFigure {
    engine::DesignMap map;
    pictures::DesignMapMarks marks;
};

using SheetPicture =
    std::variant<ClearanceFigure, TemperatureFigure, DesignMapFigure, pictures::BearingSketch>;

// A picture drawn into an area of the screen's proportions: the width times heightRatio.
double heightRatio(const SheetPicture& picture);
void paintSheetPicture(QPainter& painter, const QRectF& area, const SheetPicture& picture,
                       const QFont& font);

// What the sheet's pictures show: ψ, tm and both together, each worked out once for the
// sections and the conclusion alike.
struct SheetStudies {
    std::optional<engine::ClearanceStudy> clearance;
    std::optional<engine::TemperatureSweep> temperatures;
    std::optional<engine::DesignMap> map;
};

// As the window works them out, the clearance study given where it is already (or coarser);
// the tm sweep and the map at the counts given.
SheetStudies sheetStudiesOf(const Design& design, std::optional<engine::ClearanceStudy> clearance,
                            int temperaturePoints = engine::temperaturePoints,
                            int mapColumns = engine::mapColumns, int mapRows = engine::mapRows);

} // namespace bearing::report
