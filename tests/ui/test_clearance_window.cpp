#include "calculation_sheet.h"
#include "design_studies_window.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace bearing;
using namespace Qt::StringLiterals;

namespace {

// The worked design's first window typed, the second reached with its pressure worked out,
// and the clearance picture shown: where most of these tests begin.
ui::DesignStudiesWindow* shownDesignStudiesWindow(UiFixture& x) {
    typeWorkedConditions(x);
    ui::Form2Window* w = clickNextStep(x);
    if (!w)
        return nullptr;
    QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
    ui::DesignStudiesWindow* chart = w->studiesWindow();
    chart->show();
    return chart;
}

} // namespace

// The clearance picture through the real second window: opened by its button or Alt+J, drawn
// from the engine for the design as it stands, read by keys and by a screen reader, and never
// writing a field.
class TestDesignStudiesWindow : public QObject {
    Q_OBJECT

private slots:
    void opensByButtonOrKeysAndWritesNothing_data() {
        QTest::addColumn<bool>("byKeys");
        QTest::newRow("button") << false;
        QTest::newRow("Alt+J") << true;
    }
    void opensByButtonOrKeysAndWritesNothing() {
        QFETCH(bool, byKeys);
        UiFixture x;
        UnexpectedModalGuard guard;
        typeWorkedConditions(x);
        ui::Form2Window* w = clickNextStep(x);
        QVERIFY(w && QTest::qWaitForWindowActive(w));
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
        QWidget* focused = QApplication::focusWidget();
        const QStringList first = textsOf(x.design.form1);
        const QStringList second = textsOf(x.design.form2);

        auto* button = w->findChild<QPushButton*>(u"clearanceChartButton"_s);
        QVERIFY(button);
        // Out of the window's focus order: Tab never lands on it.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        if (byKeys)
            QTest::keyClick(focused, Qt::Key_J, Qt::AltModifier);
        else
            QTest::mouseClick(button, Qt::LeftButton);
        ui::DesignStudiesWindow* chart = w->studiesWindow();
        // A button pressed by its mnemonic clicks a moment later, as it shows itself pressed.
        QTRY_VERIFY(chart->isVisible());
        QCOMPARE(chart->windowTitle(), u"相对间隙ψ的选择"_s);
        QVERIFY(chart->view()->sweep());
        QCOMPARE(chart->view()->marks().currentClearance, std::optional(0.0015));
        QCOMPARE(textsOf(x.design.form1), first);
        QCOMPARE(textsOf(x.design.form2), second);

        // A change of the design is followed: ψ typed anew moves the current ψ.
        x.design.form1.edit(Form1Id::Textjx, u"0.0012"_s);
        QTRY_COMPARE(chart->view()->marks().currentClearance, std::optional(0.0012));

        // It goes when the second window goes.
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command7), Qt::LeftButton);
        QVERIFY(!chart->isVisible());
    }

    // By keys: the arrow keys walk a line across ψ, and what it meets is said in words.
    void arrowKeysSayTheValues() {
        UiFixture x;
        typeWorkedConditions(x);
        ui::Form2Window* w = clickNextStep(x);
        QVERIFY(w);
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
        QTest::keyClicks(x.f2(Form2Id::Texts), u"2"_s);
        QTest::keyClicks(x.f2(Form2Id::Textrz1), u"3.2"_s);
        QTest::keyClicks(x.f2(Form2Id::Textrz2), u"6.3"_s);
        ui::DesignStudiesWindow* chart = w->studiesWindow();
        chart->show();
        ui::ClearanceView* view = chart->view();
        QTest::keyClick(view, Qt::Key_Home);
        const QString first = view->probeText();
        QCOMPARE(first, pictures::describePoint(*view->sweep(), view->sweep()->points.first()));
        QTest::keyClick(view, Qt::Key_End);
        QCOMPARE(view->probeText(),
                 pictures::describePoint(*view->sweep(), view->sweep()->points.last()));
        QTest::keyClick(view, Qt::Key_Left);
        const auto& points = view->sweep()->points;
        QCOMPARE(view->probeText(),
                 pictures::describePoint(*view->sweep(), points.at(points.size() - 2)));
        QTest::keyClick(view, Qt::Key_PageUp);
        QCOMPARE(view->probeText(),
                 pictures::describePoint(*view->sweep(), points.at(points.size() - 12)));
        QCOMPARE(view->accessibleDescription(), view->probeText());
    }

    // A ψ typed anew puts the line under the picture back on the design; one far beyond the
    // span the picture covers is said to lie outside it (the picture points past its edge).
    void newPsiIsSaidEvenBeyondThePicture() {
        UiFixture x;
        ui::DesignStudiesWindow* chart = shownDesignStudiesWindow(x);
        QVERIFY(chart);
        ui::ClearanceView* view = chart->view();
        QTest::keyClick(view, Qt::Key_Home);
        QVERIFY(!view->probeText().startsWith(u"本设计"_s));
        retype(x.f1(Form1Id::Textjx), u"0.05"_s);
        QTRY_VERIFY2(view->probeText().startsWith(u"本设计 ψ=0.05："_s),
                     qPrintable(view->probeText()));
        QVERIFY(view->probeText().endsWith(u"（在图外）"_s));
        QVERIFY(view->sweep()->to < 0.05);
        QCOMPARE(chart->findChild<QLabel*>(u"clearanceProbe"_s)->text(), view->probeText());
        retype(x.f1(Form1Id::Textjx), u"0.0012"_s);
        QTRY_VERIFY(view->probeText().startsWith(u"本设计 ψ=0.0012："_s));
        QVERIFY(!view->probeText().endsWith(u"（在图外）"_s));
    }

    // Before the user points anywhere the line under the picture gives the design at its own
    // ψ; where ε, Cμ and Cq are typed as the tables give them, these are the window's values.
    void designPointIsTheWindows() {
        UiFixture x;
        typeWorkedConditions(x);
        ui::Form2Window* w = clickNextStep(x);
        QVERIFY(w);
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
        for (const auto& [id, text] : {std::pair{Form2Id::Textybsl, "0.583"},
                                       {Form2Id::Texts, "2"},
                                       {Form2Id::Textrz1, "3.2"},
                                       {Form2Id::Textrz2, "6.3"},
                                       {Form2Id::Textmctx, "3.477"},
                                       {Form2Id::Textcq, "0.133"}})
            QTest::keyClicks(x.f2(id), QString::fromLatin1(text));
        QCOMPARE(x.f2(Form2Id::Texthmin)->text(), u"31.275"_s);
        ui::DesignStudiesWindow* chart = w->studiesWindow();
        chart->show();
        const engine::ClearanceSweep& sweep = *chart->view()->sweep();
        QVERIFY(sweep.designPoint);
        QCOMPARE(*sweep.designPoint->filmThickness, x.design.form2.number(Form2Id::Texthmin));
        QCOMPARE(*sweep.designPoint->inletTemperature, x.design.form2.number(Form2Id::Textt1));
        QCOMPARE(chart->findChild<QLabel*>(u"clearanceProbe"_s)->text(),
                 u"本设计 "_s + pictures::describePoint(sweep, *sweep.designPoint));
        // Which ν and tm it takes, under the title.
        QCOMPARE(pictures::basisText(sweep),
                 u"按输入的 ν=20 mm²/s、tm=50 ℃ 计算，ε、Cμ、Cq 逐点查表五至表七"_s);
    }

    // The window and the sheet give one band and one fit, also where the band reaches well
    // beyond the recommended range: F 8000 N, n 1500 r/min, d 60 mm, B/d 0.8, L-FD46, ν read off
    // figure 4 and typed (26.7 mm²/s at 50 ℃).
    void oneBandInWindowAndSheet_data() {
        QTest::addColumn<bool>("wider");
        QTest::newRow("worked design") << false;
        QTest::newRow("F 8000 N, d 60 mm") << true;
    }
    void oneBandInWindowAndSheet() {
        QFETCH(bool, wider);
        UiFixture x;
        if (wider) {
            using enum Form1Id;
            for (const auto& [id, text] : {std::pair{Textf, "8000"},
                                           {Textn, "1500"},
                                           {Textd, "60"},
                                           {Textbd, "0.8"},
                                           {Textjx, "0.0015"},
                                           {Textmd, "900"},
                                           {Textcp, "1900"},
                                           {Texttm, "50"},
                                           {Textyunn, "26.7"}})
                QTest::keyClicks(x.f1(id), QString::fromLatin1(text));
            auto* oils = x.f1<QComboBox>(Cmb5);
            oils->setFocus();
            while (oils->currentText() != u"L-FD46"_s)
                QTest::keyClick(oils->lineEdit(), Qt::Key_Down);
        } else {
            typeWorkedConditions(x);
        }
        ui::Form2Window* w = clickNextStep(x);
        QVERIFY(w);
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
        for (const auto& [id, text] : {std::pair{Form2Id::Texts, "2"},
                                       {Form2Id::Textrz1, wider ? "1.6" : "3.2"},
                                       {Form2Id::Textrz2, wider ? "3.2" : "6.3"}})
            QTest::keyClicks(x.f2(id), QString::fromLatin1(text));
        ui::DesignStudiesWindow* chart = w->studiesWindow();
        chart->show();
        const QString window =
            pictures::clearanceAnswer(*chart->view()->sweep(), chart->view()->fits());
        const report::CalculationSheet sheet =
            report::calculationSheet(x.design, QDate::currentDate());
        QString onSheet;
        for (const report::SheetSection& section : sheet.sections)
            for (const report::SheetLine& line : section.lines)
                if (line.name == u"曲线"_s)
                    onSheet = line.value;
        QCOMPARE(window, onSheet);
        QVERIFY2(window.contains(u"按校验选配合"_s), qPrintable(window));
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(chart->view());
        QVERIFY(heard->text(QAccessible::Name).endsWith(window));
        if (wider) {
            // The band closes beyond 0.0025, where the usual span would have cut it.
            const engine::PassingSpan& span = chart->view()->sweep()->band.spans.first();
            QVERIFY(span.to > 0.0025);
            QCOMPARE(span.above, engine::SpanEnd::Fails);
        }
    }

    // By the pointer: the line follows it across the plot, left to right from the sweep's
    // first ψ to its last, and says what the point under it gives.
    void pointerSaysTheValuesUnderIt_data() {
        QTest::addColumn<double>("across"); // how far along the plot, 0 to 1
        QTest::newRow("a quarter") << 0.25;
        QTest::newRow("the middle") << 0.5;
        QTest::newRow("three quarters") << 0.75;
    }
    void pointerSaysTheValuesUnderIt() {
        QFETCH(double, across);
        UiFixture x;
        ui::DesignStudiesWindow* chart = shownDesignStudiesWindow(x);
        QVERIFY(chart);
        ui::ClearanceView* view = chart->view();
        const engine::ClearanceSweep& sweep = *view->sweep();
        const QRectF plot = view->chartLayout()->filmPlot();
        QTest::mouseMove(view, QPoint(int(plot.left() + across * plot.width()), 100));
        const double expected = sweep.from + across * (sweep.to - sweep.from);
        const double step = (sweep.to - sweep.from) / (sweep.points.size() - 1);
        QVERIFY(view->marks().probe);
        QVERIFY2(std::abs(*view->marks().probe - expected) < 2 * step,
                 qPrintable(u"%1 for %2"_s.arg(*view->marks().probe).arg(expected)));
        QCOMPARE(view->probeText(), pictures::describePoint(sweep, *sweep.nearest(expected)));
        QCOMPARE(chart->findChild<QLabel*>(u"clearanceProbe"_s)->text(), view->probeText());
    }

    // A screen reader meets the picture as a table of ψ, hmin, [h], t1 and the verdict.
    void readAsATable() {
        UiFixture x;
        ui::DesignStudiesWindow* chart = shownDesignStudiesWindow(x);
        QVERIFY(chart);
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(chart->view());
        QCOMPARE(heard->role(), QAccessible::Table);
        QVERIFY(heard->text(QAccessible::Name).startsWith(u"相对间隙ψ的选择："_s));
        QAccessibleTableInterface* table = heard->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 5);
        // Every tenth of 241 points, the last, and the design's own ψ in its place; the
        // headings are the columns' headers, not a first row that repeats them.
        QCOMPARE(table->rowCount(), 25 + 1);
        QCOMPARE(table->columnDescription(0), u"ψ"_s);
        QCOMPARE(table->columnDescription(4), u"校验"_s);
        QAccessibleInterface* first = table->cellAt(0, 4);
        QCOMPARE(first->role(), QAccessible::Cell);
        QCOMPARE(first->tableCellInterface()->rowIndex(), 0);
        QCOMPARE(first->tableCellInterface()->columnHeaderCells().first()->text(QAccessible::Name),
                 u"校验"_s);
        QStringList psis;
        for (int row = 0; row < table->rowCount(); ++row)
            psis << table->cellAt(row, 0)->text(QAccessible::Name);
        QVERIFY(!psis.contains(u"ψ"_s));
        QVERIFY(!table->cellAt(table->rowCount(), 0));
        const qsizetype design = psis.indexOf(u"0.0015（本设计）"_s);
        QVERIFY2(design > 0, qPrintable(psis.join(u' ')));
        QVERIFY(psis.at(design - 1).toDouble() <= 0.0015);
        QVERIFY(design + 1 == psis.size() || psis.at(design + 1).toDouble() >= 0.0015);
    }

    // The table and the line under the picture say the same of every point: each ψ of the
    // table, walked to by keys (Home, then Page Down ten points at a time), has its row's
    // verdict, also where a check cannot be made or only one of them fails.
    void tableSaysWhatTheProbeSays_data() {
        QTest::addColumn<QString>("rz1");
        QTest::addColumn<QString>("rz2");
        QTest::addColumn<QStringList>("among");
        // hmin is off table 5 at the smallest ψ; t1 is too high or too low at either end.
        QTest::newRow("worked design")
            << u"3.2"_s << u"6.3"_s << QStringList{u"无法校验"_s, u"t1 不满足"_s, u"均满足"_s};
        QTest::newRow("rougher surfaces: [h] above hmin")
            << u"6.3"_s << u"12.5"_s << QStringList{u"hmin 不满足"_s, u"两项均不满足"_s};
    }
    void tableSaysWhatTheProbeSays() {
        QFETCH(QString, rz1);
        QFETCH(QString, rz2);
        QFETCH(QStringList, among);
        UiFixture x;
        typeWorkedConditions(x);
        ui::Form2Window* w = clickNextStep(x);
        QVERIFY(w);
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
        QTest::keyClicks(x.f2(Form2Id::Texts), u"2"_s);
        QTest::keyClicks(x.f2(Form2Id::Textrz1), rz1);
        QTest::keyClicks(x.f2(Form2Id::Textrz2), rz2);
        ui::DesignStudiesWindow* chart = w->studiesWindow();
        chart->show();
        ui::ClearanceView* view = chart->view();
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(view)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 25 + 1);
        QStringList verdicts;
        bool first = true;
        for (int row = 0; row < table->rowCount(); ++row) {
            // The design's own row lies between two of the walk.
            if (table->cellAt(row, 0)->text(QAccessible::Name).endsWith(u"（本设计）"_s))
                continue;
            QTest::keyClick(view, first ? Qt::Key_Home : Qt::Key_PageDown);
            first = false;
            const QString said = view->probeText();
            const QString psi = table->cellAt(row, 0)->text(QAccessible::Name);
            const QString verdict = table->cellAt(row, 4)->text(QAccessible::Name);
            QVERIFY2(said.startsWith(u"ψ="_s + psi + u"："_s), qPrintable(said));
            QVERIFY2(said.endsWith(u"，"_s + verdict), qPrintable(said + u" / "_s + verdict));
            verdicts << verdict;
        }
        for (const QString& verdict : std::as_const(among))
            QVERIFY2(verdicts.contains(verdict), qPrintable(verdicts.join(u' ')));
    }
};

QTEST_MAIN(TestDesignStudiesWindow)
#include "test_clearance_window.moc"
