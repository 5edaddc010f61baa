#include "bearing_sketch.h"
#include "song_face.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace bearing;
using namespace Qt::StringLiterals;

// The bearing's sketch as a reader checks a drawing: the journal sunk along the load by e,
// the side view to scale, the cut walls hatched, and no centre line through a dimension's text.
namespace {

// The sheet draws its pictures 680 pixels wide, the sketch half as high, with 12-pixel texts.
const QRectF sheetArea(0, 0, 680, 340);

pictures::BearingSketch sketchOf(double ratio, double epsilon) {
    pictures::BearingSketch sketch;
    sketch.diameterMm = 100;
    sketch.widthMm = 100 * ratio;
    sketch.clearanceMm = 0.15;
    sketch.eccentricity = epsilon;
    sketch.filmThicknessUm = 30;
    return sketch;
}

QImage drawn(const pictures::BearingSketch& sketch, pictures::SketchDrawn& record,
             const QRectF& area = sheetArea) {
    QImage image(area.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    pictures::paintBearingSketch(painter, area, sketch, pictures::songPixelFont(12), &record);
    return image;
}

// The dark strokes a row of the image crosses between two x: a hatching's lines.
int strokesAlong(const QImage& image, int y, int fromX, int toX) {
    int strokes = 0;
    bool inStroke = false;
    for (int x = fromX; x < toX; ++x) {
        const bool dark = image.pixelColor(x, y).lightness() < 150;
        strokes += dark && !inStroke;
        inStroke = dark;
    }
    return strokes;
}

bool isBushGrey(QColor c) {
    return std::abs(c.red() - 215) <= 6 && std::abs(c.green() - 215) <= 6 &&
           std::abs(c.blue() - 215) <= 6;
}

// Does the segment come within half a pixel of the box?
bool crosses(const QLineF& line, const QRectF& box) {
    const int steps = std::max(1, int(line.length() * 2));
    for (int i = 0; i <= steps; ++i)
        if (box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(line.pointAt(double(i) / steps)))
            return true;
    return false;
}

} // namespace

Q_DECLARE_METATYPE(bearing::pictures::BearingSketch)

class TestBearingSketch : public QObject {
    Q_OBJECT

private slots:
    // B stands to d in the side view as in the design: the bush's grey spans B, the journal
    // through it d, in one scale (within a pixel); a bearing too wide for its room is drawn
    // smaller but still to scale.
    void sideViewIsToScale_data() {
        QTest::addColumn<double>("ratio");
        QTest::newRow("B/d 1") << 1.0;
        QTest::newRow("B/d 0.5") << 0.5;
        QTest::newRow("B/d 0.8") << 0.8;
        QTest::newRow("B/d 1.5") << 1.5;
        QTest::newRow("B/d 3") << 3.0;
    }
    void sideViewIsToScale() {
        QFETCH(double, ratio);
        pictures::SketchDrawn record;
        const QImage image = drawn(sketchOf(ratio, 0.6), record);
        // The top wall, a few rows under its outline: from its first grey pixel to its last.
        const auto greyIn = [&](int y) {
            QPair<int, int> span{image.width(), -1};
            for (int x = image.width() / 2; x < image.width(); ++x)
                if (isBushGrey(image.pixelColor(x, y)))
                    span = {std::min(span.first, x), std::max(span.second, x)};
            return span;
        };
        int top = 0;
        while (top < image.height() && greyIn(top).second - greyIn(top).first < 30)
            ++top;
        QVERIFY(top < image.height() - 3);
        const auto [left, right] = greyIn(top + 3);
        const int grey = right - left + 1;
        QVERIFY2(
            std::abs(grey - record.sideView.width()) <= 4,
            qPrintable(u"grey %1 px, side view %2 px"_s.arg(grey).arg(record.sideView.width())));
        QVERIFY(record.sideJournalDiameter > 0);
        QVERIFY2(std::abs(record.sideView.width() - ratio * record.sideJournalDiameter) <= 1,
                 qPrintable(u"B drawn %1 px, d drawn %2 px"_s.arg(record.sideView.width())
                                .arg(record.sideJournalDiameter)));
        QVERIFY(record.sideView.right() <= sheetArea.right());
    }

    // The journal's centre lies under the bore's, on the load's line, by ε of the radial
    // clearance as drawn: the e the dimension names.
    void journalSinksAlongTheLoad_data() {
        QTest::addColumn<double>("epsilon");
        for (double e : {0.0, 0.3, 0.6, 0.9})
            QTest::addRow("ε %g", e) << e;
    }
    void journalSinksAlongTheLoad() {
        QFETCH(double, epsilon);
        pictures::SketchDrawn record;
        drawn(sketchOf(1, epsilon), record);
        QVERIFY(record.radialGap > 3);
        QCOMPARE(record.journalCentre.x(), record.bushCentre.x());
        QVERIFY(std::abs(record.journalCentre.y() - record.bushCentre.y() -
                         epsilon * record.radialGap) < 1e-9);
    }

    // The bush is cut, so its section is hatched: many thin dark strokes cross the grey.
    void bushIsHatched() {
        pictures::SketchDrawn record;
        const QImage image = drawn(sketchOf(1, 0.6), record);
        const int strokes =
            strokesAlong(image, int(record.sideView.top() + 4), int(record.sideView.left()) + 2,
                         int(record.sideView.right()) - 2);
        QVERIFY2(strokes * 12 > record.sideView.width() / 2, qPrintable(QString::number(strokes)));
    }

    // The end view is a section across the axis: the journal, cut too, is hatched. Strokes
    // cross a row through its lower half, left of the centre line (the load's arrow stands on
    // the line, above the centre).
    void journalIsHatched() {
        pictures::SketchDrawn record;
        const QImage image = drawn(sketchOf(1, 0.6), record);
        const double r = record.journalDiameter / 2;
        const int y = int(record.journalCentre.y() + r * 0.5);
        const int from = int(record.journalCentre.x() - r * 0.8);
        const int to = int(record.journalCentre.x() - 4);
        const int strokes = strokesAlong(image, y, from, to);
        // As the bush's own hatching is counted: a stroke in every 24 pixels at the least.
        QVERIFY2(strokes * 24 > to - from, qPrintable(QString::number(strokes)));
    }

    // A split bush shows its joint: along the horizontal through the bore's centre, the wall is
    // crossed by one unbroken line; a solid bush has only the dashed centre line there.
    void splitBushShowsItsJoint_data() {
        QTest::addColumn<bool>("split");
        QTest::newRow("剖分式") << true;
        QTest::newRow("整体式") << false;
    }
    void splitBushShowsItsJoint() {
        QFETCH(bool, split);
        pictures::BearingSketch sketch = sketchOf(1, 0.6);
        sketch.split = split;
        pictures::SketchDrawn record;
        const QImage image = drawn(sketch, record);
        const double bore = record.journalDiameter / 2 + record.radialGap;
        const double outer = bore * 1.25;
        const int y = int(std::round(record.bushCentre.y()));
        int dark = 0;
        int all = 0;
        for (int x = int(record.bushCentre.x() - outer + 2);
             x < int(record.bushCentre.x() - bore - 2); ++x, ++all)
            dark += image.pixelColor(x, y).lightness() < 100;
        QCOMPARE(dark == all, split);
    }

    // The load is an arrow, F, pointing down onto the journal; the diameter is written "φ100".
    void loadArrowAndDiameter() {
        pictures::SketchDrawn record;
        QImage image = drawn(sketchOf(1, 0.6), record);
        QCOMPARE(record.texts.size(), 6);
        // Below the arrow's tail, on the centre line, the shaft is drawn solid.
        const int x = int(std::round(record.journalCentre.x()));
        const double r = record.journalDiameter / 2;
        int solid = 0;
        for (int y = int(record.journalCentre.y() - r * 0.6);
             y < int(record.journalCentre.y() - r * 0.2); ++y)
            solid += std::min({image.pixelColor(x - 1, y).lightness(),
                               image.pixelColor(x, y).lightness(),
                               image.pixelColor(x + 1, y).lightness()}) < 100;
        QVERIFY2(solid >= int(r * 0.4) - 1, qPrintable(QString::number(solid)));
    }

    // No centre line runs through a text, whatever the values, the room and the letters' size.
    void noCentreLineCutsAText_data() {
        QTest::addColumn<pictures::BearingSketch>("sketch");
        QTest::addColumn<QRectF>("area");
        QTest::addColumn<int>("pixels");
        QTest::newRow("worked, on the sheet") << sketchOf(1, 0.6) << sheetArea << 12;
        QTest::newRow("ε 0.95") << sketchOf(1, 0.95) << sheetArea << 12;
        QTest::newRow("narrow bearing") << sketchOf(0.4, 0.3) << sheetArea << 12;
        QTest::newRow("wide bearing") << sketchOf(2, 0.3) << sheetArea << 12;
        QTest::newRow("large letters") << sketchOf(1, 0.6) << sheetArea << 15;
        QTest::newRow("twice the size") << sketchOf(1, 0.6) << QRectF(0, 0, 1360, 680) << 24;
        pictures::BearingSketch missing;
        missing.diameterMm = 40;
        QTest::newRow("values missing") << missing << sheetArea << 12;
        pictures::BearingSketch long_ = sketchOf(1, 0.6);
        long_.diameterMm = 123.456;
        long_.clearanceMm = 0.123456;
        long_.filmThicknessUm = 12.3456;
        QTest::newRow("long numbers") << long_ << sheetArea << 12;
    }
    void noCentreLineCutsAText() {
        QFETCH(pictures::BearingSketch, sketch);
        QFETCH(QRectF, area);
        QFETCH(int, pixels);
        QImage image(area.size().toSize(), QImage::Format_RGB32);
        QPainter painter(&image);
        pictures::SketchDrawn record;
        pictures::paintBearingSketch(painter, area, sketch, pictures::songPixelFont(pixels),
                                     &record);
        QCOMPARE(record.texts.size(), 6);
        QCOMPARE(record.centreLines.size(), 3);
        for (const QRectF& text : record.texts)
            for (const QLineF& line : record.centreLines)
                QVERIFY2(!crosses(line, text), qPrintable(u"text at (%1, %2) %3×%4"_s.arg(text.x())
                                                              .arg(text.y())
                                                              .arg(text.width())
                                                              .arg(text.height())));
    }
};

QTEST_MAIN(TestBearingSketch)
#include "test_bearing_sketch.moc"
