/*
 * Builds the highlight marks that a reference picture shows for a design. marksFor picks one
 * builder per picture. Each builder reads the design's form fields, asks the readings module where
 * the values fall, and turns the answer into cell bands, oil lines, a cross or notes. Cell bands
 * are placed through the picture's ruled grids, which are laid out once per chart and then cached.
 * A builder returns no marks when a field it needs is not given, and at least one note when its
 * reading falls off the table.
 */
#include "chart_marks.h"

#include "catalogues.h"
#include "chart_painters.h"
#include "numbers.h"
#include "readings.h"
#include "reference_tables.h"
#include "speed_and_pressure.h"
#include "viscosity_chart.h"

#include <QHash>

#include <optional>

using namespace Qt::StringLiterals;

namespace bearing::charts {

namespace {

using readings::CoefficientTable;

// The grids of a picture stay as they are for the whole run: laid out once.
const QList<PlacedGrid>& gridsFor(Chart chart) {
    // Keyed by the chart's enum value and filled lazily. The first call for a chart runs gridsOf,
    // and later calls return the stored list.
    static QHash<int, QList<PlacedGrid>> grids;
    const auto it = grids.constFind(int(chart));
    if (it != grids.cend())
        return *it;
    // insert hands back an iterator to the newly stored list, so the caller gets the cached copy
    // rather than a temporary.
    return *grids.insert(int(chart), gridsOf(chart));
}

QRectF areaOf(const PlacedGrid& placed, int row, int column, int rows, int columns) {
    // A span of rows × columns cells whose top-left cell is (row, column). cellRect turns it into
    // pixels from the grid's placed top-left.
    const GridCell span(row, column, {}, rows, columns);
    // One pixel more each way: the band covers the cells' rules too.
    return QRectF(cellRect(placed.grid, placed.topLeft, span)).adjusted(0, 0, 1, 1);
}

QList<int> spanOf(const readings::Place& place) {
    // Gives one line when the reading lies exactly on a table line, otherwise the two lines it
    // falls between. For example, below 3 and above 4 gives {3, 4}, so every band built from it
    // covers two rows.
    return place.below == place.above ? QList<int>{place.below}
                                      : QList<int>{place.below, place.above};
}

Mark note(const QString& text) {
    Mark mark;
    mark.shape = Mark::Shape::Note;
    mark.tip = text;
    return mark;
}

// The marks of a coefficient table: the row band of B/d, the ε headings of the columns read,
// and the cells where the two meet.
QList<Mark> coefficientMarks(Chart chart, const readings::CoefficientReading& reading,
                             const QString& tip) {
    // A coefficient table picture has one ruled grid, so the first is the one read.
    const PlacedGrid& placed = gridsFor(chart).first();
    constexpr int headingLines = 2; // the ε heading, then the ε values
    const QList<int> rows = spanOf(reading.rows);
    const QList<int> columns = spanOf(reading.columns);
    // Data row r sits under the two heading lines, and grid column 0 holds B/d. So rows {3, 4}
    // start at grid row 5, and ε column 0 is grid column 1.
    const int firstRow = headingLines + rows.first();
    const int firstColumn = 1 + columns.first();
    const int columnCount = int(placed.grid.columnWidths.size());
    // The row band runs across every column of the grid. Its column list stays empty, which marks
    // a whole row.
    Mark band{Mark::Shape::Cells,
              areaOf(placed, firstRow, 0, int(rows.size()), columnCount),
              {},
              0,
              rows,
              {},
              tip};
    // Grid row 1 is the line of ε values, so only the ε columns read are covered there.
    Mark headings{Mark::Shape::Cells,
                  areaOf(placed, 1, firstColumn, 1, int(columns.size())),
                  {},
                  0,
                  {},
                  columns,
                  tip};
    // The cells where the B/d rows and the ε columns meet, which hold the value read.
    Mark cells{Mark::Shape::Cells,
               areaOf(placed, firstRow, firstColumn, int(rows.size()), int(columns.size())),
               {},
               0,
               rows,
               columns,
               tip};
    return {band, headings, cells};
}

QList<Mark> loadCoefficientMarks(const Design& design) {
    // B/d comes from the first form and CF from the second; both must be given.
    const auto widthRatio = design.form1.given(Form1Id::Textbd);
    const auto cf = design.form2.given(Form2Id::Textcf);
    if (!widthRatio || !cf)
        return {};
    const readings::CoefficientReading reading = readings::eccentricityFor(*widthRatio, *cf);
    // Off the table, the picture shows only a note carrying the reading's reason.
    if (!reading.onTable())
        return {note(reading.offTable)};
    const QString tip = u"%1，CF=%2 → ε≈%3"_s.arg(
        readings::rowsText(CoefficientTable::LoadCoefficient, reading.rows, *widthRatio),
        FormatNumber(*cf, Mask::Decimals4), FormatNumber(reading.value, Mask::Decimals3));
    return coefficientMarks(Chart::Table5, reading, tip);
}

QList<Mark> coefficientAtEpsilonMarks(Chart chart, const Design& design) {
    const auto widthRatio = design.form1.given(Form1Id::Textbd);
    const auto epsilon = design.form2.given(Form2Id::Textybsl);
    if (!widthRatio || !epsilon)
        return {};
    // Table6 reads the friction characteristic. Any other chart reaching here, which through
    // marksFor is only Table7, reads the flow coefficient.
    const CoefficientTable table = chart == Chart::Table6 ? CoefficientTable::FrictionCharacteristic
                                                          : CoefficientTable::FlowCoefficient;
    const readings::CoefficientReading reading =
        readings::coefficientAt(table, *widthRatio, *epsilon);
    if (!reading.onTable())
        return {note(reading.offTable)};
    const QString tip = u"%1，ε=%2 → %3≈%4"_s.arg(
        readings::rowsText(table, reading.rows, *widthRatio), FormatNumber(*epsilon),
        readings::symbolOf(table), FormatNumber(reading.value, Mask::Decimals3));
    return coefficientMarks(chart, reading, tip);
}

// A band across a merged table over the lines of one of its cells.
Mark lineBand(const PlacedGrid& placed, int table, const reference::Cell& cell,
              const QString& tip) {
    // Every printed line the cell's row span covers; for example, row 4 with span 3 gives {4, 5,
    // 6}.
    QList<int> lines;
    for (int i = 0; i < cell.rowSpan; ++i)
        lines << cell.row + i;
    return {Mark::Shape::Cells,
            areaOf(placed, cell.row, 0, cell.rowSpan, int(placed.grid.columnWidths.size())),
            {},
            table,
            lines,
            {},
            tip};
}

QList<Mark> materialMarks(const Design& design) {
    const QString family = design.form1.text(Form1Id::Cmb3);
    if (!catalogue::materialFamilies().contains(family))
        return {};
    // The band goes over the first column-0 cell of the material table whose text equals the
    // family, drawn on table 2's first grid.
    for (const reference::Cell& cell : reference::cellsOf(reference::materialTable()))
        if (cell.column == 0 && cell.text == family)
            return {lineBand(gridsFor(Chart::Table2).first(), 0, cell,
                             u"%1：〔p〕、〔v〕、〔pv〕读此行"_s.arg(family))};
    return {};
}

QList<Mark> oilSelectionMarks(const Design& design) {
    const Form1Fields& form1 = design.form1;
    // All four first-form fields must be given before pressure and speed are worked out.
    for (Form1Id id : {Form1Id::Textf, Form1Id::Textn, Form1Id::Textd, Form1Id::Textb})
        if (!form1.given(id))
            return {};
    const std::optional<double> pressure = meanPressure(form1);
    const double speed = journalSpeed(form1);
    // meanPressure can still yield nothing even when its fields are given.
    if (!pressure)
        return {};
    const readings::OilReading reading = readings::oilFor(*pressure, speed);
    // Without a table index the pressure lies outside both tables, so only the reason is shown.
    if (!reading.table)
        return {note(reading.offTable)};
    const int table = *reading.table;
    // reading.table picks both the grid and the merged table, so both lists must keep the same
    // order.
    const PlacedGrid& placed = gridsFor(Chart::Table3).at(table);
    const QList<reference::MergedTable> tables = reference::oilSelectionTables();
    const int lines = int(tables.at(table).lines.size());
    const QString load = table == 0 ? u"≤3MPa"_s : u"在3～7.5MPa之间"_s;
    const QString tip = u"p=%1MPa%2，v=%3m/s：按此行选油"_s.arg(
        FormatNumber(*pressure, Mask::Decimals3), load, FormatNumber(speed, Mask::Decimals3));
    // Covers every line of the chosen table. Its tip is the selection text only when a speed line
    // was found, and otherwise the off-table reason.
    Mark whole{Mark::Shape::Cells,
               areaOf(placed, 0, 0, lines, int(placed.grid.columnWidths.size())),
               {},
               table,
               {},
               {},
               reading.speed ? tip : reading.offTable};
    // The speed is off the table: the table stays marked and a note says why no line is.
    if (!reading.speed)
        return {whole, note(reading.offTable)};
    return {whole, lineBand(placed, table, *reading.speed, tip)};
}

QList<Mark> viscosityMarks(const Design& design) {
    QList<Mark> marks;
    const QString grade = design.form1.text(Form1Id::Cmb5);
    // The grade's own line, or the lines of its viscosity class, which the user reads instead.
    const QStringList lines = readings::viscosityLinesFor(grade);
    for (const viscosity::Oil& oil : viscosity::oils()) {
        if (!lines.contains(oil.grade))
            continue;
        const QLineF line = viscosity::lineOf(oil);
        // The line's bounding box, normalized so that it has a non-negative width and height
        // whichever way the line runs.
        marks << Mark{Mark::Shape::Line, QRectF(line.p1(), line.p2()).normalized(), line, 0, {}, {},
                      oil.grade};
    }
    // A known grade with no line on figure 4 gets a note holding the reason viscosityFor gives.
    if (lines.isEmpty() && catalogue::lubricantGrades().contains(grade))
        marks << note(readings::viscosityFor(grade, 40).offTable);
    const auto tm = design.form1.given(Form1Id::Texttm);
    const auto nu = design.form1.given(Form1Id::Textyunn);
    // The point needs tm and a ν above zero; otherwise no cross or note is added.
    if (tm && nu && *nu > 0) {
        const QPointF at = viscosity::chartPoint(*tm, *nu);
        // Inside the grid the point gets a 10-pixel square centred on it; outside, a note names
        // the values instead.
        if (viscosity::gridArea().contains(at))
            marks << Mark{Mark::Shape::Cross,
                          QRectF(at - QPointF(5, 5), QSizeF(10, 10)),
                          {},
                          0,
                          {},
                          {},
                          u"tm=%1℃，ν=%2mm²/s"_s.arg(FormatNumber(*tm), FormatNumber(*nu))};
        else
            marks << note(
                u"tm=%1℃，ν=%2mm²/s 在图四的范围之外"_s.arg(FormatNumber(*tm), FormatNumber(*nu)));
    }
    return marks;
}

} // namespace

// Charts without a case, such as figure types not listed, fall through to no marks.
QList<Mark> marksFor(Chart chart, const Design& design) {
    switch (chart) {
    case Chart::Table2:
        return materialMarks(design);
    case Chart::Table3:
        return oilSelectionMarks(design);
    case Chart::Figure4:
        return viscosityMarks(design);
    case Chart::Table5:
        return loadCoefficientMarks(design);
    case Chart::Table6:
    case Chart::Table7:
        return coefficientAtEpsilonMarks(chart, design);
    }
    return {};
}

} // namespace bearing::charts
