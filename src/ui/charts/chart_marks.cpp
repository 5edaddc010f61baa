#include "chart_marks.h"

#include "catalogues.h"
#include "chart_painters.h"
#include "numbers.h"
#include "reference_tables.h"
#include "table_lookup.h"
#include "viscosity_chart.h"

#include <QHash>

#include <optional>

using namespace Qt::StringLiterals;

namespace bearing::charts {

namespace {

// A field's number, none where the field is empty or its number is not finite: a mark needs
// a value the user has given.
template <typename Id> std::optional<double> given(const FormSheet<Id>& sheet, Id id) {
    if (sheet.text(id).trimmed().isEmpty())
        return std::nullopt;
    const double value = sheet.number(id);
    if (!allFinite({value}))
        return std::nullopt;
    return value;
}

// The grids of a picture stay as they are for the whole run: laid out once.
const QList<PlacedGrid>& gridsFor(Chart chart) {
    static QHash<int, QList<PlacedGrid>> grids;
    const auto it = grids.constFind(int(chart));
    if (it != grids.cend())
        return *it;
    return *grids.insert(int(chart), gridsOf(chart));
}

QRectF areaOf(const PlacedGrid& placed, int row, int column, int rows, int columns) {
    const GridCell span(row, column, {}, rows, columns);
    // One pixel more each way: the band covers the cells' rules too.
    return QRectF(cellRect(placed.grid, placed.topLeft, span)).adjusted(0, 0, 1, 1);
}

QList<int> spanOf(const lookup::Place& place) {
    return place.below == place.above ? QList<int>{place.below}
                                      : QList<int>{place.below, place.above};
}

// "B/d=1.0 行" on a printed row, "B/d=0.95（0.9～1.0 行之间）" between two.
QString rowsText(const reference::CoefficientTable& table, const lookup::Place& rows,
                 double widthRatio) {
    if (rows.below == rows.above)
        return u"B/d=%1 行"_s.arg(table.rows[rows.below]);
    return u"B/d=%1（%2～%3 行之间）"_s.arg(FormatNumber(widthRatio), table.rows[rows.below],
                                            table.rows[rows.above]);
}

// The marks of a coefficient table: the row band of B/d, the ε headings of the columns read,
// and the cells where the two meet.
QList<Mark> coefficientMarks(Chart chart, const reference::CoefficientTable& table,
                             const lookup::Reading& reading, const QString& tip) {
    const PlacedGrid& placed = gridsFor(chart).first();
    constexpr int headingLines = 2; // the ε heading, then the ε values
    const QList<int> rows = spanOf(reading.rows);
    const QList<int> columns = spanOf(reading.columns);
    const int firstRow = headingLines + rows.first();
    const int firstColumn = 1 + columns.first();
    const int columnCount = int(table.columns.size());
    Mark band{Mark::Shape::Cells,
              areaOf(placed, firstRow, 0, int(rows.size()), 1 + columnCount),
              {},
              0,
              rows,
              {},
              tip};
    Mark headings{Mark::Shape::Cells,
                  areaOf(placed, 1, firstColumn, 1, int(columns.size())),
                  {},
                  0,
                  {},
                  columns,
                  tip};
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
    const auto widthRatio = given(design.form1, Form1Id::Textbd);
    const auto cf = given(design.form2, Form2Id::Textcf);
    if (!widthRatio || !cf)
        return {};
    const reference::CoefficientTable table = reference::loadCoefficients();
    const auto reading = lookup::epsilonAt(table, *widthRatio, *cf);
    if (!reading)
        return {};
    const QString tip = u"%1，CF=%2 → ε≈%3"_s.arg(rowsText(table, reading->rows, *widthRatio),
                                                  FormatNumber(*cf, Mask::Decimals4),
                                                  FormatNumber(reading->value, Mask::Decimals3));
    return coefficientMarks(Chart::Table5, table, *reading, tip);
}

QList<Mark> coefficientAtEpsilonMarks(Chart chart, const Design& design) {
    const auto widthRatio = given(design.form1, Form1Id::Textbd);
    const auto epsilon = given(design.form2, Form2Id::Textybsl);
    if (!widthRatio || !epsilon)
        return {};
    const bool friction = chart == Chart::Table6;
    const reference::CoefficientTable table =
        friction ? reference::frictionCoefficients() : reference::flowCoefficients();
    const auto reading = lookup::coefficientAt(table, *widthRatio, *epsilon);
    if (!reading)
        return {};
    const QString tip = u"%1，ε=%2 → %3≈%4"_s.arg(
        rowsText(table, reading->rows, *widthRatio), FormatNumber(*epsilon),
        friction ? u"Cμ"_s : u"Cq"_s, FormatNumber(reading->value, Mask::Decimals3));
    return coefficientMarks(chart, table, *reading, tip);
}

// A band across a merged table over the lines of one of its cells.
Mark lineBand(const PlacedGrid& placed, int table, const reference::Cell& cell,
              const QString& tip) {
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
    for (const reference::Cell& cell : reference::cellsOf(reference::materialTable()))
        if (cell.column == 0 && cell.text == family)
            return {lineBand(gridsFor(Chart::Table2).first(), 0, cell,
                             u"%1：〔p〕、〔v〕、〔pv〕读此行"_s.arg(family))};
    return {};
}

QList<Mark> oilSelectionMarks(const Design& design) {
    const Form1Sheet& form1 = design.form1;
    for (Form1Id id : {Form1Id::Textf, Form1Id::Textn, Form1Id::Textd, Form1Id::Textb})
        if (!given(form1, id))
            return {};
    const std::optional<double> pressure = meanPressure(form1);
    const double speed = journalSpeed(form1);
    if (!pressure)
        return {};
    const auto choice = lookup::oilChoiceFor(*pressure, speed);
    if (!choice)
        return {};
    const PlacedGrid& placed = gridsFor(Chart::Table3).at(choice->table);
    const QList<reference::MergedTable> tables = reference::oilSelectionTables();
    const int lines = int(tables.at(choice->table).lines.size());
    const QString load = choice->table == 0 ? u"≤3MPa"_s : u"在3～7.5MPa之间"_s;
    const QString tip = u"p=%1MPa%2，v=%3m/s：按此行选油"_s.arg(
        FormatNumber(*pressure, Mask::Decimals3), load, FormatNumber(speed, Mask::Decimals3));
    Mark whole{Mark::Shape::Cells,
               areaOf(placed, 0, 0, lines, int(placed.grid.columnWidths.size())),
               {},
               choice->table,
               {},
               {},
               tip};
    if (!choice->speed)
        return {whole};
    return {whole, lineBand(placed, choice->table, *choice->speed, tip)};
}

QList<Mark> viscosityMarks(const Design& design) {
    QList<Mark> marks;
    const QString grade = design.form1.text(Form1Id::Cmb5);
    for (const viscosity::Oil& oil : viscosity::oils()) {
        if (oil.grade != grade)
            continue;
        const double from = viscosity::lineStart(oil);
        const double to = viscosity::lineEnd(oil);
        const QLineF line(viscosity::chartPoint(from, viscosity::viscosityAt(oil, from)),
                          viscosity::chartPoint(to, viscosity::viscosityAt(oil, to)));
        marks << Mark{Mark::Shape::Line, QRectF(line.p1(), line.p2()).normalized(), line, 0, {}, {},
                      oil.grade};
    }
    const auto tm = given(design.form1, Form1Id::Texttm);
    const auto nu = given(design.form1, Form1Id::Textyunn);
    if (tm && nu && *nu > 0) {
        const QPointF at = viscosity::chartPoint(*tm, *nu);
        if (viscosity::gridArea().contains(at))
            marks << Mark{Mark::Shape::Cross,
                          QRectF(at - QPointF(5, 5), QSizeF(10, 10)),
                          {},
                          0,
                          {},
                          {},
                          u"tm=%1℃，ν=%2mm²/s"_s.arg(FormatNumber(*tm), FormatNumber(*nu))};
    }
    return marks;
}

} // namespace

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
