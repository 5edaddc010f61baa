/*
 * Paints the clearance picture over a span of ψ and reads a design into what it shows.
 * ClearanceChartLayout first lets twoPlotsIn size the answer, the basis and the two plots, then
 * maps ψ to x across the upper plot and back. paintClearanceChart builds one layout and draws in
 * layers: the passing band, the recommended range, the fit's band and running edges, the curves,
 * the ψ scale, the current and probed ψ, the texts, and last the labels and legend. Lines drawn
 * along the way are registered with a PlotLabels collector, so the labels placed at the end keep
 * off them. clearanceStudyOf and clearanceMarksOf supply the sweep and the marks.
 */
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

// What the curves are worked out with, and why part of the span has none, under the answer:
// written there, the note crosses no line of the plots.
QString basisAndNote(const engine::ClearanceSweep& sweep) {
    // The off-table note is appended only when the sweep has one, so that a full sweep's basis
    // stands alone.
    const QString basis = basisText(sweep);
    return sweep.offTableNote.isEmpty() ? basis
                                        : u"%1；缺值处：%2"_s.arg(basis, sweep.offTableNote);
}

} // namespace

// A span whose end is not above its start is widened to start + 1, so the two mappings never
// divide by zero. For example, from = to = 0.002 gives to = 1.002.
ClearanceChartLayout::ClearanceChartLayout(const QRectF& area, const engine::ClearanceSweep& sweep,
                                           const QFont& font,
                                           const std::optional<engine::FitChoice>& fits)
    : from_(sweep.from), to_(sweep.to > sweep.from ? sweep.to : sweep.from + 1) {
    // The texts given here must match what paintClearanceChart writes later into answerBox and
    // basisBox, since their heights decide where the plots go.
    plots_ = twoPlotsIn(area, font, clearanceAnswer(sweep, fits), basisAndNote(sweep));
}

double ClearanceChartLayout::xOf(double clearanceRatio) const {
    // Linear over the upper plot's width. For example, with from 0.001 and to 0.003, ψ 0.002 lands
    // at the plot's horizontal middle.
    return plots_.upper.left() + plots_.upper.width() * (clearanceRatio - from_) / (to_ - from_);
}

double ClearanceChartLayout::clearanceAt(double x) const {
    // The inverse of xOf, which turns a pointer position back into ψ.
    return from_ + (to_ - from_) * (x - plots_.upper.left()) / plots_.upper.width();
}

namespace {

// An arrow at the top of the lower plot pointing past its right (or left) edge, the label
// beside it within the plot.
void drawBeyondEdge(QPainter& painter, PlotLabels& labels, const ClearanceChartLayout& layout,
                    bool right, const QString& label) {
    const QRectF inlet = layout.inletPlot();
    const QFontMetricsF metrics(painter.font());
    // The arrow runs along the centre of a text line, 2 px under the inlet plot's top.
    const double y = inlet.top() + 2 + metrics.height() / 2;
    const double tip = right ? inlet.right() - 3 : inlet.left() + 3;
    // The arrow is 18 px long, with its tip 3 px inside the edge it points past.
    const double tail = right ? tip - 18 : tip + 18;
    painter.save();
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(QPointF(tail, y), QPointF(tip, y));
    // The head's base lies 6 px back from the tip, toward the tail, and is 7 px tall.
    const double back = right ? -6 : 6;
    QPainterPath head;
    head.moveTo(tip, y);
    head.lineTo(tip + back, y - 3.5);
    head.lineTo(tip + back, y + 3.5);
    head.closeSubpath();
    painter.fillPath(head, Qt::black);
    painter.restore();
    QPainterPath arrow(QPointF(tail, y));
    arrow.lineTo(tip, y);
    // The shaft is registered with a margin of 7 so that no label is set over it.
    labels.avoid(arrow, 7);
    // Beside the arrow, else under it, lower down that edge, or at the upper plot's top.
    const QSizeF size(metrics.horizontalAdvance(label) + 4, metrics.height());
    const QRectF film = layout.filmPlot();
    const double besideLeft = right ? tail - 3 - size.width() : tail + 3;
    const double edgeLeft = right ? inlet.right() - 3 - size.width() : inlet.left() + 3;
    // The candidate rectangles are collected in the order the comment above gives, then handed to
    // labels.ask together.
    QList<QRectF> places{QRectF(QPointF(besideLeft, y - size.height() / 2), size)};
    for (double top : {y + size.height() / 2 + 2, y + size.height() * 1.5 + 4,
                       inlet.bottom() - 2 - size.height(), film.top() + 2})
        places << QRectF(QPointF(edgeLeft, top), size);
    // Then further in from that edge, where a fit's band may stand at it.
    for (int step = 1; step <= 8; ++step) {
        // Each step moves the label half its own width further from the edge, for up to 8 steps. A
        // place is kept only while it lies wholly inside the plot; for example, a 60 px label on
        // the right edge is tried 30, 60, 90 px further left.
        const double left = edgeLeft + (right ? -1 : 1) * step * size.width() / 2;
        if (left >= inlet.left() && left + size.width() <= inlet.right())
            places << QRectF(QPointF(left, y + size.height() / 2 + 2), size);
    }
    labels.ask(places, label, Qt::black);
}

} // namespace

void paintClearanceChart(QPainter& painter, const QRectF& area, const engine::ClearanceSweep& sweep,
                         const ClearanceChartMarks& marks, const QFont& font,
                         const std::optional<engine::FitChoice>& fits) {
    // The painter's state is saved here and restored at the end, so the caller's pen, font and
    // hints are left unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    const ClearanceChartLayout layout(area, sweep, font, fits);
    const QRectF film = layout.filmPlot();
    const QRectF inlet = layout.inletPlot();
    // One rectangle covering both plots, from the film plot's top-left to the inlet plot's
    // bottom-right.
    const QRectF plots(film.topLeft(), inlet.bottomRight());
    drawTitle(painter, area, font, clearanceChartTitle);
    PlotLabels labels;

    // Where both checks pass, across both plots: the band as the engine found it.
    for (const engine::PassingSpan& span : sweep.band.spans) {
        // Each span is clipped to the sweep. The x2 > x1 test drops spans that lie outside it or
        // collapse to a point.
        const double x1 = layout.xOf(std::max(sweep.from, span.from));
        const double x2 = layout.xOf(std::min(sweep.to, span.to));
        if (x2 > x1)
            painter.fillRect(QRectF(x1, film.top(), x2 - x1, plots.height()), passColour);
    }
    const auto inSpan = [&sweep](double psi) { return psi >= sweep.from && psi <= sweep.to; };
    // The current ψ counts only inside the span. A finite ψ outside it is drawn as an edge arrow
    // further down.
    const bool current = marks.currentClearance && inSpan(*marks.currentClearance);
    QList<double> marked;
    // The current ψ's x goes first in marked; the probe check below relies on marked.first() being
    // that x.
    if (current)
        marked << layout.xOf(*marks.currentClearance);
    if (marks.fitRange)
        marked << layout.xOf(marks.fitRange->first) << layout.xOf(marks.fitRange->second);
    drawRecommendedRange(painter, labels, layout.xOf(sweep.recommended.lower),
                         layout.xOf(sweep.recommended.upper), film.top(), inlet.bottom(), marked);
    if (marks.fitRange)
        drawFitBand(painter, labels, plots, layout.xOf(marks.fitRange->first),
                    layout.xOf(marks.fitRange->second), marks.fitName);
    // Where the fit's ends lie when running, beside the band made cold.
    if (marks.runningRange) {
        painter.save();
        painter.setPen(QPen(fitColour, 1.5, Qt::DashDotLine));
        // A dash-dot edge is drawn at each running end that lies within the span. Each edge is
        // registered so labels avoid it.
        for (double psi : {marks.runningRange->first, marks.runningRange->second}) {
            if (!inSpan(psi))
                continue;
            const QLineF edge(QPointF(layout.xOf(psi), plots.top()),
                              QPointF(layout.xOf(psi), plots.bottom()));
            painter.drawLine(edge);
            labels.avoid(edge);
        }
        painter.restore();
    }

    // Three accessors give each sweep point's x, hmin and t1 for the two curves.
    drawFilmAndInlet(
        painter, labels, area, layout.plots(), sweep.points, sweep.permissibleFilm,
        [&layout](const engine::SweepPoint& p) { return layout.xOf(p.clearanceRatio); },
        [](const engine::SweepPoint& p) { return p.filmThickness; },
        [](const engine::SweepPoint& p) { return p.inletTemperature; });

    drawAcrossScale(
        painter, area, inlet, sweep.from, sweep.to,
        [&layout](double psi) { return layout.xOf(psi); }, psiText, u"ψ"_s);

    // The current ψ, and what the user points at (not drawn over the current ψ's own line).
    if (current)
        drawMarkAcross(painter, labels, layout.plots(), layout.xOf(*marks.currentClearance),
                       QPen(Qt::black, 1.5, Qt::DashLine),
                       u"ψ=%1"_s.arg(psiText(*marks.currentClearance)));
    // A ψ outside the span: an arrow at the edge it lies beyond, and its value.
    if (marks.currentClearance && std::isfinite(*marks.currentClearance) && !current)
        drawBeyondEdge(painter, labels, layout, *marks.currentClearance > sweep.to,
                       u"ψ=%1"_s.arg(psiText(*marks.currentClearance)));
    // The probe line is skipped when it falls within 2 px of the current ψ's line, where it would
    // be drawn over it.
    if (marks.probe && inSpan(*marks.probe) &&
        !(current && std::abs(layout.xOf(*marks.probe) - marked.first()) < 2))
        drawMarkAcross(painter, labels, layout.plots(), layout.xOf(*marks.probe),
                       QPen(probeColour, 1), {});

    painter.setPen(Qt::black);
    painter.drawText(layout.answerBox(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     clearanceAnswer(sweep, fits));
    painter.setPen(recommendedColour);
    painter.drawText(layout.basisBox(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     basisAndNote(sweep));
    // Labels are drawn only now, after every line that they were told to avoid has been
    // registered.
    labels.draw(painter);

    // The passing band always has a legend entry; the others appear only when their marks were
    // drawn.
    QList<LegendEntry> legend{{LegendEntry::Shaded, passColour, u"两项校验均满足"_s}};
    if (marks.fitRange)
        legend << LegendEntry{LegendEntry::Hatched, fitColour,
                              u"%1 的间隙范围"_s.arg(marks.fitName)};
    if (marks.runningRange)
        legend << LegendEntry{LegendEntry::Line, fitColour, u"运行间隙"_s, Qt::DashDotLine};
    if (current)
        legend << LegendEntry{LegendEntry::Line, Qt::black, u"本设计 ψ"_s, Qt::DashLine};
    drawLegend(painter, layout.plots().legend, legend);
    painter.restore();
}

std::optional<engine::ClearanceStudy> clearanceStudyOf(const Design& design) {
    // The engine reads the design's inputs together with the oil grade chosen on the first form.
    return engine::studyClearance(inputsOf(design), design.form1.text(form1::oilGrade));
}

ClearanceChartMarks clearanceMarksOf(const Design& design,
                                     const std::optional<engine::FitChoice>& fits) {
    ClearanceChartMarks marks;
    const Form1Fields& f1 = design.form1;
    // A blank ψ field, or one that does not read as a finite number, leaves no current mark.
    if (!f1.text(form1::relativeClearance).trimmed().isEmpty()) {
        const double psi = f1.number(form1::relativeClearance);
        if (allFinite({psi}))
            marks.currentClearance = psi;
    }
    // The fit the checks choose; where none passes, the one that comes closest, said so.
    const engine::FitCandidate* chosen = fits ? fits->chosenFit() : nullptr;
    // The chosen fit comes first, then the closest one, then none when there are no fits.
    const engine::FitCandidate* fit = chosen ? chosen : fits ? fits->closestFit() : nullptr;
    if (fit) {
        // fits is set here, since fit can only have come from it.
        const engine::ClearanceRange range = engine::asClearanceRatio(*fit, fits->diameterMm);
        marks.fitRange = std::pair{range.lower, range.upper};
        marks.fitName = fits::fitName(fit->fit) + (chosen ? QString() : u"（最接近）"_s);
        const std::optional<engine::RunningEnd>& small = fit->smallest.running;
        const std::optional<engine::RunningEnd>& large = fit->largest.running;
        // A running range is shown only for a chosen fit whose two ends both have running values,
        // and where at least one end moves.
        if (chosen && small && large && (small->moves() || large->moves()))
            marks.runningRange = std::pair{small->runningRatio, large->runningRatio};
    }
    return marks;
}

} // namespace bearing::pictures
