/*
 * Builds a window of three probed pictures, one tab each, each page adding a probe line and a key
 * hint under its view; the clearance page also holds the fits table. Changes to the followed
 * design only schedule work: one refresh runs on the next event-loop turn, and only while the
 * window is visible. refresh computes the temperature sweep and clearance study on the GUI thread
 * and hands the ψ–tm map to DesignMapWorker, whose ready signal later shows it. showEvent
 * refreshes again, since changes made while hidden were skipped.
 */
#include "design_studies_window.h"

#include "design_map_worker.h"
#include "engine_inputs.h"
#include "focus_marked_tab_bar.h"
#include "follow_design.h"
#include "song_face.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bearing::ui {

namespace {

// A plain widget that is a window is a "filler" to a screen reader; this one is a window.
QAccessibleInterface* windowFactory(const QString&, QObject* object) {
    // Any other object gets nullptr, leaving its interface to the other factories and Qt's
    // defaults.
    if (auto* window = qobject_cast<DesignStudiesWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

DesignStudiesWindow::DesignStudiesWindow(const Design& design, QWidget* parent)
    : QWidget(parent, Qt::Window), design_(design) {
    // A function-local static runs the installer once per process, however many windows are made.
    static const bool accessible = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    (void)accessible;
    setObjectName(u"clearanceWindow"_s);
    // Its texts mix Chinese with ψ, μ and tm: set as the sheet sets them, without the Song
    // face's full-width gaps, at the window's own size.
    QFont mixed = pictures::mixedFace();
    // Only the face is taken; the size stays the window's own.
    mixed.setPointSizeF(font().pointSizeF());
    setFont(mixed);
    setWindowTitle(pictures::clearanceChartTitle);
    auto* layout = new QVBoxLayout(this);
    pages_ = new FocusMarkedTabWidget(this);
    pages_->setObjectName(u"clearancePages"_s);
    layout->addWidget(pages_);
    view_ = new ClearanceView;
    temperatureView_ = new TemperatureView;
    mapView_ = new DesignMapView;
    QVBoxLayout* clearancePage =
        addPage(view_, u"相对间隙ψ"_s, u"clearanceProbe"_s,
                u"在图上移动鼠标或按 ←、→ 键查看各 ψ 的数值；Ctrl+Tab 换页；按 Esc 关闭。"_s);
    fitsTable_ = new FitsTable;
    // Index 1 places the table just under the picture (index 0) and above the probe line and the
    // hint.
    clearancePage->insertWidget(1, fitsTable_);
    addPage(temperatureView_, u"平均油温tm"_s, u"temperatureProbe"_s,
            u"在图上移动鼠标或按 ←、→ 键查看各 tm 的数值；Ctrl+Tab 换页；按 Esc 关闭。"_s);
    addPage(
        mapView_, u"设计区域图"_s, u"designMapProbe"_s,
        u"在图上移动鼠标，或按 ←、→ 键改变 ψ、↑、↓ 键改变 tm，查看各点的数值；Ctrl+Tab 换页；按 "
        u"Esc 关闭。"_s);
    // Each page takes the keys as it comes up, and the window its title.
    connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
        // The tab's widget is the plain page made by addPage; the view is found among its
        // children.
        auto* view = qobject_cast<ProbedView*>(pages_->widget(index)->findChild<ProbedView*>());
        if (!view)
            return;
        setWindowTitle(view->accessibleName());
        if (isActiveWindow() || isVisible())
            view->setFocus(Qt::OtherFocusReason);
    });

    mapWorker_ = new DesignMapWorker(this);
    // The context object is mapView_, so the connection goes with the view if the view is
    // destroyed.
    connect(mapWorker_, &DesignMapWorker::ready, mapView_,
            [this](const std::optional<engine::DesignMap>& map) { mapView_->showMap(map); });
    // Many fields change in one cascade: the pictures are worked out once, after it.
    const auto schedule = [this] {
        // refreshPending_ lets a cascade of, say, ten field changes queue one refresh, not ten; a
        // hidden window queues none, as showEvent refreshes anyway.
        if (refreshPending_ || !isVisible())
            return;
        refreshPending_ = true;
        // A zero timeout runs after the current event, and so after the whole cascade has been
        // handled.
        QTimer::singleShot(0, this, [this] {
            refreshPending_ = false;
            refresh();
        });
    };
    followDesign(design, this, schedule);
    resize(680, 680);
}

QVBoxLayout* DesignStudiesWindow::addPage(ProbedView* view, const QString& tab,
                                          const QString& probeName, const QString& hint) {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* probe = new QLabel(page);
    probe->setObjectName(probeName);
    probe->setWordWrap(true);
    auto* how = new QLabel(hint, page);
    how->setWordWrap(true);
    // Quieter than the probe line, yet legible: #555 on the window's #EFEFEF is 6.5:1 (the
    // placeholder grey, #777, gave 3.9:1; 4.5:1 is the least for text).
    QPalette quieter = how->palette();
    quieter.setColor(QPalette::WindowText, QColor(0x55, 0x55, 0x55));
    how->setPalette(quieter);
    how->setObjectName(u"keysHint"_s);
    // The view comes in without a parent; the page now owns it.
    view->setParent(page);
    layout->addWidget(view, 1);
    layout->addWidget(probe);
    layout->addWidget(how);
    // The label repeats whatever the view says on each probe change.
    connect(view, &ProbedView::probeChanged, probe, &QLabel::setText);
    pages_->addTab(page, tab);
    return layout;
}

bool DesignStudiesWindow::mapPending() const {
    // Stays true through a chain of waiting requests, since finished starts the next before
    // emitting anything.
    return mapWorker_->busy();
}

void DesignStudiesWindow::refresh() {
    const std::optional<engine::TemperatureSweep> temperatures =
        pictures::temperatureSweepOf(design_);
    temperatureView_->showSweep(temperatures);
    std::optional<engine::ClearanceStudy> study = pictures::clearanceStudyOf(design_);
    // Without a study there are no fits and no map: the running job's map is cancelled so that it
    // cannot arrive after the clear.
    if (!study) {
        view_->showSweep(std::nullopt, pictures::clearanceMarksOf(design_, std::nullopt));
        fitsTable_->showFits(std::nullopt);
        mapWorker_->cancel();
        mapView_->clear();
        return;
    }
    const pictures::ClearanceChartMarks marks = pictures::clearanceMarksOf(design_, study->fits);
    // Marks change at once; the previous map stays drawn until the worker's ready delivers the new
    // one.
    mapView_->showMarks(pictures::designMapMarksOf(marks, study->sweep, temperatures));
    mapWorker_->request(inputsOf(design_), design_.form1.text(form1::oilGrade), study->sweep.from,
                        study->sweep.to);
    fitsTable_->showFits(study->fits);
    // study's sweep and fits are moved only here, after every other use of them.
    view_->showSweep(std::move(study->sweep), marks, std::move(study->fits));
}

void DesignStudiesWindow::showEvent(QShowEvent* event) {
    // Refreshed before showing, since schedule did nothing while the window was hidden.
    refresh();
    QWidget::showEvent(event);
    // The current page's picture takes the keys as the window comes up.
    if (auto* view = pages_->currentWidget()->findChild<ProbedView*>())
        view->setFocus(Qt::OtherFocusReason);
}

void DesignStudiesWindow::keyPressEvent(QKeyEvent* event) {
    // Escape reaches here from the views too, as ProbedView passes keys it does not use on to
    // QWidget, which hands them to the parent.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace bearing::ui
