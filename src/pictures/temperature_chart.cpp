/*
 * Draws film thickness and inlet temperature against the mean oil temperature tm over a sweep, as
 * two plots sharing one tm scale. `drawnTemperatureSpan` picks the part of the sweep to show, and
 * `TemperatureChartLayout` holds that span and the plot boxes, mapping tm to x and back. Painting
 * lays the passing bands first, then the curves and scale, then the balance, assumed and probe
 * marks, then the texts. Labels are placed only after every line is registered, and the legend
 * comes last.
 */
#include "temperature_chart.h"

#include "engine_inputs.h"
#include "numbers.h"
#include "paper_numbers.h"
#include "plot_axes.h"
#include "verdicts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

using namespace Qt::StringLiterals;

namespace bearing::pictures {

namespace {

// Shared by the balance line, its dot and its legend entry so that all three match.
const QColor balanceColour(0, 130, 60);

} // namespace

// Gives the lowest and highest tm among points with a film thickness or an inlet temperature, or
// nothing when no point has either.
std::optional<std::pair<double, double>> valuedTemperatures(const engine::TemperatureSweep& sweep) {
    std::optional<std::pair<double, double>> valued;
    for (const engine::TemperaturePoint& p : sweep.points)
        if (p.filmThickness || p.inletTemperature)
            valued = valued ? std::pair{std::min(valued->first, p.meanTemperature),
                                        std::max(valued->second, p.meanTemperature)}
                            : std::pair{p.meanTemperature, p.meanTemperature};
    return valued;
}

std::pair<double, double> drawnTemperatureSpan(const engine::TemperatureSweep& sweep) {
    const std::optional<std::pair<double, double>> valued = valuedTemperatures(sweep);
    if (!valued)
        return {sweep.from, sweep.to};
    // The valued range is widened by 1/20 of the sweep on each side, then by 1/6 around each mark,
    // and clipped to the sweep. For a sweep from 30 to 90, values from 45 to 60 and an assumed tm
    // of 50: 42 to 63, then 40 to 63.
    const double spare = (sweep.to - sweep.from) / 20;
    double from = valued->first - spare;
    double to = valued->second + spare;
    // A mark's label stands beside its line: room for it either side.
    const double room = (sweep.to - sweep.from) / 6;
    // The assumed tm is always given, the balanced tm only sometimes, and a mark that is not
    // finite widens nothing.
    for (const std::optional<double>& mark : {std::optional<double>(sweep.assumed), sweep.balanced})
        if (mark && std::isfinite(*mark)) {
            from = std::min(from, *mark - room);
            to = std::max(to, *mark + room);
        }
    from = std::max(from, sweep.from);
    to = std::min(to, sweep.to);
    // If clipping leaves no width, the whole sweep is shown.
    return to > from ? std::pair{from, to} : std::pair{sweep.from, sweep.to};
}

TemperatureChartLayout::TemperatureChartLayout(const QRectF& area,
                                               const engine::TemperatureSweep& sweep,
                                               const QFont& font) {
    std::tie(from_, to_) = drawnTemperatureSpan(sweep);
    // A sweep with `from` equal to `to` would make `xOf` divide by zero, so the span is forced to
    // one degree wide.
    if (!(to_ > from_))
        to_ = from_ + 1;
    plots_ = twoPlotsIn(area, font, temperatureAnswer(sweep), temperatureBasis(sweep));
}

// A linear map over the upper plot's width, which the lower plot shares; `temperatureAt` is its
// inverse, so the middle of the plot maps back to the middle of the span.
double TemperatureChartLayout::xOf(double meanTemperature) const {
    return plots_.upper.left() + plots_.upper.width() * (meanTemperature - from_) / (to_ - from_);
}

double TemperatureChartLayout::temperatureAt(double x) const {
    return from_ + (to_ - from_) * (x - plots_.upper.left()) / plots_.upper.width();
}

// The oil grade is read from form 1 together with the design's other inputs.
std::optional<engine::TemperatureSweep> temperatureSweepOf(const Design& design) {
    return engine::sweepTemperature(inputsOf(design), design.form1.text(form1::oilGrade));
}

void paintTemperatureChart(QPainter& painter, const QRectF& area,
                           const engine::TemperatureSweep& sweep, const QFont& font,
                           std::optional<double> probe) {
    // Save and restore keep the render hint and pens from leaking into whatever the caller paints
    // next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const TemperatureChartLayout layout(area, sweep, font);
    const QRectF film = layout.filmPlot();
    const QRectF inlet = layout.inletPlot();
    drawTitle(painter, area, font, temperatureChartTitle);
    PlotLabels labels;

    const QList<std::pair<double, double>> passing = engine::passingTemperatures(sweep);
    for (const auto& [from, to] : passing) {
        const double x1 = layout.xOf(from);
        const double x2 = layout.xOf(to);
        // The bands are painted before anything else so the curves and frames lie over them. Each
        // runs from the film plot's top to the inlet plot's bottom and is at least one pixel wide,
        // so a pass at a single tm still shows.
        painter.fillRect(
            QRectF(x1, film.top(), std::max(1.0, x2 - x1), inlet.bottom() - film.top()),
            passColour);
    }
    // Only the inlet range is kept, to place the balance dot on the lower plot's scale.
    const ValueRange inletValues =
        drawFilmAndInlet(
            painter, labels, area, layout.plots(), sweep.points, sweep.permissibleFilm,
            [&layout](const engine::TemperaturePoint& p) { return layout.xOf(p.meanTemperature); },
            [](const engine::TemperaturePoint& p) { return p.filmThickness; },
            [](const engine::TemperaturePoint& p) { return p.inletTemperature; })
            .second;
    drawAcrossScale(
        painter, area, inlet, layout.from(), layout.to(),
        [&layout](double tm) { return layout.xOf(tm); }, temperatureText, u"tm/℃"_s);

    // The drawn span can be narrower than the sweep, so a mark outside it is left out entirely.
    const auto inSpan = [&layout](double tm) { return tm >= layout.from() && tm <= layout.to(); };
    if (sweep.balanced && inSpan(*sweep.balanced)) {
        // The balance label faces left when it lies left of the assumed tm, and the assumed one
        // faces left when the balance lies to its right, so the two labels point away from each
        // other.
        drawMarkAcross(painter, labels, layout.plots(), layout.xOf(*sweep.balanced),
                       QPen(balanceColour, 1.5),
                       u"热平衡 tm≈%1℃"_s.arg(temperatureText(*sweep.balanced)),
                       *sweep.balanced < sweep.assumed);
        // Where it holds, t1 is 40 ℃.
        const QPointF at(layout.xOf(*sweep.balanced),
                         yOf(inlet, inletValues, engine::balanceInletTemperature));
        painter.setBrush(balanceColour);
        painter.drawEllipse(at, 3.5, 3.5);
        painter.setBrush(Qt::NoBrush);
        QPainterPath dot;
        dot.addEllipse(at, 3.5, 3.5);
        // The dot is registered like a line, so no label is set over it.
        labels.avoid(dot);
    }
    if (inSpan(sweep.assumed))
        drawMarkAcross(painter, labels, layout.plots(), layout.xOf(sweep.assumed),
                       QPen(Qt::black, 1.5, Qt::DashLine),
                       u"初取 tm=%1℃"_s.arg(temperatureText(sweep.assumed)),
                       sweep.balanced && *sweep.balanced > sweep.assumed);
    // The probe has no label: it only moves the line, and the labels already placed stay where
    // they are.
    if (probe && inSpan(*probe))
        drawMarkAcross(painter, labels, layout.plots(), layout.xOf(*probe), QPen(probeColour, 1),
                       {});

    painter.setPen(Qt::black);
    painter.drawText(layout.answerBox(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     temperatureAnswer(sweep));
    painter.setPen(recommendedColour);
    painter.drawText(layout.basisBox(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     temperatureBasis(sweep));
    // Drawn after every curve, mark and dot is registered, so each label is placed against all of
    // them.
    labels.draw(painter);
    // The legend names only what is drawn.
    QList<LegendEntry> legend;
    if (!passing.isEmpty())
        legend << LegendEntry{LegendEntry::Shaded, passColour, u"两项校验均满足"_s};
    if (sweep.balanced && inSpan(*sweep.balanced))
        legend << LegendEntry{LegendEntry::Line, balanceColour, u"热平衡 tm"_s};
    if (inSpan(sweep.assumed))
        legend << LegendEntry{LegendEntry::Line, Qt::black, u"初取 tm"_s, Qt::DashLine};
    // The legend goes on the picture's last line, below the scale.
    drawLegend(painter, layout.plots().legend, legend);
    painter.restore();
}

} // namespace bearing::pictures
