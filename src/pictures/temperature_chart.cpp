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

ValueRange filmRange(const engine::TemperatureSweep& sweep) {
    double high = sweep.permissibleFilm.value_or(0);
    for (const engine::TemperaturePoint& p : sweep.points)
        if (p.filmThickness)
            high = std::max(high, *p.filmThickness);
    return {0, high > 0 ? high * 1.1 : 1};
}

// At least 25 to 55 ℃, so that the band of 35 to 45 ℃ always shows.
ValueRange inletRange(const engine::TemperatureSweep& sweep) {
    double low = engine::coolestInletC - 10;
    double high = engine::warmestInletC + 10;
    for (const engine::TemperaturePoint& p : sweep.points)
        if (p.inletTemperature) {
            low = std::min(low, *p.inletTemperature);
            high = std::max(high, *p.inletTemperature);
        }
    return {low, high};
}

// A curve over tm, broken where it has no value.
template <typename Value>
void drawCurve(QPainter& painter, const TemperatureChartLayout& layout, const QRectF& plot,
               const ValueRange& range, const engine::TemperatureSweep& sweep, Value value,
               const QColor& colour) {
    QPainterPath path;
    bool drawing = false;
    for (const engine::TemperaturePoint& p : sweep.points) {
        const std::optional<double> v = value(p);
        if (!v) {
            drawing = false;
            continue;
        }
        const QPointF at(layout.xOf(p.meanTemperature), yOf(plot, range, *v));
        if (drawing)
            path.lineTo(at);
        else
            path.moveTo(at);
        drawing = true;
    }
    painter.save();
    painter.setClipRect(plot);
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.restore();
}

// A tm marked across both plots, its label at the top of the lower plot, on the side asked for
// where it fits there, else on the other; `row` puts a second label under the first.
void drawVertical(QPainter& painter, const TemperatureChartLayout& layout, double tm,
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
    const QFontMetricsF metrics(font);
    const double line = metrics.height();
    const double left = area.left() + metrics.horizontalAdvance(u"00000"_s) + 10;
    const double right = area.right() - 10;
    const double answerLines = wrappedLines(font, area.width(), temperatureAnswer(sweep));
    const double basisLines = wrappedLines(font, area.width(), temperatureBasis(sweep));
    answer_ = QRectF(area.left(), area.top() + line * 1.3, area.width(), line * 1.2 * answerLines);
    basis_ = QRectF(area.left(), answer_.bottom(), area.width(), line * 1.2 * basisLines);
    const double top = basis_.bottom() + line * 1.5;
    const double bottom = area.bottom() - line * 3.2;
    const double gap = line * 2.2;
    const double each = std::max(10.0, (bottom - top - gap) / 2);
    film_ = QRectF(QPointF(left, top), QSizeF(std::max(10.0, right - left), each));
    inlet_ = QRectF(QPointF(left, top + each + gap), QSizeF(film_.width(), each));
}

double TemperatureChartLayout::xOf(double meanTemperature) const {
    return film_.left() + film_.width() * (meanTemperature - from_) / (to_ - from_);
}

double TemperatureChartLayout::temperatureAt(double x) const {
    return from_ + (to_ - from_) * (x - film_.left()) / film_.width();
}

std::optional<engine::TemperatureSweep> temperatureSweepOf(const Design& design) {
    return engine::sweepTemperature(inputsOf(design), design.form1.text(form1::oilGrade));
}

void paintTemperatureChart(QPainter& painter, const QRectF& area,
                           const engine::TemperatureSweep& sweep, const QFont& font,
                           std::optional<double> probe) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font);
    const TemperatureChartLayout layout(area, sweep, font);
    const QRectF film = layout.filmPlot();
    const QRectF inlet = layout.inletPlot();
    const ValueRange filmValues = filmRange(sweep);
    const ValueRange inletValues = inletRange(sweep);

    QFont titleFont = font;
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), metrics.height() * 1.3),
                     Qt::AlignHCenter | Qt::AlignVCenter, temperatureChartTitle);
    painter.setFont(font);

    for (const auto& [from, to] : passingTemperatures(sweep)) {
        const double x1 = layout.xOf(from);
        const double x2 = layout.xOf(to);
        painter.fillRect(
            QRectF(x1, film.top(), std::max(1.0, x2 - x1), inlet.bottom() - film.top()),
            passColour);
    }
    for (const QRectF& plot : {film, inlet}) {
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(plot);
    }
    drawValueScale(painter, area, film, filmValues, u"hmin、〔h〕/μm"_s);
    drawValueScale(painter, area, inlet, inletValues, u"t1/℃"_s);
    if (sweep.permissibleFilm)
        drawLevel(painter, film, filmValues, *sweep.permissibleFilm, permissibleColour,
                  u"〔h〕=%1"_s.arg(formatSignificant(*sweep.permissibleFilm, 4)));
    drawLevel(painter, inlet, inletValues, engine::coolestInletC, permissibleColour,
              u"%1℃"_s.arg(FormatNumber(engine::coolestInletC)));
    drawLevel(painter, inlet, inletValues, engine::warmestInletC, permissibleColour,
              u"%1℃"_s.arg(FormatNumber(engine::warmestInletC)));
    drawCurve(
        painter, layout, film, filmValues, sweep,
        [](const engine::TemperaturePoint& p) { return p.filmThickness; }, filmColour);
    drawCurve(
        painter, layout, inlet, inletValues, sweep,
        [](const engine::TemperaturePoint& p) { return p.inletTemperature; }, inletColour);
    drawAcrossScale(
        painter, area, inlet, sweep.from, sweep.to, [&layout](double tm) { return layout.xOf(tm); },
        temperatureText, u"tm/℃"_s);

    const auto inSpan = [&sweep](double tm) { return tm >= sweep.from && tm <= sweep.to; };
    if (sweep.balanced && inSpan(*sweep.balanced)) {
        drawVertical(painter, layout, *sweep.balanced, QPen(balanceColour, 1.5),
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
        drawVertical(painter, layout, sweep.assumed, QPen(Qt::black, 1.5, Qt::DashLine),
                     u"初取 tm=%1℃"_s.arg(temperatureText(sweep.assumed)), 1,
                     sweep.balanced && *sweep.balanced > sweep.assumed);
    if (probe && inSpan(*probe))
        drawVertical(painter, layout, *probe, QPen(QColor(0, 0, 0, 120), 1), {}, 0);

    painter.setPen(Qt::black);
    painter.drawText(layout.answerBox(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     temperatureAnswer(sweep));
    painter.setPen(recommendedColour);
    painter.drawText(layout.basisBox(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     temperatureBasis(sweep));
    painter.restore();
}

} // namespace bearing::pictures
