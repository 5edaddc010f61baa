#include "chart.h"

#include "chart_painters.h"
#include "readings.h"
#include "reference_tables.h"

#include <QPainter>
#include <QtMath>

namespace bearing::charts {

QString captionOf(Chart chart) {
    switch (chart) {
    case Chart::Table2:
        return QStringLiteral("表二");
    case Chart::Table3:
        return QStringLiteral("表三");
    case Chart::Figure4:
        return QStringLiteral("图四");
    case Chart::Table5:
        return readings::tableName(readings::CoefficientTable::LoadCoefficient);
    case Chart::Table6:
        return readings::tableName(readings::CoefficientTable::FrictionCharacteristic);
    case Chart::Table7:
        break;
    }
    return readings::tableName(readings::CoefficientTable::FlowCoefficient);
}

QSize pixelSize(Chart chart) {
    switch (chart) {
    case Chart::Table2:
        return {555, 614};
    case Chart::Table3:
        return {557, 722};
    case Chart::Figure4:
        return {354, 461};
    case Chart::Table5:
        return {520, 307};
    case Chart::Table6:
        return {496, 283};
    case Chart::Table7:
        return {472, 283};
    }
    return {};
}

QImage draw(Chart chart, qreal devicePixelRatio) {
    const QSize size = pixelSize(chart);
    QImage image(qCeil(size.width() * devicePixelRatio), qCeil(size.height() * devicePixelRatio),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    paint(chart, painter);
    return image;
}

void paint(Chart chart, QPainter& painter) {
    const QSize size = pixelSize(chart);
    switch (chart) {
    case Chart::Table2:
        paintMaterialTable(painter, size);
        break;
    case Chart::Table3:
        paintOilSelectionTables(painter, size);
        break;
    case Chart::Figure4:
        paintViscosityChart(painter, size);
        break;
    case Chart::Table5:
        paintCoefficientTable(painter, size, reference::loadCoefficients());
        break;
    case Chart::Table6:
        paintCoefficientTable(painter, size, reference::frictionCoefficients());
        break;
    case Chart::Table7:
        paintCoefficientTable(painter, size, reference::flowCoefficients());
        break;
    }
}

QList<PlacedGrid> gridsOf(Chart chart) {
    const QSize size = pixelSize(chart);
    switch (chart) {
    case Chart::Table2:
        return materialTableGrids(size);
    case Chart::Table3:
        return oilSelectionGrids(size);
    case Chart::Figure4:
        break;
    case Chart::Table5:
        return {coefficientTableGrid(size, reference::loadCoefficients())};
    case Chart::Table6:
        return {coefficientTableGrid(size, reference::frictionCoefficients())};
    case Chart::Table7:
        return {coefficientTableGrid(size, reference::flowCoefficients())};
    }
    return {};
}

QList<TableCell> tableCells(Chart chart) {
    QList<TableCell> cells;
    for (const PlacedGrid& placed : gridsOf(chart)) {
        for (const GridCell& cell : placed.grid.cells)
            cells.append({cellRect(placed.grid, placed.topLeft, cell), cell.text});
    }
    return cells;
}

} // namespace bearing::charts
