#pragma once

#include "grid_table.h"

#include <QList>
#include <QRect>

class QPainter;

namespace bearing::reference {
struct MergedTable;
}

namespace bearing::charts {

// The look of a printed table with merged cells: column widths (0 shares what is left),
// how each column's body text sits in its cells, and the fonts.
struct MergedTableStyle {
    QList<int> columnWidths;
    QList<Qt::Alignment> bodyAlignment;
    QFont font;
    QFont titleFont;
    int titleHeight = 0;
    int conditionsHeight = 0; // the line of conditions under the title, if the table has one
    int minimumRowHeight = 0;
};

// The table laid out in `area`: title and conditions at the top, the ruled grid filling the
// rest.
PlacedGrid mergedTableGrid(const QRect& area, const reference::MergedTable& table,
                           const MergedTableStyle& style);

// Paints the title, the conditions (the first at the left, the last at the right) and the
// ruled table.
void paintMergedTable(QPainter& painter, const QRect& area, const reference::MergedTable& table,
                      const MergedTableStyle& style);

} // namespace bearing::charts
