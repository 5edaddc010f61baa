#include "clearance_sweep.h"
#include "temperature_study.h"
#include "worked_inputs.h"

#include <QTest>

#include <cmath>

using namespace bearing;

// The design across the mean oil temperature tm, its ψ held: ν off figure 4 scaled to the ν
// typed at the design's own tm, and the tm at which the heat balance holds.
namespace {

// The worked example's oil, whose line figure 4 draws from -20 to 130 ℃.
const QString worked32 = QStringLiteral("L-FD32");

} // namespace

class TestTemperatureStudy : public QObject {
    Q_OBJECT

private slots:
    // The span is where figure 4 draws the oil's line, evenly sampled, both ends included.
    void sweepsFigureFoursSpan() {
        const auto sweep = engine::sweepTemperature(worked::inputs(), worked32, 11);
        QVERIFY(sweep);
        QCOMPARE(sweep->from, -20.0);
        QCOMPARE(sweep->to, 130.0);
        QCOMPARE(sweep->points.size(), 11);
        QCOMPARE(sweep->points.first().meanTemperature, -20.0);
        QCOMPARE(sweep->points.last().meanTemperature, 130.0);
        QCOMPARE(sweep->assumed, 50.0);
    }

    // At the design's own tm the picture over tm and the picture over ψ show the same design:
    // the ν typed, the tables read alike.
    void agreesWithTheClearancePictureAtTheDesignsTm() {
        const engine::Inputs in = worked::inputs();
        const engine::TemperaturePoint own = engine::temperaturePointAt(in, worked32, 50);
        const engine::SweepPoint same =
            engine::clearancePointAt(in, worked32, in.relativeClearance);
        QCOMPARE(own.viscosity, std::optional(in.kinematicViscosity));
        QVERIFY(own.inletTemperature && same.inletTemperature);
        QCOMPARE(*own.inletTemperature, *same.inletTemperature);
        QCOMPARE(*own.filmThickness, *same.filmThickness);
    }

    // The balance: at the tm found, t1 is 40 ℃, i.e. the assumed tm is t1 + Δt/2. The worked
    // design assumed 50 ℃ and gives t1 = 43.9 ℃, so the balance lies below 50 ℃, where a
    // thicker oil heats up more.
    void balanceGivesFortyDegreesInlet() {
        const engine::Inputs in = worked::inputs();
        const auto sweep = engine::sweepTemperature(in, worked32);
        QVERIFY(sweep && sweep->balanced);
        // By hand, halving t1(tm) − 40 as computed in mapAgreesWithAHandComputation: 46.990 ℃
        // (η steps with its fourth decimal, so t1 there is 39.998 ℃, not quite 40).
        QVERIFY2(std::abs(*sweep->balanced - 46.990) < 0.01,
                 qPrintable(QString::number(*sweep->balanced)));
        const engine::TemperaturePoint there =
            engine::temperaturePointAt(in, worked32, *sweep->balanced);
        QVERIFY(there.inletTemperature && there.temperatureRise);
        QVERIFY(std::abs(*there.inletTemperature - 40) < 0.01);
        QVERIFY(std::abs(*sweep->balanced -
                         (*there.inletTemperature + *there.temperatureRise / 2)) < 1e-9);
    }

    // Each cell of the map is the design at its ψ and tm, as the tm study works it out; ν is
    // read once a row, to the same value.
    void mapCellsAreTheDesignThere() {
        const engine::Inputs in = worked::inputs();
        const auto map = engine::mapDesign(in, worked32, 0.0005, 0.0025, 20, 80, 9, 7);
        QVERIFY(map);
        QCOMPARE(map->cells.size(), 63);
        QCOMPARE(map->psiAt(0), 0.0005);
        QCOMPARE(map->psiAt(8), 0.0025);
        QCOMPARE(map->tmAt(6), 80.0);
        for (const auto& [column, row] : {std::pair{0, 0}, {4, 3}, {8, 6}, {2, 5}}) {
            engine::Inputs there = in;
            there.relativeClearance = map->psiAt(column);
            const engine::TemperaturePoint own =
                engine::temperaturePointAt(there, worked32, map->tmAt(row));
            const engine::TemperaturePoint& cell = map->at(column, row);
            QCOMPARE(cell.meanTemperature, own.meanTemperature);
            QCOMPARE(cell.viscosity, own.viscosity);
            QCOMPARE(cell.inletTemperature, own.inletTemperature);
            QCOMPARE(cell.filmThickness, own.filmThickness);
            QCOMPARE(cell.passes(), own.passes());
        }
    }

    // Three points of the worked design's map against a computation by hand from the printed
    // rows B/d = 1.0 of tables 5 to 7 and figure 4's two grade-32 lines (L-HL32 32/5.0 and
    // L-TSA32 32/6.0 mm²/s at 40/100 ℃, Walther's straight line, their middle, scaled so that
    // 50 ℃ gives the ν typed, 20): η = ρν to four decimals as the window shows it, v = 5.24 m/s
    // as CF takes it, CF = ψ²·1000F/(2ηvB),
    // ε, Cμ and Cq by straight lines between the printed columns, hmin = ψ·1000·d·(1−ε)/2,
    // Δt = 0.8·Cμ·p/(c·ρ·Cq) with p = 1 MPa, t1 = tm − Δt/2.
    void mapAgreesWithAHandComputation_data() {
        QTest::addColumn<double>("psi");
        QTest::addColumn<double>("tm");
        QTest::addColumn<double>("nu");
        QTest::addColumn<double>("hmin");
        QTest::addColumn<double>("t1");
        // ν 20, CF 1.1927, ε 0.5829, Cμ 3.4788, Cq 0.1334, Δt 12.197.
        QTest::newRow("ψ 0.0015, tm 50 ℃") << 0.0015 << 50.0 << 20.0 << 31.285 << 43.901;
        // ν 24.1865, η 0.0218, CF 0.6303, ε 0.4156, Cμ 5.7307, Cq 0.1050, Δt 25.540: too cold.
        QTest::newRow("ψ 0.0012, tm 45 ℃") << 0.0012 << 45.0 << 24.1865 << 35.061 << 32.230;
        // ν 16.7459, η 0.0151, CF 2.5277, ε 0.7532, Cμ 2.1160, Cq 0.1427, Δt 6.938: too warm.
        QTest::newRow("ψ 0.002, tm 55 ℃") << 0.002 << 55.0 << 16.7459 << 24.675 << 51.531;
    }
    void mapAgreesWithAHandComputation() {
        QFETCH(double, psi);
        QFETCH(double, tm);
        QFETCH(double, nu);
        QFETCH(double, hmin);
        QFETCH(double, t1);
        // A map whose grid passes through the point.
        const auto map =
            engine::mapDesign(worked::inputs(), worked32, psi, psi * 2, tm, tm + 10, 2, 2);
        QVERIFY(map);
        const engine::TemperaturePoint& cell = map->at(0, 0);
        QVERIFY(cell.viscosity && cell.filmThickness && cell.inletTemperature);
        // The hand computation is written to three decimals; the window rounds hmin to four.
        const auto near = [](double actual, double expected, double within) {
            return std::abs(actual - expected) <= within
                       ? QByteArray()
                       : QByteArray::number(actual, 'g', 10) + " against " +
                             QByteArray::number(expected, 'g', 10);
        };
        const QByteArray nuOff = near(*cell.viscosity, nu, 0.0001);
        const QByteArray hminOff = near(*cell.filmThickness, hmin, 0.002);
        const QByteArray t1Off = near(*cell.inletTemperature, t1, 0.002);
        QVERIFY2(nuOff.isEmpty(), nuOff);
        QVERIFY2(hminOff.isEmpty(), hminOff);
        QVERIFY2(t1Off.isEmpty(), t1Off);
    }

    void noMapOverEmptySpans_data() {
        QTest::addColumn<double>("psiFrom");
        QTest::addColumn<double>("psiTo");
        QTest::addColumn<double>("tmFrom");
        QTest::addColumn<double>("tmTo");
        QTest::newRow("ψ reversed") << 0.002 << 0.001 << 20.0 << 80.0;
        QTest::newRow("ψ from zero") << 0.0 << 0.001 << 20.0 << 80.0;
        QTest::newRow("tm one point") << 0.001 << 0.002 << 50.0 << 50.0;
        QTest::newRow("tm not a number") << 0.001 << 0.002 << std::nan("") << 80.0;
    }
    void noMapOverEmptySpans() {
        QFETCH(double, psiFrom);
        QFETCH(double, psiTo);
        QFETCH(double, tmFrom);
        QFETCH(double, tmTo);
        QVERIFY(!engine::mapDesign(worked::inputs(), worked32, psiFrom, psiTo, tmFrom, tmTo));
    }

    void noSweepWithoutALineOrAClearance_data() {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<double>("psi");
        QTest::newRow("an oil figure 4 has no line for") << QStringLiteral("L-FD22") << 0.0015;
        QTest::newRow("no oil chosen") << QStringLiteral("选择牌号") << 0.0015;
        QTest::newRow("no ψ") << worked32 << 0.0;
        QTest::newRow("ψ not a number") << worked32 << std::nan("");
    }
    void noSweepWithoutALineOrAClearance() {
        QFETCH(QString, grade);
        QFETCH(double, psi);
        engine::Inputs in = worked::inputs();
        in.relativeClearance = psi;
        QVERIFY(!engine::sweepTemperature(in, grade));
    }
};

QTEST_APPLESS_MAIN(TestTemperatureStudy)
#include "test_temperature_study.moc"
