/*
 * Paints a two-pixel frame in the highlight colour, inset two pixels inside the current tab, over
 * the style's own drawing whenever the strip has the focus; the tab widget installs this strip
 * when it is made.
 */
#include "focus_marked_tab_bar.h"

#include <QPainter>

namespace bearing::ui {

void FocusMarkedTabBar::paintEvent(QPaintEvent* event) {
    QTabBar::paintEvent(event);
    if (!hasFocus() || currentIndex() < 0)
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(tabRect(currentIndex())).adjusted(2, 2, -2, -2));
}

FocusMarkedTabWidget::FocusMarkedTabWidget(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new FocusMarkedTabBar(this));
}

} // namespace bearing::ui
