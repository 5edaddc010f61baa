#include "table_lookup.h"

#include "module1.h"
#include "numbers.h"

#include <cmath>
#include <limits>

namespace bearing::lookup {

namespace {

// A row of the table for B/d: a printed row, or the straight line between the two around it.
std::optional<std::pair<Place, QList<double>>> rowFor(const reference::CoefficientTable& table,
                                                      double widthRatio) {
    const std::optional<Place> rows = place(numbersOf(table.rows), widthRatio);
    if (!rows)
        return std::nullopt;
    const QList<double> below = numbersOf(table.cells.at(rows->below));
    const QList<double> above = numbersOf(table.cells.at(rows->above));
    QList<double> row;
    for (qsizetype c = 0; c < below.size(); ++c)
        row << below[c] + rows->fraction * (above[c] - below[c]);
    return std::pair{*rows, row};
}

// What the look-up panel shows for x between (x1, y1) and (x2, y2).
std::optional<double> panelValue(double x, double x1, double x2, double y1, double y2) {
    if (x1 == x2)
        return y1;
    Module1 m;
    m.InterpX = float(x);
    m.InterpX1 = float(x1);
    m.InterpX2 = float(x2);
    m.InterpY1 = float(y1);
    m.InterpY2 = float(y2);
    if (!Interpolate(m))
        return std::nullopt;
    return double(m.InterpY);
}

} // namespace

std::optional<Place> place(const QList<double>& ascending, double value) {
    if (ascending.isEmpty() || !allFinite({value}) || value < ascending.first() ||
        value > ascending.last())
        return std::nullopt;
    for (int i = 0; i < ascending.size(); ++i) {
        if (value == ascending[i])
            return Place{i, i, 0};
        if (i + 1 < ascending.size() && value < ascending[i + 1])
            return Place{i, i + 1, (value - ascending[i]) / (ascending[i + 1] - ascending[i])};
    }
    return std::nullopt;
}

QList<double> numbersOf(const QStringList& entries) {
    QList<double> numbers;
    for (const QString& entry : entries)
        numbers << ReadNumber(entry);
    return numbers;
}

std::optional<Reading> epsilonAt(const reference::CoefficientTable& table, double widthRatio,
                                 double loadCoefficient) {
    const auto row = rowFor(table, widthRatio);
    if (!row)
        return std::nullopt;
    // The load coefficient grows with ε along every row.
    const std::optional<Place> columns = place(row->second, loadCoefficient);
    if (!columns)
        return std::nullopt;
    const QList<double> epsilon = numbersOf(table.columns);
    const std::optional<double> value =
        panelValue(loadCoefficient, row->second[columns->below], row->second[columns->above],
                   epsilon[columns->below], epsilon[columns->above]);
    if (!value)
        return std::nullopt;
    return Reading{row->first, *columns, *value};
}

std::optional<Reading> coefficientAt(const reference::CoefficientTable& table, double widthRatio,
                                     double epsilon) {
    const auto row = rowFor(table, widthRatio);
    if (!row)
        return std::nullopt;
    const QList<double> columnsOfEpsilon = numbersOf(table.columns);
    const std::optional<Place> columns = place(columnsOfEpsilon, epsilon);
    if (!columns)
        return std::nullopt;
    const std::optional<double> value =
        panelValue(epsilon, columnsOfEpsilon[columns->below], columnsOfEpsilon[columns->above],
                   row->second[columns->below], row->second[columns->above]);
    if (!value)
        return std::nullopt;
    return Reading{row->first, *columns, *value};
}

std::optional<Range> rangeOf(const QString& printed) {
    const QString text = printed.trimmed();
    if (text.startsWith(u'>'))
        return Range{ReadNumber(text.mid(1)), std::numeric_limits<double>::infinity()};
    if (text.startsWith(u'<'))
        return Range{0, ReadNumber(text.mid(1))};
    const QStringList ends = text.split(u'～');
    if (ends.size() != 2)
        return std::nullopt;
    const double a = ReadNumber(ends[0]);
    const double b = ReadNumber(ends[1]);
    return Range{std::min(a, b), std::max(a, b)};
}

std::optional<OilChoice> oilChoiceFor(double pressure, double speed) {
    if (!allFinite({pressure, speed}) || pressure < 0 || speed < 0)
        return std::nullopt;
    const int table = pressure <= 3 ? 0 : pressure <= 7.5 ? 1 : -1;
    if (table < 0)
        return std::nullopt;
    const QList<reference::MergedTable> tables = reference::oilSelectionTables();
    const reference::MergedTable& printed = tables.at(table);
    for (const reference::Cell& cell : reference::cellsOf(printed)) {
        if (cell.column != 0 || cell.row < printed.headerLines)
            continue;
        const std::optional<Range> range = rangeOf(cell.text);
        if (range && speed >= range->low && speed <= range->high)
            return OilChoice{table, cell};
    }
    return OilChoice{table, std::nullopt};
}

} // namespace bearing::lookup
