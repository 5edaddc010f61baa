#include "chart_panel.h"
#include "design_studies_window.h"
#include "reading_marks.h"
#include "window_fixture.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>

using namespace bearing;
using namespace Qt::StringLiterals;

namespace {

// WCAG's contrast ratio of a text's colour, over its background, to that background.
double contrast(const QColor& text, const QColor& b) {
    const double alpha = text.alphaF();
    const QColor a = QColor::fromRgbF(float(text.redF() * alpha + b.redF() * (1 - alpha)),
                                      float(text.greenF() * alpha + b.greenF() * (1 - alpha)),
                                      float(text.blueF() * alpha + b.blueF() * (1 - alpha)));
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TestLegibility : public QObject {
    Q_OBJECT

private slots:
    // The keys' hint under each picture of the clearance window: legible, 4.5:1 at least.
    void hintsAreLegible() {
        UiFixture x;
        typeWorkedConditions(x);
        ui::Form2Window* w = clickNextStep(x);
        QVERIFY(w);
        ui::DesignStudiesWindow* chart = w->studiesWindow();
        const QList<QLabel*> hints = chart->findChildren<QLabel*>(u"keysHint"_s);
        QVERIFY(!hints.isEmpty());
        for (QLabel* hint : hints) {
            const QPalette palette = hint->palette();
            const double ratio =
                contrast(palette.color(hint->foregroundRole()), palette.color(QPalette::Window));
            QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
        }
    }

    // A flagged entry ends short of its flag: the last digit is not under it. Fields without a
    // flag keep their text where it was.
    void flagLeavesTheLastDigitClear() {
        UiFixture x;
        typeWorkedConditions(x);
        QLineEdit* nu = x.f1(Form1Id::Textyunn);
        QLineEdit* tm = x.f1(Form1Id::Texttm);
        pick(x.f1<QComboBox>(Form1Id::Cmb5), 4); // L-FD32
        retype(nu, u"123456789012"_s);
        QWidget* flag = ui::readingFlagOf(nu);
        QVERIFY(flag && flag->isVisibleTo(nu->window()));
        // Under the flag, the field shows no ink of its text: the columns the flag covers are
        // the field's background from its top to its bottom frame.
        x.f1(Form1Id::Textf)->setFocus();
        nu->setCursorPosition(int(nu->text().size()));
        const QImage field = nu->grab().toImage();
        const int left = flag->geometry().left() - nu->geometry().left();
        int inked = 0;
        for (int column = left; column < field.width() - 2; ++column)
            for (int row = 3; row < field.height() - 3; ++row)
                if (qGray(field.pixel(column, row)) < 128)
                    ++inked;
        QCOMPARE(inked, 0);
        QCOMPARE(tm->textMargins(), QMargins());
        // Read right again, the field has its whole width back.
        retype(nu, u"20"_s);
        QCOMPARE(nu->textMargins(), QMargins());
    }

    // A picture's scroll bar that has the focus shows it.
    void focusedScrollBarShowsIt() {
        UiFixture x;
        QScrollBar* bar = x.desktop.form1()->findChildren<QScrollBar*>().value(0);
        QList<QScrollBar*> shown;
        for (QScrollBar* b : x.desktop.form1()->findChildren<QScrollBar*>())
            if (b->isVisibleTo(x.desktop.form1()) && b->focusPolicy() != Qt::NoFocus)
                shown << b;
        QVERIFY(!shown.isEmpty());
        bar = shown.first();
        const QImage before = bar->grab().toImage();
        bar->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(bar->hasFocus());
        const QImage focused = bar->grab().toImage();
        QVERIFY(focused != before);
        const QColor highlight = bar->palette().color(QPalette::Highlight);
        QCOMPARE(focused.pixelColor(1, focused.height() / 2).rgb(), highlight.rgb());
        x.f1(Form1Id::Textf)->setFocus();
        QTRY_VERIFY(!bar->hasFocus());
        QCOMPARE(bar->grab().toImage(), before);
    }

    // In a pick-only list with nothing chosen, the first ↓ chooses the first entry.
    void firstDownChoosesTheFirstEntry_data() {
        QTest::addColumn<int>("list");
        QTest::newRow("bearing type") << int(Form1Id::Cmb1);
        QTest::newRow("structure") << int(Form1Id::Cmb2);
    }
    void firstDownChoosesTheFirstEntry() {
        QFETCH(int, list);
        UiFixture x;
        auto* combo = x.f1<QComboBox>(Form1Id(list));
        QVERIFY(QTest::qWaitForWindowActive(x.desktop.form1()));
        combo->setFocus(Qt::TabFocusReason);
        QCOMPARE(combo->currentIndex(), -1);
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(x.design.form1.field(Form1Id(list)).chosen, 0);
    }

    // A value off table 5 is said in a note that leaves the table's title clear.
    void offTableNoteLeavesTheTitleClear() {
        UiFixture x;
        typeWorkedConditions(x);
        retype(x.f1(Form1Id::Textjx), u"0.0005"_s);
        ui::Form2Window* w = clickNextStep(x);
        QVERIFY(w);
        QTest::mouseClick(x.f2<QAbstractButton>(Form2Id::Command1), Qt::LeftButton);
        auto* table = w->findChild<charts::ChartPanel*>(u"Pic21"_s);
        QVERIFY(table);
        QVERIFY(std::any_of(table->marks().begin(), table->marks().end(), [](const auto& mark) {
            return mark.shape == charts::Mark::Shape::Note;
        }));
        // The note's ground is its own colour: none of it in the title's strip, which is the
        // picture's top 26 pixels.
        const QImage shown = table->grab().toImage();
        const QRgb noteGround = qRgb(255, 246, 214);
        int inTitle = 0;
        int elsewhere = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) == noteGround)
                    ++(y < 26 ? inTitle : elsewhere);
        QVERIFY(elsewhere > 0);
        QCOMPARE(inTitle, 0);
    }

    // The file dialog's columns show their whole texts where there is room.
    void dialogColumnsFit() {
        UiFixture x;
        QTemporaryDir dir;
        QFile(dir.filePath(u"cs.txt"_s)).open(QIODevice::WriteOnly);
        // What the view itself says each column's texts need, against what each column has.
        struct Measured : QTreeView {
            using QTreeView::sizeHintForColumn;
        };
        const auto cutColumns = [](QTreeView* view) {
            int cut = 0;
            for (int c = 1; c < view->header()->count(); ++c)
                if (view->header()->sectionSize(c) <
                    static_cast<Measured*>(view)->sizeHintForColumn(c))
                    ++cut;
            return cut;
        };
        bool listed = false;
        int cut = -1;
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            auto* view = dialog ? dialog->findChild<QTreeView*>(u"treeView"_s) : nullptr;
            if (view) {
                dialog->setDirectory(dir.path());
                // The folder is read off the GUI thread: its file comes a moment later, and the
                // columns take their widths as it does.
                listed = QTest::qWaitFor(
                    [view] { return view->model()->rowCount(view->rootIndex()) > 0; });
                const bool fit =
                    listed && QTest::qWaitFor([&] { return cutColumns(view) == 0; }, 2000);
                cut = fit ? 0 : cutColumns(view);
            }
            modal->close();
        });
        x.desktop.openReport();
        QVERIFY(answerer.seen);
        QVERIFY(listed);
        QCOMPARE(cut, 0);
    }
};

QTEST_MAIN(TestLegibility)
#include "test_legibility.moc"
