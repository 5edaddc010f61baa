#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The data of the reference tables that the windows show as pictures. Every number is kept as
// the text that is printed, so the pictures show exactly these digits.
namespace bearing::reference {

// A coefficient of the 180° bearing, tabulated over the width ratio B/d (rows) and the
// eccentricity ratio ε (columns).
struct CoefficientTable {
    QString title;            // printed before the symbol C
    QString subscript;        // the subscript of C
    QString columnHeading;    // the common heading over the ε values; may be empty
    QStringList columns;      // ε as printed
    QStringList rows;         // B/d as printed
    QList<QStringList> cells; // cells[row][column]
};

CoefficientTable loadCoefficients();     // C_F
CoefficientTable frictionCoefficients(); // C_μ
CoefficientTable flowCoefficients();     // C_q

// One place of a printed table with merged cells, written out line by line as it is printed:
// either a text, or a mark that the cell above (or to the left) extends over this place.
struct Entry {
    enum class Kind { Text, ContinuesAbove, ContinuesLeft };

    Entry(QString text) : text(std::move(text)) {} // NOLINT: implicit so tables read as text
    explicit Entry(Kind kind) : kind(kind) {}

    Kind kind = Kind::Text;
    QString text; // lines separated by '\n'
};

inline const Entry above{Entry::Kind::ContinuesAbove};
inline const Entry left{Entry::Kind::ContinuesLeft};

// What stands in a cell that has nothing to show.
inline const QString noValue = QStringLiteral("–");

struct MergedTable {
    QString title;
    QStringList conditions; // lines printed between the title and the table, left to right
    int headerLines = 0;    // the first lines of `lines` are column headings
    QList<QList<Entry>> lines;
};

// A cell of a merged table after the merges are resolved; row and column count from the
// first heading line.
struct Cell {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    QString text;
};

// A text entry spans the places to its right that continue it leftwards, and the lines below
// whose place under its first column continues it upwards.
QList<Cell> cellsOf(const MergedTable& table);

// Bearing materials with their allowable p, v and pv, working temperature, journal hardness
// and use.
MergedTable materialTable();

// Oil selection by journal speed: for light to medium and for medium to heavy load.
QList<MergedTable> oilSelectionTables();

} // namespace bearing::reference
