#include "plot_axes.h"

#include "numbers.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bearing::pictures {

namespace {

double stepFor(double span, int count) {
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (raw <= m * power)
            return m * power;
    return 10 * power;
}

} // namespace

QList<double> ticks(double from, double to, int count) {
    QList<double> values;
    if (!(to > from))
        return values;
    const double step = stepFor(to - from, count);
    for (double v = std::ceil(from / step) * step; v <= to + step * 1e-9; v += step)
        values << std::round(v / step) * step;
    return values;
}

double yOf(const QRectF& plot, const ValueRange& range, double value) {
    return plot.bottom() - plot.height() * (value - range.low) / (range.high - range.low);
}

void drawValueScale(QPainter& painter, const QRectF& area, const QRectF& plot,
                    const ValueRange& range, const QString& caption) {
    const QFontMetricsF metrics(painter.font());
    for (double v : ticks(range.low, range.high, 4)) {
        const double y = yOf(plot, range, v);
        painter.setPen(QPen(QColor(225, 225, 225), 0));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        const QString text = formatSignificant(v, 6);
        // Absurd designs reach -200000 ℃.
        const double width = metrics.horizontalAdvance(text) + 2;
        const double left = std::max(area.left(), plot.left() - width - 4);
        painter.drawText(QRectF(left, y - metrics.height() / 2, width, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    }
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(plot.left(), plot.top() - metrics.height() - 2, plot.width(), metrics.height()),
        Qt::AlignLeft | Qt::AlignBottom, caption);
}

void drawLevel(QPainter& painter, const QRectF& plot, const ValueRange& range, double value,
               const QColor& colour, const QString& label) {
    const double y = yOf(plot, range, value);
    if (y < plot.top() || y > plot.bottom())
        return;
    painter.setPen(QPen(colour, 1.5, Qt::DashLine));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    const QFontMetricsF metrics(painter.font());
    painter.setPen(colour);
    painter.drawText(QRectF(plot.right() - metrics.horizontalAdvance(label) - 4,
                            y - metrics.height() - 1, metrics.horizontalAdvance(label) + 2,
                            metrics.height()),
                     Qt::AlignRight | Qt::AlignBottom, label);
}

void drawAcrossScale(QPainter& painter, const QRectF& area, const QRectF& plot, double from,
                     double to, const std::function<double(double)>& xOf,
                     const std::function<QString(double)>& label, const QString& name) {
    const QFontMetricsF metrics(painter.font());
    painter.setPen(Qt::black);
    for (double value : ticks(from, to, 5)) {
        const double x = xOf(value);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        const QString text = label(value);
        const double w = metrics.horizontalAdvance(text) + 2;
        const double left =
            std::clamp(x - w / 2, area.left(), std::max(area.left(), area.right() - w));
        painter.drawText(QRectF(left, plot.bottom() + 4, w, metrics.height()), Qt::AlignCenter,
                         text);
    }
    const double w = metrics.horizontalAdvance(name) + 4;
    painter.drawText(
        QRectF(plot.right() - w, plot.bottom() + metrics.height() * 2.2, w, metrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, name);
}

double wrappedLines(const QFont& font, double width, const QString& text) {
    const QFontMetricsF metrics(font);
    const QRectF wrapped =
        metrics.boundingRect(QRectF(0, 0, std::max(1.0, width), 1e6), Qt::TextWordWrap, text);
    return std::clamp(std::round(wrapped.height() / metrics.lineSpacing()), 1.0, 3.0);
}

} // namespace bearing::pictures
