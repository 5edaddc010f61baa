#include "findings_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>

namespace bearing::ui {

QString FindingsBox::quotedKeptWhole(const QString& text) {
    // A word joiner between each two characters of a short quoted name: it takes no room and
    // forbids the break. A long quotation (a file's name) breaks as it must.
    constexpr qsizetype longest = 16;
    QString kept;
    kept.reserve(text.size() + 16);
    qsizetype open = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'“') {
            open = i;
            kept += c;
            continue;
        }
        if (open >= 0 && c != u'”' && i > open + 1) {
            const qsizetype close = text.indexOf(u'”', i);
            if (close > 0 && close - open - 1 <= longest)
                kept += QChar(0x2060);
        }
        if (c == u'”')
            open = -1;
        kept += c;
    }
    return kept;
}

void FindingsBox::showEvent(QShowEvent* event) {
    // The box sizes itself to its texts as it shows.
    QMessageBox::showEvent(event);
    keepWithinScreen();
}

void FindingsBox::keepWithinScreen() {
    if (scroll_ || !screen())
        return;
    const QRect room = screen()->availableGeometry();
    const int frame = qMax(0, frameGeometry().height() - height());
    const int excess = frameGeometry().height() - room.height();
    // Qt's own name for the label of the informative text, the one part that grows.
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (excess <= 0 || !label || !grid)
        return;
    const int index = grid->indexOf(label);
    if (index < 0)
        return;
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    const QSize labelSize = label->size();
    grid->removeWidget(label);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("findingsScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(label);
    // At least three lines show, however small the screen.
    const int height = qMax(labelSize.height() - excess, 3 * label->fontMetrics().lineSpacing());
    scroll_->setFixedSize(labelSize.width() + scroll_->verticalScrollBar()->sizeHint().width(),
                          height);
    grid->addWidget(scroll_, row, column, rows, columns);
    // Made after the box showed, it shows only when told to.
    scroll_->show();
    // The box sizes itself again, to the scrolling findings.
    grid->activate();
    setFixedSize(width() + scroll_->verticalScrollBar()->sizeHint().width(),
                 qMin(sizeHint().height(), room.height() - frame));
    move(room.center().x() - frameGeometry().width() / 2,
         room.top() + (room.height() - frameGeometry().height()) / 2);
}

} // namespace bearing::ui
