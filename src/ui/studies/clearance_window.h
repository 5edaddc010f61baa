#pragma once

#include "clearance_chart.h"
#include "design.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;

namespace bearing::ui {

// The clearance picture as a widget: the chart, a line under the pointer (or moved with the
// arrow keys) whose values it says, and an accessible table of the sweep.
class ClearanceView : public QWidget {
    Q_OBJECT

public:
    explicit ClearanceView(QWidget* parent = nullptr);

    void showSweep(std::optional<engine::ClearanceSweep> sweep, pictures::ClearanceChartMarks marks,
                   std::optional<engine::FitChoice> fits = {});
    const std::optional<engine::ClearanceSweep>& sweep() const { return sweep_; }
    const std::optional<engine::FitChoice>& fits() const { return fits_; }
    const pictures::ClearanceChartMarks& marks() const { return marks_; }
    // What the ψ pointed at gives, in words; empty where nothing is pointed at.
    QString probeText() const;
    // Where the plots stand in the widget; none before a sweep.
    std::optional<pictures::ClearanceChartLayout> chartLayout() const;

signals:
    void probeChanged(const QString& text);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void probe(std::optional<double> clearanceRatio);
    QRectF chartArea() const { return QRectF(rect()).adjusted(8, 8, -8, -8); }

    std::optional<engine::ClearanceSweep> sweep_;
    pictures::ClearanceChartMarks marks_;
    std::optional<engine::FitChoice> fits_;
};

// "相对间隙ψ的选择": a window opened from the second window, that shows which ψ passes both of its
// checks for the design as it stands, and follows every change of it. It writes no field.
class ClearanceWindow : public QWidget {
    Q_OBJECT

public:
    ClearanceWindow(const Design& design, QWidget* parent);

    ClearanceView* view() const { return view_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Works the sweep out again for the design as it stands now.
    void refresh();

    const Design& design_;
    ClearanceView* view_;
    QLabel* probe_;
    bool refreshPending_ = false;
};

} // namespace bearing::ui
