/*
 * Draws whichever of the sheet's four pictures a SheetPicture holds, and works out the studies
 * those pictures and the conclusion draw on.
 */
#include "sheet_figures.h"

#include "engine_inputs.h"

#include <QPainter>

namespace bearing::report {

double heightRatio(const SheetPicture& picture) {
    // A bearing sketch is half as high as it is wide, every chart 0.6 of its width: an area 500
    // wide gets 250 or 300.
    return std::holds_alternative<pictures::BearingSketch>(picture) ? 0.5 : 0.6;
}

void paintSheetPicture(QPainter& painter, const QRectF& area, const SheetPicture& picture,
                       const QFont& font) {
    // The sketch is the one alternative left after the three charts, so std::get in the last
    // branch finds it.
    if (const auto* chart = std::get_if<ClearanceFigure>(&picture))
        pictures::paintClearanceChart(painter, area, chart->sweep, chart->marks, font, chart->fits);
    else if (const auto* temperatures = std::get_if<TemperatureFigure>(&picture))
        pictures::paintTemperatureChart(painter, area, temperatures->sweep, font);
    else if (const auto* map = std::get_if<DesignMapFigure>(&picture))
        pictures::paintDesignMap(painter, area, map->map, map->marks, font);
    else
        pictures::paintBearingSketch(painter, area, std::get<pictures::BearingSketch>(picture),
                                     font);
}

SheetStudies sheetStudiesOf(const Design& design, std::optional<engine::ClearanceStudy> clearance,
                            int temperaturePoints, int mapColumns, int mapRows) {
    SheetStudies studies;
    const engine::Inputs inputs = inputsOf(design);
    const QString oil = design.form1.text(form1::oilGrade);
    studies.temperatures = engine::sweepTemperature(inputs, oil, temperaturePoints);
    // The map spans the clearance sweep's range, so without a clearance study there is no map.
    if (clearance)
        studies.map = engine::mapDesignForOil(inputs, oil, clearance->sweep.from,
                                              clearance->sweep.to, mapColumns, mapRows);
    // Moved in only after its range was read for the map.
    studies.clearance = std::move(clearance);
    return studies;
}

} // namespace bearing::report
