/*
 * Drives the second design window and checks what it shows after user-like clicks and typing.
 * Tests reach the window in one of two ways: through the first window, filled with worked
 * conditions and Next step, or by showing it directly with nothing filled, which tests only the
 * window's own entry order. The helpers bring a field's tab to the front before clicking it, read
 * backgrounds and captions, lay out label text, and snapshot everything a window shows into a
 * name-keyed map. Tests that click a failing check use a ModalAnswerer, which records the box it
 * saw and answers it through a callback.
 */
#include "lookup_aids.h"
#include "tabbed_container.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextLayout>

using namespace bearing;
using bearing::ui::Form2Window;
using enum bearing::Form2Id;

// Registers Form2Id with the meta-type system so that it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(bearing::Form2Id)

namespace {

// The second window as "下一步" first shows it, the first window filled in beforehand.
Form2Window* openFromFirstWindow(UiFixture& x, const QString& tm = QStringLiteral("50")) {
    // tm is the first window's mean temperature. 50 gives an inlet temperature inside the check's
    // range, and 60 gives one that is too high.
    typeWorkedConditions(x, tm);
    Form2Window* w = clickNextStep(x);
    // Null is returned when the window never becomes active, so every caller QVERIFYs the result
    // before using it.
    if (w && !QTest::qWaitForWindowActive(w))
        return nullptr;
    return w;
}

Form2Window* openDirectly(UiFixture& x) {
    // Showing Form2 directly skips the first window, so no worked conditions are entered.
    x.desktop.showWindow(Window::Form2);
    Form2Window* w = x.desktop.form2();
    return QTest::qWaitForWindowActive(w) ? w : nullptr;
}

void chooseTab(Form2Window* w, int index) {
    QTabBar* bar = w->tabs()->tabBar();
    // A real click on the tab's centre changes the page as a user does and gives the tab bar the
    // focus, which clickingAwayFromEpsilonWritesSummaries relies on.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// The tab whose page holds the field, so that a test can bring it to the front first.
int tabOf(Form2Window* w, QWidget* field) {
    // Returns -1 for a field outside every page, for example one in a frame placed on the window
    // itself. typeAt then clicks without changing the tab.
    for (int i = 0; i < w->tabs()->tabBar()->count(); ++i)
        if (w->tabs()->page(i)->isAncestorOf(field))
            return i;
    return -1;
}

// Clicks into the field (bringing its page to the front) and types, as a user does.
void typeAt(Form2Window* w, QLineEdit* edit, const QString& text) {
    if (const int tab = tabOf(w, edit); tab >= 0 && w->tabs()->currentIndex() != tab)
        chooseTab(w, tab);
    // The click gives the field the focus and places the caret before any key arrives.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClicks(edit, text);
}

// Replaces the whole text of a field by typing over it.
void retypeAt(QLineEdit* edit, const QString& text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    // Ctrl+A selects the whole text so the typed text replaces it. The field must already take
    // keys for this to work.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

void click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

QColor background(const QLineEdit* edit) {
    return edit->palette().color(QPalette::Base);
}

// Buttons, labels and group boxes give their visible caption. Any other widget gives an empty
// string, which shownState replaces for line edits and combos.
QString captionOf(const QWidget* w) {
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* frame = qobject_cast<const QGroupBox*>(w))
        return frame->title();
    return {};
}

// The lines a wrapping label breaks its text into, laid out as the label paints it.
QStringList wrappedLines(const QLabel* label) {
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // createLine() returns an invalid line once the text is used up, which ends the loop. Each
    // line gets the label's contents width before its range is cut out of the text.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        lines << label->text().mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

// Everything a window shows of a design: texts, captions and list texts, with each entry
// field's editability and background, and the chosen tab.
QMap<QString, QString> shownState(QWidget* window, const bearing::ui::TabbedContainer* tabs) {
    // The static pattern is compiled once. Only widgets whose object names begin with Text, Label,
    // Cmb or Frame are recorded.
    static const QRegularExpression named(QStringLiteral("^(Text|Label|Cmb|Frame)"));
    QMap<QString, QString> state;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!named.match(w->objectName()).hasMatch())
            continue;
        QString shown = captionOf(w);
        // A line edit becomes its text, " ro " or " rw ", and its background colour name, so "0.6
        // rw " followed by a colour is an editable field holding 0.6. A combo becomes its text, "
        // #" and its index.
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            shown = edit->text() +
                    (edit->isReadOnly() ? QStringLiteral(" ro ") : QStringLiteral(" rw ")) +
                    background(edit).name();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            shown = combo->currentText() + QStringLiteral(" #") +
                    QString::number(combo->currentIndex());
        // Keys are object names, so two snapshots compare widget by widget.
        state.insert(w->objectName(), shown);
    }
    // "tab" cannot clash with a widget key, because the name pattern never matches it.
    state.insert(QStringLiteral("tab"), QString::number(tabs->currentIndex()));
    return state;
}

// These are the passing verdicts that Label10 and Label15 show. The inlet one names the 35–45 ℃
// range itself.
const QString filmVerdict = QStringLiteral("符合条件,可实现液体动力润滑");
const QString inletVerdict = QStringLiteral("35℃≤t1≤45℃，符合温度要求");

// The worked design on the second window up to the inlet temperature: what both checks
// read is entered, the checks themselves are left to the caller.
void enterPerformance(Form2Window* w, UiFixture& x) {
    // Command1 fills CF, which the later checks depend on.
    click(x.f2<QPushButton>(Command1));
    typeAt(w, x.f2(Textybsl), QStringLiteral("0.6"));
    // Tab leaves ε, which writes its summaries before the next field is typed into.
    QTest::keyClick(x.f2(Textybsl), Qt::Key_Tab);
    // With s 2, [h] = 2·(3.2 + 6.3) = 19 μm, below hmin 30 μm, so the film check passes. Cq 0.1 at
    // tm 50 gives t1 ≈ 42.98, inside 35–45.
    typeAt(w, x.f2(Texts), QStringLiteral("2"));
    typeAt(w, x.f2(Textrz1), QStringLiteral("3.2"));
    typeAt(w, x.f2(Textrz2), QStringLiteral("6.3"));
    typeAt(w, x.f2(Textmctx), QStringLiteral("3"));
    typeAt(w, x.f2(Textcq), QStringLiteral("0.1"));
}

} // namespace

class TestForm2Window : public QObject {
    Q_OBJECT

private slots:
    void startingState() {
        UiFixture x;
        UnexpectedModalGuard guard;
        Form2Window* w = openFromFirstWindow(x);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(!x.desktop.form1()->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Varnek设计"));
        QCOMPARE(w->size(), QSize(790, 549));
        // The focus starts on Command1, the first step of the window.
        QCOMPARE(w->focusWidget(), x.f2<QWidget>(Command1));
        QTabBar* bar = w->tabs()->tabBar();
        QCOMPARE(bar->count(), 3);
        QCOMPARE(bar->tabText(0), QStringLiteral("表五"));
        QCOMPARE(bar->tabText(1), QStringLiteral("表六"));
        QCOMPARE(bar->tabText(2), QStringLiteral("表七"));
        QCOMPARE(w->tabs()->currentIndex(), 0);
        QVERIFY(w->tabs()->page(0)->isVisible());
        QVERIFY(!w->tabs()->page(1)->isVisible());

        // The only white field of the ε panel is the one the user starts with.
        const QColor white = background(x.f2(Textybsl));
        const QColor grey = background(x.f2(Textcf));
        QVERIFY(white != grey);
        // Frame9 has exactly six line edits. Only Textccf, where the ε panel's entry begins, is
        // white and editable, and the rest are grey and read-only.
        const auto panel =
            w->findChild<QGroupBox*>(QStringLiteral("Frame9"))->findChildren<QLineEdit*>();
        QCOMPARE(panel.size(), 6);
        for (const QLineEdit* edit : panel) {
            const bool first = edit == x.f2(Textccf);
            QCOMPARE(background(edit), first ? white : grey);
            QCOMPARE(edit->isReadOnly(), !first);
        }
        QCOMPARE(background(x.f2(Textcq)), grey);
        QVERIFY(x.f2(Textcq)->isReadOnly());
        QVERIFY(!x.f2(Textmctx)->isReadOnly());
        // Results and verdict labels start empty, so a later non-empty value shows that a
        // computation or check really ran.
        for (Form2Id id : {Textcf, Texthmin, Textdt, Textt1, Textmc, Textgh, Textqv, Textzjjx,
                           Textmin, Textmax}) {
            QVERIFY(x.f2(id)->isReadOnly());
            QVERIFY(x.f2(id)->text().isEmpty());
        }
        for (Form2Id id : {Label10, Label15, Label26, Label48, Label49})
            QVERIFY(x.f2<QLabel>(id)->text().isEmpty());
    }

    void captions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Each row names a widget by object name and the caption captionOf must read from it.
        auto row = [](const char* name, const char* caption) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption);
        };
        row("Command1", "计算CF");
        row("Command2", "校验hmin");
        row("Command3", "验算t1");
        row("Command4", "计算");
        row("Command5", "保存主要参数");
        row("Command7", "上一步");
        row("Command6", "结束");
        row("Label5", "(Rz1≤2.5μm,经磨削3.2～0.4μm    抛光0.8～0.05μm)");
        row("Label6", "(Rz2≤5.0μm,经拉削或铰削10～1.6μm    刮孔10～3.2μm,精镗6.3～0.8μm)");
        row("Label22", "制造保证间隙范围为  △min");
        row("Label20", "m3/s 轴承直径间隙△为");
        row("Frame1", "续五 承载能力计算");
        row("Frame2", "六 热平衡计算");
        row("Frame3", "七 摩擦功耗计算");
        row("Frame7", "如表中没有使用插值法");
        row("Label39", "对应的Cμ介于下限");
    }
    void captions() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        UiFixture x;
        auto* w = x.desktop.form2()->findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(captionOf(w), caption);
    }

    void hintLabelsBreakAtTheBlanks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("secondLine");
        QTest::newRow("Label5") << QStringLiteral("Label5") << QStringLiteral("抛光");
        QTest::newRow("Label6") << QStringLiteral("Label6") << QStringLiteral("刮孔");
    }
    void hintLabelsBreakAtTheBlanks() {
        QFETCH(QString, name);
        QFETCH(QString, secondLine);
        UiFixture x;
        auto* label = x.desktop.form2()->findChild<QLabel*>(name);
        QVERIFY(label && label->wordWrap());
        // The second line must start with the given word, so the label breaks at the blanks before
        // it. On failure, VERIFY2 prints all lines joined by '|'.
        const QStringList lines = wrappedLines(label);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(1).startsWith(secondLine), qPrintable(lines.join(u'|')));
    }

    // Twips from the container's corner, 15 to the pixel.
    void placesInTwips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("place");
        auto row = [](const char* name, const char* container, QRect place) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(container)
                                << place;
        };
        // 4920/15 = 328 and 360/15 = 24. A width of 850 twips is 56.7 pixels, which appears here
        // as 57.
        row("Textybsl", "Frame1", {328, 24, 57, 23}); // (4920, 360) 850 × 350
        row("Textcf", "Frame1", {108, 24, 57, 23});   // (1620, 360) 855 × 350
        row("Textcq", "Frame2", {260, 44, 57, 23});   // (3900, 660)
        row("Textqv", "Frame3", {128, 60, 77, 23});   // (1920, 900) 1155 × 350
        row("Textccf", "Frame9", {120, 16, 49, 21});  // (1800, 240) 735 × 315
        row("Textccq2", "Frame7", {224, 68, 49, 21}); // (3360, 1020)
        row("Frame9", "SSTab1", {8, 364, 301, 93});   // (120, 5460) 4515 × 1395
        row("Frame8", "SSTab1", {8, 340, 301, 101});  // (120, 5100) 4515 × 1515
        row("SSTab1", "Form2", {456, 8, 317, 493});   // (6840, 120) 4755 × 7395
        row("Frame3", "Form2", {8, 360, 441, 173});   // (120, 5400) 6615 × 2595
        row("Command5", "Form2", {464, 508, 97, 23}); // (6960, 7620) 1455 × 350
        row("Command7", "Form2", {576, 508, 65, 23}); // (8640, 7620) 975 × 350
        row("Command6", "Form2", {692, 508, 65, 23}); // (10380, 7620)
    }
    void placesInTwips() {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, place);
        UiFixture x;
        Form2Window* window = x.desktop.form2();
        auto* w = window->findChild<QWidget*>(name);
        QWidget* box =
            container == window->objectName() ? window : window->findChild<QWidget*>(container);
        QVERIFY(w && box && box->isAncestorOf(w));
        // mapTo adds up the offsets of any frames in between, so nested places are measured from
        // the named container.
        QCOMPARE(QRect(w->mapTo(box, QPoint()), w->size()), place);
    }

    // One character in a field opens the next one of its chain: editable, and white.
    void entryOrderOpensTheNextField_data() {
        QTest::addColumn<Form2Id>("before");
        QTest::addColumn<Form2Id>("typed");
        QTest::addColumn<Form2Id>("opened");
        auto row = [](const char* name, Form2Id before, Form2Id typed, Form2Id opened) {
            QTest::newRow(name) << before << typed << opened;
        };
        // `before` is typed into first where the typed field waits for its own turn.
        row("ccf opens ccf1", Textccf, Textccf, Textccf1);
        row("ccf1 opens ccf2", Textccf1, Textccf1, Textccf2);
        row("ccf2 opens y1", Textccf2, Textccf2, Texty1);
        row("y1 opens y2", Texty1, Texty1, Texty2);
        row("yy opens yy1", Textyy, Textyy, Textyy1);
        row("yy1 opens yy2", Textyy1, Textyy1, Textyy2);
        row("yy2 opens ccff1", Textyy2, Textyy2, Textccff1);
        // ccff1 must first be opened by typing into yy2 before it can open ccff2.
        row("ccff1 opens ccff2", Textyy2, Textccff1, Textccff2);
        row("yyy opens yyy1", Textyyy, Textyyy, Textyyy1);
        row("yyy1 opens yyy2", Textyyy1, Textyyy1, Textyyy2);
        row("yyy2 opens ccq1", Textyyy2, Textyyy2, Textccq1);
        row("ccq1 opens ccq2", Textccq1, Textccq1, Textccq2);
        row("mctx opens cq", Textmctx, Textmctx, Textcq);
    }
    void entryOrderOpensTheNextField() {
        QFETCH(Form2Id, before);
        QFETCH(Form2Id, typed);
        QFETCH(Form2Id, opened);
        UiFixture x;
        UnexpectedModalGuard guard;
        Form2Window* w = openDirectly(x);
        QVERIFY(w);
        const QColor white = background(x.f2(Textybsl));
        const QColor grey = background(x.f2(Textcf));
        if (before != typed)
            typeAt(w, x.f2(before), QStringLiteral("1"));
        // The opened field is checked locked and grey before the typing, so the change afterwards
        // is caused by the typing.
        QVERIFY(x.f2(opened)->isReadOnly());
        QCOMPARE(background(x.f2(opened)), grey);
        typeAt(w, x.f2(typed), QStringLiteral("2"));
        QCOMPARE(x.f2(typed)->text(), QStringLiteral("2"));
        QVERIFY(!x.f2(opened)->isReadOnly());
        QCOMPARE(background(x.f2(opened)), white);
    }

    // Without a keystroke filter nothing lifts the lock but the predecessor's change.
    void unfilteredFieldsWaitForTheirTurn_data() {
        QTest::addColumn<Form2Id>("field");
        QTest::addColumn<Form2Id>("predecessor");
        QTest::newRow("Textccff1") << Textccff1 << Textyy2;
        QTest::newRow("Textcq") << Textcq << Textmctx;
    }
    void unfilteredFieldsWaitForTheirTurn() {
        QFETCH(Form2Id, field);
        QFETCH(Form2Id, predecessor);
        UiFixture x;
        UnexpectedModalGuard guard;
        Form2Window* w = openDirectly(x);
        QVERIFY(w);
        // The keys into the locked field and a Backspace must leave it empty, so nothing typed
        // before the predecessor changes stays in.
        typeAt(w, x.f2(field), QStringLiteral("5.a"));
        QTest::keyClick(x.f2(field), Qt::Key_Backspace);
        QCOMPARE(x.f2(field)->text(), QString());
        typeAt(w, x.f2(predecessor), QStringLiteral("1"));
        // After the predecessor takes a character, the same kind of key goes in.
        typeAt(w, x.f2(field), QStringLiteral("5"));
        QCOMPARE(x.f2(field)->text(), QStringLiteral("5"));
    }

    // The filter decides a filtered field's lock keystroke by keystroke; the colour stays.
    void greyFilteredFieldTakesADigit_data() {
        QTest::addColumn<Form2Id>("field");
        QTest::newRow("Textccf2") << Textccf2;
        QTest::newRow("Texty2") << Texty2;
        QTest::newRow("Textyy1") << Textyy1;
        QTest::newRow("Textccff2") << Textccff2;
        QTest::newRow("Textccq2") << Textccq2;
    }
    void greyFilteredFieldTakesADigit() {
        QFETCH(Form2Id, field);
        UiFixture x;
        UnexpectedModalGuard guard;
        Form2Window* w = openDirectly(x);
        QVERIFY(w);
        const QColor grey = background(x.f2(Textcf));
        QVERIFY(x.f2(field)->isReadOnly());
        typeAt(w, x.f2(field), QStringLiteral("7-e.5"));
        // "7-e.5" becomes "7.5": minus and e are refused, and digits and the point are taken even
        // though the field is locked. The grey background stays.
        QCOMPARE(x.f2(field)->text(), QStringLiteral("7.5"));
        QCOMPARE(background(x.f2(field)), grey);
    }

    // Three fields take whatever is typed once they are open; a filtered one, for contrast,
    // keeps only the number.
    void typingAnyCharacter_data() {
        QTest::addColumn<Form2Id>("predecessor");
        QTest::addColumn<Form2Id>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("Textybsl") << Textybsl << Textybsl << QStringLiteral("-0.6e.x 1");
        QTest::newRow("Textccff1") << Textyy2 << Textccff1 << QStringLiteral("-0.6e.x 1");
        QTest::newRow("Textcq") << Textmctx << Textcq << QStringLiteral("-0.6e.x 1");
        QTest::newRow("filtered Textccf") << Textccf << Textccf << QStringLiteral("0.61");
    }
    void typingAnyCharacter() {
        QFETCH(Form2Id, predecessor);
        QFETCH(Form2Id, field);
        QFETCH(QString, text);
        UiFixture x;
        UnexpectedModalGuard guard;
        Form2Window* w = openDirectly(x);
        QVERIFY(w);
        if (predecessor != field)
            typeAt(w, x.f2(predecessor), QStringLiteral("1"));
        typeAt(w, x.f2(field), QStringLiteral("-0.6e.x 1"));
        QCOMPARE(x.f2(field)->text(), text);
        QCOMPARE(x.design.form2.text(field), text);
    }

    void workedDesignThroughTheWindows() {
        UiFixture x;
        UnexpectedModalGuard guard;
        Form2Window* w = openFromFirstWindow(x);
        QVERIFY(w);

        click(x.f2<QPushButton>(Command1));
        // CF is shown with all its digits, while the summary label rounds it to four decimals.
        QCOMPARE(x.f2(Textcf)->text(), QStringLiteral("1.19274809160305"));
        QCOMPARE(x.f2<QLabel>(Label26)->text(), QStringLiteral("主要参数：CF=1.1927  B/d=1"));

        typeAt(w, x.f2(Textybsl), QStringLiteral("0.6"));
        // hmin appears as "30." as soon as ε is typed, before ε is left.
        QCOMPARE(x.f2(Texthmin)->text(), QStringLiteral("30."));
        // The ε summaries wait until the user leaves the field.
        QVERIFY(x.f2<QLabel>(Label48)->text().isEmpty());
        QTest::keyClick(x.f2(Textybsl), Qt::Key_Tab);
        // Tab goes from ε to Texts, the next field of the order.
        QCOMPARE(w->focusWidget(), x.f2<QWidget>(Texts));
        QCOMPARE(x.f2<QLabel>(Label48)->text(), QStringLiteral("主要参数：ε=0.6  B/d=1"));
        QCOMPARE(x.f2<QLabel>(Label49)->text(), QStringLiteral("主要参数：ε=0.6  B/d=1"));

        typeAt(w, x.f2(Texts), QStringLiteral("2"));
        typeAt(w, x.f2(Textrz1), QStringLiteral("3.2"));
        typeAt(w, x.f2(Textrz2), QStringLiteral("6.3"));
        click(x.f2<QPushButton>(Command2));
        QCOMPARE(x.f2<QLabel>(Label10)->text(), filmVerdict);
        // The verdict label resizes to its text, and a width above 100 rules out a label left at a
        // small fixed width.
        QVERIFY(x.f2<QLabel>(Label10)->width() > 100); // sized to its text

        typeAt(w, x.f2(Textmctx), QStringLiteral("3"));
        typeAt(w, x.f2(Textcq), QStringLiteral("0.1"));
        // Δt = 2.4·10⁶/(1900·0.1·900) ≈ 14.035 and t1 = 50 − 14.035/2 ≈ 42.98, inside 35–45.
        QCOMPARE(x.f2(Textdt)->text(), QStringLiteral("14.0350877192982"));
        QCOMPARE(x.f2(Textt1)->text(), QStringLiteral("42.9824561403509"));
        click(x.f2<QPushButton>(Command3));
        QCOMPARE(x.f2<QLabel>(Label15)->text(), inletVerdict);

        // μ = 0.0015·3; Pμ = 10000·μ·5.2359877/1000; qv = 0.0015·0.1·100·100·v/10⁶;
        // Δ = 100·0.0015; Δmin = (1.5 − 0.125)·Δ; Δmax = (1.5 + 0.185)·Δ.
        click(x.f2<QPushButton>(Command4));
        QCOMPARE(x.f2(Textmc)->text(), QStringLiteral("0.0045"));
        QCOMPARE(x.f2(Textgh)->text(), QStringLiteral("0.2356"));
        QCOMPARE(x.f2(Textqv)->text(), QStringLiteral("7.85E-06"));
        QCOMPARE(x.f2(Textzjjx)->text(), QStringLiteral("0.15"));
        QCOMPARE(x.f2(Textmin)->text(), QStringLiteral("0.2063"));
        QCOMPARE(x.f2(Textmax)->text(), QStringLiteral("0.2528"));
        QVERIFY(w->isVisible());
    }

    // The user types ε and turns to a table (or anything else that takes the focus) to look
    // up the next coefficient: leaving ε writes its summaries beside the tables.
    void clickingAwayFromEpsilonWritesSummaries_data() {
        // The three rows leave ε in three ways: a click on a tab, on a scroll bar and on a button.
        QTest::addColumn<QString>("target");
        QTest::newRow("tab") << QStringLiteral("tab");
        QTest::newRow("scroll bar") << QStringLiteral("HScroll1");
        QTest::newRow("button") << QStringLiteral("Command4");
    }
    void clickingAwayFromEpsilonWritesSummaries() {
        QFETCH(QString, target);
        UiFixture x;
        UnexpectedModalGuard guard;
        Form2Window* w = openFromFirstWindow(x);
        QVERIFY(w);
        typeAt(w, x.f2(Textybsl), QStringLiteral("0.6"));
        QCOMPARE(QApplication::focusWidget(), x.f2<QWidget>(Textybsl));
        QVERIFY(x.f2<QLabel>(Label48)->text().isEmpty());
        if (target == QStringLiteral("tab")) {
            chooseTab(w, 1);
            // The focus check proves that ε was really left before the summaries are read.
            QCOMPARE(QApplication::focusWidget(), w->tabs()->tabBar());
        } else {
            auto* clicked = w->findChild<QWidget*>(target);
            QVERIFY(clicked && clicked->isVisible());
            // The click lands 4 pixels inside the right and top edges, on the widget itself.
            QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(clicked->width() - 4, 4));
            QCOMPARE(QApplication::focusWidget(), clicked);
        }
        QCOMPARE(x.f2<QLabel>(Label48)->text(), QStringLiteral("主要参数：ε=0.6  B/d=1"));
        QCOMPARE(x.f2<QLabel>(Label49)->text(), QStringLiteral("主要参数：ε=0.6  B/d=1"));
    }

    // The field's own menu takes the focus only for a moment: that is no leaving of ε, and
    // the summaries wait.
    void menuOverEpsilonIsNoLeaving() {
        UiFixture x;
        UnexpectedModalGuard guard;
        Form2Window* w = openFromFirstWindow(x);
        QVERIFY(w);
        QLineEdit* eps = x.f2(Textybsl);
        typeAt(w, eps, QStringLiteral("0.6"));
        // The timer closes whatever popup is active after 100 ms, so the menu does not stay open
        // for the rest of the test.
        QTimer::singleShot(100, eps, [] {
            if (QWidget* menu = QApplication::activePopupWidget())
                menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                eps->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(eps, &event);
        QVERIFY(x.f2<QLabel>(Label48)->text().isEmpty());
        QVERIFY(x.f2<QLabel>(Label49)->text().isEmpty());
        // Tab is the real leaving, and only after it do the summaries appear.
        QTest::keyClick(eps, Qt::Key_Tab);
        QCOMPARE(x.f2<QLabel>(Label48)->text(), QStringLiteral("主要参数：ε=0.6  B/d=1"));
    }

    // A result longer than its field shows its start, where its leading digits are.
    void resultsShowTheirStart() {
        UiFixture x;
        UnexpectedModalGuard guard;
        Form2Window* w = openFromFirstWindow(x);
        QVERIFY(w);
        click(x.f2<QPushButton>(Command1));
        QLineEdit* cf = x.f2(Textcf);
        QCOMPARE(cf->text(), QStringLiteral("1.19274809160305"));
        // The text must be wider than the field for the caret at 0 to show a real choice of what
        // is in view.
        QVERIFY(cf->fontMetrics().horizontalAdvance(cf->text()) > cf->width());
        QCOMPARE(cf->cursorPosition(), 0);
        typeAt(w, x.f2(Textmctx), QStringLiteral("3"));
        typeAt(w, x.f2(Textcq), QStringLiteral("0.1"));
        for (Form2Id id : {Textdt, Textt1})
            QCOMPARE(x.f2(id)->cursorPosition(), 0);
    }

    // Tab selects the whole text of the field it enters, which scrolls a long result to its
    // end; once the focus has moved on, the field shows its leading digits again.
    void resultsShowTheirStartAfterTab() {
        UiFixture x;
        UnexpectedModalGuard guard;
        Form2Window* w = openFromFirstWindow(x);
        QVERIFY(w);
        click(x.f2<QPushButton>(Command1));
        QLineEdit* cf = x.f2(Textcf);
        QCOMPARE(cf->text(), QStringLiteral("1.19274809160305"));
        QVERIFY(cf->fontMetrics().horizontalAdvance(cf->text()) > cf->width());
        QCOMPARE(w->focusWidget(), x.f2<QWidget>(Command1));
        // Tab from Command1 enters Textcf, a read-only result that still takes the focus.
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), cf);
        QCOMPARE(cf->cursorPosition(), cf->text().size()); // all selected, the end in view
        QTest::keyClick(cf, Qt::Key_Tab);
        QCOMPARE(w->focusWidget(), x.f2<QWidget>(Textybsl));
        QCOMPARE(cf->cursorPosition(), 0);
        QVERIFY(!cf->hasSelectedText());
        // As drawn: the caret's place, at the start of the text, lies at the field's left.
        cf->grab();
        const QRect caret = cf->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The caret must lie in the left quarter of the field. On failure its x position is
        // printed.
        QVERIFY2(caret.left() < cf->width() / 4, qPrintable(QString::number(caret.left())));
        QCOMPARE(cf->text(), QStringLiteral("1.19274809160305"));
    }

    // Each panel's six fields are the entry fields of its frame on its page.
    void panelsAreTheFieldsOfTheirFrames() {
        UiFixture x;
        // The frames are listed in the order lookupPanels() returns its panels, and i indexes
        // both.
        const char* frames[] = {"Frame9", "Frame8", "Frame7"};
        const auto& panels = second_window::lookupPanels();
        for (size_t i = 0; i < panels.size(); ++i) {
            const second_window::LookupPanel& p = panels[i];
            QStringList fields;
            for (Form2Id id :
                 {p.known, p.lowerArg, p.upperArg, p.lowerValue, p.upperValue, p.result})
                fields << QString::fromLatin1(nameOf(id));
            QStringList inFrame;
            auto* frame = x.desktop.form2()->findChild<QWidget*>(QString::fromLatin1(frames[i]));
            QVERIFY(frame);
            for (const QLineEdit* edit : frame->findChildren<QLineEdit*>())
                inFrame << edit->objectName();
            // Both lists are sorted, so only which fields belong to the frame counts, not their
            // order.
            fields.sort();
            inFrame.sort();
            QCOMPARE(inFrame, fields);
        }
    }

    // After a passing check the user goes back, lowers tm, and types the same Cq again: t1
    // is that of the new tm, and the check judges it.
    void inletCheckJudgesTheCurrentMeanTemperature() {
        UiFixture x;
        Form2Window* w = openFromFirstWindow(x);
        QVERIFY(w);
        enterPerformance(w, x);
        {
            UnexpectedModalGuard guard;
            click(x.f2<QPushButton>(Command3));
            QCOMPARE(x.f2<QLabel>(Label15)->text(), inletVerdict);
            click(x.f2<QPushButton>(Command7));
            // tm 40 instead of 50 lowers t1 by 10, to ≈ 32.98, below 35.
            retypeAt(x.f1(Form1Id::Texttm), QStringLiteral("40"));
            // Next step must bring back the same window object, with its fields as they were.
            QVERIFY(clickNextStep(x) == w);
            // Retyping Cq recomputes Δt and t1 from the current tm.
            retypeAt(x.f2(Textcq), QStringLiteral("0.1"));
        }
        QCOMPARE(x.f2(Textdt)->text(), QStringLiteral("14.0350877192982"));
        QCOMPARE(x.f2(Textt1)->text(), QStringLiteral("32.9824561403509"));
        ModalAnswerer answerer(pressOk);
        click(x.f2<QPushButton>(Command3));
        QVERIFY(answerer.seen);
        // The failed check leaves the verdict empty, not the earlier passing text.
        QCOMPARE(x.f2<QLabel>(Label15)->text(), QString());
    }

    void failedCheckSendsBackToClearance_data() {
        QTest::addColumn<QString>("tm");
        // An empty text means no passing check first, because the check fails on the conditions as
        // entered.
        QTest::addColumn<Form2Id>("changed"); // retyped after a passing check, unless text is empty
        QTest::addColumn<QString>("text");
        QTest::addColumn<Form2Id>("button");
        QTest::addColumn<Form2Id>("verdict");
        // [h] = 20 · (3.2 + 6.3) = 190 μm against hmin = 30 μm.
        QTest::newRow("film too thin")
            << QStringLiteral("50") << Texts << QStringLiteral("20") << Command2 << Label10;
        // Δt = 2.4·10⁶ / (1900·Cq·900): Cq 0.04 gives t1 ≈ 32.5, Cq 0.2 gives t1 ≈ 46.5.
        QTest::newRow("inlet too cold")
            << QStringLiteral("50") << Textcq << QStringLiteral("0.04") << Command3 << Label15;
        QTest::newRow("inlet too hot")
            << QStringLiteral("50") << Textcq << QStringLiteral("0.2") << Command3 << Label15;
        // tm = 60 with Cq 0.1: t1 ≈ 52.98 from the start.
        QTest::newRow("mean temperature too high")
            << QStringLiteral("60") << Textcq << QString() << Command3 << Label15;
    }
    void failedCheckSendsBackToClearance() {
        QFETCH(QString, tm);
        QFETCH(Form2Id, changed);
        QFETCH(QString, text);
        QFETCH(Form2Id, button);
        QFETCH(Form2Id, verdict);
        UiFixture x;
        Form2Window* w = openFromFirstWindow(x, tm);
        QVERIFY(w);
        enterPerformance(w, x);
        auto* verdictLabel = x.f2<QLabel>(verdict);
        // A passing check comes first, then the change. hminBefore and t1Before are read after the
        // change, as the failing check sees them.
        if (!text.isEmpty()) {
            UnexpectedModalGuard guard;
            click(x.f2<QPushButton>(button));
            QVERIFY(!verdictLabel->text().isEmpty()); // passed before the change
            retypeAt(x.f2(changed), text);
        }
        const QString hminBefore = x.f2(Texthmin)->text();
        const QString t1Before = x.f2(Textt1)->text();

        QString verdictWhileAsked = QStringLiteral("not asked");
        bool form2ShownWhileAsked = false;
        // The callback reads the verdict and the window's visibility while the box is open, then
        // presses OK.
        ModalAnswerer answerer([&](QWidget* box) {
            verdictWhileAsked = verdictLabel->text();
            form2ShownWhileAsked = w->isVisible();
            pressOk(box);
        });
        click(x.f2<QPushButton>(button));
        QVERIFY(answerer.seen);
        QCOMPARE(answerer.kind, QStringLiteral("QMessageBox"));
        QCOMPARE(answerer.title, QStringLiteral("选择参数"));
        QCOMPARE(answerer.text, QStringLiteral("不符合条件,请重新选择相对间隙ψ"));
        QCOMPARE(answerer.icon, QMessageBox::Warning);
        // The box is checked in full: kind, title, text, warning icon and a single OK button.
        QCOMPARE(answerer.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The verdict is cleared before the box, and the windows swap only after it.
        QCOMPARE(verdictWhileAsked, QString());
        QVERIFY(form2ShownWhileAsked);

        QVERIFY(x.desktop.form1()->isVisible());
        QVERIFY(!w->isVisible());
        // The focus goes back to ψ in the first window, and its text stays 0.0015, the value the
        // box asks the user to choose again.
        QCOMPARE(x.desktop.form1()->focusWidget(), x.f1<QWidget>(Form1Id::Textjx));
        QCOMPARE(verdictLabel->text(), QString());
        // The values the check judged stay, for the user to see what failed.
        QCOMPARE(x.f2(Texthmin)->text(), hminBefore);
        QCOMPARE(x.f2(Textt1)->text(), t1Before);
        QCOMPARE(x.f1(Form1Id::Textjx)->text(), QStringLiteral("0.0015"));
    }

    // ψ was typed and left by Tab; the failed check brings the focus back into it, and the
    // next key lands where the user stopped typing, at the end, not in front of the text.
    void caretStaysWhereTheUserLeftClearance() {
        UiFixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.desktop.form1()));
        QLineEdit* psi = x.f1(Form1Id::Textjx);
        // ψ gets the focus as Tab would give it, before the first window is filled and left.
        psi->setFocus(Qt::TabFocusReason);
        Form2Window* w = openFromFirstWindow(x);
        QVERIFY(w);
        enterPerformance(w, x);
        {
            UnexpectedModalGuard guard;
            // s 20 makes [h] 190 μm against hmin 30 μm, so the film check below fails.
            retypeAt(x.f2(Texts), QStringLiteral("20"));
        }
        ModalAnswerer answerer(pressOk);
        click(x.f2<QPushButton>(Command2));
        QVERIFY(answerer.seen);
        QCOMPARE(x.desktop.form1()->focusWidget(), psi);
        QTest::keyClicks(psi, QStringLiteral("1"));
        // "0.00151" shows the caret came back at the end with nothing selected.
        QCOMPARE(psi->text(), QStringLiteral("0.00151"));
    }

    void textsKeptAcrossWindowSwitches() {
        UiFixture x;
        UnexpectedModalGuard guard;
        auto* type = x.f1<QComboBox>(Form1Id::Cmb1);
        type->setFocus();
        // Down picks the first bearing type, so Cmb1 has text for the snapshot to keep.
        QTest::keyClick(type, Qt::Key_Down);
        QTest::keyClicks(x.f1(Form1Id::Textpp), QStringLiteral("25"));
        Form2Window* w = openFromFirstWindow(x);
        QVERIFY(w);
        enterPerformance(w, x);
        // All three checks pass here, so the results, verdicts and ranges fill every panel before
        // the snapshot.
        click(x.f2<QPushButton>(Command2));
        click(x.f2<QPushButton>(Command3));
        click(x.f2<QPushButton>(Command4));
        typeAt(w, x.f2(Textccf), QStringLiteral("1.19"));
        typeAt(w, x.f2(Textccf1), QStringLiteral("1"));
        typeAt(w, x.f2(Textyy), QStringLiteral("0.6"));
        typeAt(w, x.f2(Textyyy), QStringLiteral("0.65"));
        typeAt(w, x.f2(Textyyy1), QStringLiteral("0.6"));
        // The last fields typed are on the third page, which typeAt brought to the front.
        QCOMPARE(w->tabs()->currentIndex(), 2);

        // Snapshots of both windows are taken before the switch. The first window's snapshot is
        // taken while it is hidden, so visibility plays no part in it.
        const auto form1Before = shownState(x.desktop.form1(), x.desktop.form1()->tabs());
        const auto form2Before = shownState(w, w->tabs());
        QCOMPARE(form2Before.value(QStringLiteral("Label15")), inletVerdict);
        QVERIFY(form2Before.value(QStringLiteral("Textmax")).startsWith(QStringLiteral("0.2528")));
        QVERIFY(form2Before.value(QStringLiteral("Textyyy1")).startsWith(QStringLiteral("0.6 rw")));
        QVERIFY(form1Before.value(QStringLiteral("Cmb1")).startsWith(QStringLiteral("径向轴承")));

        click(x.f2<QPushButton>(Command7));
        QVERIFY(x.desktop.form1()->isVisible());
        QVERIFY(!w->isVisible());
        // Going back must change neither window's texts, locks, backgrounds, list choices or tab.
        QCOMPARE(shownState(x.desktop.form1(), x.desktop.form1()->tabs()), form1Before);
        QCOMPARE(shownState(w, w->tabs()), form2Before);

        // Next step must reuse the same window, which must still show everything it showed before.
        QVERIFY(clickNextStep(x) == w);
        QVERIFY(w->isVisible());
        QVERIFY(!x.desktop.form1()->isVisible());
        QCOMPARE(shownState(x.desktop.form1(), x.desktop.form1()->tabs()), form1Before);
        QCOMPARE(shownState(w, w->tabs()), form2Before);
    }
};

// QTEST_MAIN makes main() create the application and run the class. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestForm2Window)
#include "test_form2_window.moc"
