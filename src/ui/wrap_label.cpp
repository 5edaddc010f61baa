#include "wrap_label.h"

#include <QPainter>
#include <QTextLayout>

namespace bearing::ui {

WrapLabel::WrapLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void WrapLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // 20 twips a point: 10.5 pt gives the 210-twip (14 px) pitch of the layout.
    const qreal pitch = font().pointSizeF() * 4.0 / 3.0;
    QTextLayout layout(text(), font(), this);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        line.setPosition(QPointF(0, y));
        y += pitch;
    }
    layout.endLayout();
    // Each line's glyphs centred in its pitch: our face's own line box is taller.
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        line.draw(&painter, QPointF(0, (pitch - line.height()) / 2));
    }
}

} // namespace bearing::ui
