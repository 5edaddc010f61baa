#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace bearing::ui {

// A picture of the design that says its values at the point the user points at, with the
// mouse or the arrow keys, in a line under it, in a tooltip and as its accessible description.
class ProbedView : public QWidget {
    Q_OBJECT

public:
    ProbedView(const QString& objectName, const QString& title, QWidget* parent);

    // What the point pointed at gives, in words: before the user points anywhere, the design's
    // own point; empty where the picture has nothing to say.
    virtual QString probeText() const = 0;

signals:
    void probeChanged(const QString& text);

protected:
    // A picture read along one axis (ψ, tm): the pointer's x within the plot, or the arrow
    // keys a point at a time over the sweep, give the value the picture then says.
    struct OneAxis {
        double left = 0; // the plot's span across the widget
        double right = 0;
        double from = 0; // the sweep's span and how many points it has
        double to = 0;
        int points = 0;
        double start = 0;                      // where the keys step from
        std::function<double(double)> valueAt; // the value under an x within the plot
    };
    // The axis of a picture read along one; none before there is anything to read, or for a
    // picture read otherwise (it then takes the pointer and the keys itself).
    virtual std::optional<OneAxis> oneAxis() const { return std::nullopt; }
    // The value pointed at along that axis.
    virtual void probeAlong(double) {}

    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Repaints and says the probe's values anew.
    void sayProbe();
    // A message in place of the picture, where there is none to draw.
    void paintNothing(const QString& why);
    QRectF chartArea() const { return QRectF(rect()).adjusted(8, 8, -8, -8); }
    static QFont chartFont();
};

// Where a key moves a point along `points` evenly spaced values from `from` to `to`, starting
// from the one nearest `start`: the arrow keys a point, the Page keys ten, Home and End to the
// ends; none for another key.
std::optional<double> steppedBy(int key, double start, double from, double to, int points,
                                int backKey, int onKey);

} // namespace bearing::ui
