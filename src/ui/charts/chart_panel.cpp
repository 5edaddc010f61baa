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

void ChartPanel::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio)
        picture_ = draw(chart_, ratio);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

} // namespace bearing::charts
