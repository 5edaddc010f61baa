#include "clearance_window.h"
#include "reading_checks.h"
#include "reading_marks.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>

using namespace bearing;
using namespace Qt::StringLiterals;

namespace {

// WCAG's contrast ratio of two colours.
double contrast(const QColor& a, const QColor& b) {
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

// Every description a screen reader is told of, with the widget and the text it then had.
struct DescriptionEvents {
    struct Seen {
        QPointer<QObject> object;
        QString text;
        bool windowShown = false;
    };
    DescriptionEvents() {
        seen().clear();
        QAccessible::setActive(true);
        QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
            if (event->type() != QAccessible::DescriptionChanged)
                return;
            auto* widget = qobject_cast<QWidget*>(event->object());
            seen().append({event->object(), widget ? widget->accessibleDescription() : QString(),
                           widget && widget->window()->isVisible()});
        });
    }
    ~DescriptionEvents() {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);
    }
    static QList<Seen>& seen() {
        static QList<Seen> all;
        return all;
    }
};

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
        ui::ClearanceWindow* chart = w->clearanceWindow();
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

    // Typing tells a screen reader of descriptions that change, in windows that are shown.
    void screenReaderHearsOnlyWhatChanges() {
        UiFixture x;
        typeWorkedConditions(x);
        ui::Form2Window* w = clickNextStep(x);
        QVERIFY(w);
        QTest::mouseClick(x.f2<QAbstractButton>(Form2Id::Command1), Qt::LeftButton);
        QTest::keyClicks(x.f2(Form2Id::Textybsl), u"0.5"_s);
        const QString before = x.f2(Form2Id::Textybsl)->accessibleDescription();
        QVERIFY(before.contains(u"表五"_s));
        x.desktop.showWindow(Window::Form1);
        QVERIFY(!w->isVisible());
        const DescriptionEvents events;
        retype(x.f1(Form1Id::Textyunn), u"21.5"_s);
        retype(x.f1(Form1Id::Textbd), u"0.8"_s);
        QHash<QObject*, QString> last;
        for (const DescriptionEvents::Seen& one : DescriptionEvents::seen()) {
            QVERIFY2(one.windowShown,
                     qPrintable(one.object ? one.object->objectName() : QString()));
            QVERIFY2(!last.contains(one.object) || last.value(one.object) != one.text,
                     qPrintable(one.object->objectName() + u": "_s + one.text));
            last.insert(one.object, one.text);
        }
        // Shown again, the second window's fields say what changed meanwhile: ε is now held
        // against table 5 at B/d 0.8.
        x.desktop.showWindow(Window::Form2);
        const std::optional<checks::ReadingCheck> now =
            checks::checkReading(x.design, Form2Id::Textybsl);
        QVERIFY(now);
        QVERIFY(x.f2(Form2Id::Textybsl)->accessibleDescription() != before);
        QVERIFY(x.f2(Form2Id::Textybsl)->accessibleDescription().contains(now->flagText()));
    }

    // The file dialog's columns show their whole texts where there is room.
    void dialogColumnsFit() {
        UiFixture x;
        QTemporaryDir dir;
        QFile(dir.filePath(u"cs.txt"_s)).open(QIODevice::WriteOnly);
        int cut = -1;
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (dialog) {
                dialog->setDirectory(dir.path());
                auto* view = dialog->findChild<QTreeView*>(u"treeView"_s);
                QTest::qWait(300);
                // What the view itself says each column's texts need.
                struct Measured : QTreeView {
                    using QTreeView::sizeHintForColumn;
                };
                cut = view ? 0 : -1;
                for (int c = 1; view && c < view->header()->count(); ++c)
                    if (view->header()->sectionSize(c) <
                        static_cast<Measured*>(view)->sizeHintForColumn(c))
                        ++cut;
            }
            modal->close();
        });
        x.desktop.openReport();
        QVERIFY(answerer.seen);
        QCOMPARE(cut, 0);
    }
};

QTEST_MAIN(TestLegibility)
#include "test_legibility.moc"
