#pragma once

#include "engine.h"
#include "verdicts.h"
#include "viscosity.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Which relative clearance ψ will pass: the design worked out across a span of ψ around the
// recommended range, with the program's own readings of the tables at each ψ (ε from CF, Cμ and
// Cq from ε, as the straight lines between the entries give them) and the ν of the one
// viscosity rule at the design's tm: the typed ν, which does not change with ψ.
namespace bearing::engine {

struct SweepPoint {
    double clearanceRatio = 0;              // ψ
    std::optional<double> filmThickness;    // hmin, μm
    std::optional<double> inletTemperature; // t1, ℃
    std::optional<double> eccentricity;     // ε read off table 5
    std::optional<bool> filmPasses;
    std::optional<bool> inletTemperaturePasses;
    QString offTable;                      // why values are missing here: a reading off its table
    std::optional<double> permissibleFilm; // [h], μm
    std::optional<double> loadCoefficient; // CF
    std::optional<double> temperatureRise; // Δt, K
    // CF lies below the first column of table 5's row (ε < 0.3): the bearing is so lightly
    // loaded that the tables give nothing here.
    bool lightlyLoaded = false;

    // Both checks pass at this ψ.
    bool passes() const {
        return filmPasses.value_or(false) && inletTemperaturePasses.value_or(false);
    }
    // Both checks could be made here.
    bool checked() const { return filmPasses && inletTemperaturePasses; }
};

// What lies beyond one end of a span of ψ where both checks pass.
enum class SpanEnd {
    Fails,    // a check fails there
    NoValues, // the tables give nothing to check by there (a reading off its table)
    Searched, // it still passes where the search stops
};

struct PassingSpan {
    double from = 0; // ψ
    double to = 0;
    SpanEnd below = SpanEnd::Fails;
    SpanEnd above = SpanEnd::Fails;
};

// Where both checks pass, searched from a quarter of the recommended range's lower end to four
// times its upper end (beyond it no design that the range guides lies), each end found to a
// ten-thousandth of its ψ. It does not depend on the span a picture draws.
struct PassingBand {
    double searchedFrom = 0;
    double searchedTo = 0;
    QList<PassingSpan> spans;

    // The search looks at this many ψ, evenly spread, before it finds each end more finely: a
    // passing stretch narrower than their spacing may go unseen.
    static constexpr int defaultSamples = 481;
    int samples = defaultSamples;
    // The last sample is the end searched itself: from + (to − from) may miss it by a hair.
    double sampleAt(int i) const {
        if (i >= samples - 1)
            return searchedTo;
        return searchedFrom + (searchedTo - searchedFrom) * i / (samples - 1);
    }

    bool isEmpty() const { return spans.isEmpty(); }
    // The span that holds the whole of [from, to], if one does.
    const PassingSpan* spanHolding(double from, double to) const;
};

struct ClearanceSweep {
    ClearanceRange recommended; // (0.6 ～ 1) · v^¼ / 1000
    double from = 0;            // the span of ψ drawn
    double to = 0;
    std::optional<double> permissibleFilm; // [h], μm: the same at every ψ
    // Why [h] has no value ("缺少 S"): the film check, the band and the fit are then not made.
    QString filmNotMade;
    QList<SweepPoint> points; // from `from` to `to`, evenly
    // The design at its own ψ, where it has one, its readings taken as a user types them (to
    // the panels' three decimals): where the typed ε, Cμ and Cq agree with the tables, these
    // are the window's own values.
    std::optional<SweepPoint> designPoint;
    // The ν worked with, and at which tm.
    Viscosity viscosity;
    double meanTemperature = 0;
    // Why some ψ have no values: the first reading off its table across the sweep, or empty.
    QString offTableNote;
    PassingBand band; // where both checks pass at the tm assumed
    // Where they pass once the heat balance is closed at each ψ (see heat_balance.h): the band
    // the fit is chosen from. Empty until a study looks for it.
    PassingBand balancedBand;
    QString balanceUnavailable; // why no balance can be closed at any ψ, where none can

    bool isEmpty() const { return points.isEmpty(); }
    // The point nearest to a ψ; none for an empty sweep.
    const SweepPoint* nearest(double clearanceRatio) const;
};

// The design at one ψ as the picture works it out (for a fit's smallest and largest clearance,
// say): ε, Cμ and Cq read off the tables, ν by the viscosity rule at the design's tm.
SweepPoint clearancePointAt(const Inputs& inputs, const QString& oilGrade, double clearanceRatio);

// What a search of ψ learns at one ψ: whether both checks pass there, and whether they could
// be made at all.
struct CheckOutcome {
    bool passes = false;
    bool checked = false;
};

// The passing band of any rule: the search from a quarter of the recommended range's lower end
// to four times its upper end, at `samples` ψ, each end then found by halving.
PassingBand searchPassing(const ClearanceRange& recommended, int samples,
                          const std::function<CheckOutcome(double)>& judge);

// The recommended range (0.6 ～ 1) · v^¼ / 1000 of the design's speed; none where it has none.
std::optional<ClearanceRange> recommendedRangeOf(const Inputs& inputs);

// Where both checks pass; none where the design gives no speed to recommend a range by.
std::optional<PassingBand> passingBand(const Inputs& inputs, const QString& oilGrade,
                                       int samples = PassingBand::defaultSamples);

// The span drawn reaches half the recommended range's width beyond each of its ends, and
// further where it must also show the passing band, the design's own ψ or other ranges (a
// fit's clearances, as ψ), with a twentieth of the whole to spare.
inline constexpr int sweepPoints = 241;

// None where the design gives no speed to recommend a range by (n or d not yet given). The
// band is worked out here unless one is given.
std::optional<ClearanceSweep> sweepClearance(const Inputs& inputs, const QString& oilGrade,
                                             int points = sweepPoints,
                                             const QList<ClearanceRange>& alsoShow = {},
                                             const std::optional<PassingBand>& band = {});

} // namespace bearing::engine
