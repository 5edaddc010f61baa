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

ClearanceChartLayout::ClearanceChartLayout(const QRectF& area, const engine::ClearanceSweep& sweep,
                                           const QFont& font,
                                           const std::optional<engine::FitChoice>& fits)
    : from_(sweep.from), to_(sweep.to > sweep.from ? sweep.to : sweep.from + 1) {
    plots_ = twoPlotsIn(area, font, clearanceAnswer(sweep, fits), basisText(sweep));
}

double ClearanceChartLayout::xOf(double clearanceRatio) const {
    return plots_.upper.left() + plots_.upper.width() * (clearanceRatio - from_) / (to_ - from_);
}

double ClearanceChartLayout::clearanceAt(double x) const {
    return from_ + (to_ - from_) * (x - plots_.upper.left()) / plots_.upper.width();
}

namespace {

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
    drawTitle(painter, area, font, clearanceChartTitle);

    // Where both checks pass, across both plots: the band as the engine found it.
    for (const engine::PassingSpan& span : sweep.band.spans) {
        const double x1 = layout.xOf(std::max(sweep.from, span.from));
        const double x2 = layout.xOf(std::min(sweep.to, span.to));
        if (x2 > x1)
            painter.fillRect(QRectF(x1, film.top(), x2 - x1, inlet.bottom() - film.top()),
                             passColour);
    }
    drawRecommendedRange(painter, layout.xOf(sweep.recommended.lower),
                         layout.xOf(sweep.recommended.upper), film.top(), inlet.bottom());
    if (marks.fitRange)
        drawFitBand(painter, QRectF(film.topLeft(), inlet.bottomRight()),
                    layout.xOf(marks.fitRange->first), layout.xOf(marks.fitRange->second),
                    marks.fitName);

    drawFilmAndInlet(
        painter, area, layout.plots(), sweep.points, sweep.permissibleFilm,
        [&layout](const engine::SweepPoint& p) { return layout.xOf(p.clearanceRatio); },
        [](const engine::SweepPoint& p) { return p.filmThickness; },
        [](const engine::SweepPoint& p) { return p.inletTemperature; });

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
