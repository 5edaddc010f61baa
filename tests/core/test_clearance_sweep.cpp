#include "clearance_sweep.h"
#include "numbers.h"
#include "readings.h"
#include "viscosity.h"
#include "worked_inputs.h"

#include <QTest>

#include <cmath>

using namespace bearing;

// The clearance picture's data: the design worked out across ψ with the program's readings, the
// band where both checks pass, and the one rule for ν.
namespace {

// An oil that figure 4 has no line for: with it ν stays as typed, 20 mm²/s, and η is
// 0.018 Pa·s as in the worked example.
const QString noLine = QStringLiteral("L-FD22");

engine::SweepPoint at(const engine::Inputs& in, double psi) {
    return engine::clearancePointAt(in, noLine, psi);
}

// F 8000 N, n 1500 r/min, d 60 mm, B/d 0.8, L-FD46 at 50 ℃ (ν off figure 4, none typed), S 2,
// Rz 1.6 and 3.2 μm: a band that reaches well beyond the usual span of the picture.
engine::Inputs widerDesign() {
    engine::Inputs in = worked::inputs();
    in.load = 8000;
    in.rotationalSpeed = 1500;
    in.journalDiameter = 60;
    in.widthRatio = 0.8;
    in.kinematicViscosity = 0;
    in.journalRoughness = 1.6;
    in.boreRoughness = 3.2;
    return in;
}

} // namespace

class TestClearanceSweep : public QObject {
    Q_OBJECT

private slots:
    // Three values of ψ worked out by hand from the printed rows of tables 5 to 7 (B/d 1.0):
    // CF = ψ²·10⁷/(2·0.018·5.24·100), ε between the columns around CF, Cμ and Cq at that ε,
    // hmin = 1000ψ·50·(1−ε), Δt = Cμ·0.8·10⁶/(1900·Cq·900), t1 = 50 − Δt/2.
    void matchesTheWorkByHand_data() {
        QTest::addColumn<double>("psi");
        QTest::addColumn<double>("film");
        QTest::addColumn<double>("inlet");
        const auto hand = [](const char* name, double psi, double e1, double e2, double cf1,
                             double cf2, double mu1, double mu2, double q1, double q2) {
            const double cf = psi * psi * 1e7 / (2 * 0.018 * 5.24 * 100);
            const double t = (cf - cf1) / (cf2 - cf1);
            const double eps = e1 + (e2 - e1) * t;
            const double cmu = mu1 + (mu2 - mu1) * t;
            const double cq = q1 + (q2 - q1) * t;
            const double film = psi * 1000 * 50 * (1 - eps);
            const double rise = cmu * 0.8 * 1e6 / (1900 * cq * 900);
            QTest::newRow(name) << psi << film << 50 - rise / 2;
        };
        // CF 0.5301 between ε 0.3 (0.391) and 0.4 (0.589).
        hand("ψ 0.001", 0.001, 0.3, 0.4, 0.391, 0.589, 8.54, 5.97, 0.085, 0.102);
        // CF 1.1927 between ε 0.5 (0.853) and 0.6 (1.263).
        hand("ψ 0.0015", 0.0015, 0.5, 0.6, 0.853, 1.263, 4.44, 3.28, 0.121, 0.136);
        // CF 2.1204 between ε 0.7 (1.929) and 0.75 (2.469).
        hand("ψ 0.002", 0.002, 0.7, 0.75, 1.929, 2.469, 2.49, 2.14, 0.145, 0.143);
    }
    void matchesTheWorkByHand() {
        QFETCH(double, psi);
        QFETCH(double, film);
        QFETCH(double, inlet);
        const engine::SweepPoint p = at(worked::inputs(), psi);
        QVERIFY(p.filmThickness && p.inletTemperature);
        // hmin as the window shows it, four decimals; the table values are single precision
        // in the look-up, which shows in the fifth figure at most.
        QVERIFY2(qAbs(*p.filmThickness - film) < 2e-4, qPrintable(FormatNumber(*p.filmThickness)));
        QVERIFY2(qAbs(*p.inletTemperature - inlet) < 1e-3,
                 qPrintable(FormatNumber(*p.inletTemperature)));
    }

    // Every point of the picture is the engine's own result at its ψ, with the typed ν.
    void pointsAreTheEnginesResults() {
        const auto sweep = engine::sweepClearance(worked::inputs(), noLine);
        QVERIFY(sweep);
        QVERIFY(sweep->viscosity.typed);
        QCOMPARE(sweep->viscosity.value, std::optional(20.0));
        engine::Readings readings;
        readings.eccentricity = true;
        readings.coefficients = true;
        for (const engine::SweepPoint& point : sweep->points) {
            engine::Inputs in = worked::inputs();
            in.relativeClearance = point.clearanceRatio;
            const engine::Results r = engine::evaluate(in, readings);
            QCOMPARE(point.filmThickness, r.filmThickness);
            QCOMPARE(point.inletTemperature, r.inletTemperature);
            QCOMPARE(point.passes(),
                     r.filmPasses.value_or(false) && r.inletTemperaturePasses.value_or(false));
        }
        // At small ψ CF falls below table 5's first column: no values there, and the reason.
        QVERIFY(!sweep->points.first().filmThickness);
        QVERIFY(sweep->points.first().lightlyLoaded);
        QVERIFY(sweep->offTableNote.startsWith(QStringLiteral("CF=")));
    }

    // At the design's own ψ the readings are taken as typed: the picture gives the window's
    // hmin and t1 where the user typed what the tables give (ε 0.583, Cμ 3.477, Cq 0.133).
    void designPointIsTheWindows() {
        const auto sweep = engine::sweepClearance(worked::inputs(), noLine);
        QVERIFY(sweep && sweep->designPoint);
        QCOMPARE(sweep->designPoint->clearanceRatio, 0.0015);
        engine::Inputs typed = worked::inputs();
        typed.eccentricity = 0.583;
        typed.frictionCharacteristic = 3.477;
        typed.flowCoefficient = 0.133;
        const engine::Results window = engine::evaluate(typed);
        QCOMPARE(sweep->designPoint->filmThickness, window.filmThickness);
        QCOMPARE(sweep->designPoint->inletTemperature, window.inletTemperature);
        QCOMPARE(FormatNumber(*window.filmThickness), QStringLiteral("31.275"));
    }

    // The band: every point found within a span passes, every point outside does not, and each
    // end lies between a passing and a failing ψ a ten-thousandth of ψ apart.
    void bandIsWhereBothChecksPass_data() {
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("spans");
        QTest::newRow("worked design") << 0 << 1;
        QTest::newRow("F 8000 N, d 60 mm") << 1 << 1;
    }
    void bandIsWhereBothChecksPass() {
        QFETCH(int, design);
        QFETCH(int, spans);
        const engine::Inputs in = design == 0 ? worked::inputs() : widerDesign();
        const QString grade = design == 0 ? noLine : QStringLiteral("L-FD46");
        const auto band = engine::passingBand(in, grade);
        QVERIFY(band);
        QCOMPARE(band->spans.size(), spans);
        const auto sweep = engine::sweepClearance(in, grade);
        QVERIFY(sweep);
        for (const engine::SweepPoint& p : sweep->points) {
            const bool inside = band->spanHolding(p.clearanceRatio, p.clearanceRatio);
            QVERIFY2(inside == p.passes(), qPrintable(QString::number(p.clearanceRatio)));
        }
        for (const engine::PassingSpan& span : band->spans) {
            QCOMPARE(span.below, engine::SpanEnd::Fails);
            QCOMPARE(span.above, engine::SpanEnd::Fails);
            for (const auto& [end, outward] : {std::pair{span.from, -1.0}, {span.to, 1.0}}) {
                QVERIFY(engine::clearancePointAt(in, grade, end).passes());
                QVERIFY(!engine::clearancePointAt(in, grade, end * (1 + outward * 1e-4)).passes());
            }
        }
    }

    // The search's last sample is its end itself: where from + (to − from) misses "to" by a
    // hair, a band open at the top would otherwise not hold the very ψ it was found at.
    void lastSampleIsTheEndSearched() {
        engine::PassingBand band;
        band.searchedFrom = 0.00013107324713620744;
        band.searchedTo = 0.0031846597618876093;
        // Exactly: QCOMPARE would forgive the hair.
        QVERIFY(band.sampleAt(0) == band.searchedFrom);
        QVERIFY(band.sampleAt(band.samples - 1) == band.searchedTo);
        band.spans.append({band.searchedFrom, band.searchedTo});
        const double last = band.sampleAt(band.samples - 1);
        QVERIFY(band.spanHolding(last, last));
    }

    // The band does not end at the picture's edge: for F 8000 N on d 60 mm the usual span ends
    // at ψ ≈ 0.00177, while both checks still pass at 0.0025. The span drawn takes the whole band
    // in, and so window and sheet say the same.
    void bandBeyondTheUsualSpan() {
        const engine::Inputs in = widerDesign();
        const auto sweep = engine::sweepClearance(in, QStringLiteral("L-FD46"));
        QVERIFY(sweep);
        QVERIFY(engine::clearancePointAt(in, QStringLiteral("L-FD46"), 0.0025).passes());
        const engine::PassingSpan& span = sweep->band.spans.first();
        QVERIFY(span.from > 0.0013 && span.from < 0.00134);
        QVERIFY(span.to > 0.0025);
        const double usualTo =
            sweep->recommended.upper + (sweep->recommended.upper - sweep->recommended.lower) / 2;
        QVERIFY(span.to > usualTo);
        QVERIFY(sweep->to > span.to);
        QVERIFY(sweep->from <= span.from);
        const auto withFit =
            engine::sweepClearance(in, QStringLiteral("L-FD46"), engine::sweepPoints,
                                   {engine::ClearanceRange{0.001, 0.002}});
        QCOMPARE(withFit->band.spans.size(), sweep->band.spans.size());
        QCOMPARE(withFit->band.spans.first().from, span.from);
        QCOMPARE(withFit->band.spans.first().to, span.to);
    }

    // Where the band runs to the end of the search or off the tables, it says so: F 500 N, tm
    // 45 ℃, ν 10 mm²/s, finer surfaces. Below ψ ≈ 0.0027 CF lies below table 5; above, both
    // checks pass as far as four times the recommended range's upper end.
    void openEnds() {
        engine::Inputs in = worked::inputs();
        in.load = 500;
        in.meanTemperature = 45;
        in.kinematicViscosity = 10;
        in.journalRoughness = 0.8;
        in.boreRoughness = 1.6;
        const auto band = engine::passingBand(in, noLine);
        QVERIFY(band);
        QCOMPARE(band->spans.size(), 1);
        const engine::PassingSpan& span = band->spans.first();
        QCOMPARE(span.below, engine::SpanEnd::NoValues);
        QCOMPARE(span.above, engine::SpanEnd::Searched);
        QCOMPARE(span.to, band->searchedTo);
        QVERIFY(engine::clearancePointAt(in, noLine, span.from * (1 - 1e-4)).lightlyLoaded);
        const double fourthRoot = std::sqrt(std::sqrt(100 * 1000 * 3.1415926 / 60000));
        QCOMPARE(band->searchedTo, fourthRoot / 1000 * 4);
        QCOMPARE(band->searchedFrom, fourthRoot * 0.6 / 1000 / 4);
    }

    // Widened to show other ranges, the span takes them in with room to spare, and the usual
    // points are among the new ones unchanged.
    void widenedForAnotherRange_data() {
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("beyond both ends") << 0.00036 << 0.00246;
        QTest::newRow("beyond the upper end") << 0.0012 << 0.003;
        QTest::newRow("within the usual span") << 0.001 << 0.0012;
        QTest::newRow("down to ψ = 0") << 1e-9 << 0.001;
    }
    void widenedForAnotherRange() {
        QFETCH(double, lower);
        QFETCH(double, upper);
        const auto usual = engine::sweepClearance(worked::inputs(), noLine);
        const auto wide = engine::sweepClearance(worked::inputs(), noLine, engine::sweepPoints,
                                                 {engine::ClearanceRange{lower, upper}});
        QVERIFY(usual && wide);
        QVERIFY(wide->from <= std::max(lower, usual->from));
        QVERIFY(wide->to >= std::max(upper, usual->to));
        QVERIFY(wide->from > 0);
        const auto first = std::find_if(
            wide->points.cbegin(), wide->points.cend(), [&](const engine::SweepPoint& p) {
                return p.clearanceRatio == usual->points.first().clearanceRatio;
            });
        QVERIFY(first != wide->points.cend());
        QVERIFY(wide->points.cend() - first >= usual->points.size());
        for (qsizetype i = 0; i < usual->points.size(); ++i) {
            QCOMPARE(first[i].clearanceRatio, usual->points.at(i).clearanceRatio);
            QCOMPARE(first[i].filmThickness, usual->points.at(i).filmThickness);
            QCOMPARE(first[i].inletTemperature, usual->points.at(i).inletTemperature);
        }
    }

    // One rule for ν: the typed ν at the design's own tm; at another tm figure 4's line scaled
    // by the typed ν over the line at the design's tm; figure 4 alone where none is typed.
    void viscosityRule_data() {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<double>("typed");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<double>("expected"); // NaN: none
        QTest::addColumn<bool>("fromTyped");
        const auto line = [](const char* grade, double celsius) {
            return readings::viscosityFor(QString::fromLatin1(grade), celsius).middle();
        };
        QTest::newRow("typed, own tm") << "L-FD32" << 20.0 << 50.0 << 20.0 << true;
        QTest::newRow("typed, no line, own tm") << "L-FD22" << 20.0 << 50.0 << 20.0 << true;
        QTest::newRow("typed, another tm")
            << "L-HL46" << 30.0 << 60.0 << line("L-HL46", 60) * 30 / line("L-HL46", 50) << true;
        QTest::newRow("none typed") << "L-HL46" << 0.0 << 60.0 << line("L-HL46", 60) << false;
        QTest::newRow("no line, another tm") << "L-FD22" << 20.0 << 60.0 << qQNaN() << false;
        QTest::newRow("none typed, no line") << "L-FD22" << 0.0 << 50.0 << qQNaN() << false;
    }
    void viscosityRule() {
        QFETCH(QString, grade);
        QFETCH(double, typed);
        QFETCH(double, celsius);
        QFETCH(double, expected);
        QFETCH(bool, fromTyped);
        engine::Inputs in = worked::inputs();
        in.kinematicViscosity = typed;
        const engine::Viscosity nu = engine::viscosityAt(in, grade, celsius);
        if (std::isnan(expected)) {
            QVERIFY(!nu.value);
            QVERIFY(!nu.offTable.isEmpty());
            return;
        }
        QVERIFY(nu.value);
        QVERIFY(qAbs(*nu.value - expected) <= 1e-12 * expected);
        QCOMPARE(nu.typed, fromTyped);
    }

    void noSpeedNoSweep() {
        engine::Inputs in = worked::inputs();
        in.rotationalSpeed = 0;
        QVERIFY(!engine::sweepClearance(in, noLine));
        QVERIFY(!engine::passingBand(in, noLine));
    }
};

QTEST_APPLESS_MAIN(TestClearanceSweep)
#include "test_clearance_sweep.moc"
