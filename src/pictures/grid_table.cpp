#include "grid_table.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <numeric>

namespace bearing::charts {

namespace {

int sum(const QList<int>& sizes, int from, int count) {
    return std::accumulate(sizes.begin() + from, sizes.begin() + from + count, 0);
}

// Spreads `amount` pixels over `count` sizes from `from` on, as evenly as whole pixels allow.
void spread(QList<int>& sizes, int from, int count, int amount) {
    for (int i = 0; i < count; ++i)
        sizes[from + i] += amount / count + (i < amount % count ? 1 : 0);
}

// Lines of a cell are set closer than the font's own spacing (half an em of leading in the
// CJK faces), as printed tables do.
qreal lineStep(const QFont& font) {
    return qCeil(font.pixelSize() * 1.25);
}

// The text broken into lines of at most `width` pixels, each line's baseline `lineStep` below
// the one before, the first at 0.
std::unique_ptr<QTextLayout> layoutText(const GridCell& cell, const QFont& font, int width) {
    QString text = cell.text;
    text.replace(u'\n', QChar::LineSeparator);
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option(cell.alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(cell.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                  : QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    for (int i = 0;; ++i) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, i * lineStep(font) - line.ascent()));
    }
    layout->endLayout();
    return layout;
}

// A number that must not break is set a little narrower where it is wider than its cell,
// so that it keeps clear of the cell's rules.
QFont fittedFont(const GridCell& cell, const QFont& font, int width) {
    if (cell.wraps)
        return font;
    const qreal natural = QFontMetricsF(font).horizontalAdvance(cell.text);
    if (natural <= width)
        return font;
    QFont narrower = font;
    narrower.setStretch(int(100 * width / natural));
    return narrower;
}

int innerWidth(const QList<int>& columnWidths, const GridCell& cell) {
    return sum(columnWidths, cell.column, cell.columnSpan) - 1 - 2 * cellPaddingX;
}

int textHeight(const GridCell& cell, const QList<int>& columnWidths, const QFont& font) {
    if (cell.paint || cell.text.isEmpty())
        return 0;
    const int lines = layoutText(cell, font, innerWidth(columnWidths, cell))->lineCount();
    // An em for the first line, a step for every further one, and a little air.
    return int(font.pixelSize() + (lines - 1) * lineStep(font)) + 4 + 1 + 2 * cellPaddingY;
}

} // namespace

QList<int> fitRowHeights(const QList<GridCell>& cells, const QList<int>& columnWidths, int rows,
                         const QFont& font, int minimum, int height) {
    QList<int> heights(rows, minimum);
    // Single-row cells first, so that a tall merged cell only takes what its rows still lack.
    QList<GridCell> ordered = cells;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const GridCell& a, const GridCell& b) { return a.rowSpan < b.rowSpan; });
    for (const GridCell& cell : ordered) {
        const int lacking =
            textHeight(cell, columnWidths, font) - sum(heights, cell.row, cell.rowSpan);
        if (lacking > 0)
            spread(heights, cell.row, cell.rowSpan, lacking);
    }
    const int room = height - sum(heights, 0, rows);
    if (room > 0)
        spread(heights, 0, rows, room);
    return heights;
}

QList<int> share(QList<int> sizes, int total) {
    const auto shared = int(std::count(sizes.begin(), sizes.end(), 0));
    if (shared == 0)
        return sizes;
    const int left = total - sum(sizes, 0, int(sizes.size()));
    int given = 0;
    for (int& size : sizes) {
        if (size == 0) {
            size = left / shared + (given < left % shared ? 1 : 0);
            ++given;
        }
    }
    return sizes;
}

QRect cellRect(const Grid& grid, QPoint topLeft, const GridCell& cell) {
    return {topLeft.x() + sum(grid.columnWidths, 0, cell.column),
            topLeft.y() + sum(grid.rowHeights, 0, cell.row),
            sum(grid.columnWidths, cell.column, cell.columnSpan),
            sum(grid.rowHeights, cell.row, cell.rowSpan)};
}

void drawGrid(QPainter& painter, const PlacedGrid& placed) {
    const Grid& grid = placed.grid;
    const QFont& font = placed.font;
    const QPoint topLeft = placed.topLeft;
    painter.save();
    painter.setFont(font);
    QPen rule(Qt::black, 1);
    rule.setCapStyle(Qt::FlatCap);
    for (const GridCell& cell : grid.cells) {
        const QRect box = cellRect(grid, topLeft, cell);
        // Each cell draws its four rules; neighbours draw shared rules onto the same pixels.
        const qreal left = box.x() + 0.5;
        const qreal top = box.y() + 0.5;
        const qreal right = box.x() + box.width() + 0.5;
        const qreal bottom = box.y() + box.height() + 0.5;
        painter.setPen(rule);
        painter.drawLine(QLineF(left, top - 0.5, left, bottom + 0.5));
        painter.drawLine(QLineF(right, top - 0.5, right, bottom + 0.5));
        painter.drawLine(QLineF(left - 0.5, top, right + 0.5, top));
        painter.drawLine(QLineF(left - 0.5, bottom, right + 0.5, bottom));

        const QRect inner =
            box.adjusted(1 + cellPaddingX, 1 + cellPaddingY, -cellPaddingX, -cellPaddingY);
        if (cell.paint) {
            cell.paint(painter, inner);
        } else if (!cell.text.isEmpty()) {
            const QFont cellFont = fittedFont(cell, font, inner.width());
            const auto layout = layoutText(cell, cellFont, inner.width());
            // The lines' ems centred on the cell's middle: an em's middle lies about 0.38 em
            // above the baseline in these faces.
            const qreal firstBaseline = inner.top() + inner.height() / 2.0 -
                                        (layout->lineCount() - 1) * lineStep(font) / 2 +
                                        0.38 * font.pixelSize();
            painter.setPen(Qt::black);
            layout->draw(&painter, QPointF(inner.left(), firstBaseline));
        }
    }
    painter.restore();
}

} // namespace bearing::charts
