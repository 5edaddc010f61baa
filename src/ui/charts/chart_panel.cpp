#include "chart_panel.h"

#include "layout_units.h"

#include "accessible_table.h"
#include "mark_painter.h"

#include <QAccessible>
#include <QFrame>
#include <QHelpEvent>
#include <QPainter>
#include <QTextOption>
#include <QToolTip>

#include "song_face.h"

namespace bearing::charts {

ChartPanel::ChartPanel(Chart chart, QWidget* frame) : QWidget(frame), chart_(chart) {
    installAccessibleTables();
}

void ChartPanel::setLeftTwips(int twips) {
    leftTwips_ = twips;
    move(ui::px(twips), y());
    emit moved();
}

void ChartPanel::setTopTwips(int twips) {
    topTwips_ = twips;
    move(x(), ui::px(twips));
    emit moved();
}

QRect ChartPanel::shownArea() const {
    const auto* frame = qobject_cast<const QFrame*>(parentWidget());
    const QRect inside = frame ? frame->contentsRect() : parentWidget()->rect();
    return rect().intersected(inside.translated(-pos()));
}

const QImage& ChartPanel::pictureFor(qreal devicePixelRatio) {
    if (picture_.isNull() || picture_.devicePixelRatio() != devicePixelRatio)
        picture_ = draw(chart_, devicePixelRatio);
    return picture_;
}

void ChartPanel::setMarks(const QList<Mark>& marks) {
    const bool same =
        marks.size() == marks_.size() &&
        std::equal(marks.begin(), marks.end(), marks_.begin(), [](const Mark& a, const Mark& b) {
            return a.shape == b.shape && a.area == b.area && a.line == b.line &&
                   a.table == b.table && a.rows == b.rows && a.columns == b.columns &&
                   a.tip == b.tip;
        });
    marks_ = marks;
    update();
    emit marksChanged();
    // A screen reader hears what the picture now points at, when it points elsewhere and the
    // picture is shown.
    if (!same && isVisible() && QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void ChartPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), pictureFor(devicePixelRatioF()));
    paintMarks(painter, marks_, chart_);
    paintNotes(painter);
}

void ChartPanel::paintNotes(QPainter& painter) {
    QStringList notes;
    for (const Mark& mark : std::as_const(marks_))
        if (mark.shape == Mark::Shape::Note)
            notes << mark.tip;
    if (notes.isEmpty())
        return;
    // A value off the table has no cell to point at: the note says so where the frame shows
    // the picture, whichever part of it that is, at the bottom, clear of the table's title.
    const QRect shown = shownArea().adjusted(4, 4, -4, -4);
    if (shown.width() < 40 || shown.height() < 20)
        return;
    painter.save();
    painter.setFont(pictures::songPixelFont(12));
    QTextOption wrapped;
    wrapped.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QString text = notes.join(u'\n');
    const QRectF room(shown.left() + 6, shown.top() + 4, shown.width() - 12, shown.height() - 8);
    QRectF needed =
        painter.boundingRect(room, text, wrapped).intersected(room).adjusted(-6, -4, 6, 4);
    needed.moveBottom(shown.bottom());
    painter.setPen(QPen(QColor(176, 112, 0), 1));
    painter.setBrush(QColor(255, 246, 214));
    painter.drawRect(needed.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(Qt::black);
    painter.drawText(needed.adjusted(6, 4, -6, -4), text, wrapped);
    painter.restore();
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
