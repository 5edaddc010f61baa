#include "viscosity_chart.h"

#include "chart_painters.h"
#include "song_face.h"
#include "stroked_signs.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <QtMath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bearing::charts::viscosity {

namespace {

using reference::logKelvinOf;
using reference::waltherOf;

constexpr double coldest = reference::chartColdestC;
constexpr double hottest = reference::chartHottestC;
constexpr double thinnest = reference::chartThinnestMm2s;
constexpr double thickest = reference::chartThickestMm2s;

// The grid in picture pixels: room on the left for the viscosity labels, on the right for those
// that would crowd their neighbours, below for the temperature labels and the axis title, and
// the bottom 40 rows for the chart's title.
const QRectF grid(QPointF(34, 24), QPointF(318, 379));

const QStringList viscosityLabels{
    u"1.40"_s,  u"1.60"_s,  u"1.80"_s,  u"2.00"_s, u"2.25"_s, u"2.50"_s, u"2.75"_s, u"3.00"_s,
    u"3.50"_s,  u"4.00"_s,  u"4.50"_s,  u"5.00"_s, u"6.00"_s, u"7.00"_s, u"8.00"_s, u"9.00"_s,
    u"10"_s,    u"12.5"_s,  u"15"_s,    u"20"_s,   u"25"_s,   u"30"_s,   u"35"_s,   u"40"_s,
    u"50"_s,    u"75"_s,    u"100"_s,   u"150"_s,  u"175"_s,  u"200"_s,  u"300"_s,  u"400"_s,
    u"500"_s,   u"750"_s,   u"1000"_s,  u"1500"_s, u"2000"_s, u"3000"_s, u"5000"_s, u"10000"_s,
    u"20000"_s, u"50000"_s, u"100000"_s};

double xOf(double celsius) {
    return grid.left() + grid.width() * (logKelvinOf(celsius) - logKelvinOf(coldest)) /
                             (logKelvinOf(hottest) - logKelvinOf(coldest));
}

double yOf(double viscosity) {
    return grid.top() + grid.height() * (waltherOf(viscosity) - waltherOf(thinnest)) /
                            (waltherOf(thickest) - waltherOf(thinnest));
}

// Labels that would overlap their neighbour in one column move to a second one: each label goes
// to the first column where it keeps `spacing` from the label placed there before
// (or, where both are crowded, to the one with more room).
QList<int> columnsFor(const QList<double>& positions, double spacing) {
    QList<int> columns;
    double last[2] = {-1e9, -1e9};
    for (double position : positions) {
        const int column =
            position - last[0] >= spacing || position - last[0] >= position - last[1] ? 0 : 1;
        last[column] = position;
        columns.append(column);
    }
    return columns;
}

void paintGrid(QPainter& painter) {
    painter.setFont(pictures::songPixelFont(9));
    const QPen gridPen(QColor(150, 150, 150), 1);

    QList<double> ys;
    for (const QString& label : viscosityLabels)
        ys.append(std::round(yOf(label.toDouble())) + 0.5);
    const QList<int> yColumns = columnsFor(ys, 9.5);
    for (qsizetype i = 0; i < ys.size(); ++i) {
        painter.setPen(gridPen);
        painter.drawLine(QLineF(grid.left(), ys[i], grid.right(), ys[i]));
        painter.setPen(Qt::black);
        const QRectF box = yColumns[i] == 0 ? QRectF(0, ys[i] - 6, grid.left() - 3, 12)
                                            : QRectF(grid.right() + 3, ys[i] - 6, 40, 12);
        painter.drawText(box,
                         Qt::AlignVCenter | (yColumns[i] == 0 ? Qt::AlignRight : Qt::AlignLeft),
                         viscosityLabels[i]);
    }

    const QList<TemperatureLabel> labels = temperatureLabels();
    for (const TemperatureLabel& label : labels) {
        const double x = label.box.center().x();
        painter.setPen(gridPen);
        painter.drawLine(QLineF(x, grid.top(), x, grid.bottom()));
        painter.setPen(Qt::black);
        drawTextWithSigns(painter, label.box, Qt::AlignHCenter | Qt::AlignTop, label.text);
    }

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(std::round(grid.left()) + 0.5, std::round(grid.top()) + 0.5,
                            std::round(grid.width()), std::round(grid.height())));
}

QFont gradeFont() {
    return pictures::songPixelFont(9);
}

void paintOils(QPainter& painter) {
    painter.setFont(gradeFont());
    for (const Oil& oil : oils()) {
        painter.setPen(QPen(Qt::black, 1.4));
        painter.drawLine(lineOf(oil));

        // The grade written along its line on a white ground as tight as the letters, so that
        // the grid does not cross them (nor the line itself, where the grade sits on it).
        const LabelPlace place = labelPlace(oil);
        painter.save();
        painter.translate(place.at);
        painter.rotate(place.angle);
        painter.fillRect(place.ground, Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(place.baseline, oil.grade);
        painter.restore();
    }
}

void paintCaptions(QPainter& painter, QSize size) {
    painter.setPen(Qt::black);
    painter.setFont(pictures::songPixelFont(10));
    drawTextWithSigns(painter, QRectF(2, 2, 120, 14), Qt::AlignLeft | Qt::AlignVCenter,
                      u"ν/(mm²·s⁻¹)"_s);
    // At the end of the temperature axis, clear of its labels and above the title's rows.
    painter.drawText(QRectF(grid.right(), grid.bottom() + 9, size.width() - grid.right() - 2, 14),
                     Qt::AlignRight | Qt::AlignVCenter, u"t/°C"_s);
    painter.setFont(pictures::songPixelFont(14, true));
    painter.drawText(QRectF(0, size.height() - 40, size.width(), 40), Qt::AlignCenter,
                     u"常用润滑油粘度-温度曲线"_s);
}

} // namespace

QList<TemperatureLabel> temperatureLabels() {
    QList<double> xs;
    for (int celsius = int(coldest); celsius <= int(hottest); celsius += 10)
        xs.append(std::round(xOf(celsius)) + 0.5);
    // Where the hot end crowds the labels, every other one drops a line.
    const QList<int> rows = columnsFor(xs, 16);
    QList<TemperatureLabel> labels;
    for (qsizetype i = 0; i < xs.size(); ++i) {
        const int celsius = int(coldest) + 10 * int(i);
        // A minus sign, not a hyphen, before the cold temperatures.
        labels.append({celsius < 0 ? u"−"_s + QString::number(-celsius) : QString::number(celsius),
                       QRectF(xs[i] - 15, grid.bottom() + 2 + 9 * rows[i], 30, 11)});
    }
    return labels;
}

QList<Oil> oils() {
    struct Place {
        QString grade;
        double celsius;
        Oil::Label label;
    };
    // Where each grade is written: the two oils of grade 32 have theirs where they part
    // clearly, away from 40 ℃.
    using enum Oil::Label;
    const QList<Place> places{
        {u"L-FC2"_s, 20, Above},   {u"L-FC5"_s, 30, Above},   {u"L-FC7"_s, 70, Above},
        {u"L-FC10"_s, 100, Below}, {u"L-HL32"_s, 110, Above}, {u"L-TSA32"_s, -10, Above},
        {u"L-HL46"_s, 55, On},     {u"L-HL68"_s, 60, Below},
    };
    QList<Oil> all;
    for (const reference::ViscosityLine& line : reference::viscosityLines()) {
        const auto place = std::find_if(places.cbegin(), places.cend(),
                                        [&line](const Place& p) { return p.grade == line.grade; });
        Q_ASSERT_X(place != places.cend(), "oils",
                   "every oil of figure 4 has a place for its grade");
        // A grade without a place of its own is written above its line at 20 ℃.
        all << (place != places.cend() ? Oil{line, place->celsius, place->label}
                                       : Oil{line, 20, Above});
    }
    return all;
}

QLineF lineOf(const Oil& oil) {
    const double from = reference::lineStartC(oil);
    const double to = reference::lineEndC(oil);
    return {chartPoint(from, reference::viscosityOn(oil, from)),
            chartPoint(to, reference::viscosityOn(oil, to))};
}

LabelPlace labelPlace(const Oil& oil) {
    const QLineF line = lineOf(oil);
    const QPointF from = line.p1();
    const QPointF to = line.p2();
    const QRectF ink = QFontMetricsF(gradeFont()).tightBoundingRect(oil.grade);
    const double clearance = 2.5; // between the line and the letters beside it
    const double rise = oil.label == Oil::Label::Above   ? -clearance
                        : oil.label == Oil::Label::Below ? clearance - ink.top()
                                                         : -ink.center().y();
    const QPointF baseline(-ink.center().x(), rise);
    return {chartPoint(oil.labelCelsius, reference::viscosityOn(oil, oil.labelCelsius)),
            qRadiansToDegrees(std::atan2(to.y() - from.y(), to.x() - from.x())), baseline,
            ink.translated(baseline).adjusted(-1, -1, 1, 1)};
}

QPolygonF labelOutline(const Oil& oil) {
    const LabelPlace place = labelPlace(oil);
    QTransform turn;
    turn.translate(place.at.x(), place.at.y());
    turn.rotate(place.angle);
    return turn.map(QPolygonF(place.ground));
}

QPointF chartPoint(double celsius, double viscosity) {
    return {xOf(celsius), yOf(viscosity)};
}

QRectF gridArea() {
    return grid;
}

} // namespace bearing::charts::viscosity

namespace bearing::charts {

void paintViscosityChart(QPainter& painter, QSize size) {
    viscosity::paintGrid(painter);
    viscosity::paintOils(painter);
    viscosity::paintCaptions(painter, size);
}

} // namespace bearing::charts
