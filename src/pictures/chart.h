#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

// The reference pictures that the windows show beside their inputs, drawn from the data of
// the reference tables.
namespace bearing::charts {

enum class Chart {
    Table2,  // bearing materials with their allowable [p], [v], [pv]
    Table3,  // oil selection by journal speed
    Figure4, // viscosity against temperature of the common oils
    Table5,  // load coefficient C_F of the 180° bearing
    Table6,  // friction characteristic coefficient C_μ
    Table7,  // flow coefficient C_q
};

// What the windows call the picture: the caption of its tab ("表二", "图四").
QString captionOf(Chart chart);

// The picture's size in logical pixels; the viewers' frames, panels and scroll ranges are laid
// out for exactly these sizes.
QSize pixelSize(Chart chart);

// The picture on a white background, pixelSize(chart)·devicePixelRatio device pixels large and
// tagged with that ratio, so that it is sharp on a high-density screen.
QImage draw(Chart chart, qreal devicePixelRatio);

// Paints the picture in logical pixels onto a white surface of pixelSize(chart).
void paint(Chart chart, QPainter& painter);

// A ruled cell of a table picture, in logical pixels: its rules lie on the pixels of the
// rectangle's left and top edges and just past its right and bottom edges (at x + width and
// y + height).
struct TableCell {
    QRect rect;
    QString text; // empty for a cell without text or with a drawn symbol
};

// The cells of a table picture; none for figure 4.
QList<TableCell> tableCells(Chart chart);

} // namespace bearing::charts
