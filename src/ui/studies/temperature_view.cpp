/*
 * Holds a temperature sweep and the tm pointed at, and turns them into a chart, a probe text and
 * an accessible table. showSweep stores the new sweep, rebuilds the table text of any accessible
 * interface already made, and announces the probe. The probe starts as the design's assumed point
 * and follows the pointer or keys through oneAxis and probeAlong. The axis spans the drawn range,
 * which may be narrower than the sweep, so its point count is scaled to keep the sweep's spacing.
 */
#include "temperature_view.h"

#include "accessible_table.h"
#include "numbers.h"

#include <QAccessible>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

namespace bearing::ui {

namespace {

// The sweep as a table for a screen reader: tm, ν, hmin, [h], t1 and the verdict, every tenth
// point and the last.
charts::TableText temperatureTableText(const std::optional<engine::TemperatureSweep>& sweep) {
    charts::TableText text;
    text.title = pictures::temperatureChartTitle;
    text.columns = 6;
    text.headingRows = 1;
    const QStringList headings{u"tm/℃"_s,     u"ν/(mm²/s)"_s, u"hmin/μm"_s,
                               u"〔h〕/μm"_s, u"t1/℃"_s,      u"校验"_s};
    for (int c = 0; c < text.columns; ++c)
        text.cells << reference::Cell{0, c, 1, 1, headings.at(c)};
    // The heading row counts as row 0; data rows are numbered from 1 as they are added.
    text.rows = 1;
    // With no sweep the table has its headings and nothing else.
    if (!sweep)
        return text;
    text.title += u"："_s + pictures::temperatureAnswer(*sweep);
    const auto number = [](const std::optional<double>& v) {
        // A missing value reads as a dash instead of a number.
        return v ? formatSignificant(*v, 4) : u"—"_s;
    };
    for (qsizetype i = 0; i < sweep->points.size(); ++i) {
        // With 55 points, rows are made for points 0, 10, 20, 30, 40, 50 and 54.
        if (i % 10 != 0 && i != sweep->points.size() - 1)
            continue;
        const engine::TemperaturePoint& p = sweep->points.at(i);
        const QStringList row{
            pictures::temperatureText(p.meanTemperature),
            number(p.viscosity),
            number(p.filmThickness),
            number(sweep->permissibleFilm),
            number(p.inletTemperature),
            pictures::checksVerdict(p.filmPasses, p.inletTemperaturePasses, sweep->filmNotMade)};
        for (int c = 0; c < text.columns; ++c)
            text.cells << reference::Cell{text.rows, c, 1, 1, row.at(c)};
        ++text.rows;
    }
    return text;
}

QAccessibleInterface* temperatureViewFactory(const QString&, QObject* object) {
    // The table is built from the sweep at the time of creation; showSweep keeps it current after
    // that.
    if (auto* view = qobject_cast<TemperatureView*>(object))
        return new charts::AccessibleTable(view, temperatureTableText(view->sweep()));
    return nullptr;
}

} // namespace

TemperatureView::TemperatureView(QWidget* parent)
    : ProbedView(u"temperatureChart"_s, pictures::temperatureChartTitle, parent) {
    // Installed once per process, on the first view made.
    static const bool installed = [] {
        QAccessible::installFactory(temperatureViewFactory);
        return true;
    }();
    (void)installed;
}

void TemperatureView::showSweep(std::optional<engine::TemperatureSweep> sweep) {
    sweep_ = std::move(sweep);
    // The cast fails for an interface of another type, and then no table text is updated.
    if (auto* table =
            dynamic_cast<charts::AccessibleTable*>(QAccessible::queryAccessibleInterface(this)))
        table->setTableText(temperatureTableText(sweep_));
    sayProbe();
}

QString TemperatureView::probeText() const {
    if (!sweep_)
        return {};
    // Until the user points, the design's own assumed point is said, marked as the design's.
    if (!probe_)
        return u"本设计 "_s + pictures::describeTemperaturePoint(*sweep_, sweep_->assumedPoint);
    const engine::TemperaturePoint* point = pictures::nearestTemperature(*sweep_, *probe_);
    // No nearest point gives an empty text, which hides the tooltip.
    return point ? pictures::describeTemperaturePoint(*sweep_, *point) : QString();
}

void TemperatureView::probeAlong(double meanTemperature) {
    // The probe is kept across later sweeps, so the line stays at the same tm when the design
    // changes.
    probe_ = meanTemperature;
    sayProbe();
}

std::optional<pictures::TemperatureChartLayout> TemperatureView::chartLayout() const {
    if (!sweep_)
        return std::nullopt;
    // Built from chartArea on each call, so it follows the widget's current size.
    return pictures::TemperatureChartLayout(chartArea(), *sweep_, chartFont());
}

void TemperatureView::paintEvent(QPaintEvent*) {
    if (!sweep_) {
        paintNothing(u"输入相对间隙 ψ 并选定润滑油后，即可按图四的温度范围作图"_s);
        return;
    }
    QPainter painter(this);
    // probe_ is passed so the chart draws its line at the tm pointed at.
    pictures::paintTemperatureChart(painter, chartArea(), *sweep_, chartFont(), probe_);
}

std::optional<ProbedView::OneAxis> TemperatureView::oneAxis() const {
    const std::optional<pictures::TemperatureChartLayout> layout = chartLayout();
    if (!layout)
        return std::nullopt;
    // The keys step over the span drawn, a point of the sweep at a time.
    const double share = sweep_->to > sweep_->from
                             ? (layout->to() - layout->from()) / (sweep_->to - sweep_->from)
                             : 1.0;
    return OneAxis{layout->filmPlot().left(),
                   layout->filmPlot().right(),
                   layout->from(),
                   layout->to(),
                   std::max(2, int(std::lround((sweep_->points.size() - 1) * share)) + 1),
                   probe_.value_or(sweep_->assumed),
                   [layout = *layout](double x) { return layout.temperatureAt(x); }};
}

} // namespace bearing::ui
