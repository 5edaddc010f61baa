#include "chart_viewer.h"

#include "chart_panel.h"
#include "layout_units.h"
#include "mark_pointer.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

using namespace Qt::StringLiterals;

namespace bearing::charts {

namespace {

// One Fusion style for all bars, owned by the application.
QStyle* barStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = QStyleFactory::create(u"Fusion"_s);
        style->setParent(qApp);
    }
    return style;
}

// QScrollBar takes the arrow keys the wrong way round when horizontal (left adds): here the
// right arrow moves the picture on, as the bar's own arrow buttons do. The style draws no
// sign of the focus on a scroll bar, so one that has it shows a focus frame of its own.
class ScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

protected:
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    void focusInEvent(QFocusEvent* event) override {
        QScrollBar::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QScrollBar::focusOutEvent(event);
        update();
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (orientation() == Qt::Horizontal && event->modifiers() == Qt::NoModifier &&
            (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
            const bool forward = (event->key() == Qt::Key_Right) != isRightToLeft();
            triggerAction(forward ? SliderSingleStepAdd : SliderSingleStepSub);
            return;
        }
        QScrollBar::keyPressEvent(event);
    }
};

QScrollBar* makeBar(QWidget* page, Qt::Orientation orientation, const ScrollBarSpec& spec,
                    const QString& name, QPoint pageOrigin) {
    auto* bar = new ScrollBar(orientation, page);
    bar->setObjectName(name);
    bar->setStyle(barStyle());
    bar->setRange(0, spec.maximum);
    bar->setSingleStep(spec.singleStep);
    bar->setPageStep(spec.pageStep);
    bar->setValue(0);
    bar->setTracking(false);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setGeometry(ui::px(spec.rect.translated(-pageOrigin)));
    return bar;
}

} // namespace

Viewer addViewer(QWidget* page, const ViewerSpec& spec, QPoint pageOrigin) {
    Viewer viewer;
    viewer.frame = new QFrame(page);
    viewer.frame->setObjectName(spec.frameName);
    viewer.frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    viewer.frame->setGeometry(ui::px(spec.frame.translated(-pageOrigin)));

    ChartPanel* panel = new ChartPanel(spec.chart, viewer.frame);
    viewer.panel = panel;
    panel->setObjectName(spec.panelName);
    panel->resize(ui::px(spec.panel.width()), ui::px(spec.panel.height()));
    panel->setLeftTwips(spec.panel.x());
    panel->setTopTwips(spec.panel.y());

    viewer.horizontalBar =
        makeBar(page, Qt::Horizontal, spec.horizontalBar, spec.horizontalBarName, pageOrigin);
    // A screen reader says which picture a bar moves.
    viewer.horizontalBar->setAccessibleName(captionOf(spec.chart) + u" 水平"_s);
    QObject::connect(viewer.horizontalBar, &QScrollBar::valueChanged, panel,
                     [panel](int value) { panel->setLeftTwips(-value); });
    if (spec.verticalBar) {
        viewer.verticalBar =
            makeBar(page, Qt::Vertical, *spec.verticalBar, spec.verticalBarName, pageOrigin);
        viewer.verticalBar->setAccessibleName(captionOf(spec.chart) + u" 垂直"_s);
        QObject::connect(viewer.verticalBar, &QScrollBar::valueChanged, panel,
                         [panel](int value) { panel->setTopTwips(-value); });
    }
    viewer.pointer = new MarkPointer(viewer.frame, panel, viewer.horizontalBar, viewer.verticalBar);
    return viewer;
}

ViewerSpec materialViewer() {
    return {Chart::Table2,
            {120, 360, 4215, 6195},
            {0, 120, 8415, 9255},
            u"Frame4"_s,
            u"Pic12"_s,
            u"HScroll1"_s,
            u"VScroll1"_s,
            {{120, 6540, 4275, 315}, 4150, 50, 500},
            ScrollBarSpec{{4320, 480, 315, 6075}, 3050, 25, 250}};
}

ViewerSpec oilSelectionViewer() {
    return {Chart::Table3,
            {120, 360, 4215, 6195},
            {0, 120, 8355, 12300},
            u"Frame7"_s,
            u"Pic13"_s,
            u"HScroll2"_s,
            u"VScroll2"_s,
            {{120, 6540, 4215, 315}, 4200, 30, 300},
            ScrollBarSpec{{4320, 480, 315, 6075}, 4600, 30, 300}};
}

ViewerSpec viscosityViewer() {
    // The panel is 40 pixels shorter than the picture: the chart's title below the grid stays
    // out of sight.
    return {Chart::Figure4,
            {120, 360, 4215, 6195},
            {0, 120, 5355, 6315},
            u"Frame8"_s,
            u"Pic14"_s,
            u"HScroll3"_s,
            u"VScroll3"_s,
            {{120, 6540, 4215, 315}, 1200, 50, 100},
            ScrollBarSpec{{4320, 480, 315, 6075}, 185, 10, 10}};
}

ViewerSpec loadCoefficientViewer() {
    return {Chart::Table5,
            {120, 360, 4515, 4755},
            {0, 120, 7765, 4635},
            u"Frame4"_s,
            u"Pic21"_s,
            u"HScroll1"_s,
            QString(),
            {{180, 5100, 4515, 315}, 3285, 30, 300},
            std::nullopt};
}

ViewerSpec frictionCoefficientViewer() {
    return {Chart::Table6,       {120, 420, 4515, 4395},
            {0, 60, 7455, 4275}, u"Frame5"_s,
            u"Pic22"_s,          u"HScroll2"_s,
            QString(),           {{120, 4740, 4515, 315}, 2885, 30, 300},
            std::nullopt};
}

ViewerSpec flowCoefficientViewer() {
    return {Chart::Table7,
            {120, 360, 4515, 4395},
            {0, 120, 7095, 4275},
            u"Frame6"_s,
            u"Pic23"_s,
            u"HScroll3"_s,
            QString(),
            {{120, 4740, 4515, 315}, 2550, 30, 300},
            std::nullopt};
}

} // namespace bearing::charts
