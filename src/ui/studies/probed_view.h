#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>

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
    bool event(QEvent* event) override;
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
