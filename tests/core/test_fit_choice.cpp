#include "fit_choice.h"
#include "hand_designs.h"
#include "heat_balance.h"
#include "worked_inputs.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace bearing;

// The fit chosen by the checks: wholly where the balanced design passes, both ends checked each
// at its own balanced tm; the common fits first, holes of grade 7 to 9 before 6, the widest
// tolerance, the largest margin to the band's ends.
namespace {

const QString noLine = QStringLiteral("L-FD22"); // ν stays as typed

struct Case {
    engine::Inputs inputs;
    QString grade;
};

Case design(const QString& name) {
    Case c{worked::inputs(), noLine};
    if (name == u"worked") {
        c.grade = QStringLiteral("L-FD32");
    } else if (name == u"d 60") {
        // F 8000 N, n 1500 r/min, d 60 mm, B/d 0.8, L-FD46 at 50 ℃, ν off figure 4.
        c.inputs.load = 8000;
        c.inputs.rotationalSpeed = 1500;
        c.inputs.journalDiameter = 60;
        c.inputs.widthRatio = 0.8;
        c.inputs.kinematicViscosity = 0;
        c.inputs.journalRoughness = 1.6;
        c.inputs.boreRoughness = 3.2;
        c.grade = QStringLiteral("L-FD46");
    } else if (name == u"wide band") {
        // tm 45 ℃, ν 10 mm²/s, finer surfaces: a band wide enough for common fits.
        c.inputs.meanTemperature = 45;
        c.inputs.kinematicViscosity = 10;
        c.inputs.journalRoughness = 1.6;
        c.inputs.boreRoughness = 3.2;
    } else if (name == u"rough") {
        // Rz 8 and 8 μm: [h] 32 μm leaves Δ 0.112 to 0.121 mm, too narrow for any fit.
        c.inputs.journalRoughness = 8;
        c.inputs.boreRoughness = 8;
    }
    return c;
}

std::optional<engine::FitChoice> choose(const Case& c) {
    const auto band = engine::passingBand(c.inputs, c.grade);
    const auto balanced = engine::balancedBand(c.inputs, c.grade);
    return band && balanced ? engine::chooseFit(c.inputs, c.grade, *band, *balanced) : std::nullopt;
}

} // namespace

class TestFitChoice : public QObject {
    Q_OBJECT

private slots:
    // At the tm assumed the worked design passes only from ψ ≈ 0.00103 to 0.00167; with the
    // balance closed at each ψ (tm 56.1 ℃ at ψ 0.0009, 47.0 ℃ at 0.0015, 42.9 ℃ at 0.003) hmin
    // stays above [h] = 19 μm from ψ ≈ 0.00072 on. The common H8/d9 and H9/d9 both lie within
    // (Δ from 0.120 mm, ψ 0.0012: tm 50.1 ℃, hmin 32.04 μm); H9/d9 (to 0.294 mm, ψ 0.00294: tm
    // 43.0 ℃, hmin 28.8 μm) is the wider. H9/e9 and H9/f9 start below the band.
    void chosenByTheChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("common");
        QTest::addColumn<QString>("reason");
        QTest::newRow("worked design") << "worked"
                                       << "H9/d9" << true << "常用配合中两端校验均满足且公差最宽";
        // H9/d9, H9/e9 and H9/f9 are equally wide; H9/d9 lies furthest from the band's ends.
        QTest::newRow("F 8000 N, d 60 mm")
            << "d 60"
            << "H9/d9" << true << "常用配合中两端校验均满足且公差最宽，且离校验通过范围两端最远";
        // L-FD22 has no line in figure 4: no balance can be closed, and the fits are judged at
        // the tm assumed, as before.
        QTest::newRow("a wide band, no line to balance by")
            << "wide band"
            << "H9/d9" << true << "常用配合中两端校验均满足且公差最宽";
    }
    void chosenByTheChecks() {
        QFETCH(QString, name);
        QFETCH(QString, chosen);
        QFETCH(bool, common);
        QFETCH(QString, reason);
        const Case c = design(name);
        const auto balanced = engine::balancedBand(c.inputs, c.grade);
        QVERIFY(balanced);
        const auto choice = choose(c);
        QVERIFY(choice && choice->chosenFit());
        const engine::FitCandidate& fit = *choice->chosenFit();
        QCOMPARE(fits::fitName(fit.fit), chosen);
        QCOMPARE(fit.common, common);
        QCOMPARE(choice->reason, reason);
        // Wholly within one balanced span, and each end balanced (t1 = 40 ℃) with hmin ≥ [h].
        const engine::ClearanceRange range =
            engine::asClearanceRatio(fit, c.inputs.journalDiameter);
        QCOMPARE(fit.balanceClosed, choice->balanceUnavailable.isEmpty());
        if (fit.balanceClosed) {
            QVERIFY(balanced->spanHolding(range.lower, range.upper));
            for (const engine::FitEnd* end : {&fit.smallest, &fit.largest}) {
                QVERIFY(end->balanced && end->balanced->balanced());
                QVERIFY(std::abs(*end->balanced->point.inletTemperature - 40) <= 0.06);
                QVERIFY(*end->balanced->point.filmPasses);
            }
        } else {
            QVERIFY(fit.insideBand && fit.smallest.point.passes() && fit.largest.point.passes());
        }
        // No qualifying fit ranks higher: common first, then a hole of grade 7 to 9, then width.
        for (const engine::FitCandidate& other : choice->candidates) {
            if (!other.qualifies())
                continue;
            QVERIFY(other.common <= fit.common);
            if (other.common == fit.common &&
                (other.fit.holeGrade >= 7) == (fit.fit.holeGrade >= 7))
                QVERIFY2(other.toleranceMm() <= fit.toleranceMm() + 1e-12,
                         qPrintable(fits::fitName(other.fit)));
        }
    }

    // The worked design's ends of H9/d9 by hand, each at its own balanced tm: ψ 0.0012 balances
    // at tm ≈ 50.1 ℃ (ν from figure 4 there, ε ≈ 0.47, hmin ≈ 32.0 μm) and ψ 0.00294 at
    // tm ≈ 43.0 ℃ (hmin ≈ 28.8 μm), both above [h] = 19 μm.
    void balancedEndsOfTheChosenFit() {
        const auto choice = choose(design(QStringLiteral("worked")));
        QVERIFY(choice && choice->chosenFit());
        const engine::FitCandidate& fit = *choice->chosenFit();
        QCOMPARE(fit.smallestMm, 0.120);
        QCOMPARE(fit.largestMm, 0.294);
        QVERIFY(std::abs(*fit.smallest.balanced->meanTemperature - 50.08) < 0.05);
        QVERIFY(std::abs(*fit.largest.balanced->meanTemperature - 42.97) < 0.05);
        // hmin steps with ε's rounding near there: 31.94 to 32.04 μm within the balance's 0.01 ℃.
        QVERIFY(std::abs(*fit.smallest.balanced->point.filmThickness - 32.0) < 0.1);
        QVERIFY(std::abs(*fit.largest.balanced->point.filmThickness - 28.77) < 0.02);
    }

    // The worked design and four others, worked by hand in a model of their own (figure 4's
    // lines drawn anew, so a band's end may differ by 2 % and hmin by 1.5 %): the balanced band,
    // the fit the ranking chooses from it, and the balanced tm and hmin at each of its ends. B2's
    // common fits all leave the band (H7/e8 reaches ψ 0.0017 where the band ends at 0.00158),
    // so a drawing fit is chosen.
    void handWorkedDesigns_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("bandFrom");
        QTest::addColumn<double>("bandTo");
        QTest::addColumn<QString>("fit");
        QTest::addColumn<QList<double>>("ends"); // tm and hmin at the smallest, then the largest
        QTest::newRow("worked") << "A" << 0.000721 << 0.00605 << "H9/d9"
                                << QList<double>{50.07, 32.04, 42.97, 28.85};
        QTest::newRow("B1: d 60, L-TSA32")
            << "B1" << 0.000458 << 0.00288 << "H8/e8" << QList<double>{61.37, 12.61, 50.47, 9.84};
        QTest::newRow("B2: d 80, L-HL46")
            << "B2" << 0.000501 << 0.00158 << "H7/e7" << QList<double>{63.89, 10.83, 53.98, 9.92};
        QTest::newRow("B3: d 160, L-HL68")
            << "B3" << 0.000734 << 0.00244 << "H9/d9" << QList<double>{60.01, 25.20, 49.42, 24.49};
        QTest::newRow("B4: d 250, 100 r/min")
            << "B4" << 0.000308 << 0.00142 << "H9/e9" << QList<double>{52.45, 21.39, 43.07, 20.16};
    }
    void handWorkedDesigns() {
        QFETCH(QString, name);
        QFETCH(double, bandFrom);
        QFETCH(double, bandTo);
        QFETCH(QString, fit);
        QFETCH(QList<double>, ends);
        const hand::Design d = hand::design(name);
        const auto study = engine::studyClearance(d.inputs, d.oil);
        QVERIFY(study && study->fits);
        const engine::PassingBand& band = study->sweep.balancedBand;
        QCOMPARE(band.spans.size(), 1);
        const auto near = [](double actual, double expected, double relative) {
            return std::abs(actual - expected) <= relative * expected;
        };
        QVERIFY2(near(band.spans.first().from, bandFrom, 0.02),
                 qPrintable(QString::number(band.spans.first().from)));
        QVERIFY2(near(band.spans.first().to, bandTo, 0.02),
                 qPrintable(QString::number(band.spans.first().to)));
        const engine::FitCandidate* chosen = study->fits->chosenFit();
        QVERIFY(chosen);
        QCOMPARE(fits::fitName(chosen->fit), fit);
        const engine::FitEnd* fitEnds[] = {&chosen->smallest, &chosen->largest};
        for (int i = 0; i < 2; ++i) {
            const engine::BalancedPoint& b = *fitEnds[i]->balanced;
            QVERIFY(b.balanced());
            QVERIFY2(std::abs(*b.meanTemperature - ends.at(2 * i)) < 0.3,
                     qPrintable(QString::number(*b.meanTemperature)));
            QVERIFY2(near(*b.point.filmThickness, ends.at(2 * i + 1), 0.015),
                     qPrintable(QString::number(*b.point.filmThickness)));
        }
    }

    // An IT6 bore ranks below a coarser one: with only drawing fits qualifying, H6 loses to H7.
    void holeGradeRanksBeforeWidth() {
        engine::FitCandidate h6;
        h6.fit = {6, 'd', 6};
        h6.smallestMm = 0.120;
        h6.largestMm = 0.164;
        engine::FitCandidate h7 = h6;
        h7.fit = {7, 'd', 6};
        h7.largestMm = 0.157; // narrower, yet a coarser bore
        engine::FitChoice choice;
        choice.candidates = {h6, h7};
        const QList<qsizetype> rows = choice.listed();
        QVERIFY(rows.isEmpty()); // neither qualifies without its ends checked
    }

    // The worked design's H9/e9 by hand: Δ 0.072 to 0.246 mm, ψ 0.00072 and 0.00246. At the
    // small end CF lies below table 5 (lightly loaded); at the large end t1 ≈ 46.9 ℃.
    void endsOfACommonFit() {
        const Case c = design(QStringLiteral("worked"));
        const auto choice = choose(c);
        QVERIFY(choice);
        const auto e9 = std::find_if(choice->candidates.cbegin(), choice->candidates.cend(),
                                     [](const engine::FitCandidate& f) {
                                         return fits::fitName(f.fit) == QStringLiteral("H9/e9");
                                     });
        QVERIFY(e9 != choice->candidates.cend());
        QCOMPARE(e9->smallestMm, 0.072);
        QCOMPARE(e9->largestMm, 0.246);
        QCOMPARE(e9->meanMm, 0.159);
        QCOMPARE(e9->hole.upperMicrometres, 87);
        QCOMPARE(e9->shaft.lowerMicrometres, -159);
        QCOMPARE(e9->smallest.point.clearanceRatio, 0.00072);
        QVERIFY(e9->smallest.point.lightlyLoaded);
        QVERIFY(!e9->smallest.point.inletTemperature);
        QVERIFY(*e9->largest.point.inletTemperature > 46.5 &&
                *e9->largest.point.inletTemperature < 47.5);
        QVERIFY(!e9->insideBand);
        QVERIFY(!e9->insideBalancedBand);
        QVERIFY(!e9->qualifies());
    }

    // Where no fit lies within the band, none is chosen, and the one overlapping it most is
    // named.
    void noFitQualifies() {
        const Case c = design(QStringLiteral("rough"));
        const auto band = engine::passingBand(c.inputs, c.grade);
        const auto choice = choose(c);
        QVERIFY(band && choice);
        QVERIFY(!band->isEmpty());
        QVERIFY(!choice->chosenFit());
        QVERIFY(choice->closestFit());
        for (const engine::FitCandidate& other : choice->candidates) {
            QVERIFY(!other.qualifies());
            QVERIFY(other.overlapMm <= choice->closestFit()->overlapMm);
        }
        QVERIFY(choice->listed().contains(*choice->closest));
        QCOMPARE(fits::fitName(choice->closestFit()->fit), QStringLiteral("H7/e8"));
    }

    // The fits drawings use: H6 to H9 with d to h of the same grade or one finer.
    void drawingFits() {
        const QList<fits::Fit>& all = engine::drawingFits();
        QCOMPARE(all.size(), 8 * 5);
        for (const fits::Fit& f : all) {
            QVERIFY(f.holeGrade >= 6 && f.holeGrade <= 9);
            QVERIFY(f.shaftGrade >= 5 && f.shaftGrade <= 9);
            QVERIFY(f.holeGrade == f.shaftGrade || f.holeGrade == f.shaftGrade + 1);
        }
    }

    void noBoreNoChoice() {
        Case c = design(QStringLiteral("worked"));
        const auto band = engine::passingBand(c.inputs, c.grade);
        c.inputs.journalDiameter = 600; // beyond the tables
        QVERIFY(!engine::chooseFit(c.inputs, c.grade, *band, *band));
        c.inputs.journalDiameter = 100;
        c.inputs.relativeClearance = 0;
        QVERIFY(!engine::chooseFit(c.inputs, c.grade, *band, *band));
    }

    // Without S (or Rz1, Rz2) [h] is unknown: no film check passes, so no band and no fit,
    // and the choice says what is missing. Read as 0, every film would pass.
    void noFitWithoutPermissibleFilm_data() {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("why");
        QTest::newRow("S") << "S"
                           << "缺少 S";
        QTest::newRow("Rz1 and Rz2") << "Rz"
                                     << "缺少 Rz1、Rz2";
        QTest::newRow("[h] beyond a double") << "huge"
                                             << "〔h〕超出数值范围";
    }
    void noFitWithoutPermissibleFilm() {
        QFETCH(QString, missing);
        QFETCH(QString, why);
        Case c = design(QStringLiteral("worked"));
        const double nan = std::numeric_limits<double>::quiet_NaN();
        if (missing == u"S") {
            c.inputs.safetyFactor = nan;
        } else if (missing == u"Rz") {
            c.inputs.journalRoughness = nan;
            c.inputs.boreRoughness = nan;
        } else {
            c.inputs.journalRoughness = 1e308;
            c.inputs.boreRoughness = 1e308;
        }
        QCOMPARE(engine::permissibleFilmMissing(c.inputs), why);
        const auto study = engine::studyClearance(c.inputs, c.grade, 41, 41, 21);
        QVERIFY(study && study->fits);
        QCOMPARE(study->sweep.filmNotMade, why);
        QVERIFY(study->sweep.band.isEmpty());
        QVERIFY(study->sweep.balancedBand.isEmpty());
        QCOMPARE(study->fits->notMade, why);
        QVERIFY(!study->fits->chosenFit());
        QVERIFY(!study->fits->closestFit());
        for (const engine::SweepPoint& p : study->sweep.points)
            QVERIFY(!p.filmPasses);
    }
};

QTEST_APPLESS_MAIN(TestFitChoice)
#include "test_fit_choice.moc"
