#include "clearance_view.h"

#include "accessible_table.h"
#include "numbers.h"

#include <QAccessible>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace bearing::ui {

namespace {

// The sweep as a table for a screen reader: ψ, hmin, [h], t1 and the verdict (in the words of
// the line under the picture), every tenth point (and the last), which is as fine as one
// listens to, and the design's own ψ in its place, marked as the design's.
charts::TableText clearanceTableText(const std::optional<engine::ClearanceSweep>& sweep,
                                     const std::optional<engine::FitChoice>& fits) {
    charts::TableText text;
    text.title = pictures::clearanceChartTitle;
    text.columns = 5;
    text.headingRows = 1;
    const QStringList headings{u"ψ"_s, u"hmin/μm"_s, u"〔h〕/μm"_s, u"t1/℃"_s, u"校验"_s};
    for (int c = 0; c < text.columns; ++c)
        text.cells << reference::Cell{0, c, 1, 1, headings.at(c)};
    text.rows = 1;
    if (!sweep)
        return text;
    text.title += u"："_s + pictures::clearanceAnswer(*sweep, fits);
    const auto number = [](const std::optional<double>& v) {
        return v ? formatSignificant(*v, 4) : u"—"_s;
    };
    const auto addRow = [&](const engine::SweepPoint& p, bool design) {
        const QString psi = pictures::psiText(p.clearanceRatio);
        const QStringList row{design ? psi + u"（本设计）"_s : psi, number(p.filmThickness),
                              number(sweep->permissibleFilm), number(p.inletTemperature),
                              pictures::pointVerdict(p, sweep->filmNotMade)};
        for (int c = 0; c < text.columns; ++c)
            text.cells << reference::Cell{text.rows, c, 1, 1, row.at(c)};
        ++text.rows;
    };
    const std::optional<engine::SweepPoint>& design = sweep->designPoint;
    bool designAdded = !design;
    for (qsizetype i = 0; i < sweep->points.size(); ++i) {
        if (i % 10 != 0 && i != sweep->points.size() - 1)
            continue;
        const engine::SweepPoint& p = sweep->points.at(i);
        if (!designAdded && design->clearanceRatio <= p.clearanceRatio) {
            addRow(*design, true);
            designAdded = true;
        }
        addRow(p, false);
    }
    if (!designAdded)
        addRow(*design, true);
    return text;
}

QAccessibleInterface* clearanceViewFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<ClearanceView*>(object))
        return new charts::AccessibleTable(view, clearanceTableText(view->sweep(), view->fits()));
    return nullptr;
}

} // namespace

ClearanceView::ClearanceView(QWidget* parent)
    : ProbedView(u"clearanceChart"_s, pictures::clearanceChartTitle, parent) {
    static const bool installed = [] {
        QAccessible::installFactory(clearanceViewFactory);
        return true;
    }();
    (void)installed;
}

void ClearanceView::showSweep(std::optional<engine::ClearanceSweep> sweep,
                              pictures::ClearanceChartMarks marks,
                              std::optional<engine::FitChoice> fits) {
    // Where the user pointed stays, unless the design's own ψ is typed anew: then the line
    // under the picture says the design at it again.
    const std::optional<double> probe =
        marks.currentClearance == marks_.currentClearance ? marks_.probe : std::nullopt;
    sweep_ = std::move(sweep);
    marks_ = std::move(marks);
    fits_ = std::move(fits);
    marks_.probe = probe;
    // The table a screen reader may already hold follows the sweep.
    if (auto* table =
            dynamic_cast<charts::AccessibleTable*>(QAccessible::queryAccessibleInterface(this)))
        table->setTableText(clearanceTableText(sweep_, fits_));
    sayProbe();
}

QString ClearanceView::probeText() const {
    if (!sweep_)
        return {};
    // Before the user points anywhere: the design at its own ψ, as the window works it out.
    if (!marks_.probe) {
        if (!sweep_->designPoint)
            return {};
        const double psi = sweep_->designPoint->clearanceRatio;
        const bool outside = psi < sweep_->from || psi > sweep_->to;
        return u"本设计 "_s + pictures::describePoint(*sweep_, *sweep_->designPoint) +
               (outside ? u"（在图外）"_s : QString());
    }
    const engine::SweepPoint* point = sweep_->nearest(*marks_.probe);
    return point ? pictures::describePoint(*sweep_, *point) : QString();
}

void ClearanceView::probeAlong(double clearanceRatio) {
    marks_.probe = clearanceRatio;
    sayProbe();
}

std::optional<pictures::ClearanceChartLayout> ClearanceView::chartLayout() const {
    if (!sweep_)
        return std::nullopt;
    return pictures::ClearanceChartLayout(chartArea(), *sweep_, chartFont(), fits_);
}

void ClearanceView::paintEvent(QPaintEvent*) {
    if (!sweep_) {
        paintNothing(u"输入轴颈转速 n 和直径 d 后，即可按 ψ 的推荐范围作图"_s);
        return;
    }
    QPainter painter(this);
    pictures::paintClearanceChart(painter, chartArea(), *sweep_, marks_, chartFont(), fits_);
}

std::optional<ProbedView::OneAxis> ClearanceView::oneAxis() const {
    const std::optional<pictures::ClearanceChartLayout> layout = chartLayout();
    if (!layout)
        return std::nullopt;
    return OneAxis{layout->filmPlot().left(),
                   layout->filmPlot().right(),
                   sweep_->from,
                   sweep_->to,
                   int(sweep_->points.size()),
                   marks_.probe.value_or(marks_.currentClearance.value_or(sweep_->from)),
                   [layout = *layout](double x) { return layout.clearanceAt(x); }};
}

} // namespace bearing::ui
