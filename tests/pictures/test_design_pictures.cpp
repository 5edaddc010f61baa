#include "clearance_chart.h"
#include "design_map_chart.h"
#include "fit_choice.h"
#include "song_face.h"
#include "temperature_chart.h"
#include "worked_inputs.h"

#include <QPainterPath>
#include <QSizeF>
#include <QTest>

#include <cmath>

using namespace bearing;
using namespace Qt::StringLiterals;

// The tm picture and the design map in what they claim: the region's lines where the checks
// change, the spans of tm that pass, and the answers in words.
namespace {

const QString worked32 = u"L-FD32"_s;

engine::DesignMap workedMap() {
    return *engine::mapDesignForOil(worked::inputs(), worked32, 0.0005, 0.0025);
}

} // namespace

class TestDesignPictures : public QObject {
    Q_OBJECT

private slots:
    // Each piece of a boundary lies where its quantity meets its limit: the design worked out
    // at the middle of every piece stands within a small part of a step of it.
    void boundariesLieOnTheirLimits_data() {
        QTest::addColumn<int>("boundary");
        QTest::addColumn<double>("within");
        QTest::newRow("hmin = [h]") << int(pictures::Boundary::Film) << 0.5;
        QTest::newRow("t1 = 35") << int(pictures::Boundary::Coolest) << 0.3;
        QTest::newRow("t1 = 45") << int(pictures::Boundary::Warmest) << 0.3;
    }
    void boundariesLieOnTheirLimits() {
        QFETCH(int, boundary);
        QFETCH(double, within);
        const engine::DesignMap map = workedMap();
        const auto which = pictures::Boundary(boundary);
        const QList<QLineF> pieces = pictures::boundaryPieces(map, which);
        QVERIFY(pieces.size() > 20);
        for (const QLineF& piece : pieces) {
            engine::Inputs at = worked::inputs();
            at.relativeClearance = piece.center().x();
            const engine::TemperaturePoint p =
                engine::temperaturePointAt(at, worked32, piece.center().y());
            const double value = which == pictures::Boundary::Film      ? *p.filmThickness - 19
                                 : which == pictures::Boundary::Coolest ? *p.inletTemperature - 35
                                                                        : *p.inletTemperature - 45;
            QVERIFY2(std::abs(value) < within,
                     qPrintable(u"ψ=%1 tm=%2: %3"_s.arg(piece.center().x())
                                    .arg(piece.center().y())
                                    .arg(value)));
        }
    }

    // The shading ends on the boundary lines, at any size: no line runs through shaded
    // ground, and the shading meets the lines. A fill of whole cells spilled up to half a cell
    // past them, so that both sides of a line were shaded.
    void regionEndsOnItsLines_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("on screen") << QSizeF(560, 420);
        QTest::newRow("on paper, large") << QSizeF(1600, 1200);
    }
    void regionEndsOnItsLines() {
        QFETCH(QSizeF, size);
        const engine::DesignMap map = workedMap();
        const pictures::DesignMapLayout layout(QRectF(QPointF(0, 0), size), map, {},
                                               pictures::mixedPixelFont(12));
        const QPainterPath region = pictures::passingRegion(map, layout);
        int meeting = 0;
        for (const auto boundary :
             {pictures::Boundary::Film, pictures::Boundary::Coolest, pictures::Boundary::Warmest})
            for (const QLineF& piece : pictures::boundaryPieces(map, boundary)) {
                const QLineF onPlot(layout.xOf(piece.x1()), layout.yOf(piece.y1()),
                                    layout.xOf(piece.x2()), layout.yOf(piece.y2()));
                if (onPlot.length() < 1)
                    continue;
                const QPointF across = QPointF(-onPlot.dy(), onPlot.dx()) / onPlot.length();
                const bool left = region.contains(onPlot.center() - across);
                const bool right = region.contains(onPlot.center() + across);
                QVERIFY2(!(left && right),
                         qPrintable(u"%1 at ψ=%2 tm=%3"_s.arg(pictures::boundaryLabel(boundary))
                                        .arg(piece.center().x())
                                        .arg(piece.center().y())));
                meeting += left || right;
            }
        QVERIFY(meeting > 20);
    }

    // The map is drawn where the region is: none of it is cut off at the top or the bottom,
    // and the span is narrower than figure 4's 150 ℃.
    void mapSpansTheRegion() {
        const engine::DesignMap map = workedMap();
        QVERIFY(map.tmFrom > -20);
        QVERIFY(map.tmTo < 130);
        QVERIFY(map.tmTo - map.tmFrom >= 20);
        bool anywhere = false;
        for (int column = 0; column < map.columns; ++column) {
            QVERIFY(!map.at(column, 0).passes());
            QVERIFY(!map.at(column, map.rows - 1).passes());
            for (int row = 0; row < map.rows; ++row)
                anywhere = anywhere || map.at(column, row).passes();
        }
        QVERIFY(anywhere);
    }

    // The shaded spans of tm are runs of passing points, each bounded by points that fail, the
    // ends found between them: for the worked design 43.10 and 50.85 ℃, where the points 0.94 ℃
    // apart give 43.8 and 50.3 ℃.
    void passingTemperaturesAreRunsOfPassingPoints() {
        const auto sweep = engine::sweepTemperature(worked::inputs(), worked32);
        QVERIFY(sweep);
        const auto spans = engine::passingTemperatures(*sweep);
        QCOMPARE(spans.size(), 1);
        QVERIFY2(std::abs(spans.first().first - 43.10) < 0.01,
                 qPrintable(QString::number(spans.first().first)));
        QVERIFY2(std::abs(spans.first().second - 50.85) < 0.01,
                 qPrintable(QString::number(spans.first().second)));
        for (const engine::TemperaturePoint& p : sweep->points) {
            const bool inside = p.meanTemperature >= spans.first().first &&
                                p.meanTemperature <= spans.first().second;
            QCOMPARE(p.passes(), inside);
        }
        QVERIFY(*sweep->balanced > spans.first().first && *sweep->balanced < spans.first().second);
    }

    // The answers in words, where the balance holds and where it cannot.
    void answers_data() {
        QTest::addColumn<double>("load");
        QTest::addColumn<double>("specificHeat");
        QTest::addColumn<QString>("begins");
        QTest::newRow("worked design")
            << 10000.0 << 1900.0 << u"取 tm ≈ 47 ℃ 时热平衡成立（t1 = 40 ℃）；"_s;
        // Where the balance holds the film is too thin: no tm passes both checks.
        QTest::newRow("balance without a film")
            << 10000.0 << 100.0
            << u"取 tm ≈ 93.6 ℃ 时热平衡成立（t1 = 40 ℃）；在 tm = -20～130 ℃ 内没有同时满足两项校验的油温"_s;
        // An oil that takes up hardly any heat warms so much that t1 stays below 40 ℃ wherever
        // figure 4 goes.
        QTest::newRow("little heat taken up")
            << 10000.0 << 10.0
            << u"在 tm = 有值的 25～130 ℃ 内 t1 均低于 40 ℃，热平衡不成立；tm 低于 25 ℃ 时无值可查："_s;
        // A light load: t1 has values only from about 53 ℃ up, where it lies above 40 ℃; below,
        // ε < 0.3 and the tables give nothing.
        QTest::newRow("a lighter load")
            << 3000.0 << 1900.0
            << u"在 tm = 有值的 53.1～130 ℃ 内 t1 均高于 40 ℃，热平衡不成立；tm 低于 53.1 ℃ 时无值可查：CF="_s;
        // So light a load that the tables give nothing at any tm (ε < 0.3).
        QTest::newRow("light load") << 100.0 << 1900.0 << u"尚无法计算 t1"_s;
    }
    void answers() {
        QFETCH(double, load);
        QFETCH(double, specificHeat);
        QFETCH(QString, begins);
        engine::Inputs in = worked::inputs();
        in.load = load;
        in.specificHeat = specificHeat;
        const auto sweep = engine::sweepTemperature(in, worked32);
        QVERIFY(sweep);
        QVERIFY2(pictures::temperatureAnswer(*sweep).startsWith(begins),
                 qPrintable(pictures::temperatureAnswer(*sweep)));
    }

    // The tm picture spans the part of figure 4's span with values, with a twentieth to spare
    // and room beside the marks, and says what it leaves out: the worked design has values from
    // 25 ℃ up, so the picture starts near 17.5 ℃, not at −20 ℃; with F = 3000 N from 53.1 ℃, the
    // tm assumed (50 ℃) keeping its room down to 25 ℃.
    void temperaturePictureSpansItsValues_data() {
        QTest::addColumn<double>("load");
        QTest::addColumn<double>("from");
        QTest::addColumn<QString>("said");
        QTest::newRow("worked design")
            << 10000.0 << 17.5 << u"；tm 低于 25 ℃ 时表中无值，图中未画"_s;
        QTest::newRow("a lighter load")
            << 3000.0 << 25.0 << u"；tm 低于 53.1 ℃ 时表中无值，图中未画"_s;
    }
    void temperaturePictureSpansItsValues() {
        QFETCH(double, load);
        QFETCH(double, from);
        QFETCH(QString, said);
        engine::Inputs in = worked::inputs();
        in.load = load;
        const auto sweep = engine::sweepTemperature(in, worked32);
        QVERIFY(sweep);
        const auto [drawnFrom, drawnTo] = pictures::drawnTemperatureSpan(*sweep);
        QVERIFY2(std::abs(drawnFrom - from) < 0.6, qPrintable(QString::number(drawnFrom)));
        QCOMPARE(drawnTo, sweep->to);
        QVERIFY2(pictures::temperatureBasis(*sweep).endsWith(said),
                 qPrintable(pictures::temperatureBasis(*sweep)));
        const pictures::TemperatureChartLayout layout(QRectF(0, 0, 680, 520), *sweep,
                                                      pictures::songPixelFont(12));
        QCOMPARE(layout.from(), drawnFrom);
    }

    // Where no ψ passes and the design's own t1 lies in the range, the remedy goes by the side
    // t1 misses on where the film passes. tm 60 ℃, Rz 8 and 8 μm, ψ 0.001: the film reaches
    // [h] = 32 μm only at larger ψ, where t1 is above 45 ℃; t1 rises with ψ, so a smaller
    // clearance, not a larger one, moves it back.
    void remedyWhereNothingPasses() {
        engine::Inputs in = worked::inputs();
        in.meanTemperature = 60;
        in.journalRoughness = 8;
        in.boreRoughness = 8;
        in.relativeClearance = 0.001;
        const auto study = engine::studyClearance(in, worked32);
        QVERIFY(study && study->sweep.band.isEmpty());
        QVERIFY(*study->sweep.designPoint->inletTemperaturePasses);
        const QString answer = pictures::clearanceAnswer(study->sweep, study->fits);
        QVERIFY2(answer.contains(u"；t1 高于 45 ℃，轴承易于达到热平衡"_s), qPrintable(answer));
        QVERIFY2(answer.contains(u"也可适当减小间隙"_s), qPrintable(answer));
        QVERIFY2(!answer.contains(u"加大间隙"_s), qPrintable(answer));
    }

    // The clearance page names and marks the fit's clearance when running where the bore grows
    // otherwise than the steel journal: a tin-bronze bush opens H9/d9 to about 0.138～0.309 mm; a
    // babbitt lining on steel leaves it as made, and nothing is said.
    void runningClearanceInTheAnswer_data() {
        QTest::addColumn<double>("alpha");
        QTest::addColumn<QString>("said");
        QTest::newRow("tin bronze")
            << 18e-6 << u"；运行间隙 0.138～0.309 mm（ψ 0.00138～0.00309），两端校验均满足"_s;
        QTest::newRow("babbitt on steel") << 11.5e-6 << QString();
    }
    void runningClearanceInTheAnswer() {
        QFETCH(double, alpha);
        QFETCH(QString, said);
        engine::Inputs in = worked::inputs();
        in.boreExpansion = alpha;
        const auto study = engine::studyClearance(in, worked32);
        QVERIFY(study && study->fits && study->fits->chosenFit());
        const QString answer = pictures::clearanceAnswer(study->sweep, study->fits);
        QVERIFY2(said.isEmpty() ? !answer.contains(u"运行间隙"_s) : answer.endsWith(said),
                 qPrintable(answer));
        // The picture marks the running ends beside the band made cold, within its span.
        const pictures::ClearanceChartMarks marks =
            pictures::clearanceMarksOf(Design{}, study->fits);
        QCOMPARE(marks.runningRange.has_value(), !said.isEmpty());
        if (marks.runningRange) {
            QVERIFY(std::abs(marks.runningRange->first - 0.00138) < 0.00001);
            QVERIFY(std::abs(marks.runningRange->second - 0.00309) < 0.00001);
            QVERIFY(study->sweep.to > marks.runningRange->second);
        }
    }

    // The map's answer gives the region's own extent, its ends found between the points, and
    // says where the picture cuts it: the worked design passes at every ψ up to the map's right
    // edge, so its ψ is "≥"; on a map wide enough to hold it, it has both ends.
    void mapAnswerGivesTheRegionsExtent_data() {
        QTest::addColumn<double>("psiTo");
        QTest::addColumn<bool>("cut");
        QTest::newRow("cut by the picture") << 0.0025 << true;
        QTest::newRow("held by the picture") << 0.02 << false;
    }
    void mapAnswerGivesTheRegionsExtent() {
        QFETCH(double, psiTo);
        QFETCH(bool, cut);
        const auto map = engine::mapDesignForOil(worked::inputs(), worked32, 0.0005, psiTo, 60, 40);
        QVERIFY(map);
        const auto extent = engine::regionExtentOf(*map);
        QVERIFY(extent);
        QCOMPARE(extent->psiHighCut, cut);
        QVERIFY(!extent->psiLowCut);
        // The lower end lies between a failing point and a passing one, not on either.
        const double psiStep = map->psiAt(1) - map->psiAt(0);
        QVERIFY(std::fmod(extent->psiLow - map->psiFrom, psiStep) > 1e-9);
        const QString answer = pictures::designMapAnswer(*map, {});
        if (cut)
            QVERIFY2(answer.startsWith(u"两项校验均满足的区域在 ψ ≥ %1、"_s.arg(
                         pictures::psiText(extent->psiLow))) &&
                         answer.contains(u"区域延伸到图外"_s),
                     qPrintable(answer));
        else
            QVERIFY2(answer.startsWith(u"两项校验均满足的区域在 ψ = %1～%2、"_s.arg(
                         pictures::psiText(extent->psiLow), pictures::psiText(extent->psiHigh))),
                     qPrintable(answer));
    }

    // The map says whether the design's point is in the region, and which check fails where
    // it is not.
    void designPointInWords() {
        const engine::DesignMap map = workedMap();
        pictures::DesignMapMarks marks;
        marks.designClearance = 0.0015;
        marks.designPoint = engine::temperaturePointAt(worked::inputs(), worked32, 50);
        QVERIFY(pictures::designMapAnswer(map, marks)
                    .endsWith(u"本设计（ψ=0.0015，tm=50 ℃）在区域内"_s));
        marks.designPoint = engine::temperaturePointAt(worked::inputs(), worked32, 60);
        QVERIFY2(pictures::designMapAnswer(map, marks)
                     .endsWith(u"本设计（ψ=0.0015，tm=60 ℃）不在区域内（t1 不满足）"_s),
                 qPrintable(pictures::designMapAnswer(map, marks)));
    }
};

QTEST_MAIN(TestDesignPictures)
#include "test_design_pictures.moc"
