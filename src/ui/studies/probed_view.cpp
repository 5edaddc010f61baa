/*
 * Gives every picture the same way to be read: mouse tracking and strong focus, a tooltip answered
 * from probeText, and a highlight frame drawn over the subclass's painting while focused. Pictures
 * that supply oneAxis get mouse and arrow-key handling here: a pointer x or a stepped key becomes
 * a value passed to probeAlong. The subclass stores the value and calls sayProbe, which repaints
 * and announces the new text to the probe line and the accessible description. steppedBy holds the
 * stepping arithmetic for the keys.
 */
#include "probed_view.h"

#include "accessible_description.h"
#include "song_face.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace bearing::ui {

ProbedView::ProbedView(const QString& objectName, const QString& title, QWidget* parent)
    : QWidget(parent) {
    setObjectName(objectName);
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(520, 380);
    setAccessibleName(title);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

bool ProbedView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString said = probeText();
        if (said.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), said, this);
        // The tooltip event is consumed here; the base class never sees it.
        return true;
    }
    // The base handler runs first, so for a Paint event the subclass's paintEvent has drawn before
    // the frame goes on top.
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Repaints so the focus frame appears or goes away.
        update();
        break;
    case QEvent::Paint:
        // The picture in focus says so, as every focused control does: a frame just inside
        // its edge, where no picture draws, in the palette's highlight.
        if (hasFocus()) {
            QPainter painter(this);
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
            painter.drawRect(QRectF(rect()).adjusted(2, 2, -2, -2));
        }
        break;
    default:
        break;
    }
    return handled;
}

void ProbedView::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<OneAxis> axis = oneAxis();
    const double x = event->position().x();
    // Positions left or right of the plot are ignored, so the probe stays where it was.
    if (!axis || x < axis->left || x > axis->right)
        return;
    probeAlong(axis->valueAt(x));
}

void ProbedView::keyPressEvent(QKeyEvent* event) {
    // The arrow keys walk the line across the sweep, a point at a time (Page keys ten).
    const std::optional<OneAxis> axis = oneAxis();
    const std::optional<double> to =
        axis ? steppedBy(event->key(), axis->start, axis->from, axis->to, axis->points,
                         Qt::Key_Left, Qt::Key_Right)
             : std::nullopt;
    if (!to) {
        QWidget::keyPressEvent(event);
        return;
    }
    probeAlong(*to);
}

void ProbedView::sayProbe() {
    update();
    const QString said = probeText();
    describe(this, said);
    emit probeChanged(said);
}

void ProbedView::paintNothing(const QString& why) {
    QPainter painter(this);
    painter.setFont(chartFont());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, why);
}

QFont ProbedView::chartFont() {
    return pictures::mixedPixelFont(12);
}

std::optional<double> steppedBy(int key, double start, double from, double to, int points,
                                int backKey, int onKey) {
    // Fewer than two points, or an empty, reversed or NaN span, gives no step at all.
    if (points < 2 || !(to > from))
        return std::nullopt;
    const int last = points - 1;
    const double step = (to - from) / last;
    // From the point nearest the start, so that the line stands on the point whose values
    // are said.
    const double at = std::round((start - from) / step);
    // A start that is not finite falls back to the first point. For example, from 0.001 to 0.003
    // over 21 points, step is 0.0001; a start of 0.00152 rounds to index 5, and → gives index 6,
    // 0.0016.
    const int index = std::isfinite(at) ? int(std::clamp(at, 0.0, double(last))) : 0;
    int moved = index;
    if (key == backKey)
        moved = index - 1;
    else if (key == onKey)
        moved = index + 1;
    else if (key == Qt::Key_PageDown)
        moved = index + 10;
    else if (key == Qt::Key_PageUp)
        moved = index - 10;
    else if (key == Qt::Key_Home)
        moved = 0;
    else if (key == Qt::Key_End)
        moved = last;
    else
        return std::nullopt;
    moved = std::clamp(moved, 0, last);
    // The last point returns to itself exactly, free of the rounding that from + last * step could
    // add.
    return moved == last ? to : from + moved * step;
}

} // namespace bearing::ui
