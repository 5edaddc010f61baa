#pragma once

#include "chart.h"
#include "reference_tables.h"

#include <QList>
#include <QString>
#include <QStringList>

// A reference table as words, for those who cannot see its picture: the same data the picture
// is drawn from, as a grid of cells with their headings.
namespace bearing::charts {

struct TableText {
    QString title;
    int rows = 0;
    int columns = 0;
    int headingRows = 0;    // the first rows hold the columns' headings
    int headingColumns = 0; // the first columns hold the rows' headings
    QList<reference::Cell> cells;
    QStringList lines; // what is no grid (figure 4) said a line at a time
};

TableText tableTextOf(Chart chart);

// Table 1, the recommended width ratio by kind of machine.
TableText widthRatioText();

} // namespace bearing::charts
