/*
 * Reads table 2, the allowable pressure, speed and pv of bearing materials, and table 3, the oil
 * for a journal's pressure and speed. printedRows flattens the merged material table once into
 * value lines tagged with family, grades and load case. allowablesFor picks the lines for a chosen
 * family and grade, and the AllowableReading methods judge and print their values, widening each
 * printed end by half its last digit. oilFor chooses between the two oil tables by pressure and
 * returns the first speed cell whose range holds v.
 */
#include "readings.h"

#include "catalogues.h"
#include "numbers.h"
#include "quantities.h"
#include "viscosity_lines.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Table 2, the allowables of a material, and table 3, the oil for a load and speed.
namespace bearing::readings {

namespace {

struct PrintedRow {
    QString family;
    QStringList grades;
    QString condition;
    int line = 0;
    QString pressure;
    QString speed;
    QString pv;
};

// The rows of values of table 2, each with the family and grades it belongs to. A row that
// names a load case ("平稳载荷") heads the values on the line after it.
const QList<PrintedRow>& printedRows() {
    // Parsed once on first use. Columns 0 to 4 hold family, grades, [p], [v] and [pv]; lines
    // before headerLines are headings and are skipped.
    static const QList<PrintedRow> rows = [] {
        const reference::MergedTable table = reference::materialTable();
        const QList<reference::Cell> cells = reference::cellsOf(table);
        // The cell that covers a place of the table.
        const auto at = [&cells](int line, int column) -> const reference::Cell* {
            for (const reference::Cell& cell : cells)
                if (line >= cell.row && line < cell.row + cell.rowSpan && column >= cell.column &&
                    column < cell.column + cell.columnSpan)
                    return &cell;
            return nullptr;
        };
        QList<PrintedRow> found;
        QString condition;
        for (int line = table.headerLines; line < table.lines.size(); ++line) {
            const reference::Cell* family = at(line, 0);
            const reference::Cell* values = at(line, 2);
            // Lines without a family cell or a value cell carry nothing to read.
            if (!family || !values)
                continue;
            // A value cell spanning several columns is a load-case heading; it is remembered for
            // the value line that follows.
            if (values->columnSpan > 1) {
                condition = values->text;
                continue;
            }
            const reference::Cell* grade = at(line, 1);
            const reference::Cell* speed = at(line, 3);
            const reference::Cell* pv = at(line, 4);
            PrintedRow row;
            row.family = family->text;
            // Grades sharing one cell are separated by line breaks; the no-value mark leaves the
            // list empty.
            if (grade && grade->text != reference::noValue)
                row.grades = grade->text.split(u'\n');
            // A load case stands for the lines of its own family only.
            if (!found.isEmpty() && found.last().family != row.family)
                condition.clear();
            // The load case applies only when the line just above holds a spanning heading inside
            // the same family cell. Pointers are compared because both lookups return the same
            // merged cell. For 锡锑合金, the values 25, 80, 20 take the steady-load heading and 20,
            // 60, 15 the impact heading.
            const reference::Cell* above = at(line - 1, 2);
            row.condition =
                above && above->columnSpan > 1 && at(line - 1, 0) == family ? condition : QString();
            row.line = line;
            row.pressure = values->text;
            row.speed = speed ? speed->text : QString();
            row.pv = pv ? pv->text : QString();
            found << row;
        }
        return found;
    }();
    return rows;
}

// Widens a printed range by half a unit in the last digit of each end: "21～28" becomes [20.5,
// 28.5], "25" becomes [24.5, 25.5] and "0.035" becomes [0.0345, 0.0355].
std::optional<Range> widened(const QString& printed) {
    std::optional<Range> range = rangeOf(printed);
    if (!range)
        return std::nullopt;
    const QStringList ends = printed.split(u'～');
    range->low -= halfLastDigit(ends.first().trimmed());
    range->high += halfLastDigit(ends.last().trimmed());
    return range;
}

QString allowableSymbol(Allowable which) {
    switch (which) {
    case Allowable::Pressure:
        return quantity(QuantityId::allowedPressure).symbol;
    case Allowable::Speed:
        return quantity(QuantityId::allowedSpeed).symbol;
    case Allowable::Pv:
        break;
    }
    return quantity(QuantityId::allowedPv).symbol;
}

} // namespace

const QString& AllowableRow::printed(Allowable which) const {
    switch (which) {
    case Allowable::Pressure:
        return pressure;
    case Allowable::Speed:
        return speed;
    case Allowable::Pv:
        break;
    }
    return pv;
}

AllowableReading allowablesFor(const QString& family, const QString& grade) {
    AllowableReading reading;
    const QString familyName = family.trimmed();
    // A grade still at its prompt counts as none, which leaves gradeName empty.
    const QString gradeName =
        catalogue::chosen(grade, catalogue::gradePrompt) ? grade.trimmed() : QString();
    if (!catalogue::chosen(family, catalogue::familyPrompt)) {
        reading.offTable = u"尚未选择轴承材料"_s;
        return reading;
    }
    QList<PrintedRow> ofFamily;
    // Family names must match exactly after trimming.
    for (const PrintedRow& row : printedRows())
        if (row.family == familyName)
            ofFamily << row;
    if (ofFamily.isEmpty()) {
        reading.offTable = u"表二中没有“%1”"_s.arg(familyName);
        return reading;
    }
    QList<PrintedRow> chosen;
    for (const PrintedRow& row : std::as_const(ofFamily))
        if (!gradeName.isEmpty() && row.grades.contains(gradeName))
            chosen << row;
    // A grade not chosen (or one the family does not list) leaves every row of the family.
    if (chosen.isEmpty())
        chosen = ofFamily;
    // The name the messages use: the family alone, or the family and grade.
    reading.material = gradeName.isEmpty() ? familyName : familyName + u' ' + gradeName;
    for (const PrintedRow& row : std::as_const(chosen)) {
        AllowableRow values;
        values.condition = row.condition;
        values.line = row.line;
        values.pressure = row.pressure;
        values.speed = row.speed;
        values.pv = row.pv;
        reading.rows << values;
    }
    return reading;
}

QString AllowableReading::offTableFor(Allowable which) const {
    if (!onTable())
        return offTable;
    // A message is given only when no row prints a range for this quantity, as with the no-value
    // mark for [pv] of 铝基合金.
    if (std::none_of(rows.cbegin(), rows.cend(),
                     [which](const AllowableRow& r) { return bool(rangeOf(r.printed(which))); }))
        return u"表二未给出%1的%2"_s.arg(material, allowableSymbol(which));
    return {};
}

bool AllowableReading::agrees(Allowable which, double typed) const {
    if (!offTableFor(which).isEmpty())
        return false;
    // A typed value agrees if it lies in any row's widened range. For ZSnSb11Cu6, both the steady
    // row ("25") and the impact row ("20") count, so a typed [p] of 20.3 or 25.4 agrees and 22
    // does not.
    return std::any_of(rows.cbegin(), rows.cend(), [which, typed](const AllowableRow& row) {
        const std::optional<Range> range = widened(row.printed(which));
        return range && range->contains(typed);
    });
}

// Distinct printed texts in row order, with the no-value mark left out; the two rows above print
// as "25、20".
QString AllowableReading::printed(Allowable which) const {
    QStringList values;
    for (const AllowableRow& row : rows) {
        const QString& text = row.printed(which);
        if (text != reference::noValue && !values.contains(text))
            values << text;
    }
    return values.join(u"、"_s);
}

// ---------------------------------------------------------------------------------------------

OilReading oilFor(double pressureMpa, double speedMs) {
    OilReading reading;
    // Negative or non-finite p and v are refused before any table is read.
    if (!allFinite({pressureMpa, speedMs}) || pressureMpa < 0 || speedMs < 0) {
        reading.offTable = u"p 或 v 不是有效的数"_s;
        return reading;
    }
    if (pressureMpa > 7.5) {
        reading.offTable = u"p=%1MPa 大于 7.5MPa，表三未列此载荷"_s.arg(
            formatRounded(pressureMpa, Mask::Decimals3));
        return reading;
    }
    // p of exactly 3 MPa uses the light-to-medium table, and anything above it up to 7.5 uses the
    // medium-to-heavy one. The index follows the order oilSelectionTables returns them in.
    reading.table = pressureMpa <= 3 ? 0 : 1;
    const QList<reference::MergedTable> tables = reference::oilSelectionTables();
    const reference::MergedTable& printed = tables.at(*reading.table);
    // Cells come row by row, so where printed ranges share an end the upper line wins. v = 9 falls
    // in ">9" before "5～9", and v = 5 falls in "5～9" before "2.5～5".
    for (const reference::Cell& cell : reference::cellsOf(printed)) {
        // Only column-0 cells below the headings are speed ranges; their row spans cover the lines
        // of every oil they offer.
        if (cell.column != 0 || cell.row < printed.headerLines)
            continue;
        const std::optional<Range> range = rangeOf(cell.text);
        if (range && range->contains(speedMs)) {
            // The whole cell is kept, so callers have its row and span.
            reading.speed = cell;
            return reading;
        }
    }
    reading.offTable = u"v=%1m/s 不在表三%2所列的速度范围内"_s.arg(
        formatRounded(speedMs, Mask::Decimals3),
        *reading.table == 0 ? u"（轻、中载荷）"_s : u"（中、重载荷）"_s);
    return reading;
}

} // namespace bearing::readings
