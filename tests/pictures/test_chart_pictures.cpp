#include "chart.h"
#include "reference_tables.h"
#include "text_recorder.h"
#include "viscosity_chart.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace bearing::charts;

Q_DECLARE_METATYPE(Chart)

namespace {

// Rules and letters are black; the grid of the viscosity chart is a lighter grey.
bool isDark(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 100;
}
bool isWhite(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) > 240;
}
// No ink at all, not even the grey edge of a smoothed stroke.
bool isClear(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) > 215;
}
// Thin strokes such as a dash come out grey at natural size.
bool isInked(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 170;
}

void addTableRows() {
    QTest::addColumn<Chart>("chart");
    QTest::addColumn<int>("ratio");
    const QList<std::pair<Chart, const char*>> tables{{Chart::Table2, "table 2"},
                                                      {Chart::Table3, "table 3"},
                                                      {Chart::Table5, "table 5"},
                                                      {Chart::Table6, "table 6"},
                                                      {Chart::Table7, "table 7"}};
    for (const auto& [chart, name] : tables) {
        for (int ratio : {1, 2})
            QTest::addRow("%s at %dx", name, ratio) << chart << ratio;
    }
}

// The texts of a table's cells as its data gives them, in the order of its cells: for a
// coefficient table the B/d heading (B over d), the ε heading, the ε values, then each row's
// B/d and values.
QStringList textsOfTheData(Chart chart) {
    namespace reference = bearing::reference;
    const auto merged = [](const QList<bearing::reference::MergedTable>& tables) {
        QStringList texts;
        for (const bearing::reference::MergedTable& table : tables)
            for (const bearing::reference::Cell& cell : bearing::reference::cellsOf(table))
                texts << cell.text;
        return texts;
    };
    const auto coefficients = [](const bearing::reference::CoefficientTable& table) {
        QStringList texts{QStringLiteral("Bd"), table.columnHeading};
        texts << table.columns;
        for (qsizetype row = 0; row < table.rows.size(); ++row)
            texts << table.rows[row] << table.cells[row];
        return texts;
    };
    switch (chart) {
    case Chart::Table2:
        return merged({bearing::reference::materialTable()});
    case Chart::Table3:
        return merged(bearing::reference::oilSelectionTables());
    case Chart::Table5:
        return coefficients(bearing::reference::loadCoefficients());
    case Chart::Table6:
        return coefficients(bearing::reference::frictionCoefficients());
    case Chart::Table7:
        return coefficients(bearing::reference::flowCoefficients());
    case Chart::Figure4:
        break;
    }
    return {};
}

} // namespace

class TestChartPictures : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirSizes_data() {
        QTest::addColumn<Chart>("chart");
        QTest::addColumn<QSize>("size");
        QTest::newRow("table 2") << Chart::Table2 << QSize(555, 614);
        QTest::newRow("table 3") << Chart::Table3 << QSize(557, 722);
        QTest::newRow("figure 4") << Chart::Figure4 << QSize(354, 461);
        QTest::newRow("table 5") << Chart::Table5 << QSize(520, 307);
        QTest::newRow("table 6") << Chart::Table6 << QSize(496, 283);
        QTest::newRow("table 7") << Chart::Table7 << QSize(472, 283);
    }

    void picturesHaveTheirSizes() {
        QFETCH(Chart, chart);
        QFETCH(QSize, size);
        QCOMPARE(pixelSize(chart), size);
        const QImage normal = draw(chart, 1);
        QCOMPARE(normal.size(), size);
        const QImage dense = draw(chart, 2);
        QCOMPARE(dense.size(), size * 2);
        QCOMPARE(dense.devicePixelRatio(), 2.0);
        QCOMPARE(dense.deviceIndependentSize(), QSizeF(size));
    }

    // Every cell is framed by black rules, blank in its corners, holds some ink when it has a
    // text, and keeps its text off its rules; all cells lie inside the picture.
    void tableCellsAreRuledAndHoldTheirText_data() { addTableRows(); }

    void tableCellsAreRuledAndHoldTheirText() {
        QFETCH(Chart, chart);
        QFETCH(int, ratio);
        const QImage image = draw(chart, ratio);
        const QRect picture(QPoint(0, 0), pixelSize(chart));
        const QList<TableCell> cells = tableCells(chart);
        QVERIFY(!cells.isEmpty());
        for (const TableCell& cell : cells) {
            const QRect r = cell.rect;
            const QByteArray name = cell.text.toUtf8();
            QVERIFY2(picture.contains(r.adjusted(0, 0, 1, 1)), name);
            // Device pixels of the rules: a logical pixel covers ratio × ratio of them.
            const int left = r.left() * ratio;
            const int top = r.top() * ratio;
            const int right = (r.left() + r.width()) * ratio;
            const int bottom = (r.top() + r.height()) * ratio;
            for (int x = left; x < right + ratio; ++x) {
                QVERIFY2(isDark(image, x, top) && isDark(image, x, bottom), name);
            }
            for (int y = top; y < bottom + ratio; ++y) {
                QVERIFY2(isDark(image, left, y) && isDark(image, right, y), name);
            }
            // A band of two logical pixels along the inside of the rules stays clear: no
            // stroke of a letter, not even a grey one, comes near a rule.
            const int clearance = 2 * ratio;
            for (int x = left + ratio; x < right; ++x) {
                for (int band = 0; band < clearance; ++band)
                    QVERIFY2(isClear(image, x, top + ratio + band) &&
                                 isClear(image, x, bottom - 1 - band),
                             name);
            }
            for (int y = top + ratio; y < bottom; ++y) {
                for (int band = 0; band < clearance; ++band)
                    QVERIFY2(isClear(image, left + ratio + band, y) &&
                                 isClear(image, right - 1 - band, y),
                             name);
            }
            QVERIFY2(isWhite(image, left + 2 * ratio, top + 2 * ratio), name);
            QVERIFY2(isWhite(image, right - 2 * ratio, bottom - 2 * ratio), name);
            if (!cell.text.isEmpty()) {
                bool inked = false;
                for (int y = top + ratio; y < bottom && !inked; ++y) {
                    for (int x = left + ratio; x < right && !inked; ++x)
                        inked = isInked(image, x, y);
                }
                QVERIFY2(inked, name);
            }
        }
    }

    // Every cell shows its own text from the table's data: what is painted within a cell's
    // rules, line after line, is the text the data gives that cell.
    void cellsShowTheirOwnTexts_data() { addTableRows(); }
    void cellsShowTheirOwnTexts() {
        QFETCH(Chart, chart);
        TextRecorder recorder(pixelSize(chart));
        {
            QPainter painter(&recorder);
            paint(chart, painter);
        }
        const auto squeezed = [](QString text) {
            return text.remove(QRegularExpression(QStringLiteral("\\s")));
        };
        const QList<TableCell> cells = tableCells(chart);
        const QStringList expected = textsOfTheData(chart);
        QCOMPARE(cells.size(), expected.size());
        for (qsizetype i = 0; i < cells.size(); ++i) {
            QString drawn;
            for (const TextRecorder::Text& text : recorder.texts())
                if (QRectF(cells[i].rect).contains(text.at))
                    drawn += text.text;
            QCOMPARE(squeezed(drawn), squeezed(expected[i]));
        }
    }

    // Table 3 states the load case of each of its two tables above it.
    void oilTablesStateTheirConditions() {
        TextRecorder recorder(pixelSize(Chart::Table3));
        {
            QPainter painter(&recorder);
            paint(Chart::Table3, painter);
        }
        QStringList drawn;
        for (const TextRecorder::Text& text : recorder.texts())
            drawn << text.text;
        for (const bearing::reference::MergedTable& table :
             bearing::reference::oilSelectionTables())
            for (const QString& condition : table.conditions)
                QVERIFY2(drawn.contains(condition), qPrintable(condition));
        QVERIFY(drawn.contains(QStringLiteral("p≤3MPa")));
        QVERIFY(drawn.contains(QStringLiteral("p=3.0～7.5MPa")));
    }

    void cellsOfATableDoNotOverlap_data() { addTableRows(); }

    void cellsOfATableDoNotOverlap() {
        QFETCH(Chart, chart);
        const QList<TableCell> cells = tableCells(chart);
        for (qsizetype i = 0; i < cells.size(); ++i) {
            for (qsizetype j = i + 1; j < cells.size(); ++j) {
                // Rectangles end before their closing rules, which neighbours share.
                const QRect a = cells[i].rect.adjusted(1, 1, 0, 0);
                const QRect b = cells[j].rect.adjusted(1, 1, 0, 0);
                QVERIFY2(!a.intersects(b), qPrintable(cells[i].text + " / " + cells[j].text));
            }
        }
    }

    void coefficientTablesHaveTwelveRowsOfFourteenColumns_data() {
        QTest::addColumn<Chart>("chart");
        QTest::newRow("table 5") << Chart::Table5;
        QTest::newRow("table 6") << Chart::Table6;
        QTest::newRow("table 7") << Chart::Table7;
    }

    void coefficientTablesHaveTwelveRowsOfFourteenColumns() {
        QFETCH(Chart, chart);
        QSet<int> tops;
        QSet<int> lefts;
        QSet<int> bottoms;
        for (const TableCell& cell : tableCells(chart)) {
            tops.insert(cell.rect.top());
            lefts.insert(cell.rect.left());
            bottoms.insert(cell.rect.bottom());
        }
        // Two heading lines (the ε heading, then the ε values) above twelve rows of B/d, and
        // the B/d column before fourteen columns of ε.
        QCOMPARE(tops.size(), 14);
        QCOMPARE(bottoms.size(), 14);
        QCOMPARE(lefts.size(), 15);
        QCOMPARE(tableCells(chart).size(), 1 + 1 + 14 + 12 * 15);
    }

    void viscosityChartHasNoCells() { QVERIFY(tableCells(Chart::Figure4).isEmpty()); }

    void everyOilRunsThroughItsGradeAt40Degrees_data() {
        QTest::addColumn<int>("oil");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<double>("at40");
        const QStringList grades{"L-FC2",  "L-FC5",   "L-FC7",  "L-FC10",
                                 "L-HL32", "L-TSA32", "L-HL46", "L-HL68"};
        const QList<double> nominal{2, 5, 7, 10, 32, 32, 46, 68};
        for (int i = 0; i < grades.size(); ++i)
            QTest::newRow(qPrintable(grades[i])) << i << grades[i] << nominal[i];
    }

    void everyOilRunsThroughItsGradeAt40Degrees() {
        QFETCH(int, oil);
        QFETCH(double, at40);
        const viscosity::Oil line = viscosity::oils().at(oil);
        QTEST(line.grade, "grade");
        QCOMPARE(bearing::reference::viscosityOn(line, 40), at40);
        QVERIFY(bearing::reference::viscosityOn(line, 0) > at40);
        QVERIFY(bearing::reference::viscosityOn(line, 100) < at40);
        // A mineral oil loses roughly four fifths of its viscosity between 40 and 100 ℃.
        const double ratio = bearing::reference::viscosityOn(line, 100) / at40;
        QVERIFY2(ratio > 0.1 && ratio < 0.5, QByteArray::number(ratio));

        QVERIFY(bearing::reference::lineStartC(line) >= -22 &&
                bearing::reference::lineStartC(line) <= -18);
        const QRectF grid = viscosity::gridArea();
        const QPointF end = viscosity::chartPoint(
            bearing::reference::lineEndC(line),
            bearing::reference::viscosityOn(line, bearing::reference::lineEndC(line)));
        QVERIFY(qAbs(end.x() - grid.right()) < 0.5 || qAbs(end.y() - grid.top()) < 0.5);

        for (int ratioOfPixels : {1, 2}) {
            const QImage image = draw(Chart::Figure4, ratioOfPixels);
            const QPoint at = (viscosity::chartPoint(40, at40) * ratioOfPixels).toPoint();
            bool dark = false;
            for (int dy = -ratioOfPixels; dy <= ratioOfPixels; ++dy) {
                for (int dx = -ratioOfPixels; dx <= ratioOfPixels; ++dx)
                    dark = dark || isDark(image, at.x() + dx, at.y() + dy);
            }
            QVERIFY(dark);
        }
    }

    // Each grade sits on its own line or right beside it, and no other line runs through its
    // letters: the reader cannot take it for its neighbour's.
    void everyGradeSitsOnItsOwnLine_data() {
        QTest::addColumn<int>("oil");
        for (int i = 0; i < viscosity::oils().size(); ++i)
            QTest::newRow(qPrintable(viscosity::oils().at(i).grade)) << i;
    }
    void everyGradeSitsOnItsOwnLine() {
        QFETCH(int, oil);
        const QList<viscosity::Oil> all = viscosity::oils();
        const QPolygonF outline = viscosity::labelOutline(all.at(oil));
        QVERIFY(viscosity::gridArea().contains(outline.boundingRect()));
        const auto segment = [](const viscosity::Oil& line) { return viscosity::lineOf(line); };
        // The distance of a point to a line segment, in pixels.
        const auto distance = [](QPointF p, QLineF line) {
            const QPointF d = line.p2() - line.p1();
            const double t = std::clamp(
                QPointF::dotProduct(p - line.p1(), d) / QPointF::dotProduct(d, d), 0.0, 1.0);
            const QPointF nearest = line.p1() + t * d;
            return std::hypot(p.x() - nearest.x(), p.y() - nearest.y());
        };
        // Every point of the outline's edges and inside, sampled finely.
        QList<QPointF> samples;
        const QRectF box = outline.boundingRect();
        for (double y = box.top(); y <= box.bottom(); y += 0.25)
            for (double x = box.left(); x <= box.right(); x += 0.25)
                if (outline.containsPoint(QPointF(x, y), Qt::OddEvenFill))
                    samples << QPointF(x, y);
        QVERIFY(!samples.isEmpty());
        double nearestOwn = 1e9;
        for (const QPointF& p : std::as_const(samples))
            nearestOwn = std::min(nearestOwn, distance(p, segment(all.at(oil))));
        QVERIFY2(nearestOwn <= 3.5, qPrintable(QString::number(nearestOwn)));
        for (int other = 0; other < all.size(); ++other) {
            if (other == oil)
                continue;
            double nearestOther = 1e9;
            for (const QPointF& p : std::as_const(samples))
                nearestOther = std::min(nearestOther, distance(p, segment(all.at(other))));
            // Clearly nearer its own line than any other.
            QVERIFY2(nearestOther >= nearestOwn + 4,
                     qPrintable(all.at(other).grade + QStringLiteral(" at ") +
                                QString::number(nearestOther)));
        }
    }

    // Figure 4's minus signs, before the cold temperatures and in s⁻¹, are strokes and not
    // letters: the windows' face has neither "−" nor "⁻", and shaping them would load further
    // faces. Each is still seen, just before the letters that follow it.
    void viscosityChartStrokesItsSigns_data() {
        QTest::addColumn<QString>("text");  // as the chart writes it
        QTest::addColumn<QString>("after"); // the letters drawn after the sign
        QTest::addColumn<int>("ratio");
        for (int ratio : {1, 2}) {
            for (const viscosity::TemperatureLabel& label : viscosity::temperatureLabels())
                if (label.text.startsWith(u'\u2212'))
                    QTest::addRow("%s at %dx", qPrintable(label.text), ratio)
                        << label.text << label.text.mid(1) << ratio;
            QTest::addRow("s⁻¹ at %dx", ratio) << QStringLiteral("ν/(mm²·s⁻¹)") << "¹)" << ratio;
        }
    }
    void viscosityChartStrokesItsSigns() {
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(int, ratio);
        TextRecorder recorder(pixelSize(Chart::Figure4));
        {
            QPainter painter(&recorder);
            paint(Chart::Figure4, painter);
        }
        for (const TextRecorder::Text& drawn : recorder.texts())
            QVERIFY2(!drawn.text.contains(u'\u2212') && !drawn.text.contains(u'\u207B'),
                     qPrintable(drawn.text));

        // Where the letters after the sign begin: in the label's box, or the axis's title.
        QRectF area(0, 0, 130, 20);
        for (const viscosity::TemperatureLabel& label : viscosity::temperatureLabels())
            if (label.text == text)
                area = label.box.adjusted(0, 0, 0, 2);
        QPointF start(-1, -1);
        for (const TextRecorder::Text& drawn : recorder.texts())
            if (drawn.text == after && area.contains(drawn.at))
                start = drawn.at;
        QVERIFY(start.x() > 4);

        const QImage image = draw(Chart::Figure4, ratio);
        bool inked = false;
        for (int y = int((start.y() - 8) * ratio); y <= int(start.y() * ratio); ++y)
            for (int x = int((start.x() - 4) * ratio); x < int((start.x() - 1) * ratio); ++x)
                inked = inked || isInked(image, x, y);
        QVERIFY(inked);
    }

    void viscosityScaleGrowsDownwardsAndTemperatureRightwards() {
        QVERIFY(viscosity::chartPoint(40, 100).y() > viscosity::chartPoint(40, 10).y());
        QVERIFY(viscosity::chartPoint(50, 10).x() > viscosity::chartPoint(40, 10).x());
        const QRectF grid = viscosity::gridArea();
        QCOMPARE(viscosity::chartPoint(-30, 1.4), grid.topLeft());
        QCOMPARE(viscosity::chartPoint(130, 100000), grid.bottomRight());
    }

    // The viewer shows the chart without its bottom 40 rows: the title lives there, and
    // nothing else reaches into them.
    void viscosityChartKeepsItsTitleInTheBottomRows() {
        const QImage image = draw(Chart::Figure4, 1);
        const int titleTop = image.height() - 40;
        QVERIFY(viscosity::gridArea().bottom() < titleTop);
        bool titleInked = false;
        for (int y = titleTop; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                titleInked = titleInked || isDark(image, x, y);
        }
        QVERIFY(titleInked);
        for (int x = 0; x < image.width(); ++x) {
            QVERIFY(isWhite(image, x, titleTop - 1));
            QVERIFY(isWhite(image, x, titleTop));
        }
    }
};

QTEST_MAIN(TestChartPictures)
#include "test_chart_pictures.moc"
