#include "clearance_chart.h"

#include "engine_inputs.h"
#include "numbers.h"
#include "plot_axes.h"
#include "verdicts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bearing::pictures {

namespace {

// The film plot's values: from 0 up to the thickest film or [h], whichever is more.
ValueRange filmRange(const engine::ClearanceSweep& sweep) {
    double high = sweep.permissibleFilm.value_or(0);
    for (const engine::SweepPoint& p : sweep.points)
        if (p.filmThickness)
            high = std::max(high, *p.filmThickness);
    return {0, high > 0 ? high * 1.1 : 1};
}

// The inlet plot's values: at least 25 to 55 ℃, so that the band of 35 to 45 ℃ always shows.
ValueRange inletRange(const engine::ClearanceSweep& sweep) {
    double low = engine::coolestInletC - 10;
    double high = engine::warmestInletC + 10;
    for (const engine::SweepPoint& p : sweep.points)
        if (p.inletTemperature) {
            low = std::min(low, *p.inletTemperature);
            high = std::max(high, *p.inletTemperature);
        }
    return {low, high};
}

// A curve of the sweep, broken where it has no value.
template <typename Value>
void drawCurve(QPainter& painter, const ClearanceChartLayout& layout, const QRectF& plot,
               const ValueRange& range, const engine::ClearanceSweep& sweep, Value value,
               const QColor& colour) {
    QPainterPath path;
    bool drawing = false;
    for (const engine::SweepPoint& p : sweep.points) {
        const std::optional<double> v = value(p);
        if (!v) {
            drawing = false;
            continue;
        }
        const QPointF at(layout.xOf(p.clearanceRatio), yOf(plot, range, *v));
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

} // namespace

ClearanceChartLayout::ClearanceChartLayout(const QRectF& area, const engine::ClearanceSweep& sweep,
                                           const QFont& font,
                                           const std::optional<engine::FitChoice>& fits)
    : from_(sweep.from), to_(sweep.to > sweep.from ? sweep.to : sweep.from + 1) {
    const QFontMetricsF metrics(font);
    const double line = metrics.height();
    const double left = area.left() + metrics.horizontalAdvance(u"00000"_s) + 10;
    const double right = area.right() - 10;
    // A title line, the answer and what the picture is worked out with, a caption above each
    // plot, the ψ labels and their caption below.
    const double answerLines = wrappedLines(font, area.width(), clearanceAnswer(sweep, fits));
    const double basisLines = wrappedLines(font, area.width(), basisText(sweep));
    answer_ = QRectF(area.left(), area.top() + line * 1.3, area.width(), line * 1.2 * answerLines);
    basis_ = QRectF(area.left(), answer_.bottom(), area.width(), line * 1.2 * basisLines);
    const double top = basis_.bottom() + line * 1.5;
    const double bottom = area.bottom() - line * 3.2;
    const double gap = line * 2.2;
    const double each = std::max(10.0, (bottom - top - gap) / 2);
    film_ = QRectF(QPointF(left, top), QSizeF(std::max(10.0, right - left), each));
    inlet_ = QRectF(QPointF(left, top + each + gap), QSizeF(film_.width(), each));
}

double ClearanceChartLayout::xOf(double clearanceRatio) const {
    return film_.left() + film_.width() * (clearanceRatio - from_) / (to_ - from_);
}

double ClearanceChartLayout::clearanceAt(double x) const {
    return from_ + (to_ - from_) * (x - film_.left()) / film_.width();
}

namespace {

// The recommended range, as a bracket under the ψ scale and light lines through the plots.
void drawRecommended(QPainter& painter, const ClearanceChartLayout& layout,
                     const engine::ClearanceRange& recommended, const QFontMetricsF& metrics) {
    const QRectF film = layout.filmPlot();
    const QRectF inlet = layout.inletPlot();
    const double x1 = layout.xOf(recommended.lower);
    const double x2 = layout.xOf(recommended.upper);
    painter.setPen(QPen(recommendedColour, 1, Qt::DotLine));
    for (double x : {x1, x2})
        painter.drawLine(QPointF(x, film.top()), QPointF(x, inlet.bottom()));
    const double y = inlet.bottom() + metrics.height() * 1.5;
    painter.setPen(QPen(recommendedColour, 1.5));
    painter.drawLine(QPointF(x1, y), QPointF(x2, y));
    painter.drawLine(QPointF(x1, y - 4), QPointF(x1, y + 4));
    painter.drawLine(QPointF(x2, y - 4), QPointF(x2, y + 4));
    painter.drawText(QRectF(x1, y, x2 - x1, metrics.height() * 1.2), Qt::AlignCenter,
                     u"推荐范围"_s);
}

// A fit's clearance range, as ψ; kept within the plots where it reaches beyond the span drawn.
void drawFitRange(QPainter& painter, const ClearanceChartLayout& layout,
                  const std::pair<double, double>& range, const QString& name,
                  const QFontMetricsF& metrics) {
    const QRectF film = layout.filmPlot();
    const QRectF inlet = layout.inletPlot();
    const QRectF plots(film.left(), film.top(), film.width(), inlet.bottom() - film.top());
    const double x1 = std::clamp(layout.xOf(range.first), plots.left(), plots.right());
    const double x2 = std::clamp(layout.xOf(range.second), x1, plots.right());
    painter.save();
    painter.setClipRect(plots.adjusted(-1, -1, 1, 1));
    painter.setPen(QPen(fitColour, 1.5));
    painter.setBrush(QColor(fitColour.red(), fitColour.green(), fitColour.blue(), 30));
    painter.drawRect(QRectF(x1, plots.top(), x2 - x1, plots.height()));
    painter.drawText(
        QRectF(std::min(x1, plots.right() - 60) + 2, plots.top() + 2, 60, metrics.height()),
        Qt::AlignLeft | Qt::AlignTop, name);
    painter.restore();
}

// A ψ marked across both plots, with its label right of the line, or left of it where the
// plot ends first.
void drawVertical(QPainter& painter, const ClearanceChartLayout& layout, double psi,
                  const QPen& pen, const QString& label, const QFontMetricsF& metrics) {
    const QRectF film = layout.filmPlot();
    const QRectF inlet = layout.inletPlot();
    const double x = layout.xOf(psi);
    painter.setPen(pen);
    painter.drawLine(QPointF(x, film.top()), QPointF(x, inlet.bottom()));
    if (label.isEmpty())
        return;
    const double width = metrics.horizontalAdvance(label) + 4;
    const double left = x + 3 + width <= inlet.right() ? x + 3 : x - 3 - width;
    painter.drawText(QRectF(left, inlet.top() + 2, width, metrics.height()),
                     Qt::AlignLeft | Qt::AlignTop, label);
}

} // namespace

void paintClearanceChart(QPainter& painter, const QRectF& area, const engine::ClearanceSweep& sweep,
                         const ClearanceChartMarks& marks, const QFont& font,
                         const std::optional<engine::FitChoice>& fits) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const ClearanceChartLayout layout(area, sweep, font, fits);
    const QRectF film = layout.filmPlot();
    const QRectF inlet = layout.inletPlot();
    const ValueRange filmValues = filmRange(sweep);
    const ValueRange inletValues = inletRange(sweep);

    QFont titleFont = font;
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), metrics.height() * 1.3),
                     Qt::AlignHCenter | Qt::AlignVCenter, clearanceChartTitle);
    painter.setFont(font);

    // Where both checks pass, across both plots: the band as the engine found it.
    for (const engine::PassingSpan& span : sweep.band.spans) {
        const double x1 = layout.xOf(std::max(sweep.from, span.from));
        const double x2 = layout.xOf(std::min(sweep.to, span.to));
        if (x2 > x1)
            painter.fillRect(QRectF(x1, film.top(), x2 - x1, inlet.bottom() - film.top()),
                             passColour);
    }
    drawRecommended(painter, layout, sweep.recommended, metrics);
    if (marks.fitRange)
        drawFitRange(painter, layout, *marks.fitRange, marks.fitName, metrics);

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
        [](const engine::SweepPoint& p) { return p.filmThickness; }, filmColour);
    drawCurve(
        painter, layout, inlet, inletValues, sweep,
        [](const engine::SweepPoint& p) { return p.inletTemperature; }, inletColour);

    drawAcrossScale(
        painter, area, inlet, sweep.from, sweep.to,
        [&layout](double psi) { return layout.xOf(psi); }, psiText, u"ψ"_s);

    // The current ψ, and what the user points at.
    const auto vertical = [&](double psi, const QPen& pen, const QString& label) {
        if (psi >= sweep.from && psi <= sweep.to)
            drawVertical(painter, layout, psi, pen, label, metrics);
    };
    if (marks.currentClearance)
        vertical(*marks.currentClearance, QPen(Qt::black, 1.5, Qt::DashLine),
                 u"ψ=%1"_s.arg(psiText(*marks.currentClearance)));
    if (marks.probe)
        vertical(*marks.probe, QPen(QColor(0, 0, 0, 120), 1), {});

    // The answer and what it is worked out with, under the title; and why part of the span
    // has no values, in it.
    painter.setPen(Qt::black);
    painter.drawText(layout.answerBox(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     clearanceAnswer(sweep, fits));
    painter.setPen(recommendedColour);
    painter.drawText(layout.basisBox(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     basisText(sweep));
    if (!sweep.offTableNote.isEmpty()) {
        painter.drawText(film.adjusted(6, 4, -6, -4),
                         Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                         u"缺值处：%1"_s.arg(sweep.offTableNote));
    }
    painter.restore();
}

std::optional<engine::ClearanceStudy> clearanceStudyOf(const Design& design) {
    return engine::studyClearance(inputsOf(design), design.form1.text(form1::oilGrade));
}

ClearanceChartMarks clearanceMarksOf(const Design& design,
                                     const std::optional<engine::FitChoice>& fits) {
    ClearanceChartMarks marks;
    const Form1Fields& f1 = design.form1;
    if (!f1.text(form1::relativeClearance).trimmed().isEmpty()) {
        const double psi = f1.number(form1::relativeClearance);
        if (allFinite({psi}))
            marks.currentClearance = psi;
    }
    // The fit the checks choose; where none passes, the one that comes closest, said so.
    const engine::FitCandidate* chosen = fits ? fits->chosenFit() : nullptr;
    const engine::FitCandidate* fit = chosen ? chosen : fits ? fits->closestFit() : nullptr;
    if (fit) {
        const engine::ClearanceRange range = engine::asClearanceRatio(*fit, fits->diameterMm);
        marks.fitRange = std::pair{range.lower, range.upper};
        marks.fitName = fits::fitName(fit->fit) + (chosen ? QString() : u"（最接近）"_s);
    }
    return marks;
}

} // namespace bearing::pictures
