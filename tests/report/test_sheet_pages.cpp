#include "calculation_sheet.h"
#include "design.h"
#include "recorded_pages.h"
#include "sheet_pdf.h"
#include "worked_design.h"

#include <QDate>
#include <QTest>

using namespace bearing;
using namespace Qt::StringLiterals;

// Fields typed anew after the worked design, those of the first window before its checks are
// pressed again.
using FirstChanges = QList<std::pair<Form1Id, QString>>;
using Changes = QList<std::pair<Form2Id, QString>>;

// Where the calculation sheet puts its texts on paper, seen through a device that records each
// text with its box: no pdftotext is needed.
class TestSheetPages : public QObject {
    Q_OBJECT

private slots:
    // Nothing stands outside its page, and every page carries "第 i 页 共 N 页" once: the fits'
    // table, whose cells outgrow the line, and the clearance picture's answer, which outgrows
    // the picture when no ψ passes, among them.
    void everyTextStaysOnItsPage_data() {
        QTest::addColumn<FirstChanges>("first");
        QTest::addColumn<Changes>("changes");
        QTest::newRow("the worked design") << FirstChanges{} << Changes{};
        QTest::newRow("no fit: Rz 8 and 8 μm")
            << FirstChanges{} << Changes{{Form2Id::Textrz1, u"8"_s}, {Form2Id::Textrz2, u"8"_s}};
        QTest::newRow("no ψ passes: Rz 25 and 25 μm")
            << FirstChanges{} << Changes{{Form2Id::Textrz1, u"25"_s}, {Form2Id::Textrz2, u"25"_s}};
        QTest::newRow("ψ typed at the picture's right end")
            << FirstChanges{{Form1Id::Textjx, u"0.004"_s}} << Changes{};
        QTest::newRow("values missing")
            << FirstChanges{}
            << Changes{{Form2Id::Textcq, QString()}, {Form2Id::Textmctx, QString()}};
    }
    void everyTextStaysOnItsPage() {
        QFETCH(FirstChanges, first);
        QFETCH(Changes, changes);
        Design design;
        worked::attachReactions(design);
        worked::enterFirstWindow(design);
        for (const auto& [field, text] : first)
            design.form1.edit(field, text);
        worked::enterSecondWindow(design);
        for (const auto& [field, text] : changes)
            design.form2.edit(field, text);
        const report::CalculationSheet sheet = report::calculationSheet(design, QDate(2024, 9, 1));
        recorded::RecordingPages pages;
        const std::optional<int> count = report::typesetCalculationSheet(sheet, pages);
        QVERIFY(count);
        QVERIFY(*count >= 4);
        const QStringList faults = recorded::misplacedTexts(pages, *count);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_MAIN(TestSheetPages)
#include "test_sheet_pages.moc"
