#include "chart_panel.h"

#include "layout_units.h"

#include <QPainter>

namespace bearing::charts {

ChartPanel::ChartPanel(Chart chart, QWidget* frame) : QWidget(frame), chart_(chart) {}

void ChartPanel::setLeftTwips(int twips) {
    leftTwips_ = twips;
    move(ui::px(twips), y());
}

void ChartPanel::setTopTwips(int twips) {
    topTwips_ = twips;
    move(x(), ui::px(twips));
}

const QImage& ChartPanel::pictureFor(qreal devicePixelRatio) {
    if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatio)
        picture_ = draw(chart_, devicePixelRatio);
    return picture_;
}

void ChartPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), pictureFor(devicePixelRatioF()));
}

} // namespace bearing::charts
