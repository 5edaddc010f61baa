#include "clearance_window.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

using namespace bearing;
using namespace Qt::StringLiterals;

// The clearance picture through the real second window: opened by its button or Alt+J, drawn
// from the engine for the design as it stands, read by keys and by a screen reader, and never
// writing a field.
namespace {

QStringList textsOf(const Sheet& sheet) {
    QStringList texts;
    for (int i = 0; i < sheet.count(); ++i)
        texts << sheet.fieldAt(i).text;
    return texts;
}

} // namespace

class TestClearanceWindow : public QObject {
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
        ui::ClearanceWindow* chart = w->clearanceWindow();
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
        ui::ClearanceWindow* chart = w->clearanceWindow();
        chart->show();
        ui::ClearanceView* view = chart->view();
        QTest::keyClick(view, Qt::Key_Home);
        const QString first = view->probeText();
        QCOMPARE(first, report::describePoint(*view->sweep(), view->sweep()->points.first()));
        QTest::keyClick(view, Qt::Key_End);
        QVERIFY(view->probeText() != first);
        // The picture's own answer for the worked design with the readings of the tables.
        QVERIFY(report::clearanceAnswer(*view->sweep()).startsWith(u"ψ 在 "_s));
        QCOMPARE(view->accessibleDescription(), view->probeText());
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
        typeWorkedConditions(x);
        ui::Form2Window* w = clickNextStep(x);
        QVERIFY(w);
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
        ui::ClearanceWindow* chart = w->clearanceWindow();
        chart->show();
        ui::ClearanceView* view = chart->view();
        const engine::ClearanceSweep& sweep = *view->sweep();
        const QRectF plot = view->chartLayout()->filmPlot();
        QTest::mouseMove(view, QPoint(int(plot.left() + across * plot.width()), 100));
        const double expected = sweep.from + across * (sweep.to - sweep.from);
        const double step = (sweep.to - sweep.from) / (sweep.points.size() - 1);
        QVERIFY(view->marks().probe);
        QVERIFY2(std::abs(*view->marks().probe - expected) < 2 * step,
                 qPrintable(u"%1 for %2"_s.arg(*view->marks().probe).arg(expected)));
        QCOMPARE(view->probeText(), report::describePoint(sweep, *sweep.nearest(expected)));
        QCOMPARE(chart->findChild<QLabel*>(u"clearanceProbe"_s)->text(), view->probeText());
    }

    // A screen reader meets the picture as a table of ψ, hmin, [h], t1 and the verdict.
    void readAsATable() {
        UiFixture x;
        typeWorkedConditions(x);
        ui::Form2Window* w = clickNextStep(x);
        QVERIFY(w);
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
        ui::ClearanceWindow* chart = w->clearanceWindow();
        chart->show();
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(chart->view());
        QCOMPARE(heard->role(), QAccessible::Table);
        QVERIFY(heard->text(QAccessible::Name).startsWith(u"相对间隙ψ的选择："_s));
        QAccessibleTableInterface* table = heard->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 5);
        QCOMPARE(table->rowCount(), 1 + 25); // every tenth of 241 points, and the last
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), u"ψ"_s);
        QCOMPARE(table->cellAt(0, 4)->text(QAccessible::Name), u"校验"_s);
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
        ui::ClearanceWindow* chart = w->clearanceWindow();
        chart->show();
        ui::ClearanceView* view = chart->view();
        QAccessibleTableInterface* table =
            QAccessible::queryAccessibleInterface(view)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 1 + 25);
        QStringList verdicts;
        for (int row = 1; row < table->rowCount(); ++row) {
            QTest::keyClick(view, row == 1 ? Qt::Key_Home : Qt::Key_PageDown);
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

QTEST_MAIN(TestClearanceWindow)
#include "test_clearance_window.moc"
