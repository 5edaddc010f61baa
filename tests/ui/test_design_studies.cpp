#include "design_map_worker.h"
#include "design_studies_window.h"
#include "engine_inputs.h"
#include "fonts.h"
#include "song_face.h"
#include "window_fixture.h"
#include "worked_inputs.h"

#include <QAccessible>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>

using namespace bearing;
using namespace Qt::StringLiterals;

// The tm picture and the design map, the clearance window's second and third pages, through the
// real windows: reached by keys, read by keys and by a screen reader, following the design and
// never writing a field.
namespace {

// The number after "name=" in a probe's words.
double valueIn(const QString& said, const QString& name) {
    const QRegularExpression number(QRegularExpression::escape(name) + u"=([-0-9.]+)"_s);
    const QRegularExpressionMatch match = number.match(said);
    return match.hasMatch() ? match.captured(1).toDouble() : qQNaN();
}

struct OpenStudies {
    UiFixture x;
    ui::Form2Window* second = nullptr;
    ui::DesignStudiesWindow* window = nullptr;

    bool open() {
        second = reachWorkedSecondWindow(x);
        window = second ? openStudiesByKeys(second) : nullptr;
        return window;
    }
};

} // namespace

class TestDesignStudies : public QObject {
    Q_OBJECT

private slots:
    // Before S, Rz1 and Rz2 are typed, [h] is unknown: no page judges the film, none calls a
    // point "均满足", and none gives a band, a fit or a region; each says what is missing.
    // Read as 0, [h] would let every film pass.
    void noFilmCheckBeforeS() {
        OpenStudies s;
        s.second = reachWorkedSecondWindow(s.x, false);
        QVERIFY(s.second);
        s.window = openStudiesByKeys(s.second);
        QVERIFY(s.window);
        const QString missing = u"缺少 S、Rz1、Rz2"_s;
        ui::ClearanceView* clearance = s.window->view();
        QVERIFY(clearance->sweep() && clearance->fits());
        QVERIFY(!clearance->fits()->chosenFit());
        QVERIFY(s.window->fitsTable()->isHidden());
        const QString answer = pictures::clearanceAnswer(*clearance->sweep(), clearance->fits());
        QVERIFY2(answer.startsWith(missing) && !answer.contains(u"满足"_s), qPrintable(answer));
        QVERIFY2(clearance->probeText().contains(missing + u"，hmin 未校验"_s),
                 qPrintable(clearance->probeText()));
        const engine::DesignMap& map = *s.window->designMapView()->map();
        QCOMPARE(map.filmNotMade, missing);
        for (const engine::TemperaturePoint& p : map.cells)
            QVERIFY(!p.passes());
        QVERIFY(s.window->designMapView()->probeText().contains(missing));
        QVERIFY(!s.window->designMapView()->probeText().contains(u"均满足"_s));
    }

    // The clearance page lists the fits with each end balanced, the chosen one marked: H9/d9,
    // 0.120～0.294 mm, its smallest clearance balanced at tm ≈ 50.1 ℃ with hmin ≈ 32 μm and its
    // largest at ≈ 43.0 ℃ with ≈ 28.8 μm. Tab reaches the list from the picture, and Ctrl+Tab
    // still turns the page from it.
    void fitsListedWithTheirBalancedEnds() {
        OpenStudies s;
        QVERIFY(s.open());
        ui::FitsTable* table = s.window->fitsTable();
        QVERIFY(!table->isHidden());
        QCOMPARE(table->horizontalHeaderItem(2)->text(), u"最小间隙处 tm/hmin"_s);
        QCOMPARE(table->rowCount(), s.window->view()->fits()->listed().size());
        int chosen = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->item(r, 0)->text().endsWith(u"（选用）"_s))
                chosen = r;
        QVERIFY(chosen >= 0);
        QCOMPARE(table->item(chosen, 0)->text(), u"H9/d9（选用）"_s);
        QCOMPARE(table->item(chosen, 1)->text(), u"0.120～0.294"_s);
        // Set apart, and in sight whatever the rows above it.
        QVERIFY(table->item(chosen, 0)->font().bold());
        QVERIFY(table->viewport()->rect().contains(table->visualItemRect(table->item(chosen, 1))));
        const QRegularExpression cell(u"^([0-9.]+) ℃/([0-9.]+) μm$"_s);
        const std::pair<double, double> ends[] = {{50.1, 32.0}, {43.0, 28.8}};
        for (int c = 2; c <= 3; ++c) {
            const QRegularExpressionMatch m = cell.match(table->item(chosen, c)->text());
            QVERIFY2(m.hasMatch(), qPrintable(table->item(chosen, c)->text()));
            QVERIFY(std::abs(m.captured(1).toDouble() - ends[c - 2].first) < 0.11);
            QVERIFY(std::abs(m.captured(2).toDouble() - ends[c - 2].second) < 0.11);
        }
        QTRY_COMPARE(QApplication::focusWidget(), s.window->view());
        QTest::keyClick(s.window->view(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), table);
        QTest::keyClick(table, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(s.window->pages()->currentIndex(), 1);
    }

    // Greek letters and μ in the window's texts and pictures are set at their own width, not
    // as wide as a Chinese character ("μ m", "ψ =0.0015").
    void greekWithoutGaps() {
        // The program's own face for every widget, as it starts up: the Song face.
        const QFont before = QApplication::font();
        QApplication::setFont(ui::fontFor(ui::FontRole::Default));
        const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
        OpenStudies s;
        QVERIFY(s.open());
        const auto narrow = [](const QFont& font) {
            const QFontMetricsF metrics(font);
            for (const QString& letter : {u"μ"_s, u"ψ"_s, u"ε"_s})
                if (!(metrics.horizontalAdvance(letter) <
                      0.85 * metrics.horizontalAdvance(u"中"_s)))
                    return false;
            return true;
        };
        QVERIFY(narrow(s.window->findChild<QLabel*>(u"clearanceProbe"_s)->font()));
        QVERIFY(narrow(s.window->fitsTable()->font()));
        QVERIFY(narrow(pictures::mixedPixelFont(12)));
    }

    // The picture in focus shows it with a frame in the highlight colour; out of focus, none.
    void focusedPictureShowsIt() {
        OpenStudies s;
        QVERIFY(s.open());
        ui::ClearanceView* view = s.window->view();
        QTRY_COMPARE(QApplication::focusWidget(), view);
        const QColor highlight = view->palette().color(QPalette::Highlight);
        const auto framed = [view, highlight] {
            const QImage image = view->grab().toImage();
            const QColor edge = image.pixelColor(2, image.height() / 2);
            return std::abs(edge.red() - highlight.red()) < 24 &&
                   std::abs(edge.green() - highlight.green()) < 24 &&
                   std::abs(edge.blue() - highlight.blue()) < 24;
        };
        QVERIFY(framed());
        QTest::keyClick(view, Qt::Key_Tab);
        QVERIFY(!view->hasFocus());
        QVERIFY(!framed());
    }

    // A tab strip in focus shows it, however the focus came: here given by the program, not
    // by a key, so the style's own mark (only after a key) would not be drawn. The first
    // window's strip, which has the focus after a report is opened, and the studies' strip.
    void focusedTabStripShowsIt() {
        OpenStudies s;
        QVERIFY(s.open());
        const auto marked = [](QTabBar* bar) {
            const QColor highlight = bar->palette().color(QPalette::Highlight);
            const QImage image = bar->grab().toImage();
            const QRect tab = bar->tabRect(bar->currentIndex());
            int hits = 0;
            for (int x = tab.left() + 2; x < tab.right() - 2; ++x) {
                const QColor c = image.pixelColor(x, tab.top() + 2);
                hits += std::abs(c.red() - highlight.red()) < 24 &&
                        std::abs(c.green() - highlight.green()) < 24 &&
                        std::abs(c.blue() - highlight.blue()) < 24;
            }
            return hits > tab.width() / 2;
        };
        const auto check = [&marked](QTabBar* bar) {
            QVERIFY(bar);
            QVERIFY(QTest::qWaitForWindowActive(bar->window()));
            QVERIFY(!marked(bar));
            bar->setFocus(Qt::OtherFocusReason);
            QTRY_VERIFY(bar->hasFocus());
            QVERIFY(marked(bar));
        };
        check(s.window->pages()->tabBar());
        UiFixture first;
        check(first.desktop.form1()->findChild<QTabBar*>());
    }

    // Alt+J opens the window on the clearance picture; Ctrl+Tab goes on to the tm picture and
    // the map, each taking the keys and giving the window its title; nothing is written.
    void pagesByKeys() {
        OpenStudies s;
        s.second = reachWorkedSecondWindow(s.x);
        QVERIFY(s.second);
        const QStringList first = textsOf(s.x.design.form1);
        const QStringList second = textsOf(s.x.design.form2);
        s.window = openStudiesByKeys(s.second);
        QVERIFY(s.window);
        QCOMPARE(s.window->pages()->currentIndex(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), s.window->view());
        const std::pair<QWidget*, QString> pages[] = {
            {s.window->temperatureView(), u"平均油温tm的选择"_s},
            {s.window->designMapView(), u"设计区域图（ψ–tm）"_s},
            {s.window->view(), u"相对间隙ψ的选择"_s}};
        for (const auto& [view, title] : pages) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(QApplication::focusWidget(), view);
            QCOMPARE(s.window->windowTitle(), title);
        }
        QCOMPARE(textsOf(s.x.design.form1), first);
        QCOMPARE(textsOf(s.x.design.form2), second);
    }

    // The tm page: the balance where a hand computation puts it, the arrow keys walking tm a
    // point at a time, the line under the picture saying what the probe says.
    void temperaturePage() {
        OpenStudies s;
        QVERIFY(s.open());
        s.window->pages()->setCurrentIndex(1);
        ui::TemperatureView* view = s.window->temperatureView();
        QVERIFY(view->sweep());
        QVERIFY(view->sweep()->balanced);
        QVERIFY(std::abs(*view->sweep()->balanced - 46.990) < 0.01);
        QVERIFY(view->probeText().startsWith(u"本设计 tm=50 ℃："_s));
        // From the point nearest the tm assumed, a point on.
        const engine::TemperatureSweep& sweep = *view->sweep();
        const qsizetype own = pictures::nearestTemperature(sweep, 50) - sweep.points.data();
        QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(view->probeText(),
                 pictures::describeTemperaturePoint(sweep, sweep.points.at(own + 1)));
        QCOMPARE(*view->probe(), sweep.points.at(own + 1).meanTemperature);
        QTest::keyClick(view, Qt::Key_End);
        QVERIFY(view->probeText().startsWith(u"tm=%1 ℃："_s.arg(view->sweep()->to)));
        QCOMPARE(s.window->findChild<QLabel*>(u"temperatureProbe"_s)->text(), view->probeText());
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(heard->role(), QAccessible::Table);
        QVERIFY(heard->text(QAccessible::Name).startsWith(u"平均油温tm的选择：取 tm ≈ 47 ℃"_s));
        QCOMPARE(heard->tableInterface()->columnCount(), 6);
        QCOMPARE(heard->tableInterface()->rowCount(), 17); // every tenth of 161, the last
    }

    // The map: left and right walk ψ, up and down tm, one point of the map at a time; a screen
    // reader meets it as a table, tm by ψ, whose verdicts are the probe's.
    void mapByKeysAndScreenReader() {
        OpenStudies s;
        QVERIFY(s.open());
        s.window->pages()->setCurrentIndex(2);
        ui::DesignMapView* view = s.window->designMapView();
        const engine::DesignMap& map = *view->map();
        QCOMPARE(map.columns, engine::mapColumns);
        QCOMPARE(map.rows, engine::mapRows);
        QVERIFY(view->probeText().startsWith(u"本设计 ψ=0.0015，tm=50 ℃："_s));

        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(heard->role(), QAccessible::Table);
        QAccessibleTableInterface* table = heard->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->columnCount(), 1 + 13); // every tenth of 120 columns, and the last
        QCOMPARE(table->rowCount(), 9);         // every tenth of 80 rows, and the last

        // To the first point of the map, then across and up: every step says its point.
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(view, Qt::Key_PageDown);
        QCOMPARE(view->marks().probe, std::optional(std::pair{0, 0}));
        QCOMPARE(view->probeText(), pictures::describeMapCell(map, 0, 0));
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(view, Qt::Key_Right);
        for (int i = 0; i < 20; ++i)
            QTest::keyClick(view, Qt::Key_Up);
        QTest::keyClick(view, Qt::Key_Down);
        QCOMPARE(view->marks().probe, std::optional(std::pair{10, 19}));
        const QString said = view->probeText();
        QCOMPARE(valueIn(said, u"ψ"_s), pictures::psiText(map.psiAt(10)).toDouble());
        QCOMPARE(s.window->findChild<QLabel*>(u"designMapProbe"_s)->text(), said);
        // (10, 19) is nearest the table's cell of ψ column 10 and tm row 20, whose headings
        // name them.
        const int row = ui::DesignMapView::tableRowOf(map, 19);
        const int column = ui::DesignMapView::tableColumnOf(map, 10);
        QCOMPARE(row, 3);
        QCOMPARE(column, 2);
        // The table's rows are counted from its first row of values, the headings' row aside.
        const int tableRow = row - 1;
        QCOMPARE(table->columnDescription(column), pictures::psiText(map.psiAt(10)));
        QCOMPARE(table->cellAt(tableRow, 0)->text(QAccessible::Name),
                 pictures::temperatureText(map.tmAt(20)));
        // On a point the table holds, the cell says what the probe says, ψ, tm, hmin, [h], t1
        // and the verdict; and every cell says its point so.
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(table->cellAt(tableRow, column)->text(QAccessible::Name), view->probeText());
        QStringList verdicts;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 1; c < table->columnCount(); ++c) {
                const int mapRow = std::min(r * 10, map.rows - 1);
                const int mapColumn = std::min((c - 1) * 10, map.columns - 1);
                const engine::TemperaturePoint& p = map.at(mapColumn, mapRow);
                const QString cell = table->cellAt(r, c)->text(QAccessible::Name);
                QCOMPARE(cell, pictures::describeMapCell(map, mapColumn, mapRow));
                verdicts << pictures::checksVerdict(p.filmPasses, p.inletTemperaturePasses,
                                                    map.filmNotMade);
                QVERIFY(cell.endsWith(u"，"_s + verdicts.last()));
            }
        QVERIFY(verdicts.contains(u"均满足"_s));
        QVERIFY(verdicts.contains(u"t1 不满足"_s));
    }

    // The pointer gives the point under it.
    void mapByPointer() {
        OpenStudies s;
        QVERIFY(s.open());
        s.window->pages()->setCurrentIndex(2);
        ui::DesignMapView* view = s.window->designMapView();
        const auto layout = view->chartLayout();
        QVERIFY(layout);
        const engine::DesignMap& map = *view->map();
        const QPoint at(int(layout->xOf(map.psiAt(60))), int(layout->yOf(map.tmAt(40))));
        // Sent to the picture itself: the offscreen platform gives a moved pointer to the first
        // window under it, which may be one of the two windows under this one.
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QVERIFY(view->marks().probe.has_value());
        QVERIFY(std::abs(view->marks().probe->first - 60) <= 1);
        QVERIFY(std::abs(view->marks().probe->second - 40) <= 1);
        QCOMPARE(view->probeText(), pictures::describeMapCell(map, view->marks().probe->first,
                                                              view->marks().probe->second));
    }

    // The pointer over every picture, away from its middle, where a readout mirrored would
    // say the same: each says the point under the pointer.
    void pointerOverEveryPicture() {
        OpenStudies s;
        QVERIFY(s.open());
        // Sent to the picture itself: the offscreen platform gives a moved pointer to the first
        // window under it, which may be one of the two windows under this one.
        const auto moveTo = [](QWidget* view, QPointF at) {
            const QPoint point = at.toPoint();
            QMouseEvent move(QEvent::MouseMove, point, view->mapToGlobal(point), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view, &move);
        };

        s.window->pages()->setCurrentIndex(0);
        ui::ClearanceView* clearance = s.window->view();
        const engine::ClearanceSweep& psiSweep = *clearance->sweep();
        const auto psiLayout = clearance->chartLayout();
        QVERIFY(psiLayout);
        for (const qsizetype i : {psiSweep.points.size() / 5, psiSweep.points.size() * 4 / 5}) {
            const engine::SweepPoint& point = psiSweep.points.at(i);
            moveTo(clearance, QPointF(psiLayout->xOf(point.clearanceRatio),
                                      psiLayout->filmPlot().center().y()));
            QCOMPARE(clearance->probeText(), pictures::describePoint(psiSweep, point));
        }

        s.window->pages()->setCurrentIndex(1);
        ui::TemperatureView* temperature = s.window->temperatureView();
        const engine::TemperatureSweep& tmSweep = *temperature->sweep();
        const auto tmLayout = temperature->chartLayout();
        QVERIFY(tmLayout);
        // Within the span drawn, which leaves out the tm where nothing has a value.
        for (const double share : {0.2, 0.8}) {
            const engine::TemperaturePoint& point = *pictures::nearestTemperature(
                tmSweep, tmLayout->from() + share * (tmLayout->to() - tmLayout->from()));
            moveTo(temperature, QPointF(tmLayout->xOf(point.meanTemperature),
                                        tmLayout->filmPlot().center().y()));
            QCOMPARE(temperature->probeText(), pictures::describeTemperaturePoint(tmSweep, point));
        }

        s.window->pages()->setCurrentIndex(2);
        ui::DesignMapView* map = s.window->designMapView();
        const engine::DesignMap& cells = *map->map();
        const auto mapLayout = map->chartLayout();
        QVERIFY(mapLayout);
        for (const auto& [column, row] : {std::pair{cells.columns / 5, cells.rows / 5},
                                          std::pair{cells.columns * 4 / 5, cells.rows * 4 / 5},
                                          std::pair{cells.columns / 5, cells.rows * 4 / 5}}) {
            moveTo(map,
                   QPointF(mapLayout->xOf(cells.psiAt(column)), mapLayout->yOf(cells.tmAt(row))));
            QCOMPARE(map->marks().probe, std::optional(std::pair{column, row}));
            QCOMPARE(map->probeText(), pictures::describeMapCell(cells, column, row));
        }
    }

    // A change of the design is followed on every page: the map of the newest design comes,
    // never one worked out for a design typed over since; nothing is written.
    void followsTheDesign() {
        OpenStudies s;
        QVERIFY(s.open());
        s.window->pages()->setCurrentIndex(2);
        QLineEdit* d = s.x.f1<QLineEdit>(Form1Id::Textd);
        const QStringList second = textsOf(s.x.design.form2);
        // Typed key by key: a refresh and a map for each, while the last is worked out.
        retype(d, u"120"_s);
        // The window works its pictures out once the cascade of changes is over.
        QCoreApplication::processEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!s.window->mapPending(), 10000);
        QTRY_VERIFY(s.window->view()->sweep().has_value());
        const engine::ClearanceSweep& sweep = *s.window->view()->sweep();
        const engine::DesignMap& map = *s.window->designMapView()->map();
        const auto expected = engine::mapDesignForOil(
            inputsOf(s.x.design), s.x.design.form1.text(form1::oilGrade), sweep.from, sweep.to);
        QVERIFY(expected);
        QCOMPARE(map.psiFrom, expected->psiFrom);
        QCOMPARE(map.psiTo, expected->psiTo);
        QCOMPARE(map.tmFrom, expected->tmFrom);
        for (int row : {0, 40, 79})
            QCOMPARE(map.at(60, row).inletTemperature, expected->at(60, row).inletTemperature);
        QCOMPARE(
            s.window->temperatureView()->sweep()->points.first().filmThickness,
            engine::sweepTemperature(inputsOf(s.x.design), s.x.design.form1.text(form1::oilGrade))
                ->points.first()
                .filmThickness);
        QCOMPARE(textsOf(s.x.design.form2), second);
    }

    // Typing while the map is worked out: of the maps asked for meanwhile only the newest
    // comes, and none where the design has none any more.
    void workerHandsOnOnlyTheNewest() {
        ui::DesignMapWorker worker;
        QList<std::optional<engine::DesignMap>> came;
        connect(&worker, &ui::DesignMapWorker::ready, this,
                [&came](const std::optional<engine::DesignMap>& map) { came << map; });
        const QString oil = u"L-FD32"_s;
        engine::Inputs first = worked::inputs();
        engine::Inputs second = first;
        second.load = 20000;
        engine::Inputs third = first;
        third.load = 15000;
        worker.request(first, oil, 0.0005, 0.0025);
        worker.request(second, oil, 0.0006, 0.003);
        worker.request(third, oil, 0.0007, 0.0028);
        QVERIFY(worker.busy());
        QTRY_VERIFY_WITH_TIMEOUT(!worker.busy(), 10000);
        QCOMPARE(came.size(), 1);
        QVERIFY(came.first());
        const auto expected = engine::mapDesignForOil(third, oil, 0.0007, 0.0028);
        QCOMPARE(came.first()->psiTo, 0.0028);
        QCOMPARE(came.first()->tmFrom, expected->tmFrom);
        QCOMPARE(came.first()->at(30, 30).filmThickness, expected->at(30, 30).filmThickness);

        came.clear();
        worker.request(second, oil, 0.0006, 0.003);
        worker.cancel();
        QTRY_VERIFY_WITH_TIMEOUT(!worker.busy(), 10000);
        QCoreApplication::processEvents();
        QVERIFY(came.isEmpty());
    }
};

QTEST_MAIN(TestDesignStudies)
#include "test_design_studies.moc"
