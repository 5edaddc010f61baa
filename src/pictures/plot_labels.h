#pragma once

#include <QColor>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// The labels inside a plot, set where no line, curve or other label crosses them, as a
// printed figure has them. A picture registers each line and curve as it draws it and asks
// for each label with the places it may stand, best first; once everything is drawn, each
// label takes the first of its places that is free, or where none is, the first. The paper's
// white is laid under every label: a shading or hatching stops short of its letters, and so do
// the lines where no place was free.
namespace bearing::pictures {

class PlotLabels {
public:
    // A line or curve drawn `width` wide.
    void avoid(const QPainterPath& path, double width = 2);
    void avoid(const QLineF& line, double width = 2);

    // A label, its text drawn centred in the box it takes.
    void ask(const QList<QRectF>& places, const QString& text, const QColor& colour);

    // Sets every label asked for, in the order asked; each one placed is avoided by the next.
    void draw(QPainter& painter);

private:
    struct Asked {
        QList<QRectF> places;
        QString text;
        QColor colour;
    };
    QList<QPainterPath> drawn_; // each line's outline
    QList<Asked> asked_;
};

// Places around a point for a label of a size: right above, right below, left above, left
// below, each `gap` away; kept within `within` where they fit.
QList<QRectF> placesAround(const QPointF& at, const QSizeF& size, const QRectF& within,
                           double gap = 3);

} // namespace bearing::pictures
