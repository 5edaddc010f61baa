#include "chart_panel.h"
#include "chart_viewer.h"
#include "mark_pointer.h"
#include "tabbed_container.h"
#include "text_recorder.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QFrame>
#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>

using namespace bearing;
using charts::ChartPanel;
using charts::Mark;

// The reference pictures point at the cells the design needs, as the user types.
namespace {

ChartPanel* panel(QWidget* window, const char* name) {
    return window->findChild<ChartPanel*>(QString::fromLatin1(name));
}

// The marks over table cells: which rows and columns of the data, one list per mark.
QList<std::pair<QList<int>, QList<int>>> cellsOf(const ChartPanel* panel) {
    QList<std::pair<QList<int>, QList<int>>> cells;
    for (const Mark& mark : panel->marks())
        if (mark.shape == Mark::Shape::Cells)
            cells.append({mark.rows, mark.columns});
    return cells;
}

QStringList notesOf(const ChartPanel* panel) {
    QStringList notes;
    for (const Mark& mark : panel->marks())
        if (mark.shape == Mark::Shape::Note)
            notes << mark.tip;
    return notes;
}

// Where the picture prints each text, in its pixels (the start of the text's baseline).
QList<TextRecorder::Text> printedTexts(charts::Chart chart) {
    TextRecorder recorder(charts::pixelSize(chart));
    QPainter painter(&recorder);
    charts::paint(chart, painter);
    painter.end();
    return recorder.texts();
}

// Whether an area covers the printed text (a point a little into its first letter).
bool covers(const QRectF& area, const TextRecorder::Text& text) {
    return area.contains(text.at + QPointF(2, -3));
}

// The tooltip a user gets over the middle of a mark.
QString tipOver(ChartPanel* panel, const Mark& mark) {
    const QPoint at = mark.area.center().toPoint();
    QHelpEvent help(QEvent::ToolTip, at, panel->mapToGlobal(at));
    QApplication::sendEvent(panel, &help);
    const QString tip = QToolTip::text();
    QToolTip::hideText();
    return tip;
}

} // namespace

class TestChartMarks : public QObject {
    Q_OBJECT

private slots:
    // Table 3: the light-load table (p = 1 MPa) and its row of v = 5.236 m/s (5～9, two lines).
    void oilTableFollowsPressureAndSpeed() {
        UiFixture x;
        ChartPanel* oils = panel(x.desktop.form1(), "Pic13");
        QVERIFY(oils->marks().isEmpty());
        typeWorkedConditions(x);
        QCOMPARE(oils->marks().size(), 2);
        QCOMPARE(oils->marks().at(0).table, 0);
        QCOMPARE(oils->marks().at(1).rows, (QList<int>{3, 4}));
        // 10000 N on d = 100 and B = 20: p = 5 MPa, the heavy-load table; v is above its rows,
        // which a note says.
        retype(x.f1(Form1Id::Textbd), QStringLiteral("0.2"));
        QCOMPARE(oils->marks().size(), 2);
        QCOMPARE(oils->marks().at(0).table, 1);
        QCOMPARE(notesOf(oils),
                 QStringList{QStringLiteral("v=5.236m/s 不在表三（中、重载荷）所列的速度范围内")});
        retype(x.f1(Form1Id::Textn), QStringLiteral("100")); // v = 0.524: row 0.6～0.3
        retype(x.f1(Form1Id::Textbd), QStringLiteral("0.2"));
        QCOMPARE(oils->marks().size(), 2);
        QCOMPARE(oils->marks().at(1).rows, (QList<int>{5, 6}));
        x.f1(Form1Id::Textd)->setFocus();
        x.f1(Form1Id::Textd)->selectAll();
        QTest::keyClick(x.f1(Form1Id::Textd), Qt::Key_Backspace);
        QVERIFY(oils->marks().isEmpty());
    }

    // Table 2: the rows of the family chosen.
    void materialTableFollowsTheFamily() {
        UiFixture x;
        ChartPanel* materials = panel(x.desktop.form1(), "Pic12");
        QVERIFY(materials->marks().isEmpty());
        pick(x.f1<QComboBox>(Form1Id::Cmb3), 0); // 锡锑合金: four lines, two load cases
        QCOMPARE(cellsOf(materials),
                 (QList<std::pair<QList<int>, QList<int>>>{{{2, 3, 4, 5}, {}}}));
        pick(x.f1<QComboBox>(Form1Id::Cmb3), 1); // 铅锑合金: two grades
        QCOMPARE(cellsOf(materials), (QList<std::pair<QList<int>, QList<int>>>{{{6, 7}, {}}}));
    }

    // Figure 4: the chosen oil's line, and the point read off at tm.
    void viscosityChartFollowsOilAndReading() {
        UiFixture x;
        ChartPanel* chart = panel(x.desktop.form1(), "Pic14");
        pick(x.f1<QComboBox>(Form1Id::Cmb5), 9); // L-TSA32
        QCOMPARE(chart->marks().size(), 1);
        QCOMPARE(chart->marks().at(0).shape, Mark::Shape::Line);
        QCOMPARE(chart->marks().at(0).tip, QStringLiteral("L-TSA32"));
        // L-TSA46 is not drawn on the chart: the line of its viscosity class stands for it.
        pick(x.f1<QComboBox>(Form1Id::Cmb5), 10);
        QCOMPARE(chart->marks().size(), 1);
        QCOMPARE(chart->marks().at(0).tip, QStringLiteral("L-HL46"));
        QTest::keyClicks(x.f1(Form1Id::Texttm), QStringLiteral("50"));
        QTest::keyClicks(x.f1(Form1Id::Textyunn), QStringLiteral("20"));
        QCOMPARE(chart->marks().size(), 2);
        QCOMPARE(chart->marks().at(1).shape, Mark::Shape::Cross);
        QCOMPARE(chart->marks().at(1).tip, QStringLiteral("tm=50℃，ν=20mm²/s"));
        retype(x.f1(Form1Id::Textyunn), QString());
        QCOMPARE(chart->marks().size(), 1);
    }

    // Tables 5 to 7 on the second window: the rows of B/d and the ε columns around CF or ε,
    // with the reading the look-up panel would give.
    void coefficientTablesFollowTheDesign() {
        UiFixture x;
        typeWorkedConditions(x);
        QVERIFY(clickNextStep(x));
        QWidget* w = x.desktop.form2();
        ChartPanel* load = panel(w, "Pic21");
        ChartPanel* friction = panel(w, "Pic22");
        ChartPanel* flow = panel(w, "Pic23");
        QVERIFY(load->marks().isEmpty());
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
        // Row 1.0 (index 6); CF 1.1927 between ε 0.5 (0.853) and 0.6 (1.263).
        const QList<std::pair<QList<int>, QList<int>>> worked{
            {{6}, {}}, {{}, {2, 3}}, {{6}, {2, 3}}};
        QCOMPARE(cellsOf(load), worked);
        QCOMPARE(tipOver(load, load->marks().last()),
                 QStringLiteral("B/d=1.0 行，CF=1.1927 → ε≈0.583"));
        QVERIFY(friction->marks().isEmpty());
        QTest::keyClicks(x.f2(Form2Id::Textybsl), QStringLiteral("0.62"));
        const QList<std::pair<QList<int>, QList<int>>> atEpsilon{
            {{6}, {}}, {{}, {3, 4}}, {{6}, {3, 4}}};
        QCOMPARE(cellsOf(friction), atEpsilon);
        QCOMPARE(cellsOf(flow), atEpsilon);
        QCOMPARE(friction->marks().last().tip, QStringLiteral("B/d=1.0 行，ε=0.62 → Cμ≈3.136"));
        QCOMPARE(flow->marks().last().tip, QStringLiteral("B/d=1.0 行，ε=0.62 → Cq≈0.138"));
        // B/d between two rows: both rows are marked.
        retype(x.f1(Form1Id::Textbd), QStringLiteral("0.95"));
        QCOMPARE(cellsOf(friction).first().first, (QList<int>{5, 6}));
        // ε cleared: its marks go.
        retype(x.f2(Form2Id::Textybsl), QString());
        QVERIFY(friction->marks().isEmpty());
        QVERIFY(flow->marks().isEmpty());
    }

    // The bands lie over the printed rows and columns they name, in the picture's pixels: the
    // heading of the row read lies under the row band, its neighbours' do not.
    void bandsCoverThePrintedHeadings_data() {
        QTest::addColumn<int>("chart");
        QTest::addColumn<QString>("widthRatio");
        QTest::addColumn<QString>("epsilon");
        QTest::addColumn<QStringList>("rowsIn");
        QTest::addColumn<QStringList>("rowsOut");
        QTest::addColumn<QStringList>("columnsIn");
        QTest::addColumn<QStringList>("columnsOut");
        QTest::newRow("table 6, row 1.0, ε 0.62")
            << int(charts::Chart::Table6) << QStringLiteral("1") << QStringLiteral("0.62")
            << QStringList{QStringLiteral("1.0")}
            << QStringList{QStringLiteral("0.9"), QStringLiteral("1.1")}
            << QStringList{QStringLiteral("0.6"), QStringLiteral("0.65")}
            << QStringList{QStringLiteral("0.5"), QStringLiteral("0.7")};
        QTest::newRow("table 7, rows 1.3 and 1.5, ε 0.9")
            << int(charts::Chart::Table7) << QStringLiteral("1.4") << QStringLiteral("0.9")
            << QStringList{QStringLiteral("1.3"), QStringLiteral("1.5")}
            << QStringList{QStringLiteral("1.2"), QStringLiteral("2.0")}
            << QStringList{QStringLiteral("0.90")}
            << QStringList{QStringLiteral("0.85"), QStringLiteral("0.925")};
    }
    void bandsCoverThePrintedHeadings() {
        QFETCH(int, chart);
        QFETCH(QString, widthRatio);
        QFETCH(QString, epsilon);
        QFETCH(QStringList, rowsIn);
        QFETCH(QStringList, rowsOut);
        QFETCH(QStringList, columnsIn);
        QFETCH(QStringList, columnsOut);
        Design design;
        design.form1.edit(Form1Id::Textbd, widthRatio);
        design.form2.edit(Form2Id::Textybsl, epsilon);
        const QList<Mark> marks = charts::marksFor(charts::Chart(chart), design);
        QCOMPARE(marks.size(), 3);
        const QRectF rowBand = marks.at(0).area;
        const QRectF columnBand = marks.at(1).area;
        const QList<TextRecorder::Text> texts = printedTexts(charts::Chart(chart));
        // The row headings stand left of every other cell; the ε headings on one line above.
        double firstColumn = 1e9;
        for (const TextRecorder::Text& text : texts)
            firstColumn = std::min(firstColumn, text.at.x());
        const auto heading = [&](const QString& printed, bool row) {
            for (const TextRecorder::Text& text : texts)
                if (text.text == printed && (text.at.x() < firstColumn + 20) == row &&
                    (row || text.at.y() < rowBand.top()))
                    return text;
            qFatal("no heading %s", qPrintable(printed));
        };
        for (const QString& row : rowsIn)
            QVERIFY2(covers(rowBand, heading(row, true)), qPrintable(row));
        for (const QString& row : rowsOut)
            QVERIFY2(!covers(rowBand, heading(row, true)), qPrintable(row));
        for (const QString& column : columnsIn)
            QVERIFY2(covers(columnBand, heading(column, false)), qPrintable(column));
        for (const QString& column : columnsOut)
            QVERIFY2(!covers(columnBand, heading(column, false)), qPrintable(column));
    }

    // A value the picture cannot point at gets a note in it, seen where the viewer shows the
    // picture.
    void valuesOffTheTableGetANote() {
        UiFixture x;
        typeWorkedConditions(x);
        // 10000 N on d = 100 and B = 12: p = 8.3 MPa, beyond both oil tables.
        ChartPanel* oils = panel(x.desktop.form1(), "Pic13");
        retype(x.f1(Form1Id::Textbd), QStringLiteral("0.12"));
        QCOMPARE(notesOf(oils),
                 QStringList{QStringLiteral("p=8.333MPa 大于 7.5MPa，表三未列此载荷")});
        // A grade without a line of its viscosity class on figure 4.
        ChartPanel* chart = panel(x.desktop.form1(), "Pic14");
        pick(x.f1<QComboBox>(Form1Id::Cmb5), 3); // L-FD22
        QCOMPARE(notesOf(chart),
                 QStringList{QStringLiteral("图四中没有 L-FD22 或同一粘度等级的曲线")});
        const QImage seen = chart->parentWidget()->grab().toImage();
        int noteGround = 0;
        for (int y = 0; y < seen.height(); ++y)
            for (int xx = 0; xx < seen.width(); ++xx)
                noteGround += seen.pixelColor(xx, y) == QColor(255, 246, 214);
        QVERIFY(noteGround > 500);

        // Table 5 at B/d 1.5 starts at CF 0.61: a CF of 0.5447 lies below its first column.
        retype(x.f1(Form1Id::Textbd), QStringLiteral("1.5"));
        retype(x.f1(Form1Id::Textjx), QStringLiteral("0.0011"));
        QVERIFY(clickNextStep(x));
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
        ChartPanel* load = panel(x.desktop.form2(), "Pic21");
        QCOMPARE(notesOf(load), QStringList{QStringLiteral(
                                    "CF=0.4276 小于表五 B/d=1.5 行 ε=0.3 处的最小值 0.61")});
        QVERIFY(cellsOf(load).isEmpty());
    }

    // A mark out of the viewer's view: an arrow at the frame's edge points at it, and a click or
    // Enter on the scroll bar brings it into view. Nothing moves by itself.
    void markOutOfViewGetsAnArrow() {
        UiFixture x;
        typeWorkedConditions(x);
        retype(x.f1(Form1Id::Textjx), QStringLiteral("0.008"));
        QVERIFY(clickNextStep(x));
        ChartPanel* load = panel(x.desktop.form2(), "Pic21");
        auto* pointer = load->parentWidget()->findChild<charts::MarkPointer*>();
        auto* bar = x.desktop.form2()->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        QVERIFY(pointer && bar);
        QVERIFY(!pointer->isVisible());
        // CF ≈ 33.9 lies between ε 0.95 and 0.975, at the far right of table 5.
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
        QCOMPARE(pointer->pointsTo(), std::optional(Qt::RightEdge));
        QVERIFY(pointer->isVisible());
        QCOMPARE(bar->value(), 0);
        const auto inView = [&] {
            return pointer->markInFrame()->intersects(
                qobject_cast<QFrame*>(load->parentWidget())->contentsRect());
        };
        QVERIFY(!inView());
        QTest::mouseClick(pointer, Qt::LeftButton);
        QVERIFY(bar->value() > 0);
        QVERIFY(inView());
        QVERIFY(!pointer->isVisible());
        // Back to the start, then by keys: Enter on the scroll bar.
        bar->setValue(0);
        QVERIFY(pointer->isVisible());
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Return);
        QVERIFY(inView());
        QVERIFY(bar->accessibleDescription().isEmpty());
    }

    // A click on the arrow brings the mark into the middle of the view, whichever side it lies
    // on: from the table's right end back to a mark on its left (ψ 0.0016: CF ≈ 1.36 between
    // ε 0.6 and 0.65, far enough along for the middle of the view to be reached).
    void arrowBringsTheMarkToTheMiddle() {
        UiFixture x;
        typeWorkedConditions(x);
        retype(x.f1(Form1Id::Textjx), QStringLiteral("0.0016"));
        QVERIFY(clickNextStep(x));
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
        ChartPanel* load = panel(x.desktop.form2(), "Pic21");
        auto* frame = qobject_cast<QFrame*>(load->parentWidget());
        auto* pointer = frame->findChild<charts::MarkPointer*>();
        auto* bar = x.desktop.form2()->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        QVERIFY(pointer && bar);
        bar->setValue(bar->maximum());
        QCOMPARE(pointer->pointsTo(), std::optional(Qt::LeftEdge));
        QTest::mouseClick(pointer, Qt::LeftButton);
        const QRectF mark = *pointer->markInFrame();
        const QRect view = frame->contentsRect();
        QVERIFY(mark.intersects(view));
        QVERIFY(bar->value() > bar->minimum()); // room to centre it: no clamping at the start
        QVERIFY2(std::abs(mark.center().x() - view.center().x()) <= 2,
                 qPrintable(QStringLiteral("mark at %1, view centre %2")
                                .arg(mark.center().x())
                                .arg(view.center().x())));
        QVERIFY(!pointer->isVisible());
    }

    // The arrow lies over cells level with the mark: what it covers shows through it.
    void arrowLetsTheNumbersShowThrough() {
        UiFixture x;
        typeWorkedConditions(x);
        retype(x.f1(Form1Id::Textjx), QStringLiteral("0.0016"));
        QVERIFY(clickNextStep(x));
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
        ChartPanel* load = panel(x.desktop.form2(), "Pic21");
        auto* pointer = load->parentWidget()->findChild<charts::MarkPointer*>();
        auto* bar = x.desktop.form2()->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        QVERIFY(pointer && bar);
        bar->setValue(bar->maximum());
        QVERIFY(pointer->isVisible());
        // Drawn over black and over white, the arrow's middle differs: it is not opaque.
        QImage overBlack(pointer->size(), QImage::Format_ARGB32);
        QImage overWhite(pointer->size(), QImage::Format_ARGB32);
        overBlack.fill(Qt::black);
        overWhite.fill(Qt::white);
        pointer->render(&overBlack, {}, {}, QWidget::RenderFlags());
        pointer->render(&overWhite, {}, {}, QWidget::RenderFlags());
        const QPoint middle = pointer->rect().center();
        QVERIFY(overBlack.pixel(middle) != overWhite.pixel(middle));
        QVERIFY(pointer->width() <= 12 && pointer->height() <= 12);
    }

    // Marks come and go over the same picture: it is not drawn again for them.
    void marksLeaveThePictureAsItIs() {
        UiFixture x;
        ChartPanel* oils = panel(x.desktop.form1(), "Pic13");
        const qint64 before = oils->pictureFor(1).cacheKey();
        typeWorkedConditions(x);
        QVERIFY(!oils->marks().isEmpty());
        QCOMPARE(oils->pictureFor(1).cacheKey(), before);
        // Marks never write into a field.
        QCOMPARE(x.design.form1.text(Form1Id::Cmb5), QStringLiteral("选择牌号"));
    }
};

QTEST_MAIN(TestChartMarks)
#include "test_chart_marks.moc"
