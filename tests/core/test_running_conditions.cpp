#include "fit_choice.h"
#include "hand_designs.h"
#include "running_clearance.h"
#include "transition_speed.h"

#include <QTest>

#include <cmath>

using namespace bearing;

// Beyond the textbook's cold clearance and single speed: the clearance when running, with the
// fit chosen so that it passes warm too, and the speed below which the film is thinner than
// [h]. The rows are worked by hand (hand_designs.h): Δ_run within 1 %, n_tr within 2 %.
namespace {

engine::ClearanceStudy studyOf(const hand::Design& d, double boreExpansion) {
    engine::Inputs in = d.inputs;
    in.boreExpansion = boreExpansion;
    return *engine::studyClearance(in, d.oil);
}

bool within(double actual, double expected, double relative) {
    return std::abs(actual - expected) <= relative * std::abs(expected);
}

} // namespace

class TestRunningConditions : public QObject {
    Q_OBJECT

private slots:
    // What governs the bore's growth, family by family: a white-metal lining its steel
    // backing (no change against a steel journal), a solid bush its own material; a non-metal
    // is not estimated, and says so.
    void boreExpansionByMaterial_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("alpha"); // 0: not estimated
        QTest::addColumn<QString>("why");
        QTest::newRow("tin babbitt") << "锡锑合金" << 11.5e-6 << "";
        QTest::newRow("lead babbitt") << "铅锑合金" << 11.5e-6 << "";
        QTest::newRow("tin bronze") << "锡青铜" << 18e-6 << "";
        QTest::newRow("lead bronze") << "铅青铜" << 18e-6 << "";
        QTest::newRow("brass") << "黄铜" << 19e-6 << "";
        QTest::newRow("aluminium alloy") << "铝基合金" << 23e-6 << "";
        QTest::newRow("grey iron") << "灰铸铁" << 10.5e-6 << "";
        QTest::newRow("PTFE") << "聚四氟乙烯" << 0.0
                              << "聚四氟乙烯轴瓦的胀缩随温度、含水量和装配而变，不作估算";
        QTest::newRow("none chosen") << "选择名称" << 0.0 << "未选轴承材料";
        QTest::newRow("typed, unknown") << "钢" << 0.0 << "未选轴承材料";
    }
    void boreExpansionByMaterial() {
        QFETCH(QString, family);
        QFETCH(double, alpha);
        QFETCH(QString, why);
        QString said;
        const std::optional<engine::BoreExpansion> bore = engine::boreExpansionOf(family, &said);
        QCOMPARE(bore.has_value(), alpha > 0);
        if (bore) {
            QCOMPARE(bore->coefficient, alpha);
            QVERIFY(bore->basis.startsWith(family));
        }
        QCOMPARE(said, why);
    }

    // The chosen fit's ends running, each at the balanced tm of its running clearance. The
    // worked design with its babbitt does not move; with a bronze bush the small end opens by
    // 15 % and runs cooler. B3 with an aluminium bush: H9/d9 passes cold but its largest
    // clearance opens to 0.398 mm warm, where hmin 23.5 μm < [h] 23.75 μm: H8/d9 is chosen.
    // B4 in grey iron closes a little.
    void runningEndsOfTheFit_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<QString>("fit");
        QTest::addColumn<double>("smallTemperature");
        QTest::addColumn<double>("smallRunning");
        QTest::addColumn<double>("largeTemperature");
        QTest::addColumn<double>("largeRunning");
        QTest::newRow("worked, tin babbitt")
            << "A" << 11.5e-6 << "H9/d9" << 50.07 << 0.1200 << 42.97 << 0.2940;
        QTest::newRow("worked, tin bronze")
            << "A" << 18e-6 << "H9/d9" << 47.94 << 0.1382 << 42.88 << 0.3089;
        QTest::newRow("B3, aluminium alloy")
            << "B3" << 23e-6 << "H8/d9" << 53.97 << 0.2075 << 49.17 << 0.3617;
        QTest::newRow("B4, grey iron")
            << "B4" << 10.5e-6 << "H9/e9" << 54.18 << 0.09146 << 43.12 << 0.3242;
    }
    void runningEndsOfTheFit() {
        QFETCH(QString, design);
        QFETCH(double, alpha);
        QFETCH(QString, fit);
        QFETCH(double, smallTemperature);
        QFETCH(double, smallRunning);
        QFETCH(double, largeTemperature);
        QFETCH(double, largeRunning);
        const engine::ClearanceStudy study = studyOf(hand::design(design), alpha);
        QVERIFY(study.fits && study.fits->runningChecked);
        const engine::FitCandidate* chosen = study.fits->chosenFit();
        QVERIFY(chosen);
        QCOMPARE(fits::fitName(chosen->fit), fit);
        const std::pair<const engine::FitEnd*, std::pair<double, double>> ends[] = {
            {&chosen->smallest, {smallTemperature, smallRunning}},
            {&chosen->largest, {largeTemperature, largeRunning}}};
        for (const auto& [end, expected] : ends) {
            QVERIFY(end->running);
            const engine::RunningEnd& run = *end->running;
            QVERIFY(run.atBalance);
            QVERIFY2(std::abs(run.temperature - expected.first) < 0.1,
                     qPrintable(QString::number(run.temperature)));
            QVERIFY2(within(run.runningClearanceMm, expected.second, 0.01),
                     qPrintable(QString::number(run.runningClearanceMm)));
            // t is the balance at the running clearance itself, not at the cold one.
            QVERIFY(std::abs(*run.balanced->meanTemperature - run.temperature) < 0.02);
            QCOMPARE(run.runningRatio, run.runningClearanceMm / study.fits->diameterMm);
            QVERIFY(run.passes());
        }
    }

    // A fit that passes cold but fails running is not chosen, and the reason names it.
    void aFitFailingWarmIsNotChosen() {
        const engine::ClearanceStudy cold = studyOf(hand::design(QStringLiteral("B3")), 11.5e-6);
        QCOMPARE(fits::fitName(cold.fits->chosenFit()->fit), QStringLiteral("H9/d9"));
        const engine::ClearanceStudy warm = studyOf(hand::design(QStringLiteral("B3")), 23e-6);
        const auto d9 = std::find_if(
            warm.fits->candidates.cbegin(), warm.fits->candidates.cend(),
            [](const engine::FitCandidate& c) { return fits::fitName(c.fit) == u"H9/d9"; });
        QVERIFY(d9 != warm.fits->candidates.cend());
        QVERIFY(d9->passesCold());
        QVERIFY(!d9->qualifies());
        QVERIFY(d9->smallest.running->passes());
        QVERIFY(!d9->largest.running->passes());
        QVERIFY(within(d9->largest.running->runningClearanceMm, 0.3976, 0.01));
        QVERIFY(std::abs(*d9->largest.running->balanced->point.filmThickness - 23.52) < 0.1);
        QVERIFY2(warm.fits->reason.contains(u"H9/d9 按冷态间隙两端满足，运行间隙下不满足"),
                 qPrintable(warm.fits->reason));
    }

    // Without a known material nothing is checked running, and nothing is filtered by it.
    void noMaterialNoRunningCheck() {
        const engine::ClearanceStudy study =
            studyOf(hand::design(QStringLiteral("A")), std::numeric_limits<double>::quiet_NaN());
        QVERIFY(!study.fits->runningChecked);
        QCOMPARE(fits::fitName(study.fits->chosenFit()->fit), QStringLiteral("H9/d9"));
        QVERIFY(!study.fits->chosenFit()->smallest.running);
    }

    // Where figure 4 has no line for the oil, t is the tm assumed, and the checks are made at
    // it: Δ_run = 0.120 + 6.5e-6 × 100 × (50 − 20) = 0.1395 mm for the worked design in bronze.
    void noLineRunsAtTheTmAssumed() {
        hand::Design d = hand::design(QStringLiteral("A"));
        d.inputs.boreExpansion = 18e-6;
        const std::optional<engine::RunningEnd> end =
            engine::runningEndAt(d.inputs, QStringLiteral("L-FD22"), 0.120, std::nullopt);
        QVERIFY(end && !end->atBalance);
        QCOMPARE(end->temperature, 50.0);
        QVERIFY(std::abs(end->runningClearanceMm - 0.1395) < 1e-12);
        QVERIFY(end->assumed.filmThickness);
    }

    // n_tr with the balance closed at each speed. The worked design's 383 r/min: the oil runs
    // near 43.5 ℃ there; with tm held at the 50 ℃ assumed it would be 490 r/min, as an
    // estimate by the single pass finds.
    void transitionSpeed_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("ratio");
        QTest::newRow("worked") << "A" << 382.93 << 2.611;
        QTest::newRow("B1") << "B1" << 1032.92 << 1.452;
        QTest::newRow("B2") << "B2" << 784.24 << 1.224;
        QTest::newRow("B3") << "B3" << 842.13 << 1.187;
        QTest::newRow("B4") << "B4" << 79.07 << 1.265;
    }
    void transitionSpeed() {
        QFETCH(QString, design);
        QFETCH(double, speed);
        QFETCH(double, ratio);
        const hand::Design d = hand::design(design);
        const std::optional<engine::TransitionSpeed> found =
            engine::transitionSpeedOf(d.inputs, d.oil);
        QVERIFY(found && found->speed && found->atBalance);
        QVERIFY2(within(*found->speed, speed, 0.02), qPrintable(QString::number(*found->speed)));
        QVERIFY(within(*found->ratio(), ratio, 0.02));
        QCOMPARE(*found->enoughMargin(), false);
        if (design == u"A")
            QVERIFY(within(*found->speedAtAssumed, 490.6, 0.02));
    }

    // Where hmin does not reach [h] within a hundredth to ten times n, the search says so, and
    // which way, over the speeds where it has a value (table 5 gives none below 11.2 r/min or
    // above 3980 r/min here); without [h] there is nothing to search for.
    void transitionNotFound_data() {
        QTest::addColumn<double>("safetyFactor");
        QTest::addColumn<QString>("said");
        QTest::newRow("[h] 0.95 μm") << 0.1 << "在 11.2～3980 r/min 内 hmin 均不低于〔h〕";
        QTest::newRow("[h] 190 μm") << 20.0 << "在 11.2～3980 r/min 内 hmin 均低于〔h〕";
    }
    void transitionNotFound() {
        QFETCH(double, safetyFactor);
        QFETCH(QString, said);
        hand::Design d = hand::design(QStringLiteral("A"));
        d.inputs.safetyFactor = safetyFactor;
        const std::optional<engine::TransitionSpeed> found =
            engine::transitionSpeedOf(d.inputs, d.oil);
        QVERIFY(found && !found->speed && !found->ratio());
        QCOMPARE(found->notFound, said);
        QCOMPARE(*found->filmAboveThroughout, safetyFactor < 1);
        d.inputs.safetyFactor = std::numeric_limits<double>::quiet_NaN();
        QVERIFY(!engine::transitionSpeedOf(d.inputs, d.oil));
    }

    // Where hmin has no value at any speed (ν typed absurdly, CF beyond table 5 everywhere),
    // nothing is said to pass or fail: no n_tr, no side, and the words say why.
    void transitionWithoutValues() {
        hand::Design d = hand::design(QStringLiteral("A"));
        d.inputs.kinematicViscosity = 1e300;
        const std::optional<engine::TransitionSpeed> found =
            engine::transitionSpeedOf(d.inputs, d.oil);
        QVERIFY(found && !found->speed && !found->enoughMargin());
        QVERIFY(!found->filmAboveThroughout);
        QCOMPARE(found->notFound,
                 QStringLiteral("在 10～10000 r/min 内 hmin 均无值，求不出过渡转速"));
    }
};

QTEST_GUILESS_MAIN(TestRunningConditions)
#include "test_running_conditions.moc"
