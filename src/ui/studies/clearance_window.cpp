/*
 * The clearance window and its chart widget. ClearanceWindow follows the design and, after each
 * change, schedules one refresh that works out a clearance study and passes its sweep, marks and
 * fits to ClearanceView::showSweep. The view keeps these, paints the chart through the pictures
 * functions, and moves a probe ψ from mouse moves and arrow keys. Each probe change repaints, sets
 * the accessible description and emits probeChanged, which the window's label shows. A table
 * factory, installed once for all views, gives screen readers a sampled table of the sweep, and
 * showSweep keeps an existing table in step.
 */
#include "clearance_window.h"

#include "accessible_table.h"
#include "follow_design.h"
#include "fonts.h"
#include "numbers.h"
#include "song_face.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace bearing::ui {

namespace {

// The sweep as a table for a screen reader: ψ, hmin, [h], t1 and the verdict (in the words of
// the line under the picture), every tenth point (and the last), which is as fine as one
// listens to.
charts::TableText tableTextOf(const std::optional<engine::ClearanceSweep>& sweep,
                              const std::optional<engine::FitChoice>& fits) {
    charts::TableText text;
    text.title = pictures::clearanceChartTitle;
    text.columns = 5;
    text.headingRows = 1;
    const QStringList headings{u"ψ"_s, u"hmin/μm"_s, u"〔h〕/μm"_s, u"t1/℃"_s, u"校验"_s};
    for (int c = 0; c < text.columns; ++c)
        text.cells << reference::Cell{0, c, 1, 1, headings.at(c)};
    text.rows = 1;
    // Without a sweep the table holds only its heading row, so rows stays 1.
    if (!sweep)
        return text;
    text.title += u"："_s + pictures::clearanceAnswer(*sweep, fits);
    const auto number = [](const std::optional<double>& v) {
        return v ? formatSignificant(*v, 4) : u"—"_s;
    };
    for (qsizetype i = 0; i < sweep->points.size(); ++i) {
        // With 25 points this keeps indices 0, 10, 20 and 24; the last point always gets a row
        // even off the stride.
        if (i % 10 != 0 && i != sweep->points.size() - 1)
            continue;
        const engine::SweepPoint& p = sweep->points.at(i);
        const QStringList row{pictures::psiText(p.clearanceRatio), number(p.filmThickness),
                              number(sweep->permissibleFilm), number(p.inletTemperature),
                              pictures::pointVerdict(p)};
        for (int c = 0; c < text.columns; ++c)
            text.cells << reference::Cell{text.rows, c, 1, 1, row.at(c)};
        ++text.rows;
    }
    return text;
}

// Qt asks every installed factory for each object; anything that is not a ClearanceView gets null
// here.
QAccessibleInterface* viewFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<ClearanceView*>(object))
        return new charts::AccessibleTable(view, tableTextOf(view->sweep(), view->fits()));
    return nullptr;
}

QFont chartFont() {
    return pictures::songPixelFont(12);
}

} // namespace

ClearanceView::ClearanceView(QWidget* parent) : QWidget(parent) {
    // A function-local static, so the factory is installed only once, when the first view is
    // built, however many views follow.
    static const bool installed = [] {
        QAccessible::installFactory(viewFactory);
        return true;
    }();
    (void)installed;
    setObjectName(u"clearanceChart"_s);
    // Mouse tracking makes mouseMoveEvent arrive without a button held, so the probe follows the
    // bare pointer.
    setMouseTracking(true);
    // Strong focus lets the view take the keyboard by click or Tab, which keyPressEvent's walk
    // along ψ needs.
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(520, 380);
    setAccessibleName(pictures::clearanceChartTitle);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ClearanceView::showSweep(std::optional<engine::ClearanceSweep> sweep,
                              pictures::ClearanceChartMarks marks,
                              std::optional<engine::FitChoice> fits) {
    // The probe the user set survives a new sweep; whatever probe the incoming marks carry is
    // overwritten with it.
    const std::optional<double> probe = marks_.probe;
    sweep_ = std::move(sweep);
    marks_ = std::move(marks);
    fits_ = std::move(fits);
    marks_.probe = probe;
    // The table a screen reader may already hold follows the sweep.
    if (auto* table =
            dynamic_cast<charts::AccessibleTable*>(QAccessible::queryAccessibleInterface(this)))
        table->setTableText(tableTextOf(sweep_, fits_));
    // Repaint, description and signal come in the same order as in probe(), so the label under the
    // chart and screen readers read the new sweep at the kept ψ.
    update();
    const QString said = probeText();
    setAccessibleDescription(said);
    emit probeChanged(said);
}

QString ClearanceView::probeText() const {
    if (!sweep_)
        return {};
    // Before the user points anywhere: the design at its own ψ, as the window works it out.
    if (!marks_.probe)
        return sweep_->designPoint
                   ? u"本设计 "_s + pictures::describePoint(*sweep_, *sweep_->designPoint)
                   : QString();
    // nearest may give no point, and then the text is empty.
    const engine::SweepPoint* point = sweep_->nearest(*marks_.probe);
    return point ? pictures::describePoint(*sweep_, *point) : QString();
}

void ClearanceView::probe(std::optional<double> clearanceRatio) {
    marks_.probe = clearanceRatio;
    update();
    const QString said = probeText();
    setAccessibleDescription(said);
    emit probeChanged(said);
}

std::optional<pictures::ClearanceChartLayout> ClearanceView::chartLayout() const {
    if (!sweep_)
        return std::nullopt;
    return pictures::ClearanceChartLayout(chartArea(), *sweep_, chartFont(), fits_);
}

void ClearanceView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!sweep_) {
        painter.setFont(chartFont());
        painter.drawText(rect(), Qt::AlignCenter,
                         u"输入轴颈转速 n 和直径 d 后，即可按 ψ 的推荐范围作图"_s);
        return;
    }
    pictures::paintClearanceChart(painter, chartArea(), *sweep_, marks_, chartFont(), fits_);
}

void ClearanceView::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<pictures::ClearanceChartLayout> layout = chartLayout();
    if (!layout)
        return;
    const double x = event->position().x();
    // A pointer outside the film plot's horizontal span leaves the probe where it was rather than
    // clearing it.
    if (x < layout->filmPlot().left() || x > layout->filmPlot().right())
        return;
    probe(layout->clearanceAt(x));
}

bool ClearanceView::event(QEvent* event) {
    // Tooltips are answered here with the probe text; returning true keeps QWidget from showing
    // its own tooltip.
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

void ClearanceView::keyPressEvent(QKeyEvent* event) {
    // The arrow keys walk the ψ line across the sweep, a point at a time (Page keys ten).
    if (!sweep_ || sweep_->points.size() < 2) {
        QWidget::keyPressEvent(event);
        return;
    }
    // For example, from 0.0005 to 0.003 over 26 points gives a step of 0.0001.
    const double step = (sweep_->to - sweep_->from) / double(sweep_->points.size() - 1);
    int by = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        by = -1;
        break;
    case Qt::Key_Right:
        by = 1;
        break;
    case Qt::Key_PageDown:
        by = 10;
        break;
    case Qt::Key_PageUp:
        by = -10;
        break;
    case Qt::Key_Home:
        probe(sweep_->from);
        return;
    case Qt::Key_End:
        probe(sweep_->to);
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // A walk starts from the probe, else from the design's own ψ, else from the sweep's start; the
    // clamp holds the result inside [from, to], so Left at from stays at from.
    const double start = marks_.probe.value_or(marks_.currentClearance.value_or(sweep_->from));
    probe(std::clamp(start + by * step, sweep_->from, sweep_->to));
}

ClearanceWindow::ClearanceWindow(const Design& design, QWidget* parent)
    : QWidget(parent, Qt::Window), design_(design) {
    setObjectName(u"clearanceWindow"_s);
    setWindowTitle(pictures::clearanceChartTitle);
    auto* layout = new QVBoxLayout(this);
    view_ = new ClearanceView(this);
    probe_ = new QLabel(this);
    probe_->setObjectName(u"clearanceProbe"_s);
    auto* hint = new QLabel(u"在图上移动鼠标或按 ←、→ 键查看各 ψ 的数值；按 Esc 关闭。"_s, this);
    hint->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(view_, 1);
    layout->addWidget(probe_);
    layout->addWidget(hint);
    connect(view_, &ClearanceView::probeChanged, probe_, &QLabel::setText);
    // Many fields change in one cascade: the picture is worked out once, after it.
    const auto schedule = [this] {
        // One pending timer at a time collapses a cascade of field changes into one refresh; a
        // hidden window skips it, since showEvent refreshes anyway.
        if (refreshPending_ || !isVisible())
            return;
        refreshPending_ = true;
        // The window is the timer's context, so the refresh is dropped if the window is destroyed
        // before the event loop runs it.
        QTimer::singleShot(0, this, [this] {
            refreshPending_ = false;
            refresh();
        });
    };
    followDesign(design, this, schedule);
    resize(680, 560);
}

void ClearanceWindow::refresh() {
    std::optional<engine::ClearanceStudy> study = pictures::clearanceStudyOf(design_);
    if (!study) {
        // Without a study the view shows its empty message, still given marks worked out without
        // fits.
        view_->showSweep(std::nullopt, pictures::clearanceMarksOf(design_, std::nullopt));
        return;
    }
    // The marks are taken before study->fits is moved into the view.
    const pictures::ClearanceChartMarks marks = pictures::clearanceMarksOf(design_, study->fits);
    view_->showSweep(std::move(study->sweep), marks, std::move(study->fits));
}

void ClearanceWindow::showEvent(QShowEvent* event) {
    // Changes made while hidden were skipped, so the sweep is worked out afresh before the window
    // shows.
    refresh();
    QWidget::showEvent(event);
    // Focus goes to the view so the arrow keys work at once.
    view_->setFocus(Qt::OtherFocusReason);
}

void ClearanceWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace bearing::ui
