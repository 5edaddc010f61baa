/*
 * Turns B/d and a CF or ε shown in the window into one sentence telling how a coefficient table
 * gives the next value. rowOf finds the printed row for B/d, or builds one interpolated between
 * two rows. The readings then locate the two columns around the value, and the sentence states
 * either the single entry or the linear interpolation between two. Input that is not a number
 * gives an empty string, and a B/d or value beyond the table gives a sentence saying so.
 */
#include "table_readings.h"

#include "numbers.h"
#include "paper_numbers.h"
#include "readings.h"

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

using reference::CoefficientTable;

// The row the reading is made in: a printed row, or the straight line between the two around
// B/d, as the marks on the picture show it. Entries of an interpolated row are printed to three
// decimals and marked as approximate.
struct Row {
    QString name; // "表五 B/d=1.0 行", or the two rows around B/d
    // The row's entries, one per column, either as printed or, for an interpolated row, as
    // three-decimal text.
    QStringList shown;
    bool printed = true;
};

std::optional<Row> rowOf(readings::CoefficientTable which, double widthRatio) {
    const std::optional<readings::TableRow> found = readings::rowFor(which, widthRatio);
    if (!found)
        return std::nullopt;
    const CoefficientTable& table = readings::tableData(which);
    const QString tableName = readings::tableName(which);
    const readings::Place& rows = found->rows;
    Row row;
    // Equal bounds mean B/d falls on a printed row, whose cells are shown as they stand.
    if (rows.below == rows.above) {
        row.name = u"%1 B/d=%2 行"_s.arg(tableName, table.rows.at(rows.below));
        row.shown = table.cells.at(rows.below);
        return row;
    }
    row.printed = false;
    row.name = u"%1 B/d=%2 与 %3 两行之间（按 B/d=%4 线性插值）"_s.arg(
        tableName, table.rows.at(rows.below), table.rows.at(rows.above), FormatNumber(widthRatio));
    for (double entry : found->entries)
        row.shown << FormatNumber(entry, Mask::Decimals3);
    return row;
}

// The range quoted is the table's first and last row labels.
QString rowMissing(const CoefficientTable& table, const QString& tableName, double widthRatio) {
    return u"%1无 B/d=%2 一行（表列 B/d 为 %3～%4）"_s.arg(tableName, FormatNumber(widthRatio),
                                                           table.rows.first(), table.rows.last());
}

// "=" for a printed entry, "≈" for one of an interpolated row.
QString equals(const Row& row) {
    return row.printed ? u"="_s : u"≈"_s;
}

} // namespace

QString eccentricityReading(const QString& widthRatio, const QString& loadCoefficient) {
    if (!holdsNumber(widthRatio) || !holdsNumber(loadCoefficient))
        return {};
    constexpr auto which = readings::CoefficientTable::LoadCoefficient;
    const CoefficientTable& table = readings::tableData(which);
    const QString tableName = readings::tableName(which);
    const double ratio = ReadNumber(widthRatio);
    const std::optional<Row> row = rowOf(which, ratio);
    if (!row)
        return rowMissing(table, tableName, ratio);
    const double cf = readShownNumber(loadCoefficient);
    // As the sheet writes CF everywhere else: four figures.
    const QString cfShown = onPaper(cf);
    const readings::CoefficientReading reading = readings::eccentricityFor(ratio, cf);
    // When CF lies beyond the row, the range quoted is the row's first and last entries, not
    // column labels.
    if (!reading.onTable())
        return u"%1：CF=%2 超出表列范围（%3～%4）"_s.arg(row->name, cfShown, row->shown.first(),
                                                         row->shown.last());
    const int i = reading.columns.below;
    const int j = reading.columns.above;
    // Equal column bounds mean CF matches an entry, so that column's ε is the answer.
    if (i == j)
        return u"%1：ε=%2 时 CF%3%4，即所求"_s.arg(row->name, table.columns.at(i), equals(*row),
                                                   row->shown.at(i));
    // The lookup runs backwards: CF is found between two entries of the row and ε is interpolated
    // between their column labels.
    return u"%1：ε=%2 时 CF%3%4，ε=%5 时 CF%3%6；按 CF=%7 线性插值得 ε=%8"_s.arg(
        row->name, table.columns.at(i), equals(*row), row->shown.at(i), table.columns.at(j),
        row->shown.at(j), cfShown, FormatNumber(reading.value, Mask::Decimals3));
}

QString coefficientReading(readings::CoefficientTable which, const QString& widthRatio,
                           const QString& eccentricity) {
    const CoefficientTable& table = readings::tableData(which);
    const QString tableName = readings::tableName(which);
    const QString symbol = readings::symbolOf(which);
    if (!holdsNumber(widthRatio) || !holdsNumber(eccentricity))
        return {};
    const double ratio = ReadNumber(widthRatio);
    const std::optional<Row> row = rowOf(which, ratio);
    if (!row)
        return rowMissing(table, tableName, ratio);
    const double eps = ReadNumber(eccentricity);
    // Here ε picks the columns and the coefficient is interpolated forwards, the reverse of
    // eccentricityReading.
    const readings::CoefficientReading reading = readings::coefficientAt(which, ratio, eps);
    if (!reading.onTable())
        return u"%1：ε=%2 超出表列范围（%3～%4）"_s.arg(
            row->name, FormatNumber(eps), table.columns.first(), table.columns.last());
    const int i = reading.columns.below;
    const int j = reading.columns.above;
    // A single column writes '=' after '、' for a printed row, and '≈' after '，' for an
    // interpolated one.
    if (i == j)
        return row->printed ? u"%1、ε=%2 列：%3=%4"_s.arg(row->name, table.columns.at(i), symbol,
                                                          row->shown.at(i))
                            : u"%1，ε=%2 列：%3≈%4"_s.arg(row->name, table.columns.at(i), symbol,
                                                          row->shown.at(i));
    return u"%1：ε=%2 时 %3%4%5，ε=%6 时 %3%4%7；按 ε=%8 线性插值得 %3=%9"_s.arg(
        row->name, table.columns.at(i), symbol, equals(*row), row->shown.at(i), table.columns.at(j),
        row->shown.at(j), FormatNumber(eps), FormatNumber(reading.value, Mask::Decimals3));
}

} // namespace bearing::report
