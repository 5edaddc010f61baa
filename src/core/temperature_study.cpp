#include "temperature_study.h"

#include "heat_balance.h"
#include "numbers.h"
#include "readings.h"
#include "verdicts.h"
#include "viscosity.h"

#include <algorithm>
#include <cmath>

namespace bearing::engine {

namespace {

double evenly(double from, double to, int i, int count) {
    return i == count - 1 ? to : from + (to - from) * i / (count - 1);
}

} // namespace

TemperaturePoint temperaturePointWith(const Inputs& inputs, double meanTemperature,
                                      const Viscosity& nu) {
    TemperaturePoint point;
    point.meanTemperature = meanTemperature;
    point.viscosity = nu.value;
    if (!nu.value) {
        point.offTable = nu.offTable;
        return point;
    }
    Inputs at = inputs;
    at.meanTemperature = meanTemperature;
    at.kinematicViscosity = *nu.value;
    Readings readings;
    readings.eccentricity = true;
    readings.coefficients = true;
    const Results r = evaluate(at, readings);
    point.temperatureRise = r.temperatureRise;
    point.inletTemperature = r.inletTemperature;
    point.filmThickness = r.filmThickness;
    point.filmPasses = r.filmPasses;
    point.inletTemperaturePasses = r.inletTemperaturePasses;
    point.offTable = r.offTable;
    return point;
}

TemperaturePoint temperaturePointAt(const Inputs& inputs, const QString& oilGrade,
                                    double meanTemperature) {
    return temperaturePointWith(inputs, meanTemperature,
                                viscosityAt(inputs, oilGrade, meanTemperature));
}

std::optional<TemperatureSweep> sweepTemperature(const Inputs& inputs, const QString& oilGrade,
                                                 int points) {
    const std::optional<readings::Range> span = readings::viscositySpanFor(oilGrade);
    if (!span || points < 2 || !allFinite({inputs.relativeClearance}) ||
        !(inputs.relativeClearance > 0))
        return std::nullopt;
    TemperatureSweep sweep;
    sweep.from = span->low;
    sweep.to = span->high;
    sweep.assumed = inputs.meanTemperature;
    sweep.clearanceRatio = inputs.relativeClearance;
    sweep.viscosity = viscosityAt(inputs, oilGrade, inputs.meanTemperature);
    sweep.assumedPoint = temperaturePointWith(inputs, inputs.meanTemperature, sweep.viscosity);
    sweep.permissibleFilm = evaluate(inputs).permissibleFilm;
    sweep.filmNotMade = permissibleFilmMissing(inputs);
    for (int i = 0; i < points; ++i)
        sweep.points.append(
            temperaturePointAt(inputs, oilGrade, evenly(sweep.from, sweep.to, i, points)));
    sweep.balanced = balanceAt(inputs, oilGrade, inputs.relativeClearance).meanTemperature;
    sweep.inputs = inputs;
    sweep.oilGrade = oilGrade;
    return sweep;
}

QList<std::pair<double, double>> passingTemperatures(const TemperatureSweep& sweep) {
    // The end between a failing tm and a passing one.
    const auto endBetween = [&sweep](double failing, double passing) {
        for (int i = 0; i < 17; ++i) {
            const double middle = (failing + passing) / 2;
            (temperaturePointAt(sweep.inputs, sweep.oilGrade, middle).passes() ? passing
                                                                               : failing) = middle;
        }
        return passing;
    };
    QList<std::pair<double, double>> spans;
    const QList<TemperaturePoint>& points = sweep.points;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (!points.at(i).passes())
            continue;
        qsizetype j = i;
        while (j + 1 < points.size() && points.at(j + 1).passes())
            ++j;
        const double from =
            i > 0 ? endBetween(points.at(i - 1).meanTemperature, points.at(i).meanTemperature)
                  : points.at(i).meanTemperature;
        const double to = j + 1 < points.size() ? endBetween(points.at(j + 1).meanTemperature,
                                                             points.at(j).meanTemperature)
                                                : points.at(j).meanTemperature;
        spans << std::pair{from, to};
        i = j;
    }
    return spans;
}

double DesignMap::psiAt(int column) const {
    return evenly(psiFrom, psiTo, column, columns);
}

double DesignMap::tmAt(int row) const {
    return evenly(tmFrom, tmTo, row, rows);
}

std::optional<RegionExtent> regionExtentOf(const DesignMap& map) {
    const auto passesAt = [&map](double psi, double tm) {
        Inputs at = map.inputs;
        at.relativeClearance = psi;
        return temperaturePointAt(at, map.oilGrade, tm).passes();
    };
    // Halves [failing, passing] along one axis, the other held.
    const auto endBetween = [](double failing, double passing, const auto& passes) {
        for (int i = 0; i < 14; ++i) {
            const double middle = (failing + passing) / 2;
            (passes(middle) ? passing : failing) = middle;
        }
        return passing;
    };
    std::optional<RegionExtent> extent;
    for (int row = 0; row < map.rows; ++row)
        for (int column = 0; column < map.columns; ++column) {
            if (!map.at(column, row).passes())
                continue;
            const double psi = map.psiAt(column);
            const double tm = map.tmAt(row);
            // Each end of a run of passing points along a row or a column is an edge of the
            // region there: found between the points, or the map's own edge.
            const auto alongPsi = [&](double x) { return passesAt(x, tm); };
            const auto alongTm = [&](double t) { return passesAt(psi, t); };
            RegionExtent here{psi, psi, tm, tm};
            if (column == 0)
                here.psiLowCut = true;
            else if (!map.at(column - 1, row).passes())
                here.psiLow = endBetween(map.psiAt(column - 1), psi, alongPsi);
            if (column == map.columns - 1)
                here.psiHighCut = true;
            else if (!map.at(column + 1, row).passes())
                here.psiHigh = endBetween(map.psiAt(column + 1), psi, alongPsi);
            if (row == 0)
                here.tmLowCut = true;
            else if (!map.at(column, row - 1).passes())
                here.tmLow = endBetween(map.tmAt(row - 1), tm, alongTm);
            if (row == map.rows - 1)
                here.tmHighCut = true;
            else if (!map.at(column, row + 1).passes())
                here.tmHigh = endBetween(map.tmAt(row + 1), tm, alongTm);
            if (!extent) {
                extent = here;
                continue;
            }
            if (here.psiLow < extent->psiLow || (here.psiLow == extent->psiLow && here.psiLowCut))
                std::tie(extent->psiLow, extent->psiLowCut) =
                    std::pair{here.psiLow, here.psiLowCut};
            if (here.psiHigh > extent->psiHigh ||
                (here.psiHigh == extent->psiHigh && here.psiHighCut))
                std::tie(extent->psiHigh, extent->psiHighCut) =
                    std::pair{here.psiHigh, here.psiHighCut};
            if (here.tmLow < extent->tmLow || (here.tmLow == extent->tmLow && here.tmLowCut))
                std::tie(extent->tmLow, extent->tmLowCut) = std::pair{here.tmLow, here.tmLowCut};
            if (here.tmHigh > extent->tmHigh || (here.tmHigh == extent->tmHigh && here.tmHighCut))
                std::tie(extent->tmHigh, extent->tmHighCut) =
                    std::pair{here.tmHigh, here.tmHighCut};
        }
    return extent;
}

std::optional<DesignMap> mapDesign(const Inputs& inputs, const QString& oilGrade, double psiFrom,
                                   double psiTo, double tmFrom, double tmTo, int columns,
                                   int rows) {
    if (columns < 2 || rows < 2 || !allFinite({psiFrom, psiTo, tmFrom, tmTo}) ||
        !(psiTo > psiFrom) || !(psiFrom > 0) || !(tmTo > tmFrom))
        return std::nullopt;
    DesignMap map{psiFrom, psiTo, tmFrom, tmTo, columns, rows, {}, evaluate(inputs).permissibleFilm,
                  {},      {},    {}};
    map.filmNotMade = permissibleFilmMissing(inputs);
    map.inputs = inputs;
    map.oilGrade = oilGrade;
    map.cells.reserve(qsizetype(columns) * rows);
    Inputs at = inputs;
    for (int row = 0; row < rows; ++row) {
        // ν depends on tm alone: read once a row.
        const double tm = map.tmAt(row);
        const Viscosity nu = viscosityAt(inputs, oilGrade, tm);
        for (int column = 0; column < columns; ++column) {
            at.relativeClearance = map.psiAt(column);
            map.cells.append(temperaturePointWith(at, tm, nu));
        }
    }
    return map;
}

std::optional<DesignMap> mapDesignForOil(const Inputs& inputs, const QString& oilGrade,
                                         double psiFrom, double psiTo, int columns, int rows) {
    const std::optional<readings::Range> span = readings::viscositySpanFor(oilGrade);
    if (!span)
        return std::nullopt;
    // Figure 4 spans 150 ℃ and the region lies within a few degrees of 35 to 45 ℃ of t1: the
    // map is drawn where t1 comes within 10 ℃ of that band at some ψ, as a coarse map over the
    // whole span finds it (16 × 61 points at most, no finer than the map asked for), so that
    // its rows fall where the region is.
    double low = span->low;
    double high = span->high;
    if (const auto coarse = mapDesign(inputs, oilGrade, psiFrom, psiTo, span->low, span->high,
                                      std::min(columns, 16), std::min(rows, 61))) {
        std::optional<std::pair<double, double>> near;
        for (int row = 0; row < coarse->rows; ++row)
            for (int column = 0; column < coarse->columns; ++column) {
                const std::optional<double> t1 = coarse->at(column, row).inletTemperature;
                if (!t1 || *t1 < coolestInletC - 10 || *t1 > warmestInletC + 10)
                    continue;
                const double tm = coarse->tmAt(row);
                near = near ? std::pair{std::min(near->first, tm), std::max(near->second, tm)}
                            : std::pair{tm, tm};
            }
        if (near) {
            const double step = (span->high - span->low) / (coarse->rows - 1);
            low = std::max(span->low, near->first - step);
            high = std::min(span->high, near->second + step);
            // At least 20 ℃ high, where the span allows it.
            const double grow = std::max(0.0, 20 - (high - low)) / 2;
            low = std::max(span->low, low - grow);
            high = std::min(span->high, high + grow);
        }
    }
    return mapDesign(inputs, oilGrade, psiFrom, psiTo, low, high, columns, rows);
}

} // namespace bearing::engine
