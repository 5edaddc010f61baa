#include "fit_choice.h"
#include "worked_inputs.h"

#include <QTest>

using namespace bearing;

// The fit chosen by the checks: wholly where both checks pass, both ends checked; the common
// fits first, then those drawings use; the widest tolerance of those that pass.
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
    return band ? engine::chooseFit(c.inputs, c.grade, *band) : std::nullopt;
}

} // namespace

class TestFitChoice : public QObject {
    Q_OBJECT

private slots:
    // The worked design passes from ψ ≈ 0.00103 to 0.00167, Δ 0.103 to 0.167 mm: no common fit
    // lies within (the nearest-mean fit H9/e9 runs 0.072 to 0.246 mm). Of the others, H6/d5
    // (0.120 to 0.157) and H6/d6 (0.120 to 0.164) do; H7/d6 (0.120 to 0.177) reaches beyond.
    // H6/d6 is the wider.
    void chosenByTheChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("common");
        QTest::newRow("worked design") << "worked"
                                       << "H6/d6" << false;
        // Band Δ ≈ 0.080 to 0.195 mm: the common H8/d9 (0.100 to 0.220) reaches beyond; H8/d8
        // (0.100 to 0.192) is the widest within.
        QTest::newRow("F 8000 N, d 60 mm") << "d 60"
                                           << "H8/d8" << false;
        // Common fits pass: H8/d9 and H9/d9, of which H9/d9 is the wider.
        QTest::newRow("a wide band") << "wide band"
                                     << "H9/d9" << true;
    }
    void chosenByTheChecks() {
        QFETCH(QString, name);
        QFETCH(QString, chosen);
        QFETCH(bool, common);
        const Case c = design(name);
        const auto band = engine::passingBand(c.inputs, c.grade);
        QVERIFY(band);
        const auto choice = engine::chooseFit(c.inputs, c.grade, *band);
        QVERIFY(choice && choice->chosenFit());
        const engine::FitCandidate& fit = *choice->chosenFit();
        QCOMPARE(fits::fitName(fit.fit), chosen);
        QCOMPARE(fit.common, common);
        // Wholly within one span, and all four end checks pass.
        const engine::ClearanceRange range =
            engine::asClearanceRatio(fit, c.inputs.journalDiameter);
        QVERIFY(band->spanHolding(range.lower, range.upper));
        for (const engine::FitEnd* end : {&fit.smallest, &fit.largest}) {
            QVERIFY(*end->point.filmPasses);
            QVERIFY(*end->point.inletTemperaturePasses);
        }
        // No fit that qualifies is wider, among the common ones where one qualifies.
        for (const engine::FitCandidate& other : choice->candidates)
            if (other.qualifies() && (other.common || !common))
                QVERIFY2(other.toleranceMm() <= fit.toleranceMm() + 1e-12,
                         qPrintable(fits::fitName(other.fit)));
        if (!common)
            for (const engine::FitCandidate& other : choice->candidates)
                QVERIFY(!other.common || !other.qualifies());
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
        QVERIFY(!engine::chooseFit(c.inputs, c.grade, *band));
        c.inputs.journalDiameter = 100;
        c.inputs.relativeClearance = 0;
        QVERIFY(!engine::chooseFit(c.inputs, c.grade, *band));
    }
};

QTEST_APPLESS_MAIN(TestFitChoice)
#include "test_fit_choice.moc"
