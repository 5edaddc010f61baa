/*
 * Works out and paints the ψ–tm design map and the sentences that go with it. DesignMapLayout
 * places the answer text, plot and legend inside the area and converts ψ and tm to pixels, and
 * pixels back to grid indices. boundaryPieces traces each limit across every square of four grid
 * points by interpolating where its signed quantity changes sign. passingRegion clips the same
 * squares against all three limits with matching interpolation, so the fill and the lines meet.
 * paintDesignMap stacks the fill, scales, ranges, frame, boundaries, design point and probe,
 * collecting labels in a PlotLabels and drawing them at the end, and then adds the answer from
 * designMapAnswer and the legend.
 */
#include "design_map_chart.h"

#include "clearance_chart.h"
#include "numbers.h"
#include "plot_axes.h"
#include "temperature_chart.h"
#include "verdicts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bearing::pictures {

namespace {

const QColor designColour(0, 0, 0);

// The quantity whose zero is a boundary, at a point of the map; none where it has no value.
std::optional<double> boundaryValue(const engine::DesignMap& map, Boundary boundary,
                                    const engine::TemperaturePoint& p) {
    // Signed so that zero lies on the boundary: Film is positive where hmin exceeds [h], Coolest
    // is positive above the coolest inlet temperature, and Warmest is positive above the warmest;
    // passingRegion flips the sign of the last so that passing is positive for all three.
    switch (boundary) {
    case Boundary::Film:
        if (!p.filmThickness || !map.permissibleFilm)
            return std::nullopt;
        return *p.filmThickness - *map.permissibleFilm;
    case Boundary::Coolest:
        return p.inletTemperature ? std::optional(*p.inletTemperature - engine::coolestInletC)
                                  : std::nullopt;
    case Boundary::Warmest:
        return p.inletTemperature ? std::optional(*p.inletTemperature - engine::warmestInletC)
                                  : std::nullopt;
    }
    return std::nullopt;
}

QColor boundaryColour(Boundary boundary) {
    return boundary == Boundary::Film ? filmColour : inletColour;
}

// One axis of the region in words: "ψ = 0.00066～0.00306", "ψ ≥ 0.00066" where it goes on
// beyond the map's upper edge, "ψ ≤ …" beyond its lower, "ψ 遍及图中 …" beyond both.
QString extentText(const QString& symbol, const QString& low, const QString& high, bool lowCut,
                   bool highCut, const QString& unit = {}) {
    // Low and high arrive already formatted, and the unit follows whichever number is printed
    // last.
    if (lowCut && highCut)
        return u"%1 遍及图中 %2～%3%4"_s.arg(symbol, low, high, unit);
    if (highCut)
        return u"%1 ≥ %2%3"_s.arg(symbol, low, unit);
    if (lowCut)
        return u"%1 ≤ %2%3"_s.arg(symbol, high, unit);
    return u"%1 = %2～%3%4"_s.arg(symbol, low, high, unit);
}

// The places for the label of a boundary: beside the middle one of its pieces, then the others
// from there on, each kept inside the plot.
QList<QRectF> boundaryLabelPlaces(const DesignMapLayout& layout, const QList<QLineF>& pieces,
                                  const QSizeF& size) {
    QList<QRectF> places;
    const QRectF plot = layout.plot();
    const qsizetype middle = pieces.size() / 2;
    // Steps by a twelfth of the piece count, at least 1, so about a dozen pieces are tried
    // whatever the count. For example, 30 pieces step by 2 from index 15, wrapping round to 1, 3,
    // …, 13, which gives 15 pieces and 30 boxes. With no pieces the loop never runs, so the modulo
    // never sees zero.
    for (qsizetype k = 0; k < pieces.size(); k += std::max<qsizetype>(1, pieces.size() / 12)) {
        const QLineF& piece = pieces.at((middle + k) % pieces.size());
        const QPointF onPlot(layout.xOf(piece.center().x()), layout.yOf(piece.center().y()));
        // Two candidates per piece: above and to the right of its centre, then below and to the
        // right.
        for (const QPointF offset : {QPointF(4, -size.height() - 2), QPointF(4, 2)}) {
            QRectF box(onPlot + offset, size);
            // Each box is clamped 1 px inside the plot. The max keeps the upper bound no lower
            // than the lower bound when the box is wider or taller than the plot, which std::clamp
            // requires.
            box.moveLeft(std::clamp(box.left(), plot.left() + 1,
                                    std::max(plot.left() + 1, plot.right() - size.width() - 1)));
            box.moveTop(std::clamp(box.top(), plot.top() + 1,
                                   std::max(plot.top() + 1, plot.bottom() - size.height() - 1)));
            places << box;
        }
    }
    return places;
}

} // namespace

DesignMapMarks designMapMarksOf(const ClearanceChartMarks& clearance,
                                const engine::ClearanceSweep& sweep,
                                const std::optional<engine::TemperatureSweep>& temperatures) {
    DesignMapMarks marks;
    marks.designClearance = clearance.currentClearance;
    marks.fitRange = clearance.fitRange;
    marks.fitName = clearance.fitName;
    marks.recommended = sweep.recommended;
    // Without a temperature study the design point stays empty, and paintDesignMap and
    // designMapAnswer then leave the design out; probe is never set here.
    if (temperatures)
        marks.designPoint = temperatures->assumedPoint;
    return marks;
}

// A zero or reversed ψ or tm span is widened to one unit, and the grid counts are raised to at
// least 2, so xOf, yOf, columnAt and rowAt never divide by zero.
DesignMapLayout::DesignMapLayout(const QRectF& area, const engine::DesignMap& map,
                                 const DesignMapMarks& marks, const QFont& font)
    : psiFrom_(map.psiFrom), psiTo_(map.psiTo > map.psiFrom ? map.psiTo : map.psiFrom + 1),
      tmFrom_(map.tmFrom), tmTo_(map.tmTo > map.tmFrom ? map.tmTo : map.tmFrom + 1),
      columns_(std::max(2, map.columns)), rows_(std::max(2, map.rows)) {
    const QFontMetricsF metrics(font);
    const double line = metrics.height();
    // Leaves room on the left for five digits plus 10 px, for the tm scale's numbers.
    const double left = area.left() + metrics.horizontalAdvance(u"00000"_s) + 10;
    const double right = area.right() - 10;
    // The answer text is measured here and painted into answer_ by paintDesignMap with the same
    // font, so both must wrap it at the same width.
    const double answerLines = wrappedLines(font, area.width(), designMapAnswer(map, marks));
    // From top to bottom: the title line; the answer box 1.3 lines down, with 1.2 lines per
    // wrapped line; the plot from 1.5 lines below the answer to 5.4 lines above the bottom, kept
    // at least 10 × 10; and the legend in the last 1.2 lines.
    answer_ = QRectF(area.left(), area.top() + line * 1.3, area.width(), line * 1.2 * answerLines);
    const double top = answer_.bottom() + line * 1.5;
    const double bottom = area.bottom() - line * 5.4;
    legend_ = QRectF(area.left(), area.bottom() - line * 1.2, area.width(), line * 1.2);
    plot_ = QRectF(QPointF(left, top),
                   QSizeF(std::max(10.0, right - left), std::max(10.0, bottom - top)));
}

double DesignMapLayout::xOf(double clearanceRatio) const {
    // Linear in ψ: with psiFrom 0.0005, psiTo 0.0035, a plot left edge of 60 and a width of 300, ψ
    // = 0.002 gives 60 + 300 × 0.5 = 210.
    return plot_.left() + plot_.width() * (clearanceRatio - psiFrom_) / (psiTo_ - psiFrom_);
}

double DesignMapLayout::yOf(double meanTemperature) const {
    // Measured up from the plot's bottom edge, because pixel y grows downward.
    return plot_.bottom() - plot_.height() * (meanTemperature - tmFrom_) / (tmTo_ - tmFrom_);
}

int DesignMapLayout::columnAt(double x) const {
    // The fraction across the plot is scaled to grid steps: with 31 columns, a left edge of 60 and
    // a width of 300, x = 215 gives 155/300 × 30 = 15.5, which rounds to 16.
    const double at = (x - plot_.left()) / plot_.width() * (columns_ - 1);
    // Clamping to −1…columns before lround keeps the integer conversion in range for places far
    // outside the plot; the outer clamp then pins the result to a real column.
    return std::clamp(int(std::lround(std::clamp(at, -1.0, double(columns_)))), 0, columns_ - 1);
}

int DesignMapLayout::rowAt(double y) const {
    const double at = (plot_.bottom() - y) / plot_.height() * (rows_ - 1);
    return std::clamp(int(std::lround(std::clamp(at, -1.0, double(rows_)))), 0, rows_ - 1);
}

QList<QLineF> boundaryPieces(const engine::DesignMap& map, Boundary boundary) {
    QList<QLineF> pieces;
    // Requires a full grid of columns × rows cells; with fewer, no pieces are returned.
    if (map.columns < 2 || map.rows < 2 || map.cells.size() < qsizetype(map.columns) * map.rows)
        return pieces;
    // Each square of four neighbouring points: where the quantity changes sign along a side,
    // the crossing found by linear interpolation; two crossings make a piece, four two.
    for (int row = 0; row + 1 < map.rows; ++row)
        for (int column = 0; column + 1 < map.columns; ++column) {
            // Corners listed in order around the square as (column, row), so consecutive entries
            // form its four sides.
            const int corners[4][2] = {
                {column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}};
            std::optional<double> values[4];
            bool complete = true;
            for (int k = 0; k < 4; ++k) {
                values[k] = boundaryValue(map, boundary, map.at(corners[k][0], corners[k][1]));
                complete = complete && values[k].has_value();
            }
            // A square with any corner lacking a value gets no piece.
            if (!complete)
                continue;
            QList<QPointF> crossings;
            for (int k = 0; k < 4; ++k) {
                const double a = *values[k];
                const double b = *values[(k + 1) % 4];
                // Zero counts as non-negative, which matches passingRegion's ≥ 0 test.
                if ((a < 0) == (b < 0))
                    continue;
                // The fraction along the side where the linear value reaches zero: a = −2 and b =
                // 6 give 0.25. The signs differ, so a − b is never zero.
                const double f = a / (a - b);
                const double psiA = map.psiAt(corners[k][0]);
                const double psiB = map.psiAt(corners[(k + 1) % 4][0]);
                const double tmA = map.tmAt(corners[k][1]);
                const double tmB = map.tmAt(corners[(k + 1) % 4][1]);
                crossings << QPointF(psiA + f * (psiB - psiA), tmA + f * (tmB - tmA));
            }
            // Sign changes around a closed square come in pairs, so there are 0, 2 or 4 crossings;
            // when there are four, they are paired in their order around the square.
            for (qsizetype k = 0; k + 1 < crossings.size(); k += 2)
                pieces << QLineF(crossings.at(k), crossings.at(k + 1));
        }
    return pieces;
}

QPainterPath passingRegion(const engine::DesignMap& map, const DesignMapLayout& layout) {
    QPainterPath region;
    if (map.columns < 2 || map.rows < 2 || map.cells.size() < qsizetype(map.columns) * map.rows)
        return region;
    constexpr Boundary boundaries[] = {Boundary::Film, Boundary::Coolest, Boundary::Warmest};
    // The side of each boundary where its check passes: hmin ≥ [h], t1 ≥ 35 ℃, t1 ≤ 45 ℃.
    constexpr double passingSide[] = {1, 1, -1};
    struct Corner {
        double u, v; // across the square: 0 at its first column and row, 1 at the next
    };
    for (int row = 0; row + 1 < map.rows; ++row)
        for (int column = 0; column + 1 < map.columns; ++column) {
            const int corners[4][2] = {
                {column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}};
            // Holds each boundary's quantity times its passing side, so passing means ≥ 0 for all
            // three.
            double values[3][4];
            bool complete = true;
            // Stops at the first missing value, and the square is then skipped.
            for (int b = 0; b < 3 && complete; ++b)
                for (int k = 0; k < 4 && complete; ++k) {
                    const std::optional<double> value =
                        boundaryValue(map, boundaries[b], map.at(corners[k][0], corners[k][1]));
                    complete = value.has_value();
                    values[b][k] = complete ? passingSide[b] * *value : 0;
                }
            if (!complete)
                continue;
            // The square cut by each boundary in turn, the crossings on its edges found as
            // the boundary lines find theirs (linearly between two points).
            QList<Corner> polygon{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            // Stops early once fewer than three vertices remain, because nothing of the square
            // passes.
            for (int b = 0; b < 3 && polygon.size() >= 3; ++b) {
                // A bilinear blend of the four corner values at (u, v), indexed like the corners
                // array. Along the square's own sides it is linear, so crossings there coincide
                // with those found by boundaryPieces.
                const auto value = [&values, b](const Corner& c) {
                    return (1 - c.u) * (1 - c.v) * values[b][0] + c.u * (1 - c.v) * values[b][1] +
                           c.u * c.v * values[b][2] + (1 - c.u) * c.v * values[b][3];
                };
                QList<Corner> kept;
                for (qsizetype i = 0; i < polygon.size(); ++i) {
                    const Corner& from = polygon.at(i);
                    const Corner& to = polygon.at((i + 1) % polygon.size());
                    const double a = value(from);
                    const double z = value(to);
                    // One clipping pass: each vertex on the passing side is kept, and each edge
                    // that changes side adds the point where the value crosses zero. For example,
                    // values 2, 2, −2, −2 keep (0,0) and (1,0), add (1,0.5), drop (1,1) and (0,1),
                    // and add (0,0.5).
                    if (a >= 0)
                        kept << from;
                    if ((a >= 0) != (z >= 0)) {
                        const double f = a / (a - z);
                        kept << Corner{from.u + f * (to.u - from.u), from.v + f * (to.v - from.v)};
                    }
                }
                polygon = kept;
            }
            if (polygon.size() < 3)
                continue;
            // The unit-square corners are mapped to ψ and tm, then through the layout to pixels.
            const double psi0 = map.psiAt(column);
            const double psi1 = map.psiAt(column + 1);
            const double tm0 = map.tmAt(row);
            const double tm1 = map.tmAt(row + 1);
            QPolygonF piece;
            for (const Corner& c : std::as_const(polygon))
                piece << QPointF(layout.xOf(psi0 + c.u * (psi1 - psi0)),
                                 layout.yOf(tm0 + c.v * (tm1 - tm0)));
            // Each square becomes its own closed subpath; paintDesignMap simplifies the path
            // before filling so that neighbouring squares merge.
            region.addPolygon(piece);
            region.closeSubpath();
        }
    return region;
}

QString boundaryLabel(Boundary boundary) {
    switch (boundary) {
    case Boundary::Film:
        return u"hmin=〔h〕"_s;
    case Boundary::Coolest:
        return u"t1=%1℃"_s.arg(FormatNumber(engine::coolestInletC));
    case Boundary::Warmest:
        return u"t1=%1℃"_s.arg(FormatNumber(engine::warmestInletC));
    }
    return {};
}

void paintDesignMap(QPainter& painter, const QRectF& area, const engine::DesignMap& map,
                    const DesignMapMarks& marks, const QFont& font) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(font);
    const DesignMapLayout layout(area, map, marks, font);
    const QRectF plot = layout.plot();

    // The order sets the layering: fill first, then scales, ranges, frame, boundaries and marks,
    // with the collected labels drawn after all of them, followed by the answer and the legend.
    drawTitle(painter, area, font, designMapTitle);
    PlotLabels labels;

    const QPainterPath region = passingRegion(map, layout);
    painter.save();
    painter.setClipRect(plot);
    painter.fillPath(region.simplified(), passColour);
    painter.restore();

    drawValueScale(painter, area, plot, {map.tmFrom, map.tmTo}, u"tm/℃"_s);
    drawAcrossScale(
        painter, area, plot, map.psiFrom, map.psiTo,
        [&layout](double psi) { return layout.xOf(psi); }, psiText, u"ψ"_s);

    // The recommended range, and the fit's as a band over all tm.
    if (marks.recommended) {
        // The range is clamped into the plot, with x2 no further left than x1, so a range that
        // lies partly or wholly off the map is never drawn inverted.
        const double x1 =
            std::clamp(layout.xOf(marks.recommended->lower), plot.left(), plot.right());
        const double x2 = std::clamp(layout.xOf(marks.recommended->upper), x1, plot.right());
        // Pixel places of the design's ψ and of the fit's ends, passed to drawRecommendedRange
        // along with the range.
        QList<double> marked;
        if (marks.designClearance)
            marked << layout.xOf(*marks.designClearance);
        if (marks.fitRange)
            marked << layout.xOf(marks.fitRange->first) << layout.xOf(marks.fitRange->second);
        drawRecommendedRange(painter, labels, x1, x2, plot.top(), plot.bottom(), marked);
    }
    if (marks.fitRange)
        drawFitBand(painter, labels, plot, layout.xOf(marks.fitRange->first),
                    layout.xOf(marks.fitRange->second), marks.fitName);

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);

    // The three boundaries, each with its label.
    for (Boundary boundary : {Boundary::Film, Boundary::Coolest, Boundary::Warmest}) {
        const QList<QLineF> pieces = boundaryPieces(map, boundary);
        QList<QLineF> onPlot;
        onPlot.reserve(pieces.size());
        // Pieces arrive in ψ and tm and are converted to pixels for drawing, while
        // boundaryLabelPlaces takes the map-unit pieces and converts them itself.
        for (const QLineF& piece : pieces)
            onPlot << QLineF(layout.xOf(piece.x1()), layout.yOf(piece.y1()), layout.xOf(piece.x2()),
                             layout.yOf(piece.y2()));
        painter.save();
        painter.setClipRect(plot);
        painter.setPen(QPen(boundaryColour(boundary), 2,
                            boundary == Boundary::Film ? Qt::SolidLine : Qt::DashLine));
        painter.drawLines(onPlot);
        painter.restore();
        // Every drawn piece is passed to labels.avoid before this boundary's label is asked for.
        for (const QLineF& piece : onPlot)
            labels.avoid(piece);
        const QString label = boundaryLabel(boundary);
        labels.ask(
            boundaryLabelPlaces(layout, pieces,
                                QSizeF(metrics.horizontalAdvance(label) + 6, metrics.height() + 2)),
            label, boundaryColour(boundary));
    }

    // The design's point, and the point the user points at.
    if (marks.designClearance && marks.designPoint) {
        const QPointF at(layout.xOf(*marks.designClearance),
                         layout.yOf(marks.designPoint->meanTemperature));
        // The marker is drawn only when the design's point falls inside the plot.
        if (plot.contains(at)) {
            painter.setPen(QPen(designColour, 1.5));
            painter.setBrush(Qt::white);
            painter.drawEllipse(at, 4.5, 4.5);
            painter.drawLine(at - QPointF(7, 0), at + QPointF(7, 0));
            painter.drawLine(at - QPointF(0, 7), at + QPointF(0, 7));
            QPainterPath marker;
            marker.addEllipse(at, 4.5, 4.5);
            marker.addRect(QRectF(at - QPointF(7, 7), at + QPointF(7, 7)));
            // The ring and the cross are passed to labels.avoid together, with 1.5 as the extra
            // argument.
            labels.avoid(marker, 1.5);
            const QString label = u"本设计"_s;
            labels.ask(placesAround(at,
                                    QSizeF(metrics.horizontalAdvance(label) + 4, metrics.height()),
                                    plot.adjusted(1, 1, -1, -1), 8),
                       label, designColour);
        }
    }
    if (marks.probe) {
        // probe holds grid indices, which the map turns into ψ and tm before the crosshair is
        // placed.
        const double x = layout.xOf(map.psiAt(marks.probe->first));
        const double y = layout.yOf(map.tmAt(marks.probe->second));
        painter.setPen(QPen(probeColour, 1));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    // Runs after every avoid and ask call above.
    labels.draw(painter);

    painter.setPen(Qt::black);
    painter.drawText(layout.answerBox(), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap,
                     designMapAnswer(map, marks));
    // A single legend line stands for both inlet limits, since they share a colour and a dash.
    QList<LegendEntry> legend{{LegendEntry::Shaded, passColour, u"两项校验均满足"_s}};
    if (marks.fitRange)
        legend << LegendEntry{LegendEntry::Hatched, fitColour,
                              u"%1 的间隙范围"_s.arg(marks.fitName)};
    legend << LegendEntry{LegendEntry::Line, boundaryColour(Boundary::Film), u"hmin=〔h〕"_s}
           << LegendEntry{LegendEntry::Line, boundaryColour(Boundary::Coolest),
                          u"t1=%1℃、%2℃"_s.arg(FormatNumber(engine::coolestInletC),
                                               FormatNumber(engine::warmestInletC)),
                          Qt::DashLine};
    drawLegend(painter, layout.legend(), legend);
    painter.restore();
}

QString designMapAnswer(const engine::DesignMap& map, const DesignMapMarks& marks) {
    const std::optional<engine::RegionExtent> extent =
        map.filmNotMade.isEmpty() ? engine::regionExtentOf(map) : std::nullopt;
    QString said;
    // Three outcomes: the film was not made, a region exists with its ψ and tm spans, or no point
    // passes both checks.
    if (!map.filmNotMade.isEmpty()) {
        said = filmNotMadeText(map.filmNotMade) + u"，不给出两项校验均满足的区域"_s;
    } else if (extent) {
        said = u"两项校验均满足的区域在 %1、%2 之内"_s.arg(
            extentText(u"ψ"_s, psiText(extent->psiLow), psiText(extent->psiHigh), extent->psiLowCut,
                       extent->psiHighCut),
            extentText(u"tm"_s, temperatureText(extent->tmLow), temperatureText(extent->tmHigh),
                       extent->tmLowCut, extent->tmHighCut, u" ℃"_s));
        // Adds a note when any side of the region runs off the map.
        if (extent->cut())
            said += u"，区域延伸到图外"_s;
    } else {
        said = u"在所作范围内没有同时满足两项校验的 ψ 与 tm"_s;
    }
    // Without [h] there is no region for the design to lie in or out of.
    if (marks.designClearance && marks.designPoint && map.filmNotMade.isEmpty()) {
        const engine::TemperaturePoint& p = *marks.designPoint;
        // The verdict appears in the text only when the design's point fails.
        const QString verdict =
            checksVerdict(p.filmPasses, p.inletTemperaturePasses, map.filmNotMade);
        said += u"；本设计（ψ=%1，tm=%2 ℃）%3"_s.arg(
            psiText(*marks.designClearance), temperatureText(p.meanTemperature),
            p.passes() ? u"在区域内"_s : u"不在区域内（%1）"_s.arg(verdict));
    }
    return said;
}

QString describeMapCell(const engine::DesignMap& map, int column, int row) {
    // Indices outside the map give an empty string.
    if (column < 0 || row < 0 || column >= map.columns || row >= map.rows)
        return {};
    return describeMapPoint(map.permissibleFilm, map.psiAt(column), map.at(column, row),
                            map.filmNotMade);
}

QString describeMapPoint(std::optional<double> permissibleFilm, double clearanceRatio,
                         const engine::TemperaturePoint& point, const QString& filmNotMade) {
    const auto value = [](const std::optional<double>& v, const QString& unit) {
        // Each value is shown to 4 significant figures with its unit, or as a dash when it is
        // missing.
        return v ? u"%1 %2"_s.arg(formatSignificant(*v, 4), unit) : u"—"_s;
    };
    return u"ψ=%1，tm=%2 ℃：hmin=%3（〔h〕=%4），t1=%5，%6"_s.arg(
        psiText(clearanceRatio), temperatureText(point.meanTemperature),
        value(point.filmThickness, u"μm"_s), value(permissibleFilm, u"μm"_s),
        value(point.inletTemperature, u"℃"_s),
        checksVerdict(point.filmPasses, point.inletTemperaturePasses, filmNotMade));
}

} // namespace bearing::pictures
