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

using namespace Qt::StringLiterals;

namespace bearing::pictures {

namespace {

const QColor balanceColour(0, 130, 60);

// A tm marked across both plots, its label at the top of the lower plot, on the side asked for
// where it fits there, else on the other; `row` puts a second label under the first.
void drawTemperatureMark(QPainter& painter, const TemperatureChartLayout& layout, double tm,
                         const QPen& pen, const QString& label, int row, bool leftOfLine = false) {
    const QRectF film = layout.filmPlot();
    const QRectF inlet = layout.inletPlot();
    const double x = layout.xOf(tm);
    painter.setPen(pen);
    painter.drawLine(QPointF(x, film.top()), QPointF(x, inlet.bottom()));
    if (label.isEmpty())
        return;
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(label) + 4;
    const bool rightFits = x + 3 + width <= inlet.right();
    const bool leftFits = x - 3 - width >= inlet.left();
    const double left =
        (leftOfLine && leftFits) || !rightFits ? std::max(inlet.left(), x - 3 - width) : x + 3;
    painter.drawText(
        QRectF(left, inlet.top() + 2 + row * metrics.height(), width, metrics.height()),
        Qt::AlignLeft | Qt::AlignTop, label);
}

} // namespace

TemperatureChartLayout::TemperatureChartLayout(const QRectF& area,
                                               const engine::TemperatureSweep& sweep,
                                               const QFont& font)
    : from_(sweep.from), to_(sweep.to > sweep.from ? sweep.to : sweep.from + 1) {
    plots_ = twoPlotsIn(area, font, temperatureAnswer(sweep), temperatureBasis(sweep));
}

double TemperatureChartLayout::xOf(double meanTemperature) const {
    return plots_.upper.left() + plots_.upper.width() * (meanTemperature - from_) / (to_ - from_);
}

double TemperatureChartLayout::temperatureAt(double x) const {
    return from_ + (to_ - from_) * (x - plots_.upper.left()) / plots_.upper.width();
}

std::optional<engine::TemperatureSweep> temperatureSweepOf(const Design& design) {
    return engine::sweepTemperature(inputsOf(design), design.form1.text(form1::oilGrade));
}

void paintTemperatureChart(QPainter& painter, const QRectF& area,
                           const engine::TemperatureSweep& sweep, const QFont& font,
                           std::optional<double> probe) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const TemperatureChartLayout layout(area, sweep, font);
    const QRectF film = layout.filmPlot();
    const QRectF inlet = layout.inletPlot();
    drawTitle(painter, area, font, temperatureChartTitle);

    for (const auto& [from, to] : passingTemperatures(sweep)) {
        const double x1 = layout.xOf(from);
        const double x2 = layout.xOf(to);
        painter.fillRect(
            QRectF(x1, film.top(), std::max(1.0, x2 - x1), inlet.bottom() - film.top()),
            passColour);
    }
    const ValueRange inletValues =
        drawFilmAndInlet(
            painter, area, layout.plots(), sweep.points, sweep.permissibleFilm,
            [&layout](const engine::TemperaturePoint& p) { return layout.xOf(p.meanTemperature); },
            [](const engine::TemperaturePoint& p) { return p.filmThickness; },
            [](const engine::TemperaturePoint& p) { return p.inletTemperature; })
            .second;
    drawAcrossScale(
        painter, area, inlet, sweep.from, sweep.to, [&layout](double tm) { return layout.xOf(tm); },
        temperatureText, u"tm/℃"_s);

    const auto inSpan = [&sweep](double tm) { return tm >= sweep.from && tm <= sweep.to; };
    if (sweep.balanced && inSpan(*sweep.balanced)) {
        drawTemperatureMark(painter, layout, *sweep.balanced, QPen(balanceColour, 1.5),
                            u"热平衡 tm≈%1℃"_s.arg(temperatureText(*sweep.balanced)), 0,
                            *sweep.balanced < sweep.assumed);
        // Where it holds, t1 is 40 ℃.
        const QPointF at(layout.xOf(*sweep.balanced),
                         yOf(inlet, inletValues, engine::balanceInletTemperature));
        painter.setBrush(balanceColour);
        painter.drawEllipse(at, 3.5, 3.5);
        painter.setBrush(Qt::NoBrush);
    }
    if (inSpan(sweep.assumed))
        drawTemperatureMark(painter, layout, sweep.assumed, QPen(Qt::black, 1.5, Qt::DashLine),
                            u"初取 tm=%1℃"_s.arg(temperatureText(sweep.assumed)), 1,
                            sweep.balanced && *sweep.balanced > sweep.assumed);
    if (probe && inSpan(*probe))
        drawTemperatureMark(painter, layout, *probe, QPen(QColor(0, 0, 0, 120), 1), {}, 0);

    painter.setPen(Qt::black);
    painter.drawText(layout.answerBox(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     temperatureAnswer(sweep));
    painter.setPen(recommendedColour);
    painter.drawText(layout.basisBox(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     temperatureBasis(sweep));
    painter.restore();
}

} // namespace bearing::pictures
