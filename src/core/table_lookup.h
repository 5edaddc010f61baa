#pragma once

#include "reference_tables.h"

#include <QList>

#include <optional>

// Reading the reference tables as the user reads them: where a value lies among a row's or a
// column's entries, and what straight-line interpolation between the neighbouring entries
// gives. The look-up panels compute the same; this tells the windows which cells to point at.
namespace bearing::lookup {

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

// A reading of a coefficient table for a width ratio B/d: its row (one, or the two around B/d),
// the ε column or the two ε columns around what is read, and the value read. Between rows, the
// row is interpolated first; between columns the value follows the look-up panels' rule
// (single-precision entries, the result rounded once).
struct Reading {
    Place rows;
    Place columns;
    double value = 0;
};

// Table 5: the ε at which the load coefficient CF is found in the row of B/d.
std::optional<Reading> epsilonAt(const reference::CoefficientTable& table, double widthRatio,
                                 double loadCoefficient);

// Tables 6 and 7: the coefficient in the row of B/d at ε.
std::optional<Reading> coefficientAt(const reference::CoefficientTable& table, double widthRatio,
                                     double epsilon);

// Table 3: of its two tables, the one for the load case of the mean pressure p (MPa): light to
// medium up to 3 MPa, medium to heavy above 3 up to 7.5; and in it the cell of the journal speed
// v (m/s) whose range holds v (the first one, where v lies on a border of two), if one does.
struct OilChoice {
    int table = 0;
    std::optional<reference::Cell> speed;
};
std::optional<OilChoice> oilChoiceFor(double pressure, double speed);

// The speeds a printed range of table 3 holds ("5～9", ">9", "<0.1"), both ends included.
struct Range {
    double low = 0;
    double high = 0;
};
std::optional<Range> rangeOf(const QString& printed);

} // namespace bearing::lookup
