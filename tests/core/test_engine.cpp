/*
 * Checks the engine's formulas, its pass/fail verdicts and the whole evaluate() run against
 * expected text, formatting every result through FormatNumber with the mask its window field uses,
 * so each comparison matches what is displayed. The data slots build rows of an already formatted
 * result and its expected string, and the paired slot only compares them; an empty optional prints
 * as "none". The later slots run evaluate() on worked::inputs(), with and without chart readings.
 * They change single inputs to show that rounding carries into later steps, that an off-table
 * reading empties what follows it, and that zero divisors give empty results rather than
 * infinities.
 */
#include "engine.h"
#include "formulas.h"
#include "numbers.h"
#include "verdicts.h"
#include "worked_inputs.h"

#include <QTest>

using namespace bearing;
using namespace bearing::engine;

// The formulas, verdicts and the whole design worked out, against the worked examples of the
// procedure and values worked out by hand. Results are compared as the windows show them.
namespace {

// Formats with no mask, in FormatNumber's general form; for example v at d 100, n 6000 gives
// 31.415926.
QString general(double value) {
    return FormatNumber(value);
}

// Turns an empty result into the literal "none", so a row can expect a missing value as plain
// text; a present value goes through the given mask.
QString masked(std::optional<double> value, Mask mask) {
    return value ? FormatNumber(*value, mask) : QStringLiteral("none");
}

// Unmasked counterpart of masked(), overloading general(double) so rows need not care whether a
// formula returns an optional.
QString general(std::optional<double> value) {
    return value ? FormatNumber(*value) : QStringLiteral("none");
}

} // namespace

class TestEngine : public QObject {
    Q_OBJECT

private slots:
    void formulas_data() {
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // Row names take const char*, while the expected text is decoded from UTF-8 because
        // several expectations hold non-ASCII characters.
        const auto row = [](const char* name, const QString& result, const char* expected) {
            QTest::newRow(name) << result << QString::fromUtf8(expected);
        };
        row("B = 40 × 0.8", general(bearingWidth(40, 0.8)), "32");
        row("B = 45 × 0.7", general(bearingWidth(45, 0.7)), "31.5");
        // 10000 / (40 × 32) = 7.8125, shown to three decimals as 7.813.
        row("p of d 40, B 32", masked(meanPressure(10000, 40, 32), Mask::Decimals3), "7.813");
        // 12800 / 1600 is exactly 8, and the Decimals3 mask then shows "8." with a trailing point.
        row("p of F 12800 on 40 × 40", masked(meanPressure(12800, 40, 40), Mask::Decimals3), "8.");
        // A zero diameter leaves no bearing area, so the result is empty instead of infinite.
        row("p without an area", masked(meanPressure(10000, 0, 32), Mask::Decimals3), "none");
        // An area beyond a double: the first window shows p as 0, the later steps have none.
        row("p on an area beyond a double",
            masked(meanPressure(10000, 1e200, 1e200), Mask::Decimals3), "0.");
        row("p carried on an area beyond a double", general(carriedPressure(10000, 1e200, 1e200)),
            "none");
        row("p carried", masked(carriedPressure(10000, 40, 32), Mask::Decimals3), "7.813");
        // Consistent with π·d·n/60000: π·40·1000/60000 ≈ 2.0944, and π·100·6000/60000 ≈ 31.4159 in
        // the next row.
        row("v of d 40, n 1000", FormatNumber(journalSpeed(40, 1000), Mask::Decimals3), "2.094");
        row("v of d 100, n 6000", general(journalSpeed(100, 6000)), "31.415926");
        // 7.8125 × 2.0944 ≈ 16.3625, shown as 16.362.
        row("pv", masked(pvValue(journalSpeed(40, 1000), 10000, 40, 32), Mask::Decimals3),
            "16.362");
        row("ψ from",
            FormatNumber(recommendedClearance(journalSpeed(40, 1000)).lower, Mask::Decimals4),
            "0.0007");
        row("ψ to",
            FormatNumber(recommendedClearance(journalSpeed(40, 1000)).upper, Mask::Decimals4),
            "0.0012");
        // Consistent with ρ·ν·10⁻⁶: 900·20·10⁻⁶ = 0.018, and 880·32·10⁻⁶ = 0.02816, which shows as
        // 0.0282.
        row("η of ν 20, ρ 900", FormatNumber(dynamicViscosity(900, 20), Mask::Decimals4), "0.018");
        row("η of ν 32, ρ 880", FormatNumber(dynamicViscosity(880, 32), Mask::Decimals4), "0.0282");
        // π·100·1000/60000 = 5.23599, rounded to two decimals gives 5.24.
        row("rounded speed", general(roundedSpeed(journalSpeed(100, 1000))), "5.24");
        // Consistent with F·ψ²/(2·η·v·B) with B in metres: 10000·0.00000225/(2·0.018·5.24·0.1) ≈
        // 1.19275.
        row("CF", general(loadCoefficient(0.0015, 10000, 0.018, 5.24, 100)), "1.19274809160305");
        row("CF without a speed", general(loadCoefficient(0.0015, 10000, 0.018, 0, 100)), "none");
        // η·B = 1e600 overflows a double, and the result is empty rather than 0.
        row("CF of a divisor beyond a double",
            general(loadCoefficient(0.0015, 10000, 1e300, 5.24, 1e300)), "none");
        // Consistent with ψ·d·(1−ε)/2 in μm: 0.0015·100·0.4/2 mm = 0.03 mm = 30 μm.
        row("hmin", FormatNumber(filmThickness(0.0015, 100, 0.6), Mask::Decimals4), "30.");
        // ε above 1 is not rejected: 0.075·(1−1.2) mm gives −15 μm.
        row("hmin at ε 1.2", FormatNumber(filmThickness(0.0015, 100, 1.2), Mask::Decimals4),
            "-15.");
        // ε·Δ/2: 0.6·0.15/2 = 0.045, and 0.7781·0.246/2 = 0.0957063 in the next row.
        row("e of ε 0.6, Δ 0.15", general(journalEccentricity(0.6, 0.15)), "0.045");
        row("e of ε 0.7781, Δ 0.246", general(journalEccentricity(0.7781, 0.246)), "0.0957063");
        // 2·(3.2 + 6.3) = 19.
        row("[h]", general(permissibleFilm(2, 3.2, 6.3)), "19");
        row("Δt", general(temperatureRise(3, 1, 1900, 0.1, 900)), "14.0350877192982");
        // A zero flow coefficient leaves nothing to divide by, so the rise is empty.
        row("Δt without a flow", general(temperatureRise(3, 1, 1900, 0, 900)), "none");
        row("Δt of a divisor beyond a double", general(temperatureRise(3, 1, 1e300, 0.1, 1e300)),
            "none");
        // tm − Δt/2: 50 − 7.0175 = 42.9825.
        row("t1", general(inletTemperature(50, 14.0350877192982)), "42.9824561403509");
        row("μ", FormatNumber(frictionCoefficient(0.001, 3), Mask::Decimals6), "0.003");
        // 0.003·10000·5.236 = 157.08 W, which shows as 0.1571 in kW.
        row("Pμ",
            FormatNumber(frictionPower(10000, 0.003, journalSpeed(100, 1000)), Mask::Decimals4),
            "0.1571");
        // 0.1·0.001·5.236·0.1·0.1 = 5.236·10⁻⁶, shown in scientific form as 5.24E-06.
        row("qv",
            FormatNumber(oilFlow(0.001, 0.1, 100, 100, journalSpeed(100, 1000)), Mask::Scientific),
            "5.24E-06");
        // ψ·d = 0.001·100 = 0.1 mm.
        row("Δ", FormatNumber(diametralClearance(100, 0.001), Mask::Decimals6), "0.1");
        row("Δmin", FormatNumber(smallestClearance(0.001, 0.1), Mask::Decimals4), "0.0875");
        row("Δmax", FormatNumber(largestClearance(0.001, 0.1), Mask::Decimals4), "0.1185");
        row("Δmin above Δ", FormatNumber(smallestClearance(0.002, 0.2), Mask::Decimals4), "0.375");
        row("Δmax of ψ 0.002", FormatNumber(largestClearance(0.002, 0.2), Mask::Decimals4),
            "0.437");
        row("Δmin of ψ 0.000125",
            FormatNumber(smallestClearance(0.000125, 0.0125), Mask::Decimals4), "0.");
    }
    // Formatting already happened in the data slot, so here QTEST only compares the two strings.
    void formulas() {
        QFETCH(QString, result);
        QTEST(result, "expected");
    }

    void verdicts_data() {
        QTest::addColumn<bool>("passes");
        QTest::addColumn<bool>("expected");
        // An empty verdict fails the data slot itself, because an empty optional has no bool to
        // put in the row.
        const auto row = [](const char* name, std::optional<bool> passes, bool expected) {
            QVERIFY(passes);
            QTest::newRow(name) << *passes << expected;
        };
        // d 40, B 32: p 7.8125, v ≈ 2.0944, pv ≈ 16.36.
        const double p = 7.8125;
        const double v = journalSpeed(40, 1000);
        row("material within", materialPasses(p, v, 25, 80, 20), true);
        row("material beyond [pv]", materialPasses(p, v, 25, 80, 15), false);
        // A p equal to [p] fails, so p must stay strictly below [p]; 8.001 is enough to pass.
        row("p equal to [p]", materialPasses(8, 1, 8, 80, 100), false);
        row("p just below [p]", materialPasses(8, 1, 8.001, 80, 100), true);
        row("nothing allowed", materialPasses(p, v, 0, 80, 20), false);
        // Equality passes here, so the film check allows hmin ≥ [h].
        row("film equal", filmPasses(30, 30), true);
        row("film thinner", filmPasses(29.9999, 30), false);
        // Both ends, 35 and 45, pass; 34.99 and 45.01 fail.
        row("inlet 35", inletTemperaturePasses(35), true);
        row("inlet 45", inletTemperaturePasses(45), true);
        row("inlet 34.99", inletTemperaturePasses(34.99), false);
        row("inlet 45.01", inletTemperaturePasses(45.01), false);
    }
    void verdicts() {
        QFETCH(bool, passes);
        QTEST(passes, "expected");
    }

    // An infinite p or a NaN v gives no verdict at all, so the optional is empty rather than
    // false.
    void materialWithoutANumberHasNoVerdict() {
        QVERIFY(!materialPasses(qInf(), 1, 25, 80, 20));
        QVERIFY(!materialPasses(1, qQNaN(), 25, 80, 20));
    }

    void splitRadialRemark() {
        QVERIFY(showsSplitRadialRemark(QStringLiteral("径向轴承"), 1));
        QVERIFY(!showsSplitRadialRemark(QStringLiteral("径向轴承"), 0));
        QVERIFY(!showsSplitRadialRemark(QStringLiteral("止推轴承"), 1));
    }

    // The worked design from its inputs to every result, as the windows show them.
    void workedDesign() {
        // recommendedClearance is dereferenced, so the worked inputs must produce it.
        const Results r = evaluate(worked::inputs());
        QCOMPARE(general(r.bearingWidth), QStringLiteral("100"));
        // 10000 / (100 × 100) = 1, shown as "1." under Decimals3.
        QCOMPARE(masked(r.meanPressure, Mask::Decimals3), QStringLiteral("1."));
        QCOMPARE(masked(r.slidingSpeed, Mask::Decimals3), QStringLiteral("5.236"));
        QCOMPARE(masked(r.pvValue, Mask::Decimals3), QStringLiteral("5.236"));
        QCOMPARE(FormatNumber(r.recommendedClearance->lower, Mask::Decimals4),
                 QStringLiteral("0.0009"));
        QCOMPARE(masked(r.dynamicViscosity, Mask::Decimals4), QStringLiteral("0.018"));
        QCOMPARE(general(r.roundedSpeed), QStringLiteral("5.24"));
        // Uses the rounded speed 5.24 and η 0.018, so it matches the CF formula row exactly.
        QCOMPARE(general(r.loadCoefficient), QStringLiteral("1.19274809160305"));
        QCOMPARE(masked(r.filmThickness, Mask::Decimals4), QStringLiteral("30."));
        QCOMPARE(general(r.permissibleFilm), QStringLiteral("19"));
        QCOMPARE(general(r.temperatureRise), QStringLiteral("14.0350877192982"));
        QCOMPARE(general(r.inletTemperature), QStringLiteral("42.9824561403509"));
        // 0.0015 × 3 = 0.0045.
        QCOMPARE(masked(r.frictionCoefficient, Mask::Decimals6), QStringLiteral("0.0045"));
        QCOMPARE(masked(r.frictionPower, Mask::Decimals4), QStringLiteral("0.2356"));
        QCOMPARE(masked(r.oilFlow, Mask::Scientific), QStringLiteral("7.85E-06"));
        // 0.0015 × 100 = 0.15 mm.
        QCOMPARE(masked(r.diametralClearance, Mask::Decimals6), QStringLiteral("0.15"));
        QCOMPARE(masked(r.smallestClearance, Mask::Decimals4), QStringLiteral("0.2063"));
        QCOMPARE(masked(r.largestClearance, Mask::Decimals4), QStringLiteral("0.2528"));
        QCOMPARE(r.materialPasses, std::optional(true));
        QCOMPARE(r.filmPasses, std::optional(true));
        QCOMPARE(r.inletTemperaturePasses, std::optional(true));
        // An empty offTable means no reading fell outside its table.
        QVERIFY(r.offTable.isEmpty());
    }

    // Later steps take earlier results as the windows show them: η to four decimals (ν 21.3
    // with ρ 900 gives 0.01917, taken as 0.0192), hmin to four decimals before the check.
    void resultsGoOnAsShown() {
        Inputs in = worked::inputs();
        in.kinematicViscosity = 21.3;
        const Results r = evaluate(in);
        // Compares the raw double with 0.0192, so η is truly stored rounded to four decimals and
        // not only shown that way.
        QCOMPARE(*r.dynamicViscosity, 0.0192);
        QCOMPARE(general(r.loadCoefficient),
                 general(loadCoefficient(0.0015, 10000, 0.0192, 5.24, 100)));
        // hmin 18.99996 μm shows as 19. and passes [h] = 19.
        in.eccentricity = 1 - 18.99996 * 2 / (0.0015 * 1000 * 100);
        // Pins S so that [h] stays at 19.
        in.safetyFactor = 2;
        QCOMPARE(*evaluate(in).filmPasses, true);
    }

    // With the program's own readings in place of typed ones: ε from CF at B/d 1 (0.583), Cμ
    // and Cq at that ε; as the straight lines give them, or as a user types them (the panels'
    // three decimals, Cμ and Cq read at ε so typed).
    void workedDesignWithReadings() {
        Readings readings;
        // Both flags make evaluate() read ε, Cμ and Cq from its own charts instead of taking the
        // typed inputs.
        readings.eccentricity = true;
        readings.coefficients = true;
        const Results r = evaluate(worked::inputs(), readings);
        QCOMPARE(FormatNumber(*r.eccentricity, Mask::Decimals3), QStringLiteral("0.583"));
        // Between 4.44 and 3.28, and between 0.121 and 0.136, at ε 0.5829.
        QCOMPARE(FormatNumber(*r.frictionCharacteristic, Mask::Decimals3), QStringLiteral("3.479"));
        QCOMPARE(FormatNumber(*r.flowCoefficient, Mask::Decimals3), QStringLiteral("0.133"));
        QCOMPARE(masked(r.filmThickness, Mask::Decimals4), QStringLiteral("31.2851"));
        QVERIFY(r.offTable.isEmpty());

        // As typed: ε 0.583; Cμ at 0.583 is 4.44 − 1.16·0.83 = 3.4772, typed 3.477; Cq
        // 0.121 + 0.015·0.83 = 0.13345, typed 0.133. hmin = 0.0015·1000·100·0.417/2 = 31.275 μm;
        // Δt = 3.477·0.8·10⁶/(1900·0.133·900) = 12.2306 K, t1 = 50 − 6.1153 = 43.8847 ℃.
        readings.asTyped = true;
        const Results typed = evaluate(worked::inputs(), readings);
        QCOMPARE(*typed.eccentricity, 0.583);
        QCOMPARE(*typed.frictionCharacteristic, 3.477);
        QCOMPARE(*typed.flowCoefficient, 0.133);
        QCOMPARE(masked(typed.filmThickness, Mask::Decimals4), QStringLiteral("31.275"));
        QCOMPARE(FormatNumber(*typed.inletTemperature, Mask::Decimals4), QStringLiteral("43.8847"));
        // The same readings entered as typed inputs must give results identical to the asTyped
        // run.
        Inputs byHand = worked::inputs();
        byHand.eccentricity = 0.583;
        byHand.frictionCharacteristic = 3.477;
        byHand.flowCoefficient = 0.133;
        const Results window = evaluate(byHand);
        QCOMPARE(typed.filmThickness, window.filmThickness);
        QCOMPARE(typed.inletTemperature, window.inletTemperature);
    }

    // A reading off its table leaves the steps after it without a value, and says why.
    void readingOffTheTable() {
        Inputs in = worked::inputs();
        // 2.5 lies outside table five's B/d range of 0.4 to 2.0.
        in.widthRatio = 2.5;
        Readings readings;
        readings.eccentricity = true;
        readings.coefficients = true;
        const Results r = evaluate(in, readings);
        // CF still has a value, since it needs no table; everything from ε onward is empty.
        QVERIFY(r.loadCoefficient);
        QVERIFY(!r.eccentricity);
        QVERIFY(!r.filmThickness);
        QVERIFY(!r.temperatureRise);
        QVERIFY(!r.filmPasses);
        QCOMPARE(r.offTable, QStringLiteral("表五中 B/d 为 0.4～2.0，B/d=2.5 不在表中"));
    }

    // Inputs without a value where the procedure divides: the results that need one are none,
    // never an infinity; the rest are there.
    void zeroDivisors() {
        Inputs in = worked::inputs();
        // With d at 0, every result that divides by d is empty, while Δ = ψ·0 = 0 is still shown.
        in.journalDiameter = 0;
        const Results r = evaluate(in);
        QVERIFY(!r.meanPressure);
        QVERIFY(!r.pvValue);
        QVERIFY(!r.materialPasses);
        QVERIFY(!r.loadCoefficient);
        QVERIFY(!r.temperatureRise);
        QCOMPARE(general(r.diametralClearance), QStringLiteral("0"));
        Inputs noFlow = worked::inputs();
        // A zero flow coefficient empties Δt only; oilFlow still has a value.
        noFlow.flowCoefficient = 0;
        QVERIFY(!evaluate(noFlow).temperatureRise);
        QVERIFY(evaluate(noFlow).oilFlow);
    }
};

// The tests use no widgets or event loop, so no application object is created.
QTEST_APPLESS_MAIN(TestEngine)
#include "test_engine.moc"
