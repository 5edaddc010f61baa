#pragma once

#include "clearance_chart.h"
#include "probed_view.h"

#include <optional>

namespace bearing::ui {

// The clearance picture as a widget: the chart, a line under the pointer (or moved with the
// arrow keys) whose values it says, and an accessible table of the sweep.
class ClearanceView : public ProbedView {
    Q_OBJECT

public:
    explicit ClearanceView(QWidget* parent = nullptr);

    void showSweep(std::optional<engine::ClearanceSweep> sweep, pictures::ClearanceChartMarks marks,
                   std::optional<engine::FitChoice> fits = {});
    const std::optional<engine::ClearanceSweep>& sweep() const { return sweep_; }
    const std::optional<engine::FitChoice>& fits() const { return fits_; }
    const pictures::ClearanceChartMarks& marks() const { return marks_; }
    QString probeText() const override;
    // Where the plots stand in the widget; none before a sweep.
    std::optional<pictures::ClearanceChartLayout> chartLayout() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    std::optional<OneAxis> oneAxis() const override;
    void probeAlong(double clearanceRatio) override;

private:
    std::optional<engine::ClearanceSweep> sweep_;
    pictures::ClearanceChartMarks marks_;
    std::optional<engine::FitChoice> fits_;
};

} // namespace bearing::ui
