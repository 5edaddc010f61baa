#pragma once

#include "reference_tables.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The program's own readings of the reference tables and charts, as a careful user makes them:
// where a value lies among a table's rows and columns, what straight-line interpolation between
// the neighbouring entries gives, and, where the value lies off the table, why, in words. The
// marks on the pictures, the checks of what the user typed, the calculation sheet and the
// clearance picture all read through here.
namespace bearing::readings {

// Where a value lies in an ascending list: between the entries `below` and `above` (the same
// entry where it equals one), `fraction` of the way from the one to the other.
struct Place {
    int below = 0;
    int above = 0;
    double fraction = 0;
};

// None where the value is not a number or lies off the list (before its first entry or after
// its last).
std::optional<Place> place(const QList<double>& ascending, double value);

// The numbers of a row or column of printed entries.
QList<double> numbersOf(const QStringList& entries);

// A span of values, both ends included: a printed range ("21～28", "5～9", ">9", "<0.1"), or a
// single entry (both ends the same).
struct Range {
    double low = 0;
    double high = 0;
    bool contains(double value) const { return value >= low && value <= high; }
};
std::optional<Range> rangeOf(const QString& printed);

// Half a unit in the last printed digit of an entry: how far its true value may lie from it.
double halfLastDigit(const QString& printed);

// ---------------------------------------------------------------------------------------------
// Tables 5 to 7: the coefficients of the 180° bearing by B/d (rows) and ε (columns).

enum class CoefficientTable {
    LoadCoefficient,        // table 5, C_F: read backwards, ε from CF
    FrictionCharacteristic, // table 6, C_μ
    FlowCoefficient,        // table 7, C_q
};
const reference::CoefficientTable& tableData(CoefficientTable table);
QString tableName(CoefficientTable table); // "表五" …
QString symbolOf(CoefficientTable table);  // what is read from it: "ε", "Cμ", "Cq"

// A reading of a coefficient table for a width ratio: its row (one, or the two around B/d, the
// row interpolated first), the ε column or the two ε columns around what is read, and the value,
// between columns by the look-up panels' rule (single-precision entries, one rounding). Off the
// table, `offTable` says why and the places are not meaningful.
struct CoefficientReading {
    QString offTable;
    Place rows;
    Place columns;
    double value = 0;
    // Between two printed rows of B/d, ε can be read in two orders that differ: along the row
    // interpolated between them (`value`, as the marks show it), or in each printed row and then
    // between the two. A careful reader may take either: `low` and `high` hold what the two give
    // (both `value` where there is one way only).
    double low = 0;
    double high = 0;
    // How far a careful reader may be off: half a unit in the last printed digit of the entries
    // read, and never less than half a unit in the third decimal, which the look-up panels show.
    double tolerance = 0;

    bool onTable() const { return offTable.isEmpty(); }
    bool agrees(double typed) const;
    // Whether a value typed to fewer decimals than the panels show is the reading rounded to
    // them: within half a unit of its last digit ("0.6" of 0.583, not "0.60").
    bool agreesRounded(double typed, int decimals) const;
    // The value as read, to the panels' three decimals: "0.583", or "0.747～0.75" where the two
    // orders of reading differ in them.
    QString asRead() const;
};

// Table 5: the ε at which the row of B/d reaches the load coefficient CF.
CoefficientReading eccentricityFor(double widthRatio, double loadCoefficient);
// Tables 6 and 7: the coefficient in the row of B/d at ε.
CoefficientReading coefficientAt(CoefficientTable table, double widthRatio, double eccentricity);

// The row of a coefficient table for a width ratio: where B/d lies among the rows, and the row's
// entries, a printed row's own or, between two rows, the straight line between them (as the
// readings use it). None where B/d lies off the table.
struct TableRow {
    Place rows;
    QList<double> entries;
};
std::optional<TableRow> rowFor(CoefficientTable table, double widthRatio);

// The row a reading is made in, as the user meets it: "B/d=1.0 行", or
// "B/d=0.95（0.9～1.0 行之间）" between two printed rows.
QString rowsText(CoefficientTable table, const Place& rows, double widthRatio);

// ---------------------------------------------------------------------------------------------
// Figure 4: the kinematic viscosity of an oil at a temperature.

struct ViscosityReading {
    QString offTable;
    // The lines read: the grade's own, or, where the chart has none, the lines of the same
    // viscosity grade (the number of the grade), which the user reads in its place.
    QStringList lines;
    Range value; // over the lines read, mm²/s
    // A log chart read by eye, for oils whose grades themselves span ±10 %: a tenth of the
    // reading.
    static constexpr double relativeTolerance = 0.10;

    bool onTable() const { return offTable.isEmpty(); }
    bool agrees(double typed) const;
    // One value for the lines read: their middle.
    double middle() const { return (value.low + value.high) / 2; }
    // ν as a careful reader writes it down, to three figures: one value, or the span over the
    // lines read ("21～22.1").
    QString asRead() const;
};
ViscosityReading viscosityFor(const QString& grade, double celsius);
// The lines of figure 4 read for a grade: its own, or those of its viscosity class; none where
// the chart has neither.
QStringList viscosityLinesFor(const QString& grade);
// The temperatures, ℃, at which figure 4 gives ν for a grade: where all its lines read are
// drawn; none where it has no line.
std::optional<Range> viscositySpanFor(const QString& grade);

// ---------------------------------------------------------------------------------------------
// Table 2: the allowable values of a bearing material.

enum class Allowable {
    Pressure, // [p], MPa
    Speed,    // [v], m/s
    Pv,       // [pv], MPa·m/s
};

struct AllowableRow {
    QString condition; // the load case of the row where the table names one
    int line = 0;      // the printed line of the values
    QString pressure;  // as printed: "25", "21～28", or the mark of no value
    QString speed;
    QString pv;

    const QString& printed(Allowable which) const;
};

struct AllowableReading {
    QString offTable;
    QString material;
    QList<AllowableRow> rows; // a grade's row, or every row of the family where it has several

    bool onTable() const { return offTable.isEmpty(); }
    // Why the table gives nothing for this value (none printed), or empty.
    QString offTableFor(Allowable which) const;
    bool agrees(Allowable which, double typed) const;
    // The value as the table prints it, over the rows read ("25", "20～25", "21～28").
    QString printed(Allowable which) const;
};
// The family as the first list shows it, and the grade as the second does (either may be a
// prompt or empty).
AllowableReading allowablesFor(const QString& family, const QString& grade);

// ---------------------------------------------------------------------------------------------
// Table 3: the oil choice by the load case of p and by the journal speed v.

struct OilReading {
    QString offTable;
    std::optional<int> table;             // 0 light to medium (p ≤ 3 MPa), 1 medium to heavy
    std::optional<reference::Cell> speed; // the speed cell whose range holds v

    bool onTable() const { return offTable.isEmpty(); }
};
OilReading oilFor(double pressureMpa, double speedMs);

} // namespace bearing::readings
