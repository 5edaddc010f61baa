#include "wrap_label.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace bearing::ui {

WrapLabel::WrapLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void WrapLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QTextLayout layout(text(), font(), this);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width());
    layout.endLayout();
    // 20 twips a point: 10.5 pt gives the 210-twip (14 px) pitch of the layout. Where the box
    // has more room, the lines share it, so that tall letters (brackets, μ) of one line do
    // not meet those of the next.
    const qreal fontPitch = font().pointSizeF() * 4.0 / 3.0;
    const qreal pitch = layout.lineCount() > 0
                            ? std::max(fontPitch, qreal(height()) / layout.lineCount())
                            : fontPitch;
    for (int i = 0; i < layout.lineCount(); ++i)
        layout.lineAt(i).setPosition(QPointF(0, i * pitch));
    // Each line's glyphs centred in its pitch: our face's own line box is taller.
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        line.draw(&painter, QPointF(0, (pitch - line.height()) / 2));
    }
}

} // namespace bearing::ui
