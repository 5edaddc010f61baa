#pragma once

#include "chart.h"
#include "grid_table.h"

#include <QList>
#include <QSize>

class QPainter;

namespace bearing::reference {
struct CoefficientTable;
}

// The painters behind draw(): each paints its picture in logical pixels onto a white surface
// of the given size. The table pictures also tell where their ruled grids lie.
namespace bearing::charts {

void paintMaterialTable(QPainter& painter, QSize size);
QList<PlacedGrid> materialTableGrids(QSize size);

void paintOilSelectionTables(QPainter& painter, QSize size);
QList<PlacedGrid> oilSelectionGrids(QSize size);

void paintCoefficientTable(QPainter& painter, QSize size, const reference::CoefficientTable& table);
PlacedGrid coefficientTableGrid(QSize size, const reference::CoefficientTable& table);

void paintViscosityChart(QPainter& painter, QSize size);

// The ruled grids of a table picture, in its order of painting; none for figure 4.
QList<PlacedGrid> gridsOf(Chart chart);

} // namespace bearing::charts
