#pragma once

#include "chart.h"
#include "design.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

// What a reference picture points the user at for the design at hand: the cells to read, the
// line of the chosen oil, the point the user read off. The marks follow the design's fields;
// they never write into one.
namespace bearing::charts {

struct Mark {
    enum class Shape {
        Cells, // a band over table cells
        Line,  // an oil's line of figure 4, drawn stronger
        Cross, // the point (tm, ν) on figure 4
        Note,  // a value the picture cannot show: off the table, and why (in `tip`)
    };
    Shape shape = Shape::Cells;
    // In the picture's pixels: the cells' band, or a small square around a point. A note has
    // none: it stands where the viewer shows the picture.
    QRectF area;
    QLineF line;
    // Which cells, in the terms of the table's data: for tables 5 to 7 the B/d rows and the
    // ε columns (none where a whole row is meant); for tables 2 and 3 the printed lines, and
    // for table 3 which of its two tables (0 the upper).
    int table = 0;
    QList<int> rows;
    QList<int> columns;
    QString tip; // what the marked cells give
};

QList<Mark> marksFor(Chart chart, const Design& design);

} // namespace bearing::charts
