// Fills in the worked design through the real windows and saves a picture of every tab of
// both windows into the folder given as the only argument, with the design's calculation
// sheet as PDF (calculation-sheet.pdf) for screenshots.sh to picture.
#include "app_desktop.h"
#include "calculation_sheet.h"
#include "design.h"
#include "design_studies_window.h"
#include "first_window.h"
#include "form1_window.h"
#include "form2_window.h"
#include "save_report.h"
#include "second_window.h"
#include "sheet_pdf.h"
#include "startup.h"
#include "tabbed_container.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace bearing;

namespace {

// Clicks into the field and types, as the user does.
void type(QWidget* w, const char* text) {
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::keyClicks(w, QString::fromLatin1(text));
}

void saveTabs(QWidget* window, ui::TabbedContainer* tabs, const QDir& dir, const QString& name) {
    for (int i = 0; i < tabs->tabBar()->count(); ++i) {
        tabs->setCurrentIndex(i);
        QTest::qWait(50);
        window->grab().save(dir.filePath(QStringLiteral("%1-tab%2.png").arg(name).arg(i + 1)));
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::setUpApplication();
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    Design design;
    first_window::attach(design);
    second_window::attach(design);
    report::attach(design);
    ui::AppDesktop desktop(design);
    ui::Form1Window* f1 = desktop.form1();
    f1->show();
    QTest::qWait(100);
    f1->grab().save(dir.filePath(QStringLiteral("form1.png")));

    const std::pair<Form1Id, const char*> inputs[] = {
        {Form1Id::Textf, "10000"}, {Form1Id::Textn, "1000"},    {Form1Id::Textd, "100"},
        {Form1Id::Textbd, "1"},    {Form1Id::Textpp, "25"},     {Form1Id::Textvv, "80"},
        {Form1Id::Textpv, "20"},   {Form1Id::Textjx, "0.0015"}, {Form1Id::Textmd, "900"},
        {Form1Id::Textcp, "1900"}, {Form1Id::Texttm, "50"},     {Form1Id::Textyunn, "20"}};
    for (const auto& [id, text] : inputs)
        type(f1->widgetFor(id), text);
    design.form1.choose(Form1Id::Cmb1, 0);
    design.form1.choose(Form1Id::Cmb2, 1);
    design.form1.choose(Form1Id::Cmb3, 0);
    design.form1.choose(Form1Id::Cmb4, 0);
    design.form1.choose(Form1Id::Cmb5, 4);
    QTest::mouseClick(f1->widgetFor(Form1Id::Command1), Qt::LeftButton);
    saveTabs(f1, f1->tabs(), dir, QStringLiteral("form1-filled"));

    QTest::mouseClick(f1->widgetFor(Form1Id::Command2), Qt::LeftButton);
    ui::Form2Window* f2 = desktop.form2();
    QTest::qWait(100);
    f2->grab().save(dir.filePath(QStringLiteral("form2.png")));
    QTest::mouseClick(f2->widgetFor(Form2Id::Command1), Qt::LeftButton);
    type(f2->widgetFor(Form2Id::Textybsl), "0.6");
    // Leaving ε as the user does writes its summaries beside tables 6 and 7.
    QTest::keyClick(f2->widgetFor(Form2Id::Textybsl), Qt::Key_Tab);
    const std::pair<Form2Id, const char*> inputs2[] = {
        {Form2Id::Texts, "2"},      {Form2Id::Textrz1, "3.2"},  {Form2Id::Textrz2, "6.3"},
        {Form2Id::Textmctx, "3"},   {Form2Id::Textcq, "0.1"},   {Form2Id::Textccf, "1.19"},
        {Form2Id::Textccf1, "1.0"}, {Form2Id::Textccf2, "1.5"}, {Form2Id::Texty1, "0.6"},
        {Form2Id::Texty2, "0.7"}};
    for (const auto& [id, text] : inputs2)
        type(f2->widgetFor(id), text);
    for (Form2Id id : {Form2Id::Command2, Form2Id::Command3, Form2Id::Command4})
        QTest::mouseClick(f2->widgetFor(id), Qt::LeftButton);
    saveTabs(f2, f2->tabs(), dir, QStringLiteral("form2-filled"));

    // The clearance picture for the design, opened as the user opens it.
    QTest::mouseClick(f2->findChild<QWidget*>(QStringLiteral("clearanceChartButton")),
                      Qt::LeftButton);
    ui::DesignStudiesWindow* clearance = f2->studiesWindow();
    QTest::qWait(200);
    clearance->grab().save(dir.filePath(QStringLiteral("clearance.png")));
    // Its other pages, reached as by Ctrl+Tab; the map is waited for, as it comes from a thread.
    clearance->pages()->setCurrentIndex(1);
    QTest::qWait(100);
    clearance->grab().save(dir.filePath(QStringLiteral("clearance-tm.png")));
    clearance->pages()->setCurrentIndex(2);
    if (!QTest::qWaitFor([clearance] { return !clearance->mapPending(); }, 5000))
        qWarning("the design map took more than 5 s");
    QTest::qWait(100);
    clearance->grab().save(dir.filePath(QStringLiteral("clearance-map.png")));
    clearance->pages()->setCurrentIndex(0);
    clearance->hide();

    // The sheet that "保存主要参数" writes under a .pdf name.
    if (const auto sheet =
            report::calculationSheetPdf(report::calculationSheet(design, QDate::currentDate()))) {
        QFile file(dir.filePath(QStringLiteral("calculation-sheet.pdf")));
        if (file.open(QIODevice::WriteOnly))
            file.write(*sheet);
    }

    // Qt's own windows, in the program's language: the save dialog and a warning box.
    const auto grabNextModal = [&dir](const QString& name) {
        QTimer::singleShot(300, qApp, [&dir, name] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->grab().save(dir.filePath(name));
                modal->close();
            }
        });
    };
    grabNextModal(QStringLiteral("save-dialog.png"));
    desktop.askReportFileName();
    grabNextModal(QStringLiteral("warning.png"));
    desktop.warnClearance();

    // Opening a report: the dialog, and the box after a hand-written report with a stale hmin
    // opened into fresh windows.
    grabNextModal(QStringLiteral("open-dialog.png"));
    desktop.openReport();
    design.restart();
    grabNextModal(QStringLiteral("open-report.png"));
    desktop.openReport(QStringLiteral(OPENED_REPORT));
    desktop.allowClosing();
    return 0;
}
