#pragma once

#include "chart.h"
#include "chart_marks.h"

#include <QList>
#include <QPointF>

class QPainter;

namespace bearing::charts {

// The marks over a picture, in one accent colour: a translucent fill with a clear outline over
// cells, the oil's line drawn stronger (its grade left legible), a small cross at a point.
// Painted in the picture's pixels on the painter's own device, so sharp at any density.
void paintMarks(QPainter& painter, const QList<Mark>& marks, Chart chart);

// Whether a point of the picture lies on the mark.
bool covers(const Mark& mark, QPointF at);

} // namespace bearing::charts
