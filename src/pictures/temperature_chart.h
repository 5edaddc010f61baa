#pragma once

#include "design.h"
#include "plot_axes.h"
#include "temperature_study.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// The tm picture, "平均油温tm的选择": the design's ψ held and tm swept over figure 4's span for
// the oil, hmin against [h] above and t1 against 35 to 45 ℃ below, the span of tm where both
// pass shaded, the tm assumed and the tm at which the heat balance holds marked. Painted the
// same in the window and on the calculation sheet.
namespace bearing::pictures {

inline const QString temperatureChartTitle = QStringLiteral("平均油温tm的选择");

// Where things stand in the picture: the two plots and the tm scale shared by both.
class TemperatureChartLayout {
public:
    TemperatureChartLayout(const QRectF& area, const engine::TemperatureSweep& sweep,
                           const QFont& font);

    QRectF filmPlot() const { return plots_.upper; }
    QRectF inletPlot() const { return plots_.lower; }
    QRectF answerBox() const { return plots_.answer; }
    QRectF basisBox() const { return plots_.basis; }
    const TwoPlots& plots() const { return plots_; }
    double xOf(double meanTemperature) const;
    double temperatureAt(double x) const;
    // The span of tm drawn (drawnTemperatureSpan).
    double from() const { return from_; }
    double to() const { return to_; }

private:
    TwoPlots plots_;
    double from_ = 0;
    double to_ = 1;
};

// The span of tm the picture draws: where hmin or t1 has a value, with a twentieth of the
// chart's span to spare each side, and the tm assumed and the balanced one always within, with
// room for their labels; the
// whole of figure 4's span where nothing has a value. An oil's chart reaches −20 ℃, where most
// designs have nothing to show.
std::pair<double, double> drawnTemperatureSpan(const engine::TemperatureSweep& sweep);
// Where hmin or t1 has a value; none where nothing has.
std::optional<std::pair<double, double>> valuedTemperatures(const engine::TemperatureSweep& sweep);

// The sweep for a design as the window and the sheet show it; none where it has no ψ or the
// oil no line in figure 4.
std::optional<engine::TemperatureSweep> temperatureSweepOf(const Design& design);

// `probe`: the tm the user points at, drawn as a thin line.
void paintTemperatureChart(QPainter& painter, const QRectF& area,
                           const engine::TemperatureSweep& sweep, const QFont& font,
                           std::optional<double> probe = {});

// What the picture answers: where the heat balance holds ("取 tm ≈ 47 ℃ 时热平衡成立") or
// why it does not, and the span of tm where both checks pass.
QString temperatureAnswer(const engine::TemperatureSweep& sweep);
// What it is worked out with.
QString temperatureBasis(const engine::TemperatureSweep& sweep);

// A point of the sweep in words: "tm=50 ℃：ν=20 mm²/s，hmin=…（〔h〕=…），t1=…，均满足".
QString describeTemperaturePoint(const engine::TemperatureSweep& sweep,
                                 const engine::TemperaturePoint& point);
// The point nearest to a tm; none for an empty sweep.
const engine::TemperaturePoint* nearestTemperature(const engine::TemperatureSweep& sweep,
                                                   double meanTemperature);

// What the two checks say at a point: "均满足", which of them fails ("hmin 不满足", "t1 不满足",
// "两项均不满足"), or "无法校验" where either could not be made. Where [h] has no value, the film
// check is said not to be made and why ("缺少 S，hmin 未校验，t1 满足").
QString checksVerdict(std::optional<bool> filmPasses, std::optional<bool> inletPasses,
                      const QString& filmNotMade = {});

// tm as the pictures and the sheet write it: to a tenth of a degree at most.
QString temperatureText(double meanTemperature);

} // namespace bearing::pictures
