#include "chart_panel.h"

#include "layout_units.h"

#include "accessible_table.h"
#include "mark_painter.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace bearing::charts {

ChartPanel::ChartPanel(Chart chart, QWidget* frame) : QWidget(frame), chart_(chart) {
    installAccessibleTables();
}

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

void ChartPanel::setMarks(const QList<Mark>& marks) {
    marks_ = marks;
    update();
    // A screen reader hears what the picture now points at.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void ChartPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), pictureFor(devicePixelRatioF()));
    paintMarks(painter, marks_, chart_);
}

bool ChartPanel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const QPoint at = static_cast<QHelpEvent*>(event)->pos();
    // The most particular mark under the pointer speaks: the last one painted.
    for (auto mark = marks_.crbegin(); mark != marks_.crend(); ++mark) {
        if (covers(*mark, at)) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), mark->tip, this);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

} // namespace bearing::charts
