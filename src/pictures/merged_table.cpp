/*
 * Lays out a reference table with merged cells as a ruled grid under its title and optional
 * conditions line, and paints it. mergedTableGrid converts the table's cells, shares the column
 * widths across the area and fits the row heights to the space below the heading. paintMergedTable
 * draws the heading itself and then draws the grid from that same layout, so the painted table and
 * every other caller of mergedTableGrid agree on where each cell lies.
 */
#include "merged_table.h"

#include "reference_tables.h"

#include <QPainter>

namespace bearing::charts {

namespace {

int gridTop(const QRect& area, const reference::MergedTable& table, const MergedTableStyle& style) {
    return area.top() + style.titleHeight +
           (table.conditions.isEmpty() ? 0 : style.conditionsHeight);
}

} // namespace

PlacedGrid mergedTableGrid(const QRect& area, const reference::MergedTable& table,
                           const MergedTableStyle& style) {
    Grid grid;
    for (const reference::Cell& cell : reference::cellsOf(table)) {
        GridCell gridCell(cell.row, cell.column, cell.text, cell.rowSpan, cell.columnSpan);
        // Only body rows take the style's per-column alignment; header rows, and columns past the
        // end of the list, keep GridCell's centring.
        if (cell.row >= table.headerLines && cell.column < style.bodyAlignment.size())
            gridCell.alignment = style.bodyAlignment.at(cell.column);
        grid.cells.append(gridCell);
    }
    // One pixel less than the area: the grid is its widths plus a closing rule, so the right rule
    // lands on the area's last pixel column. A 500-pixel area gives columns that add up to 499.
    grid.columnWidths = share(style.columnWidths, area.width() - 1);
    const int top = gridTop(area, table, style);
    // The closing rule takes the area's last pixel row.
    grid.rowHeights = fitRowHeights(grid.cells, grid.columnWidths, int(table.lines.size()),
                                    style.font, style.minimumRowHeight, area.bottom() - top);
    return {QPoint(area.left(), top), grid, style.font};
}

void paintMergedTable(QPainter& painter, const QRect& area, const reference::MergedTable& table,
                      const MergedTableStyle& style) {
    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(style.titleFont);
    painter.drawText(QRect(area.left(), area.top(), area.width(), style.titleHeight),
                     Qt::AlignCenter, table.title);
    if (!table.conditions.isEmpty()) {
        const QRect line(area.left() + 2, area.top() + style.titleHeight, area.width() - 4,
                         style.conditionsHeight);
        painter.setFont(style.font);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, table.conditions.first());
        if (table.conditions.size() > 1)
            painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, table.conditions.last());
    }
    painter.restore();
    drawGrid(painter, mergedTableGrid(area, table, style));
}

} // namespace bearing::charts
