/*
 * Lays out and paints a reference coefficient table as a titled grid. coefficientTableGrid turns
 * the table's headings, column values, row values and cells into grid cells placed below a title
 * strip titleHeight pixels tall, and gives them widths and heights through share.
 * paintCoefficientTable paints the title into that strip with paintTitle and then hands the grid
 * to drawGrid. The top-left cell carries no text and is painted by paintRatioHeading.
 */
#include "chart_painters.h"
#include "grid_table.h"
#include "reference_tables.h"
#include "song_face.h"

#include <QFontMetrics>
#include <QPainter>

namespace bearing::charts {

namespace {

constexpr int margin = 5;
constexpr int titleHeight = 26;
constexpr int ratioColumnWidth = 26;
// Number of grid rows above the numbers: the column heading in row 0 and the column values in row
// 1, so row values start at this row.
constexpr int headingLines = 2;

// The title followed by the symbol C with its subscript, centred as one line.
void paintTitle(QPainter& painter, const QRect& box, const reference::CoefficientTable& table) {
    const QFont titleFont = pictures::songPixelFont(14, true);
    QFont symbolFont = pictures::songPixelFont(15);
    symbolFont.setItalic(true);
    const QFont subscriptFont = pictures::songPixelFont(10);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(table.title);
    const int symbolWidth = QFontMetrics(symbolFont).horizontalAdvance(QStringLiteral("C")) + 1;
    const int subscriptWidth = QFontMetrics(subscriptFont).horizontalAdvance(table.subscript);
    // The title, a 3 px gap, the symbol and the subscript are centred as one run: widths 100, 10
    // and 8 give 121 px, so with the centre at 200 the run starts at 200 − 60 = 140.
    int x = box.center().x() - (titleWidth + 3 + symbolWidth + subscriptWidth) / 2;
    // The baseline is raised by the title font's descent plus 2 px so that descenders stay inside
    // the strip.
    const int baseline = box.bottom() - QFontMetrics(titleFont).descent() - 2;

    painter.save();
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(x, baseline, table.title);
    x += titleWidth + 3;
    painter.setFont(symbolFont);
    painter.drawText(x, baseline, QStringLiteral("C"));
    x += symbolWidth;
    painter.setFont(subscriptFont);
    // The subscript sits 3 px below the shared baseline.
    painter.drawText(x, baseline + 3, table.subscript);
    painter.restore();
}

// The row heading B/d printed as a fraction.
void paintRatioHeading(QPainter& painter, const QRect& box) {
    QFont letters = pictures::songPixelFont(12);
    letters.setItalic(true);
    const QFontMetricsF metrics(letters);
    const QRectF numerator = metrics.tightBoundingRect(QStringLiteral("B"));
    const QRectF denominator = metrics.tightBoundingRect(QStringLiteral("d"));
    // The half-pixel offsets put the thin bar and the centring on pixel centres.
    const double bar = box.center().y() + 0.5;
    const double middle = box.center().x() + 0.5;
    painter.save();
    painter.setFont(letters);
    painter.setPen(Qt::black);
    // Each letter is centred on its own tight box. B's baseline is 2.5 px above the bar, and d is
    // shifted down by its box's top, which is negative above the baseline, so its top sits 2.5 px
    // below the bar.
    painter.drawText(QPointF(middle - numerator.center().x(), bar - 2.5), QStringLiteral("B"));
    painter.drawText(QPointF(middle - denominator.center().x(), bar + 2.5 - denominator.top()),
                     QStringLiteral("d"));
    painter.drawLine(QLineF(middle - 6, bar, middle + 6, bar));
    painter.restore();
}

} // namespace

PlacedGrid coefficientTableGrid(QSize size, const reference::CoefficientTable& table) {
    const auto columns = int(table.columns.size());
    const auto rows = int(table.rows.size());

    Grid grid;
    // Row 0, column 0, given headingLines so that it covers both heading rows; it has no text and
    // is drawn by paintRatioHeading.
    GridCell ratioHeading(0, 0, {}, headingLines);
    ratioHeading.paint = paintRatioHeading;
    grid.cells.append(ratioHeading);
    grid.cells.append(GridCell(0, 1, table.columnHeading, 1, columns));
    const auto addNumber = [&grid](int row, int column, const QString& number) {
        GridCell cell(row, column, number);
        // Numbers never wrap, so each stays on the single line its row is sized for.
        cell.wraps = false;
        grid.cells.append(cell);
    };
    for (int c = 0; c < columns; ++c)
        addNumber(1, 1 + c, table.columns.at(c));
    for (int r = 0; r < rows; ++r) {
        addNumber(headingLines + r, 0, table.rows.at(r));
        for (int c = 0; c < columns; ++c)
            addNumber(headingLines + r, 1 + c, table.cells.at(r).at(c));
    }

    QList<int> widths(columns + 1, 0);
    // Only the ratio column gets a fixed width; the others pass 0 to share, together with the
    // width left between the margins less one pixel.
    widths[0] = ratioColumnWidth;
    grid.columnWidths = share(widths, size.width() - 2 * margin - 1);
    // One line of digits per row: all rows alike, filling the height.
    grid.rowHeights =
        share(QList<int>(headingLines + rows, 0), size.height() - titleHeight - margin - 1);
    // The widest numbers ("10.091") just fit their columns at this size.
    return {QPoint(margin, titleHeight), grid, pictures::songPixelFont(10)};
}

void paintCoefficientTable(QPainter& painter, QSize size,
                           const reference::CoefficientTable& table) {
    // The title strip spans the width between the margins, directly above the grid origin that
    // coefficientTableGrid sets at (margin, titleHeight).
    paintTitle(painter, QRect(margin, 0, size.width() - 2 * margin, titleHeight), table);
    drawGrid(painter, coefficientTableGrid(size, table));
}

} // namespace bearing::charts
