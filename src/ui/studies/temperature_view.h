#pragma once

#include "probed_view.h"
#include "temperature_chart.h"

#include <optional>

namespace bearing::ui {

// The tm picture as a widget: the chart, a line at the tm pointed at (the mouse or the arrow
// keys) whose values it says, and an accessible table of the sweep.
class TemperatureView : public ProbedView {
    Q_OBJECT

public:
    explicit TemperatureView(QWidget* parent = nullptr);

    void showSweep(std::optional<engine::TemperatureSweep> sweep);
    const std::optional<engine::TemperatureSweep>& sweep() const { return sweep_; }
    std::optional<double> probe() const { return probe_; }
    QString probeText() const override;
    std::optional<pictures::TemperatureChartLayout> chartLayout() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    std::optional<OneAxis> oneAxis() const override;
    void probeAlong(double meanTemperature) override;

private:
    std::optional<engine::TemperatureSweep> sweep_;
    std::optional<double> probe_;
};

} // namespace bearing::ui
