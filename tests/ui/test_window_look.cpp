#include "fonts.h"
#include "layout_units.h"
#include "startup.h"
#include "tabbed_container.h"
#include "width_ratio_table.h"
#include "window_fixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace bearing;

// How the windows look, read off their pixels, at the screen scale the test runs with (it runs
// once at scale 1 and once at scale 2).
namespace {

// Whatever is not the window's own background: a line, a letter, a field. A frame's line
// may be faint; so is a letter's smoothed edge.
bool isMarked(const QImage& image, int x, int y, QRgb background, int contrast = 40) {
    const QRgb pixel = image.pixel(x, y);
    return std::abs(qGray(pixel) - qGray(background)) > contrast;
}

constexpr int faint = 15;

QWidget* windowOf(UiFixture& x, int window) {
    if (window == 2) {
        x.desktop.showWindow(Window::Form2);
        return x.desktop.form2();
    }
    return x.desktop.form1();
}

ui::TabbedContainer* tabsOf(QWidget* window) {
    return window->findChild<ui::TabbedContainer*>(QStringLiteral("SSTab1"));
}

// Brings the page that holds the widget to the front, so that it is laid out and painted.
void showPageOf(QWidget* window, QWidget* widget) {
    ui::TabbedContainer* tabs = tabsOf(window);
    for (int i = 0; i < tabs->tabBar()->count(); ++i)
        if (tabs->page(i)->isAncestorOf(widget))
            tabs->setCurrentIndex(i);
}

// The rows of ink of a picture, as runs [first, last] of rows that hold any mark.
QList<std::pair<int, int>> inkRows(const QImage& image, const QRect& area, QRgb background) {
    QList<std::pair<int, int>> runs;
    bool inRun = false;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool inked = false;
        for (int x = area.left(); x <= area.right() && !inked; ++x)
            inked = isMarked(image, x, y, background);
        if (inked && !inRun)
            runs.append({y, y});
        if (inked)
            runs.last().second = y;
        inRun = inked;
    }
    return runs;
}

} // namespace

class TestWindowLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::setUpApplication(); }

    // The windows' face names only families the desktop has, in order of preference: a
    // missing one would cost a fontconfig query for every font. The first is the one shown.
    void songFaceNamesOnlyInstalledFamilies() {
        const QFont font = ui::songFont(10.5);
        QVERIFY(!font.families().isEmpty());
        for (const QString& family : font.families())
            QVERIFY2(QFontDatabase::hasFamily(family), qPrintable(family));
        QCOMPARE(QFontInfo(font).family(), font.families().first());
    }

    void frameBordersClearTheirChildren_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("frame");
        UiFixture x;
        for (int window : {1, 2})
            for (const QGroupBox* frame : windowOf(x, window)->findChildren<QGroupBox*>())
                QTest::addRow("Form%d %s", window, qPrintable(frame->objectName()))
                    << window << frame->objectName();
    }
    // The border is found in the frame's pixels: its top and bottom lines near the right end
    // (past any caption), its sides half way down. No child may lie on it or beyond.
    void frameBordersClearTheirChildren() {
        QFETCH(int, window);
        QFETCH(QString, frame);
        UiFixture x;
        QWidget* w = windowOf(x, window);
        auto* box = w->findChild<QGroupBox*>(frame);
        QVERIFY(box);
        showPageOf(w, box);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QImage image = box->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QRgb background = box->palette().color(QPalette::Window).rgb();
        const int probe = image.width() - 1 - int(6 * ratio);
        int top = -1;
        for (int y = 0; y < image.height() / 2 && top < 0; ++y)
            if (isMarked(image, probe, y, background, faint))
                top = y;
        int bottom = -1;
        for (int y = image.height() - 1; y > image.height() / 2 && bottom < 0; --y)
            if (isMarked(image, probe, y, background, faint))
                bottom = y;
        const int middle = (top + bottom) / 2;
        int left = -1;
        for (int x0 = 0; x0 < image.width() / 2 && left < 0; ++x0)
            if (isMarked(image, x0, middle, background, faint))
                left = x0;
        int right = -1;
        for (int x0 = image.width() - 1; x0 > image.width() / 2 && right < 0; --x0)
            if (isMarked(image, x0, middle, background, faint))
                right = x0;
        QVERIFY2(top >= 0 && bottom > top && left >= 0 && right > left, qPrintable(frame));
        // The etched border is two pixels wide; the children stay inside it.
        const int line = int(2 * ratio);
        const QRect inside(QPoint(left + line, top + line), QPoint(right - line, bottom - line));
        for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible())
                continue;
            const QRect g = child->geometry();
            const QRect onScreen(
                QPoint(int(g.left() * ratio), int(g.top() * ratio)),
                QPoint(int((g.right() + 1) * ratio) - 1, int((g.bottom() + 1) * ratio) - 1));
            QVERIFY2(
                inside.contains(onScreen),
                qPrintable(QStringLiteral("%1 at %2,%3 %4×%5 against the border at %6,%7–%8,%9")
                               .arg(child->objectName())
                               .arg(onScreen.x())
                               .arg(onScreen.y())
                               .arg(onScreen.width())
                               .arg(onScreen.height())
                               .arg(left)
                               .arg(top)
                               .arg(right)
                               .arg(bottom)));
        }
    }

    // A locked field must be told from the window and the frame around it at a glance.
    void lockedFieldsStandOut() {
        UiFixture x;
        QWidget* field = x.f1(Form1Id::Textb);
        QVERIFY(QTest::qWaitForWindowExposed(x.desktop.form1()));
        const QImage image = x.desktop.form1()->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const QPoint inField =
            field->mapTo(x.desktop.form1(), field->rect().center() + QPoint(20, 0));
        const QPoint inFrame = field->parentWidget()->mapTo(x.desktop.form1(), QPoint(20, 40));
        const int fieldGrey = qGray(image.pixel(inField * ratio));
        const int frameGrey = qGray(image.pixel(inFrame * ratio));
        const int windowGrey = qGray(x.desktop.form1()->palette().color(QPalette::Window).rgb());
        QVERIFY2(std::abs(fieldGrey - frameGrey) >= 30 && std::abs(fieldGrey - windowGrey) >= 30,
                 qPrintable(QStringLiteral("field %1, frame %2, window %3")
                                .arg(fieldGrey)
                                .arg(frameGrey)
                                .arg(windowGrey)));
    }

    // The lines of a wrapping label keep a row of clear pixels between them.
    void wrappedLinesKeepApart_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("lines");
        QTest::newRow("Form1 Label10") << 1 << QStringLiteral("Label10") << 2;
        QTest::newRow("Form2 Label1") << 2 << QStringLiteral("Label1") << 2;
        QTest::newRow("Form2 Label5") << 2 << QStringLiteral("Label5") << 2;
        QTest::newRow("Form2 Label6") << 2 << QStringLiteral("Label6") << 2;
    }
    void wrappedLinesKeepApart() {
        QFETCH(int, window);
        QFETCH(QString, label);
        QFETCH(int, lines);
        UiFixture x;
        // The structure remark is what Label10 shows.
        x.design.form1.choose(Form1Id::Cmb1, 0);
        x.design.form1.choose(Form1Id::Cmb2, 1);
        QWidget* w = windowOf(x, window);
        auto* shown = w->findChild<QLabel*>(label);
        QVERIFY(shown && !shown->text().isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QImage image = shown->grab().toImage();
        const auto runs =
            inkRows(image, image.rect(), shown->palette().color(QPalette::Window).rgb());
        QCOMPARE(runs.size(), lines);
    }

    // The last row of table 1 names three kinds of machine on three lines, apart.
    void tableOneLinesKeepApart() {
        UiFixture x;
        auto* table = x.desktop.form1()->findChild<ui::WidthRatioTable*>(QStringLiteral("Frame9"));
        QVERIFY(table);
        x.desktop.form1()->tabs()->setCurrentIndex(0);
        QVERIFY(QTest::qWaitForWindowExposed(x.desktop.form1()));
        const QImage image = table->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        // Between the rules at 2700 and 3540 twips, in the left column (60 to 1980 twips).
        const QRect row(QPoint(int(ui::px(120) * ratio), int((ui::px(2700) + 2) * ratio)),
                        QPoint(int(ui::px(1900) * ratio), int((ui::px(3540) - 2) * ratio)));
        const auto runs = inkRows(image, row, table->palette().color(QPalette::Base).rgb());
        QCOMPARE(runs.size(), 3);
    }

    // A caption keeps a margin inside its button.
    void buttonCaptionsKeepAMargin_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("button");
        UiFixture x;
        for (int window : {1, 2})
            for (const QPushButton* b : windowOf(x, window)->findChildren<QPushButton*>())
                if (!b->objectName().isEmpty())
                    QTest::addRow("Form%d %s", window, qPrintable(b->objectName()))
                        << window << b->objectName();
    }
    void buttonCaptionsKeepAMargin() {
        QFETCH(int, window);
        QFETCH(QString, button);
        UiFixture x;
        x.design.form1.setEnabled(Form1Id::Command2, true); // black letters, as when in use
        QWidget* w = windowOf(x, window);
        auto* b = w->findChild<QPushButton*>(button);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QImage image = b->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        // The caption's letters: the darkest pixels, inside the button's bevel.
        int first = -1;
        int last = -1;
        for (int x0 = 0; x0 < image.width(); ++x0)
            for (int y = int(4 * ratio); y < image.height() - int(4 * ratio); ++y)
                if (qGray(image.pixel(x0, y)) < 80) {
                    if (first < 0)
                        first = x0;
                    last = x0;
                }
        QVERIFY(first >= 0);
        const int margin = int(6 * ratio);
        QVERIFY2(first >= margin && last <= image.width() - 1 - margin,
                 qPrintable(QStringLiteral("%1: letters from %2 to %3 of %4")
                                .arg(b->text())
                                .arg(first)
                                .arg(last)
                                .arg(image.width())));
    }
};

QTEST_MAIN(TestWindowLook)
#include "test_window_look.moc"
