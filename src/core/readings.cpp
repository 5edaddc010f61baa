/*
 * Reads the three coefficient tables the way a careful user does. place finds where a width ratio
 * or ε falls among ascending entries, rowAt draws the row for B/d, and panelValue gives the
 * look-up panels' single-precision interpolation between two entries. eccentricityFor reads table
 * 5 backwards, finding ε from a load coefficient along the row, and also in the other order across
 * the two printed rows, to give a low–high span. coefficientAt reads tables 6 and 7 forwards at ε.
 * Both fill a CoefficientReading whose offTable text explains any miss and whose tolerance lets
 * agrees judge a typed value; the printed tables are parsed once into static storage shared by
 * every call.
 */
#include "readings.h"

#include "interpolation.h"
#include "numbers.h"
#include "quantities.h"
#include "viscosity_lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace bearing::readings {

// Counts the digits after the point in the printed text: "0.583" has 3 and gives 0.0005, while
// "25" or "21～28", which have no point, give 0.5.
double halfLastDigit(const QString& printed) {
    const qsizetype point = printed.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(printed.size() - point - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

namespace {

// What the look-up panel shows for x between (x1, y1) and (x2, y2): single-precision operands,
// the result rounded once.
std::optional<double> panelValue(double x, double x1, double x2, double y1, double y2) {
    // Equal x ends give no slope to follow, so the first y is returned without interpolating.
    if (x1 == x2)
        return y1;
    const std::optional<float> y =
        interpolateLine(float(x), float(x1), float(x2), float(y1), float(y2));
    // A failed interpolation yields none, which the callers report as a value that is not a valid
    // number.
    return y ? std::optional<double>(*y) : std::nullopt;
}

// A coefficient table with its entries as numbers, parsed once: the readings run across a
// sweep of many designs.
struct NumericTable {
    // Points into tableData's static array, which lives for the whole program, so the pointer
    // stays valid.
    const reference::CoefficientTable* data = nullptr;
    QList<double> rows;
    QList<double> columns;
    // cells[r][c] is the entry for rows[r] and columns[c], in the same order as the printed
    // strings.
    QList<QList<double>> cells;
};

const NumericTable& numeric(CoefficientTable table) {
    // Built once, on first use, by a static initialiser; index i is the enum's value, so the loop
    // fills LoadCoefficient, FrictionCharacteristic and FlowCoefficient in that order.
    static const std::array<NumericTable, 3> tables = [] {
        std::array<NumericTable, 3> all;
        for (int i = 0; i < 3; ++i) {
            const reference::CoefficientTable& data = tableData(CoefficientTable(i));
            NumericTable& t = all[size_t(i)];
            t.data = &data;
            t.rows = numbersOf(data.rows);
            t.columns = numbersOf(data.columns);
            for (const QStringList& row : data.cells)
                t.cells.append(numbersOf(row));
        }
        return all;
    }();
    // table must be one of the three enumerators, which index the array directly.
    return tables[size_t(table)];
}

// The row of the table for B/d: a printed row, or the straight line between the two around it.
QList<double> rowAt(const NumericTable& table, const Place& rows) {
    // rows comes from place over this table's own rows, so both of its indices name existing lines
    // of cells.
    const QList<double>& below = table.cells.at(rows.below);
    if (rows.below == rows.above)
        return below;
    const QList<double>& above = table.cells.at(rows.above);
    QList<double> row;
    row.reserve(below.size());
    // Entry-by-entry straight line: at B/d 0.95, between rows 0.9 and 1.0 of table 5 (fraction
    // 0.5), the ε 0.5 entry is 0.754 + 0.5·(0.853 − 0.754) = 0.8035.
    for (qsizetype c = 0; c < below.size(); ++c)
        row << below[c] + rows.fraction * (above[c] - below[c]);
    return row;
}

// Half a unit in the last digit of the entries a reading takes, and at least the panels' third
// decimal.
double toleranceOf(const NumericTable& table, const Place& rows, const Place& columns) {
    // The panels' third decimal, half of 0.001.
    constexpr double panelDigit = 0.0005;
    double tolerance = panelDigit;
    // The four corners read; where below equals above, the same entry is simply checked twice. An
    // entry printed as "36.95" widens the tolerance to 0.005, while "1.802" leaves it at 0.0005.
    for (int r : {rows.below, rows.above})
        for (int c : {columns.below, columns.above})
            tolerance = std::max(tolerance, halfLastDigit(table.data->cells.at(r).at(c)));
    return tolerance;
}

QString widthRatioOff(CoefficientTable table, double widthRatio) {
    const reference::CoefficientTable& data = tableData(table);
    // Quotes the first and last printed B/d strings, so the message shows the table's range in its
    // own digits.
    return u"%1中 B/d 为 %2～%3，B/d=%4 不在表中"_s.arg(tableName(table), data.rows.first(),
                                                        data.rows.last(), FormatNumber(widthRatio));
}

// The 1e-12·|b| term scales with b, so large entries get the same relative slack as small ones.
bool sameValue(double a, double b, double tolerance) {
    // A hair of relative slack: a typed value equal to the limit is never judged by the last bit.
    return std::fabs(a - b) <= tolerance * (1 + 1e-9) + 1e-12 * std::fabs(b);
}

} // namespace

// Walks the list from the front: an exact match gives below = above = i and fraction 0, otherwise
// the first gap whose upper end exceeds the value. Over the width ratios, 0.95 lands in Place{5,
// 6, 0.5} and 2.0 matches the last entry as Place{11, 11, 0}. The list must ascend, since the
// bounds test looks only at its two ends.
std::optional<Place> place(const QList<double>& ascending, double value) {
    // An empty list, a value allFinite rejects, or one outside [first, last] has no place.
    if (ascending.isEmpty() || !allFinite({value}) || value < ascending.first() ||
        value > ascending.last())
        return std::nullopt;
    for (int i = 0; i < ascending.size(); ++i) {
        if (value == ascending[i])
            return Place{i, i, 0};
        if (i + 1 < ascending.size() && value < ascending[i + 1])
            return Place{i, i + 1, (value - ascending[i]) / (ascending[i + 1] - ascending[i])};
    }
    // For an ascending list the bounds test has already ensured some i returns above.
    return std::nullopt;
}

// One number per entry, in the same order, so positions match the printed strings.
QList<double> numbersOf(const QStringList& entries) {
    QList<double> numbers;
    numbers.reserve(entries.size());
    for (const QString& entry : entries)
        numbers << ReadNumber(entry);
    return numbers;
}

// A single entry such as "25" splits into one piece that serves as both ends. The ends are sorted,
// so a descending "2.0～1.2" still gives [1.2, 2.0].
std::optional<Range> rangeOf(const QString& printed) {
    const QString text = printed.trimmed();
    // Blank text and the table's no-value mark have no range.
    if (text.isEmpty() || text == reference::noValue)
        return std::nullopt;
    // An open upper end becomes infinity and an open lower end becomes 0, so ">9" is [9, ∞) and
    // "<0.1" is [0, 0.1].
    if (text.startsWith(u'>'))
        return Range{ReadNumber(text.mid(1)), std::numeric_limits<double>::infinity()};
    if (text.startsWith(u'<'))
        return Range{0, ReadNumber(text.mid(1))};
    const QStringList ends = text.split(u'～');
    // Three or more pieces do not form a two-ended span.
    if (ends.size() > 2)
        return std::nullopt;
    const double a = ReadNumber(ends.first());
    const double b = ReadNumber(ends.last());
    return Range{std::min(a, b), std::max(a, b)};
}

const reference::CoefficientTable& tableData(CoefficientTable table) {
    // Loaded once in enum order, so size_t(table) picks the matching table; numeric() keeps
    // pointers into this array.
    static const std::array<reference::CoefficientTable, 3> tables{
        reference::loadCoefficients(), reference::frictionCoefficients(),
        reference::flowCoefficients()};
    return tables[size_t(table)];
}

QString tableName(CoefficientTable table) {
    // FlowCoefficient, and any value outside the enum, fall through to table 7's name.
    switch (table) {
    case CoefficientTable::LoadCoefficient:
        return u"表五"_s;
    case CoefficientTable::FrictionCharacteristic:
        return u"表六"_s;
    case CoefficientTable::FlowCoefficient:
        break;
    }
    return u"表七"_s;
}

QString symbolOf(CoefficientTable table) {
    // As in tableName, the flow coefficient is the fall-through case.
    switch (table) {
    case CoefficientTable::LoadCoefficient:
        return quantity(QuantityId::eccentricity).symbol;
    case CoefficientTable::FrictionCharacteristic:
        return quantity(QuantityId::frictionCharacteristic).symbol;
    case CoefficientTable::FlowCoefficient:
        break;
    }
    return quantity(QuantityId::flowCoefficient).symbol;
}

// Uses the same place and rowAt as the readings, so a row drawn from this matches what the
// readings interpolate.
std::optional<TableRow> rowFor(CoefficientTable which, double widthRatio) {
    const NumericTable& table = numeric(which);
    const std::optional<Place> rows = place(table.rows, widthRatio);
    if (!rows)
        return std::nullopt;
    return TableRow{*rows, rowAt(table, *rows)};
}

QString rowsText(CoefficientTable table, const Place& rows, double widthRatio) {
    const reference::CoefficientTable& data = tableData(table);
    // An exact row prints its own string, so "1.0" keeps its trailing zero; between rows, the B/d
    // passed in is formatted and the two printed neighbours follow it.
    if (rows.below == rows.above)
        return u"B/d=%1 行"_s.arg(data.rows[rows.below]);
    return u"B/d=%1（%2～%3 行之间）"_s.arg(FormatNumber(widthRatio), data.rows[rows.below],
                                            data.rows[rows.above]);
}

// Anything inside [low, high] agrees; outside it, the typed value is compared with the nearer end.
// With low = high = 0.583 and tolerance 0.0005, typed 0.5834 agrees and 0.584 does not. Off the
// table nothing agrees.
bool CoefficientReading::agrees(double typed) const {
    if (!onTable())
        return false;
    if (typed >= low && typed <= high)
        return true;
    return sameValue(typed, typed < low ? low : high, tolerance);
}

bool CoefficientReading::agreesRounded(double typed, int decimals) const {
    if (!onTable() || decimals < 0)
        return false;
    const double nearest = std::clamp(typed, low, high);
    return sameValue(typed, nearest, 0.5 * std::pow(10.0, -decimals));
}

// The ends are compared after rounding, so a span narrower than the panels' last digit prints as
// the single value.
QString CoefficientReading::asRead() const {
    const QString first = FormatNumber(low, Mask::Decimals3);
    const QString last = FormatNumber(high, Mask::Decimals3);
    return first == last ? FormatNumber(value, Mask::Decimals3) : first + u'～' + last;
}

namespace {

// ε at CF along one printed row of table 5, as the panel works it out; none off the row.
std::optional<double> eccentricityInRow(const NumericTable& table, int row, double cf) {
    const QList<double>& entries = table.cells.at(row);
    const std::optional<Place> columns = place(entries, cf);
    if (!columns)
        return std::nullopt;
    return panelValue(cf, entries[columns->below], entries[columns->above],
                      table.columns[columns->below], table.columns[columns->above]);
}

} // namespace

// Reads table 5 in reverse. The row for B/d is found first, then CF is placed along that (possibly
// interpolated) row, and the two ε columns around it are interpolated by CF. For B/d 1.0 and CF
// 1.0, CF falls between 0.853 (ε 0.5) and 1.263 (ε 0.6), giving ε ≈ 0.5 + 0.1·0.147/0.410 ≈ 0.536.
CoefficientReading eccentricityFor(double widthRatio, double loadCoefficient) {
    constexpr CoefficientTable which = CoefficientTable::LoadCoefficient;
    const NumericTable& table = numeric(which);
    CoefficientReading reading;
    const std::optional<Place> rows = place(table.rows, widthRatio);
    if (!rows) {
        reading.offTable = widthRatioOff(which, widthRatio);
        return reading;
    }
    reading.rows = *rows;
    // The load coefficient grows with ε along every row.
    const QList<double> row = rowAt(table, *rows);
    const std::optional<Place> columns = place(row, loadCoefficient);
    // Formatted once, to four decimals, for whichever message follows.
    const QString cf = formatRounded(loadCoefficient, Mask::Decimals4);
    if (!columns) {
        // Said without brackets: the sheet sets it in brackets of its own.
        const reference::CoefficientTable& data = *table.data;
        const QString rowName =
            rows->below == rows->above
                ? u"%1 B/d=%2 行"_s.arg(tableName(which), data.rows[rows->below])
                : u"%1 B/d=%2 与 %3 两行间插得的 B/d=%4 行"_s.arg(
                      tableName(which), data.rows[rows->below], data.rows[rows->above],
                      FormatNumber(widthRatio));
        // The three messages split on why place failed: CF is not a number, CF is below the row's
        // first (smallest ε) entry, or CF is above its last.
        if (!allFinite({loadCoefficient}))
            reading.offTable = u"CF 不是有效的数"_s;
        else if (loadCoefficient < row.first())
            reading.offTable = u"CF=%1 小于%2 ε=%3 处的最小值 %4"_s.arg(
                cf, rowName, data.columns.first(), FormatNumber(row.first()));
        else
            reading.offTable = u"CF=%1 大于%2 ε=%3 处的最大值 %4"_s.arg(
                cf, rowName, data.columns.last(), FormatNumber(row.last()));
        return reading;
    }
    const std::optional<double> value =
        panelValue(loadCoefficient, row[columns->below], row[columns->above],
                   table.columns[columns->below], table.columns[columns->above]);
    // Even with a column interval found, the panel's interpolation may give none.
    if (!value) {
        reading.offTable = u"CF 不是有效的数"_s;
        return reading;
    }
    // Columns are recorded only on success, so an off-table reading keeps the default Place.
    reading.columns = *columns;
    reading.value = *value;
    reading.low = *value;
    reading.high = *value;
    // The other order: ε in each of the two printed rows, then between them by B/d.
    if (rows->below != rows->above) {
        const std::optional<double> below = eccentricityInRow(table, rows->below, loadCoefficient);
        const std::optional<double> above = eccentricityInRow(table, rows->above, loadCoefficient);
        if (below && above) {
            // Straight line by B/d between the ε of the two printed rows; low and high then take
            // the smaller and larger of the two orders.
            const double other = *below + rows->fraction * (*above - *below);
            reading.low = std::min(reading.low, other);
            reading.high = std::max(reading.high, other);
        }
    }
    // ε is what the panel works out to three decimals.
    reading.tolerance = 0.0005;
    return reading;
}

// Reads tables 6 and 7 forwards. The row for B/d is found, then ε is placed among the printed ε
// headings, and the two entries of the (possibly interpolated) row are interpolated at ε. Nothing
// here places a value along a row, so the entries need not ascend; table 7's rows rise and then
// fall.
CoefficientReading coefficientAt(CoefficientTable which, double widthRatio, double eccentricity) {
    const NumericTable& table = numeric(which);
    CoefficientReading reading;
    const std::optional<Place> rows = place(table.rows, widthRatio);
    if (!rows) {
        reading.offTable = widthRatioOff(which, widthRatio);
        return reading;
    }
    reading.rows = *rows;
    const std::optional<Place> columns = place(table.columns, eccentricity);
    if (!columns) {
        // A finite ε off the columns quotes the table's printed ε ends; otherwise place failed
        // because ε is not a number.
        reading.offTable = allFinite({eccentricity})
                               ? u"%1中 ε 为 %2～%3，ε=%4 不在表中"_s.arg(
                                     tableName(which), table.data->columns.first(),
                                     table.data->columns.last(), FormatNumber(eccentricity))
                               : u"ε 不是有效的数"_s;
        return reading;
    }
    const QList<double> row = rowAt(table, *rows);
    const std::optional<double> value =
        panelValue(eccentricity, table.columns[columns->below], table.columns[columns->above],
                   row[columns->below], row[columns->above]);
    if (!value) {
        reading.offTable = u"ε 不是有效的数"_s;
        return reading;
    }
    reading.columns = *columns;
    reading.value = *value;
    // Between rows and columns alike the straight lines give the same in either order.
    reading.low = *value;
    reading.high = *value;
    // Unlike table 5, the tolerance comes from the printed digits of the four entries read.
    reading.tolerance = toleranceOf(table, *rows, *columns);
    return reading;
}

// ---------------------------------------------------------------------------------------------

} // namespace bearing::readings
