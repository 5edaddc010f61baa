#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <utility>

class QPainter;

namespace bearing::charts {

// One cell of a ruled table; it may span several rows and columns.
struct GridCell {
    GridCell(int row, int column, QString text = {}, int rowSpan = 1, int columnSpan = 1)
        : row(row), column(column), rowSpan(rowSpan), columnSpan(columnSpan),
          text(std::move(text)) {}

    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    QString text; // lines separated by '\n'; long lines wrap inside the cell
    Qt::Alignment alignment = Qt::AlignCenter;
    bool wraps = true; // a number must not break at its point
    // Draws the cell's content instead of its text (for a fraction, say) into the cell's inner
    // rectangle.
    std::function<void(QPainter&, const QRect&)> paint;
};

// A ruled table: every cell framed by one-pixel black rules. Sizes are whole logical pixels,
// and a rule lies on the first pixel of the row or column that follows it, so the table
// occupies the sum of the widths plus one pixel for its closing rule.
struct Grid {
    QList<int> columnWidths;
    QList<int> rowHeights;
    QList<GridCell> cells;
};

// A grid at its place in a picture, with the font of its texts.
struct PlacedGrid {
    QPoint topLeft;
    Grid grid;
    QFont font;
};

// Space kept between a cell's rules and its text.
inline constexpr int cellPaddingX = 2;
inline constexpr int cellPaddingY = 1;

// Heights for `rows` rows that give every cell room for its text at the given column widths
// (lines set a quarter em apart), at least `minimum` each, and that add up to `height` when there
// is more room than needed (the extra goes evenly to all rows). Without room they add up to more
// than `height`.
QList<int> fitRowHeights(const QList<GridCell>& cells, const QList<int>& columnWidths, int rows,
                         const QFont& font, int minimum, int height);

// Sizes that add up to `total`: the fixed ones as given, the rest (those given as 0) sharing
// what is left evenly.
QList<int> share(QList<int> sizes, int total);

QRect cellRect(const Grid& grid, QPoint topLeft, const GridCell& cell);

void drawGrid(QPainter& painter, const PlacedGrid& placed);

} // namespace bearing::charts
