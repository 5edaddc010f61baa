#include "mark_pointer.h"

#include "accessible_description.h"

#include "chart_panel.h"
#include "layout_units.h"

#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bearing::charts {

namespace {

constexpr int arrowSize = 12; // px

QString whereText(Qt::Edge edge) {
    switch (edge) {
    case Qt::LeftEdge:
        return u"左侧"_s;
    case Qt::RightEdge:
        return u"右侧"_s;
    case Qt::TopEdge:
        return u"上方"_s;
    case Qt::BottomEdge:
        break;
    }
    return u"下方"_s;
}

// Enter on a viewer's scroll bar brings the mark into view, where one lies out of it.
class EnterToMark : public QObject {
public:
    EnterToMark(MarkPointer* pointer, QObject* bar) : QObject(pointer), pointer_(pointer) {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !pointer_->pointsTo())
            return false;
        pointer_->scrollToMark();
        return true;
    }

private:
    MarkPointer* pointer_;
};

// The bar's value that puts `centre` (px, in the panel) in the middle of `length` px of view.
void centreOn(QScrollBar* bar, double centre, int length) {
    const int value = int(std::lround((centre - length / 2.0) * ui::twipsPerPixel));
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

} // namespace

MarkPointer::MarkPointer(QFrame* frame, ChartPanel* panel, QScrollBar* horizontal,
                         QScrollBar* vertical)
    : QAbstractButton(frame), frame_(frame), panel_(panel), horizontal_(horizontal),
      vertical_(vertical) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(u"转到标记"_s);
    resize(arrowSize, arrowSize);
    hide();
    connect(this, &QAbstractButton::clicked, this, &MarkPointer::scrollToMark);
    connect(panel, &ChartPanel::marksChanged, this, &MarkPointer::refresh);
    connect(panel, &ChartPanel::moved, this, &MarkPointer::refresh);
    for (QScrollBar* bar : {horizontal, vertical})
        if (bar)
            new EnterToMark(this, bar);
}

std::optional<QRectF> MarkPointer::markInFrame() const {
    const QList<Mark>& marks = panel_->marks();
    // The last mark painted is the most particular: the cells read, the point read off.
    for (auto mark = marks.crbegin(); mark != marks.crend(); ++mark)
        if (mark->shape != Mark::Shape::Note)
            return mark->area.translated(panel_->pos());
    return std::nullopt;
}

void MarkPointer::refresh() {
    const std::optional<QRectF> mark = markInFrame();
    const QRectF view = frame_->contentsRect();
    edge_.reset();
    if (mark && !mark->intersects(view)) {
        if (mark->right() < view.left())
            edge_ = Qt::LeftEdge;
        else if (mark->left() > view.right())
            edge_ = Qt::RightEdge;
        else if (mark->bottom() < view.top())
            edge_ = Qt::TopEdge;
        else
            edge_ = Qt::BottomEdge;
    }
    const QString hint =
        edge_ ? u"标记在视野%1之外：单击此箭头，或在滚动条上按回车键，转到标记"_s.arg(
                    whereText(*edge_))
              : QString();
    setToolTip(hint);
    ui::describe(this, hint);
    for (QScrollBar* bar : {horizontal_, vertical_})
        if (bar)
            ui::describe(bar, hint);
    if (!edge_) {
        hide();
        return;
    }
    // At the edge the mark lies beyond, level with the mark as far as the frame allows.
    const QPointF centre = mark->center();
    const QRect inside = view.toRect().adjusted(1, 1, -arrowSize - 1, -arrowSize - 1);
    const int x = std::clamp(int(centre.x()) - arrowSize / 2, inside.left(), inside.right());
    const int y = std::clamp(int(centre.y()) - arrowSize / 2, inside.top(), inside.bottom());
    switch (*edge_) {
    case Qt::LeftEdge:
        move(inside.left(), y);
        break;
    case Qt::RightEdge:
        move(inside.right(), y);
        break;
    case Qt::TopEdge:
        move(x, inside.top());
        break;
    case Qt::BottomEdge:
        move(x, inside.bottom());
        break;
    }
    show();
    raise();
    update();
}

void MarkPointer::scrollToMark() {
    const std::optional<QRectF> mark = markInFrame();
    if (!mark || !edge_)
        return;
    const QRectF inPanel = mark->translated(-panel_->pos());
    const QRect view = frame_->contentsRect();
    const bool across = *edge_ == Qt::LeftEdge || *edge_ == Qt::RightEdge;
    if (across && horizontal_)
        centreOn(horizontal_, inPanel.center().x() - view.left(), view.width());
    if (!across && vertical_)
        centreOn(vertical_, inPanel.center().y() - view.top(), view.height());
}

void MarkPointer::paintEvent(QPaintEvent*) {
    if (!edge_)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    QPainterPath arrow;
    switch (*edge_) {
    case Qt::LeftEdge:
        arrow.moveTo(r.left(), r.center().y());
        arrow.lineTo(r.right(), r.top());
        arrow.lineTo(r.right(), r.bottom());
        break;
    case Qt::RightEdge:
        arrow.moveTo(r.right(), r.center().y());
        arrow.lineTo(r.left(), r.top());
        arrow.lineTo(r.left(), r.bottom());
        break;
    case Qt::TopEdge:
        arrow.moveTo(r.center().x(), r.top());
        arrow.lineTo(r.right(), r.bottom());
        arrow.lineTo(r.left(), r.bottom());
        break;
    case Qt::BottomEdge:
        arrow.moveTo(r.center().x(), r.bottom());
        arrow.lineTo(r.left(), r.top());
        arrow.lineTo(r.right(), r.top());
        break;
    }
    arrow.closeSubpath();
    // It lies over the table's cells, level with the mark: the numbers under it show through.
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    painter.setBrush(QColor(0, 102, 204, 140));
    painter.drawPath(arrow);
}

} // namespace bearing::charts
