// Start-up (the first window built and shown) and a whole design typed through the windows.
#include "app_desktop.h"
#include "design.h"
#include "design_studies_window.h"
#include "first_window.h"
#include "form1_window.h"
#include "form2_window.h"
#include "save_report.h"
#include "second_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace bearing;

namespace {

struct Program {
    Program() : desktop(design) {
        first_window::attach(design);
        second_window::attach(design);
        report::attach(design);
    }
    ~Program() { desktop.allowClosing(); }
    Design design;
    ui::AppDesktop desktop;
};

void type(QWidget* w, const char* text) {
    QTest::keyClicks(w, QString::fromLatin1(text));
}

// The worked design's working conditions, typed key by key.
void typeWorkedConditions(ui::Form1Window* f1) {
    const std::pair<Form1Id, const char*> inputs[] = {
        {Form1Id::Textf, "10000"}, {Form1Id::Textn, "1000"},    {Form1Id::Textd, "100"},
        {Form1Id::Textbd, "1"},    {Form1Id::Textjx, "0.0015"}, {Form1Id::Textmd, "900"},
        {Form1Id::Textcp, "1900"}, {Form1Id::Texttm, "50"},     {Form1Id::Textyunn, "20"}};
    for (const auto& [id, text] : inputs)
        type(f1->widgetFor(id), text);
}

} // namespace

static void startUp(benchmark::State& state) {
    for (auto _ : state) {
        Program program;
        program.desktop.form1()->show();
        QApplication::processEvents();
    }
}
BENCHMARK(startUp)->Unit(benchmark::kMillisecond);

static void wholeDesign(benchmark::State& state) {
    for (auto _ : state) {
        Program p;
        auto* f1 = p.desktop.form1();
        f1->show();
        typeWorkedConditions(f1);
        QTest::mouseClick(f1->widgetFor(Form1Id::Command2), Qt::LeftButton);
        auto* f2 = p.desktop.form2();
        QTest::mouseClick(f2->widgetFor(Form2Id::Command1), Qt::LeftButton);
        type(f2->widgetFor(Form2Id::Textybsl), "0.6");
        type(f2->widgetFor(Form2Id::Textmctx), "3");
        type(f2->widgetFor(Form2Id::Textcq), "0.1");
        QTest::mouseClick(f2->widgetFor(Form2Id::Command4), Qt::LeftButton);
        benchmark::DoNotOptimize(p.design.form2.text(Form2Id::Textmax));
    }
}
BENCHMARK(wholeDesign)->Unit(benchmark::kMillisecond);

// One key typed into a field of the second window with the clearance window open on one of its
// pages (the argument): the key through the entry filter, the reactions, the window's pictures
// worked out again (the design map handed to its thread) and what is shown painted. The key
// never waits for the map; a map that comes meanwhile is painted within the keys measured.
static void keystrokeWithStudiesOpen(benchmark::State& state) {
    Program p;
    auto* f1 = p.desktop.form1();
    f1->show();
    typeWorkedConditions(f1);
    auto* oils = qobject_cast<QComboBox*>(f1->widgetFor(Form1Id::Cmb5));
    oils->setFocus();
    while (oils->currentText() != QStringLiteral("L-FD32") &&
           oils->currentIndex() + 1 < oils->count())
        QTest::keyClick(oils->lineEdit(), Qt::Key_Down);
    QTest::mouseClick(f1->widgetFor(Form1Id::Command2), Qt::LeftButton);
    auto* f2 = p.desktop.form2();
    QTest::mouseClick(f2->widgetFor(Form2Id::Command1), Qt::LeftButton);
    type(f2->widgetFor(Form2Id::Textybsl), "0.6");
    QWidget* field = f2->widgetFor(Form2Id::Texts);
    type(field, "2");
    QTest::mouseClick(f2->findChild<QWidget*>(QStringLiteral("clearanceChartButton")),
                      Qt::LeftButton);
    ui::DesignStudiesWindow* studies = f2->studiesWindow();
    if (!QTest::qWaitFor([studies] { return studies->isVisible(); })) {
        state.SkipWithError("the clearance window did not open");
        return;
    }
    studies->pages()->setCurrentIndex(int(state.range(0)));
    if (!QTest::qWaitFor([studies] { return !studies->mapPending(); }, 10000)) {
        state.SkipWithError("the design map did not come");
        return;
    }
    QApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        // S typed anew, a key at a time: "2" becomes "21", then "2" again.
        if (typed)
            QTest::keyClick(field, Qt::Key_Backspace);
        else
            QTest::keyClick(field, Qt::Key_1);
        typed = !typed;
        QApplication::processEvents();
    }
    if (!QTest::qWaitFor([studies] { return !studies->mapPending(); }, 10000))
        state.SkipWithError("the design map did not come after the keys");
    studies->hide();
}
BENCHMARK(keystrokeWithStudiesOpen)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
