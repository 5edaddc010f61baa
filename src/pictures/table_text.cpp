/*
 * Turns the reference data behind the chart pictures into `TableText` grids of cells with heading
 * rows and columns. Coefficient tables become one grid; merged tables are stacked, each shifted
 * below the rows of those before it; the viscosity figure becomes lines of text with no grid.
 * `tableTextOf` chooses the builder by chart, and `widthRatioText` builds table 1 from the
 * catalogue.
 */
#include "table_text.h"

#include "catalogues.h"
#include "numbers.h"
#include "viscosity_chart.h"

using namespace Qt::StringLiterals;

namespace bearing::charts {

namespace {

// The grid is one row and one column larger than the data: (0, 0) holds the corner heading, row 0
// the column values and column 0 the row values. A table of 3 rows by 4 columns gives 4 rows and 5
// columns.
TableText coefficientText(const reference::CoefficientTable& table) {
    TableText text;
    text.title = table.title + u"C"_s + table.subscript;
    text.headingRows = 1;
    text.headingColumns = 1;
    text.rows = 1 + int(table.rows.size());
    text.columns = 1 + int(table.columns.size());
    text.cells << reference::Cell{0, 0, 1, 1, u"B/d"_s};
    // An empty column heading falls back to ε, so each column heading reads as, say, "ε=0.6".
    const QString heading = table.columnHeading.isEmpty() ? u"ε"_s : table.columnHeading;
    for (int c = 0; c < table.columns.size(); ++c)
        text.cells << reference::Cell{0, 1 + c, 1, 1, heading + u"="_s + table.columns[c]};
    for (int r = 0; r < table.rows.size(); ++r) {
        text.cells << reference::Cell{1 + r, 0, 1, 1, table.rows[r]};
        // `table.cells` must have an entry for every listed row and column.
        for (int c = 0; c < table.columns.size(); ++c)
            text.cells << reference::Cell{1 + r, 1 + c, 1, 1, table.cells[r][c]};
    }
    return text;
}

// The printed tables one below the other, each under its title and conditions.
TableText mergedText(const QList<reference::MergedTable>& tables) {
    TableText text;
    for (const reference::MergedTable& table : tables) {
        text.title += (text.title.isEmpty() ? QString() : u"；"_s) + table.title;
        // `top` is the first row free after all earlier tables, so each table starts below the
        // previous one.
        const int top = text.rows;
        if (!table.conditions.isEmpty()) {
            // The conditions go on a single one-column cell above the table's own cells, which
            // pushes them down by one row.
            text.cells << reference::Cell{
                top, 0, 1, 1, table.title + u"（"_s + table.conditions.join(u"，"_s) + u"）"_s};
            text.rows += 1;
        }
        const int first = text.rows;
        // Cells are copied and shifted down by `first`; line breaks become spaces because each
        // cell's text is read as one line. `columns` grows to the widest reach of any cell, spans
        // included.
        for (reference::Cell cell : reference::cellsOf(table)) {
            cell.text.replace(u'\n', u' ');
            cell.row += first;
            text.columns = std::max(text.columns, cell.column + cell.columnSpan);
            text.cells << cell;
        }
        // Rows advance by the table's line count rather than by its cells, so spanning cells do
        // not shorten the grid.
        text.rows += int(table.lines.size());
        // Only the first table's headings count. With a conditions line (`first` = 1) and 2 header
        // lines, `headingRows` is 3.
        if (top == 0)
            text.headingRows = first + table.headerLines;
    }
    return text;
}

// Rows and columns stay 0 here: each oil is one line giving its grade, its viscosities at 40 and
// 100 ℃ and the temperatures its curve runs between. The end temperature is rounded to a whole
// degree; the start is not.
TableText viscosityText() {
    TableText text;
    text.title = u"常用润滑油粘度-温度曲线"_s;
    for (const reference::ViscosityLine& oil : reference::viscosityLines()) {
        const double from = reference::lineStartC(oil);
        const double to = reference::lineEndC(oil);
        text.lines << u"%1：40℃时ν=%2mm²/s，100℃时ν=%3mm²/s，线从%4℃到%5℃"_s.arg(
            oil.grade, FormatNumber(oil.at40), FormatNumber(oil.at100), FormatNumber(from),
            FormatNumber(std::round(to)));
    }
    return text;
}

} // namespace

TableText tableTextOf(Chart chart) {
    switch (chart) {
    case Chart::Table2:
        return mergedText({reference::materialTable()});
    case Chart::Table3:
        return mergedText(reference::oilSelectionTables());
    case Chart::Figure4:
        return viscosityText();
    case Chart::Table5:
        return coefficientText(reference::loadCoefficients());
    case Chart::Table6:
        return coefficientText(reference::frictionCoefficients());
    case Chart::Table7:
        return coefficientText(reference::flowCoefficients());
    }
    // Reached only for a value outside the enumerators, and gives an empty table.
    return {};
}

TableText widthRatioText() {
    TableText text;
    text.title = u"表一 宽径比B/d的推荐值"_s;
    text.headingRows = 1;
    text.columns = 2;
    text.cells << reference::Cell{0, 0, 1, 1, u"机器种类"_s}
               << reference::Cell{0, 1, 1, 1, u"B/d"_s};
    // Row 0 holds the headings, so the data starts at 1, and at the end `row` equals the grid's
    // row count.
    int row = 1;
    for (const catalogue::WidthRatioRow& ratio : catalogue::widthRatios()) {
        text.cells << reference::Cell{row, 0, 1, 1, ratio.machines.join(u"、"_s)}
                   << reference::Cell{row, 1, 1, 1, ratio.ratio};
        ++row;
    }
    text.rows = row;
    return text;
}

} // namespace bearing::charts
