#include "chart_panel.h"
#include "tabbed_container.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QPushButton>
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

void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void pick(QComboBox* list, int entry) {
    list->setFocus();
    while (list->currentIndex() < entry)
        QTest::keyClick(list->isEditable() ? static_cast<QWidget*>(list->lineEdit()) : list,
                        Qt::Key_Down);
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
        // 10000 N on d = 100 and B = 20: p = 5 MPa, the heavy-load table; v is above its rows.
        retype(x.f1(Form1Id::Textbd), QStringLiteral("0.2"));
        QCOMPARE(oils->marks().size(), 1);
        QCOMPARE(oils->marks().at(0).table, 1);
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
        pick(x.f1<QComboBox>(Form1Id::Cmb5), 10); // L-TSA46 is not drawn on the chart
        QVERIFY(chart->marks().isEmpty());
        QTest::keyClicks(x.f1(Form1Id::Texttm), QStringLiteral("50"));
        QTest::keyClicks(x.f1(Form1Id::Textyunn), QStringLiteral("20"));
        QCOMPARE(chart->marks().size(), 1);
        QCOMPARE(chart->marks().at(0).shape, Mark::Shape::Cross);
        QCOMPARE(chart->marks().at(0).tip, QStringLiteral("tm=50℃，ν=20mm²/s"));
        retype(x.f1(Form1Id::Textyunn), QString());
        QVERIFY(chart->marks().isEmpty());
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
