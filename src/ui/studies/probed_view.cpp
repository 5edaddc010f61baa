#include "probed_view.h"

#include "song_face.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace bearing::ui {

ProbedView::ProbedView(const QString& objectName, const QString& title, QWidget* parent)
    : QWidget(parent) {
    setObjectName(objectName);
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
        return true;
    }
    return QWidget::event(event);
}

void ProbedView::sayProbe() {
    update();
    const QString said = probeText();
    setAccessibleDescription(said);
    emit probeChanged(said);
}

void ProbedView::paintNothing(const QString& why) {
    QPainter painter(this);
    painter.setFont(chartFont());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, why);
}

QFont ProbedView::chartFont() {
    return pictures::songPixelFont(12);
}

std::optional<double> steppedBy(int key, double start, double from, double to, int points,
                                int backKey, int onKey) {
    if (points < 2 || !(to > from))
        return std::nullopt;
    const double step = (to - from) / double(points - 1);
    int by = 0;
    if (key == backKey)
        by = -1;
    else if (key == onKey)
        by = 1;
    else if (key == Qt::Key_PageDown)
        by = 10;
    else if (key == Qt::Key_PageUp)
        by = -10;
    else if (key == Qt::Key_Home)
        return from;
    else if (key == Qt::Key_End)
        return to;
    else
        return std::nullopt;
    return std::clamp(start + by * step, from, to);
}

} // namespace bearing::ui
