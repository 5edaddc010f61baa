#include "etched_frame.h"

#include <QPainter>

namespace bearing::ui {

namespace {

// Where the caption starts, and the gap it leaves in the line on either side (pixels).
constexpr int captionLeft = 8;
constexpr int captionGap = 2;

} // namespace

EtchedFrame::EtchedFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect EtchedFrame::borderRect() const {
    const int top = title().isEmpty() ? 0 : fontMetrics().height() / 2;
    return {0, top, width() - 1, height() - 1 - top};
}

void EtchedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect border = borderRect();
    // Etched: a shadow line, and a light one just inside and below it.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(border.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(border.adjusted(1, 1, 0, 0));
    if (title().isEmpty())
        return;
    const QString caption = title();
    const QRect text(captionLeft, 0, fontMetrics().horizontalAdvance(caption),
                     fontMetrics().height());
    painter.fillRect(text.adjusted(-captionGap, 0, captionGap, 0),
                     palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption);
}

} // namespace bearing::ui
