/*
 * Drives the first design window through a UiFixture, which holds both the window set (x.desktop)
 * and the design sheet (x.design), and checks both sides after simulated keys, input-method
 * commits, clicks and wheel events. Most tests first type the load, speed and diameter, because
 * later fields only open and results only appear once those are in. The helpers in the anonymous
 * namespace turn a step string into a key press or a paste, so a data row can describe typing as a
 * list of steps. Each test builds its own fixture, and init() resets the clipboard before every
 * test function and data row.
 */
#include "catalogues.h"
#include "chart_panel.h"
#include "report_lines.h"
#include "tabbed_container.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

#include <memory>
#include <utility>

using namespace bearing;
using bearing::ui::Form1Window;
using enum bearing::Form1Id;

// Registers Form1Id with the meta-type system so that it can be a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(bearing::Form1Id)

namespace {

// Paste as the field's context menu offers it: a read-only field's menu has no Paste.
void pasteFromMenu(QLineEdit* edit) {
    // The menu is made for this call only, and unique_ptr deletes it on return. Triggering the
    // enabled Paste action inserts the clipboard through the field, in the same way the menu does.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    for (QAction* action : menu->actions())
        if (action->text().contains(QStringLiteral("Paste")) && action->isEnabled())
            action->trigger();
}

// One step of typing: a character, or a named key.
void press(QWidget* w, const QString& step) {
    // A named step in angle brackets maps to one key, and any other string is typed character by
    // character. "<menu paste>" casts w to QLineEdit, so it is only valid for a line edit. Plain
    // characters go through toLatin1(), so only Latin-1 characters arrive as keys.
    if (step == QStringLiteral("<bs>"))
        QTest::keyClick(w, Qt::Key_Backspace);
    else if (step == QStringLiteral("<del>"))
        QTest::keyClick(w, Qt::Key_Delete);
    else if (step == QStringLiteral("<enter>"))
        QTest::keyClick(w, Qt::Key_Return);
    else if (step == QStringLiteral("<esc>"))
        QTest::keyClick(w, Qt::Key_Escape);
    else if (step == QStringLiteral("<home>"))
        QTest::keyClick(w, Qt::Key_Home);
    else if (step == QStringLiteral("<end>"))
        QTest::keyClick(w, Qt::Key_End);
    else if (step == QStringLiteral("<all>"))
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    else if (step == QStringLiteral("<ctrl+v>"))
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    else if (step == QStringLiteral("<shift+ins>"))
        QTest::keyClick(w, Qt::Key_Insert, Qt::ShiftModifier);
    else if (step == QStringLiteral("<menu paste>"))
        pasteFromMenu(static_cast<QLineEdit*>(w));
    else
        for (const QChar c : step)
            QTest::keyClick(w, c.toLatin1());
}

} // namespace

// Qt Test runs each private slot as a test, in declaration order. A slot ending in _data supplies
// the rows for the slot of the same name.
class TestForm1Window : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row, so every paste inserts
    // this same text. "1" followed by a paste gives "1-3abc" only when the paste itself is not
    // filtered.
    void init() { QGuiApplication::clipboard()->setText(QStringLiteral("-3abc")); }

    // The rows show the filter's rules. Digits pass, and a point passes only beside digits: ".5"
    // alone keeps "5", but "5", Home, "." gives ".5". Minus, e, blank and comma are refused. A
    // refused key locks the field, so a following Delete or paste does nothing, while Backspace
    // still edits ("12x" then Backspace gives "1"). After an accepted digit, Delete and both
    // pastes work. Ctrl+V counts as a refused key.
    void typingThroughTheFilter_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("text");
        auto row = [](const char* name, QStringList steps, const char* text) {
            QTest::newRow(name) << steps << QString::fromUtf8(text);
        };
        row("digits and one point", {QStringLiteral("12.5")}, "12.5");
        row("second point refused", {QStringLiteral("12.5.")}, "12.5");
        row("leading point refused", {QStringLiteral(".5")}, "5");
        row("minus and e refused", {QStringLiteral("-1e2-")}, "12");
        row("blank and comma refused", {QStringLiteral("1 ,2")}, "12");
        row("backspace after refused", {QStringLiteral("12x"), QStringLiteral("<bs>")}, "1");
        row("point before digit",
            {QStringLiteral("5"), QStringLiteral("<home>"), QStringLiteral(".")}, ".5");
        row("point on whole selection refused",
            {QStringLiteral("12.5"), QStringLiteral("<all>"), QStringLiteral(".")}, "12.5");
        row("digit replaces selection",
            {QStringLiteral("12.5"), QStringLiteral("<all>"), QStringLiteral("7")}, "7");
        row("delete after refused enter",
            {QStringLiteral("12"), QStringLiteral("<home>"), QStringLiteral("<enter>"),
             QStringLiteral("<del>")},
            "12");
        row("delete after digit",
            {QStringLiteral("12"), QStringLiteral("<home>"), QStringLiteral("3"),
             QStringLiteral("<del>")},
            "32");
        row("escape refused then delete",
            {QStringLiteral("9"), QStringLiteral("<home>"), QStringLiteral("<esc>"),
             QStringLiteral("<del>")},
            "9");
        row("menu paste after refused",
            {QStringLiteral("1"), QStringLiteral("<enter>"), QStringLiteral("<menu paste>")}, "1");
        row("shift+insert after refused",
            {QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("<shift+ins>")}, "1");
        row("menu paste after digit", {QStringLiteral("1"), QStringLiteral("<menu paste>")},
            "1-3abc");
        row("shift+insert after digit", {QStringLiteral("1"), QStringLiteral("<shift+ins>")},
            "1-3abc");
        row("ctrl+v is a refused code", {QStringLiteral("1"), QStringLiteral("<ctrl+v>")}, "1");
    }
    // Textpp is the field under test. Comparing the sheet text too checks that what the field
    // shows is also what the sheet holds after the last step.
    void typingThroughTheFilter() {
        QFETCH(QStringList, steps);
        QFETCH(QString, text);
        UiFixture x;
        QLineEdit* edit = x.f1(Textpp);
        edit->setFocus();
        for (const QString& step : steps)
            press(edit, step);
        QCOMPARE(edit->text(), text);
        QCOMPARE(x.design.form1.text(Textpp), text);
    }

    // One commit runs through the same filter. Tracing "0.0０15e": "0", "." and "0" give "0.0", the
    // full-width zero is refused, "1" and "5" give "0.015", and the trailing e is refused.
    void inputMethodCommitIsFiltered() {
        UiFixture x;
        QLineEdit* edit = x.f1(Textjx);
        edit->setFocus();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("0.0０15e"));
        QApplication::sendEvent(edit, &commit);
        QCOMPARE(edit->text(), QStringLiteral("0.015"));
    }

    // A commit is filtered as if its characters were typed one after the other: the same
    // text, the same lock left behind, the same results down the cascade.
    void commitActsAsTypingOneByOne_data() {
        // The columns are the text typed before the commit, whether that text is then fully
        // selected, and the commit itself.
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("commit");
        QTest::newRow("digits and points") << QString() << false << QStringLiteral("1.2.3");
        QTest::newRow("leading point") << QString() << false << QStringLiteral(".5");
        QTest::newRow("over a selection with a point")
            << QStringLiteral("12.5") << true << QStringLiteral("7.3");
        QTest::newRow("point refused over a selection")
            << QStringLiteral("12.5") << true << QStringLiteral(".7");
        QTest::newRow("ends refused") << QStringLiteral("3") << false << QStringLiteral("4e");
        QTest::newRow("full-width digits") << QString() << false << QStringLiteral("０.1２3");
        // The fixed seed draws the same random rows on every run, so a failing row can be rerun by
        // its name.
        QRandomGenerator random(20261212);
        // The alphabet has 20 characters, four of them points, next to minus, e, a blank, x, ψ and
        // a full-width zero. Points and refused characters are therefore frequent in every
        // 40-character commit.
        const QString alphabet = QStringLiteral("0123456789....-e xψ０");
        for (int row = 0; row < 30; ++row) {
            QString commit;
            for (int i = 0; i < 40; ++i)
                commit += alphabet.at(random.bounded(int(alphabet.size())));
            // Rows with row % 3 == 0 start from "0.8" and the others start empty. Even rows select
            // the text before the commit.
            QTest::addRow("random %d", row)
                << (row % 3 ? QString() : QStringLiteral("0.8")) << (row % 2 == 0) << commit;
        }
    }
    void commitActsAsTypingOneByOne() {
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(QString, commit);
        // enter() brings a fixture to the same state in the same order each time. It types F, n
        // and d so that B/d can feed the cascade, then the 'before' text into Textbd, then the
        // commit as one event or as one event per character.
        const auto enter = [&](UiFixture& x, bool oneByOne) {
            for (const auto& [id, text] :
                 {std::pair{Textf, QStringLiteral("10000")},
                  std::pair{Textn, QStringLiteral("1000")}, std::pair{Textd, QStringLiteral("40")}})
                QTest::keyClicks(x.f1(id), text);
            QLineEdit* edit = x.f1(Textbd);
            edit->setFocus();
            QTest::keyClicks(edit, before);
            if (selectAll)
                edit->selectAll();
            const QStringList pieces =
                oneByOne ? commit.split(QString(), Qt::SkipEmptyParts) : QStringList{commit};
            for (const QString& piece : pieces) {
                QInputMethodEvent event;
                event.setCommitString(piece);
                QApplication::sendEvent(edit, &event);
            }
        };
        // Two separate fixtures keep the two runs from sharing any field, lock or sheet state.
        UiFixture atOnce;
        enter(atOnce, false);
        UiFixture typed;
        enter(typed, true);
        QCOMPARE(atOnce.f1(Textbd)->text(), typed.f1(Textbd)->text());
        // The read-only state is compared too, because a refused character locks the field and the
        // lock must end up the same both ways.
        QCOMPARE(atOnce.f1(Textbd)->isReadOnly(), typed.f1(Textbd)->isReadOnly());
        // Textb, Textp, Textv and Textpv1 are computed from B/d, so equal sheet texts show that
        // the cascade reached the same outcome both ways.
        for (Form1Id id : {Textbd, Textb, Textp, Textv, Textpv1})
            QCOMPARE(atOnce.design.form1.text(id), typed.design.form1.text(id));
    }

    // A commit as long as a field holds: it must go in (one pass over it), whatever it costs
    // to type the same characters one by one.
    void longCommitGoesIn() {
        UiFixture x;
        // Textyunn is used because input into it fills Textdongn, which the last check reads.
        QLineEdit* edit = x.f1(Textyunn);
        edit->setFocus();
        QString commit;
        // The loop builds "0.23456789012…": i = 1 gives the point and every other i gives the
        // digit i % 10. It stops at exactly maxLength characters, so the whole commit fits and
        // nothing is cut.
        for (int i = 0; commit.size() < edit->maxLength(); ++i)
            commit += i == 1 ? u'.' : QChar(u'0' + i % 10);
        QInputMethodEvent event;
        event.setCommitString(commit);
        QApplication::sendEvent(edit, &event);
        // Both the length and the exact text are checked, so a commit that was cut or partly
        // refused fails even if some of its text went in.
        QCOMPARE(edit->text().size(), edit->maxLength());
        QCOMPARE(edit->text(), commit);
        QVERIFY(!x.design.form1.text(Textdongn).isEmpty());
    }

    void startingState() {
        UiFixture x;
        Form1Window* w = x.desktop.form1();
        QCOMPARE(w->windowTitle(), QStringLiteral("Varnek设计"));
        QCOMPARE(w->size(), QSize(790, 549));
        // The focus starts in Textf, the first field of the entry order. n and d are still locked,
        // and Textp and Command2 wait for results.
        QCOMPARE(w->focusWidget(), x.f1(Textf));
        QVERIFY(x.f1(Textn)->isReadOnly());
        QVERIFY(x.f1(Textd)->isReadOnly());
        QVERIFY(!x.f1<QPushButton>(Command2)->isEnabled());
        QVERIFY(!x.f1(Textp)->isEnabled());
        QCOMPARE(x.f1<QComboBox>(Cmb1)->currentIndex(), -1);
        QCOMPARE(x.f1<QComboBox>(Cmb3)->currentText(), QStringLiteral("选择名称"));
        QCOMPARE(x.f1<QComboBox>(Cmb4)->count(), 0);
        QCOMPARE(x.f1<QComboBox>(Cmb4)->currentText(), QStringLiteral("选择代号"));
        QCOMPARE(x.f1<QComboBox>(Cmb5)->currentText(), QStringLiteral("选择牌号"));
        // Cmb5 is filled with its 17 entries from the start but shows its prompt text. Cmb4 stays
        // empty until a family is chosen in Cmb3.
        QCOMPARE(x.f1<QComboBox>(Cmb5)->count(), 17);
        // Index 3 is the figure page, which is shown at start.
        QCOMPARE(w->tabs()->currentIndex(), 3);
        QCOMPARE(w->tabs()->tabBar()->tabText(0), QStringLiteral("表一"));
        QCOMPARE(w->tabs()->tabBar()->tabText(3), QStringLiteral("图四"));
        QCOMPARE(w->findChild<QGroupBox*>(QStringLiteral("Frame2"))->title(),
                 QStringLiteral(" 二 选择轴承形式"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label21"))->text(),
                 QStringLiteral("(1680～2100J/(kg·K))"));
        QCOMPARE(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("工作载荷F（N）"));
        // Positions are twips from the container: Textyunn at (4320, 2220) in Frame6.
        QCOMPARE(x.f1(Textyunn)->geometry(), QRect(288, 148, 54, 23));
    }

    void focusOrder() {
        UiFixture x;
        Form1Window* w = x.desktop.form1();
        QList<QWidget*> expected;
        // The expected Tab order runs through the fields and buttons in entry order, then the tab
        // bar and the two scroll bars, then the result fields and Command3.
        for (Form1Id id : {Textf, Textn,  Textd,  Cmb1,   Cmb2,     Textbd,    Textb,
                           Cmb3,  Cmb4,   Textpp, Textvv, Textpv,   Command1,  Textjx,
                           Cmb5,  Textmd, Textcp, Texttm, Textyunn, Textdongn, Command2})
            expected << x.f1<QWidget>(id);
        expected << w->tabs()->tabBar() << w->findChild<QWidget*>(QStringLiteral("HScroll3"))
                 << w->findChild<QWidget*>(QStringLiteral("VScroll3"));
        for (Form1Id id : {Textp, Textv, Textpv1, Command3})
            expected << x.f1<QWidget>(id);
        // Walk the chain as Tab does, keeping the widgets that can take the focus now.
        QList<QWidget*> walked;
        // The walk goes once round the focus chain, which Qt keeps circular, starting and stopping
        // at Textf. It keeps only listed widgets that are visible and not yet seen. Other children
        // do not count, and comparing the lists checks both membership and order.
        QWidget* current = x.f1<QWidget>(Textf);
        do {
            if (expected.contains(current) && current->isVisible() && !walked.contains(current))
                walked << current;
            current = current->nextInFocusChain();
        } while (current != x.f1<QWidget>(Textf));
        QCOMPARE(walked, expected);
    }

    void greyFieldsFollowTheEntryOrder() {
        UiFixture x;
        // Both colours are read from the fields rather than fixed, so the test holds under any
        // palette. They must differ for the later checks to mean anything.
        const QColor grey = x.f1(Textn)->palette().color(QPalette::Base);
        const QColor white = x.f1(Textf)->palette().color(QPalette::Base);
        QVERIFY(grey != white);
        // A digit typed into the still grey n is taken, and n stays grey.
        QTest::keyClicks(x.f1(Textn), QStringLiteral("1000"));
        QCOMPARE(x.f1(Textn)->text(), QStringLiteral("1000"));
        QCOMPARE(x.f1(Textn)->palette().color(QPalette::Base), grey);
        QCOMPARE(x.f1(Textd)->palette().color(QPalette::Base), white);
        // One character in Textf is enough to open n: it turns white and editable. d is not
        // checked here.
        QTest::keyClicks(x.f1(Textf), QStringLiteral("1"));
        QCOMPARE(x.f1(Textn)->palette().color(QPalette::Base), white);
        QVERIFY(!x.f1(Textn)->isReadOnly());
    }

    void cascadeIntoPressureAndSpeed() {
        UiFixture x;
        QTest::keyClicks(x.f1(Textf), QStringLiteral("10000"));
        QTest::keyClicks(x.f1(Textn), QStringLiteral("1000"));
        QTest::keyClicks(x.f1(Textd), QStringLiteral("40"));
        QTest::keyClicks(x.f1(Textbd), QStringLiteral("0.8"));
        // The expected texts agree with B = 0.8·40 = 32, p = 10000/(32·40) = 7.8125 shown as
        // 7.813, v = π·40·1000/60000 ≈ 2.0944, and pv ≈ 16.362, each to three decimals.
        QCOMPARE(x.f1(Textb)->text(), QStringLiteral("32"));
        QCOMPARE(x.f1(Textp)->text(), QStringLiteral("7.813"));
        QCOMPARE(x.f1(Textv)->text(), QStringLiteral("2.094"));
        QCOMPARE(x.f1(Textpv1)->text(), QStringLiteral("16.362"));
        QCOMPARE(x.desktop.form1()->findChild<QLabel*>(QStringLiteral("Label17"))->text(),
                 QStringLiteral("(0.0007～0.0012)"));
    }

    void materialCheckMovesFocusOnFailure() {
        UiFixture x;
        QTest::keyClicks(x.f1(Textf), QStringLiteral("10000"));
        QTest::keyClicks(x.f1(Textn), QStringLiteral("1000"));
        QTest::keyClicks(x.f1(Textd), QStringLiteral("40"));
        QTest::keyClicks(x.f1(Textbd), QStringLiteral("0.8"));
        // The allowed p 25 and v 80 are above the computed 7.813 and 2.094, but the allowed pv 15
        // is below 16.362, so the check fails.
        QTest::keyClicks(x.f1(Textpp), QStringLiteral("25"));
        QTest::keyClicks(x.f1(Textvv), QStringLiteral("80"));
        QTest::keyClicks(x.f1(Textpv), QStringLiteral("15"));
        // Textpv has the focus before the click, which shows that the failed check moves the focus
        // to Textbd and does not just leave it where it was.
        x.f1(Textpv)->setFocus();
        QTest::mouseClick(x.f1<QPushButton>(Command1), Qt::LeftButton);
        auto* verdict = x.desktop.form1()->findChild<QLabel*>(QStringLiteral("Label11"));
        QCOMPARE(verdict->text(), QStringLiteral("不符合要求，请重新选择"));
        QVERIFY(verdict->width() > 100); // sized to its text
        QCOMPARE(x.desktop.form1()->focusWidget(), x.f1(Textbd));
    }

    // A field typed into at length keeps no endless undo history: once the user leaves it,
    // the history goes, and text and caret stay. A short visit keeps its undo.
    void longTypingLetsItsUndoGo_data() {
        QTest::addColumn<int>("corrections"); // "12" typed and taken back again
        QTest::addColumn<bool>("undoKept");
        QTest::newRow("a short visit") << 5 << true;
        QTest::newRow("typed at length") << 400 << false;
    }
    // Each correction types "12" and removes it with two Backspaces, so the text stays "10000"
    // while the edit history grows. Two Left keys leave the caret at 3. After Tab, undo must be
    // kept or dropped as the row says, and the text, caret and sheet value must survive.
    void longTypingLetsItsUndoGo() {
        QFETCH(int, corrections);
        QFETCH(bool, undoKept);
        UiFixture x;
        // Tab and focus changes only behave as they do for a user once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(x.desktop.form1()));
        QLineEdit* load = x.f1(Textf);
        // TabFocusReason enters the field as a Tab press would.
        load->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(load, QStringLiteral("10000"));
        for (int i = 0; i < corrections; ++i) {
            QTest::keyClicks(load, QStringLiteral("12"));
            QTest::keyClick(load, Qt::Key_Backspace);
            QTest::keyClick(load, Qt::Key_Backspace);
        }
        QTest::keyClick(load, Qt::Key_Left);
        QTest::keyClick(load, Qt::Key_Left);
        QCOMPARE(load->text(), QStringLiteral("10000"));
        QTest::keyClick(load, Qt::Key_Tab);
        QVERIFY(!load->hasFocus());
        QCOMPARE(load->isUndoAvailable(), undoKept);
        QCOMPARE(load->text(), QStringLiteral("10000"));
        QCOMPARE(load->cursorPosition(), 3);
        QCOMPARE(x.design.form1.text(Textf), QStringLiteral("10000"));
    }

    // B/d was typed and left by Tab; the failed check brings the focus back into it, and the
    // next key lands where the user stopped typing.
    void caretStaysWhereTheUserLeftWidthRatio() {
        UiFixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.desktop.form1()));
        QTest::keyClicks(x.f1(Textf), QStringLiteral("10000"));
        QTest::keyClicks(x.f1(Textn), QStringLiteral("1000"));
        QTest::keyClicks(x.f1(Textd), QStringLiteral("40"));
        QLineEdit* ratio = x.f1(Textbd);
        ratio->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(ratio, QStringLiteral("0.8"));
        // Ratio is left by Tab, so its caret place is what the later focus return must keep.
        QTest::keyClick(ratio, Qt::Key_Tab);
        QVERIFY(!ratio->hasFocus());
        // These are the same pp, vv and pv as in materialCheckMovesFocusOnFailure, so pv 16.362
        // against 15 fails the check again.
        for (const auto& [field, text] : {std::pair{Textpp, "25"}, {Textvv, "80"}, {Textpv, "15"}})
            QTest::keyClicks(x.f1(field), QString::fromLatin1(text));
        QTest::mouseClick(x.f1<QPushButton>(Command1), Qt::LeftButton);
        QCOMPARE(x.desktop.form1()->focusWidget(), ratio);
        QTest::keyClicks(ratio, QStringLiteral("1"));
        // "0.81" shows the caret came back at the end with nothing selected. With a full
        // selection, "1" would have replaced the text.
        QCOMPARE(ratio->text(), QStringLiteral("0.81"));
    }

    void listPicksReact() {
        UiFixture x;
        auto* type = x.f1<QComboBox>(Cmb1);
        auto* form = x.f1<QComboBox>(Cmb2);
        auto* family = x.f1<QComboBox>(Cmb3);
        type->setFocus();
        // Cmb1 starts with no entry (index -1), so one Down picks its first entry.
        QTest::keyClick(type, Qt::Key_Down); // 径向轴承
        form->setFocus();
        QTest::keyClick(form, Qt::Key_Down);
        QTest::keyClick(form, Qt::Key_Down); // 剖分式
        // The label combines the chosen bearing type and form, and it changes only once both lists
        // have been picked.
        QCOMPARE(x.design.form1.text(Label10),
                 QStringLiteral("轴承结构为径向滑动 剖分式 轴承包角按a=180℃计算"));
        family->setFocus();
        QTest::keyClick(family, Qt::Key_Down);
        // Picking a family fills Cmb4 with that family's grades, and the first family has two.
        QCOMPARE(x.f1<QComboBox>(Cmb4)->count(), 2);
        // Typing a family's name and Enter is no pick.
        family->lineEdit()->selectAll();
        // insert() plus Enter puts a family name in the text without choosing it. Cmb4 keeps the
        // first family's grades, while the sheet takes the typed text.
        family->lineEdit()->insert(QStringLiteral("铅青铜"));
        QTest::keyClick(family, Qt::Key_Return);
        QCOMPARE(x.f1<QComboBox>(Cmb4)->count(), 2);
        QCOMPARE(x.design.form1.text(Cmb3), QStringLiteral("铅青铜"));
    }

    // Whatever moves a list to another entry with the list itself is a choice: the sheet gets
    // the entry, and a family's grades follow it.
    void everyWayOfChangingAListChooses_data() {
        // Each list gets wheel and page rows in both directions. The expected index is 1 after
        // "down" and 0 after "up". Cmb2 also gets End, which expects its last entry at index 3,
        // and Home. The first-letter rows expect a pick list to jump to the entry that starts with
        // the sent character.
        QTest::addColumn<Form1Id>("list");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("chosen");
        const QList<std::pair<Form1Id, const char*>> lists{
            {Cmb1, "Cmb1"}, {Cmb2, "Cmb2"}, {Cmb3, "Cmb3"}, {Cmb5, "Cmb5"}};
        for (const auto& [list, name] : lists) {
            QTest::addRow("%s wheel down", name) << list << QStringLiteral("wheel down") << 1;
            QTest::addRow("%s wheel up", name) << list << QStringLiteral("wheel up") << 0;
            QTest::addRow("%s page down", name) << list << QStringLiteral("page down") << 1;
            QTest::addRow("%s page up", name) << list << QStringLiteral("page up") << 0;
        }
        // Home and End belong to the text of an editable list; a pick list goes to its ends.
        QTest::newRow("Cmb2 end") << Cmb2 << QStringLiteral("end") << 3;
        QTest::newRow("Cmb2 home") << Cmb2 << QStringLiteral("home") << 0;
        QTest::newRow("Cmb1 first letter") << Cmb1 << QStringLiteral("止") << 1;
        QTest::newRow("Cmb2 first letter") << Cmb2 << QStringLiteral("调") << 2;
    }
    void everyWayOfChangingAListChooses() {
        QFETCH(Form1Id, list);
        QFETCH(QString, action);
        QFETCH(int, chosen);
        UiFixture x;
        auto* combo = x.f1<QComboBox>(list);
        // Where the user's events land: an editable list's text field, which passes on what
        // it does not take.
        QWidget* target = combo->isEditable() ? static_cast<QWidget*>(combo->lineEdit()) : combo;
        combo->setFocus();
        // Two steps in first, so that "up" and "home" have somewhere to go.
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(target, Qt::Key_Down);
        const auto wheel = [target](int delta) {
            // One wheel notch is 120 units of angle delta. A negative delta scrolls down, towards
            // later entries.
            const QPointF at(target->rect().center());
            QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // As from the window system, so that a widget that does not take it passes it on
            // (sendEvent would make it the program's own, which goes nowhere else).
            QSpontaneKeyEvent::setSpontaneous(&event);
            // Calling notify() runs the event loop's own delivery, including passing an unaccepted
            // event to the parent, and it has finished before the checks below.
            qApp->notify(target, &event);
        };
        if (action == QStringLiteral("wheel down")) {
            QTest::keyClick(target, Qt::Key_Up);
            wheel(-120);
        } else if (action == QStringLiteral("wheel up")) {
            wheel(120);
        } else if (action == QStringLiteral("page down")) {
            QTest::keyClick(target, Qt::Key_Up);
            QTest::keyClick(target, Qt::Key_PageDown);
        } else if (action == QStringLiteral("page up")) {
            QTest::keyClick(target, Qt::Key_PageUp);
        } else if (action == QStringLiteral("end")) {
            QTest::keyClick(target, Qt::Key_End);
        } else if (action == QStringLiteral("home")) {
            QTest::keyClick(target, Qt::Key_Home);
        } else {
            // Home first puts the list on entry 0, so the expected index comes only from the
            // letter.
            QTest::keyClick(target, Qt::Key_Home);
            // Key_unknown with the character as text delivers a non-Latin-1 character that
            // keyClick cannot send.
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, action, Qt::NoModifier);
        }
        QCOMPARE(combo->currentIndex(), chosen);
        // The sheet must record the same chosen index as the widget, and its text must be that
        // entry's text.
        QCOMPARE(x.design.form1.field(list).chosen, chosen);
        QCOMPARE(x.design.form1.text(list), combo->itemText(chosen));
        if (list == Cmb3)
            QCOMPARE(x.design.form1.field(Cmb4).entries, catalogue::gradesOf(chosen));
    }

    // A family typed into the list's text is no choice, however the typing ends.
    void typedFamilyIsNoChoice_data() {
        // The ending key is stored as an int and turned back into Qt::Key when pressed.
        QTest::addColumn<int>("ending");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("tab away") << int(Qt::Key_Tab);
    }
    void typedFamilyIsNoChoice() {
        QFETCH(int, ending);
        UiFixture x;
        auto* family = x.f1<QComboBox>(Cmb3);
        family->setFocus();
        // Down picks entry 0, so Cmb4 must keep gradesOf(0) whatever is typed and however the
        // typing ends.
        QTest::keyClick(family->lineEdit(), Qt::Key_Down); // 锡锑合金, two grades
        family->lineEdit()->selectAll();
        family->lineEdit()->insert(QStringLiteral("铅青铜"));
        QTest::keyClick(family->lineEdit(), Qt::Key(ending));
        QCOMPARE(x.design.form1.field(Cmb4).entries, catalogue::gradesOf(0));
        QCOMPARE(x.design.form1.text(Cmb3), QStringLiteral("铅青铜"));
    }

    // What the user types into an editable list is kept as typed, to the report: no entry is
    // completed from the first characters, no case is put right on leaving, and the typed
    // text chooses nothing. Chinese users type through an input method, which commits text
    // instead of pressing keys.
    void typedListTextIsKept_data() {
        QTest::addColumn<Form1Id>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("inputMethod");
        QTest::addColumn<int>("ending");
        QTest::addColumn<int>("reportLine");
        QTest::newRow("family begun, keys, enter")
            << Cmb3 << QStringLiteral("锡") << false << int(Qt::Key_Return) << 11;
        QTest::newRow("family begun, input method, tab")
            << Cmb3 << QStringLiteral("锡") << true << int(Qt::Key_Tab) << 11;
        QTest::newRow("family begun, input method, enter")
            << Cmb3 << QStringLiteral("铅") << true << int(Qt::Key_Return) << 11;
        QTest::newRow("grade begun, keys, tab")
            << Cmb4 << QStringLiteral("ZSn") << false << int(Qt::Key_Tab) << 11;
        QTest::newRow("grade in small letters, keys, enter")
            << Cmb4 << QStringLiteral("zsnsb8cu4") << false << int(Qt::Key_Return) << 11;
        QTest::newRow("oil grade begun, keys, enter")
            << Cmb5 << QStringLiteral("L-FD1") << false << int(Qt::Key_Return) << 16;
        QTest::newRow("oil grade begun, input method, tab")
            << Cmb5 << QStringLiteral("L-FD1") << true << int(Qt::Key_Tab) << 16;
        QTest::newRow("oil grade in small letters, keys, tab")
            << Cmb5 << QStringLiteral("l-fd7") << false << int(Qt::Key_Tab) << 16;
        QTest::newRow("oil grade in small letters, input method, enter")
            << Cmb5 << QStringLiteral("l-fd7") << true << int(Qt::Key_Return) << 16;
    }
    void typedListTextIsKept() {
        QFETCH(Form1Id, list);
        QFETCH(QString, typed);
        QFETCH(bool, inputMethod);
        QFETCH(int, ending);
        QFETCH(int, reportLine);
        UiFixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.desktop.form1()));
        if (list == Cmb4) {
            // The grades to complete from: the first family, picked with the arrow key.
            x.f1<QComboBox>(Cmb3)->setFocus();
            QTest::keyClick(x.f1<QComboBox>(Cmb3)->lineEdit(), Qt::Key_Down);
            QCOMPARE(x.f1<QComboBox>(Cmb4)->count(), 2);
        }
        auto* combo = x.f1<QComboBox>(list);
        // The chosen index and Cmb4's grades are taken before typing, to show that the typed text
        // changes neither.
        const int chosenBefore = x.design.form1.field(list).chosen;
        const QStringList gradesBefore = x.design.form1.field(Cmb4).entries;
        QLineEdit* edit = combo->lineEdit();
        combo->setFocus();
        // Ctrl+A selects the list's current text, so the typed text replaces it instead of being
        // added to it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (inputMethod) {
            QInputMethodEvent commit;
            commit.setCommitString(typed);
            QApplication::sendEvent(edit, &commit);
        } else {
            // Key by key; keyClicks() knows only Latin-1.
            for (const QChar c : typed)
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
        // This is checked before the ending key, so anything that key does to the text, such as
        // completing it or changing its case, shows up in the next check.
        QCOMPARE(edit->text(), typed);
        QTest::keyClick(edit, Qt::Key(ending));
        QCOMPARE(combo->currentText(), typed);
        QCOMPARE(x.design.form1.text(list), typed);
        QCOMPARE(x.design.form1.field(list).chosen, chosenBefore);
        QCOMPARE(x.design.form1.field(Cmb4).entries, gradesBefore);
        // reportLines() is indexed from 0, hence reportLine - 1.
        const QString line = report::reportLines(x.design).at(reportLine - 1);
        if (list == Cmb5)
            QCOMPARE(line, QStringLiteral("油品牌号为") + typed);
        else
            QCOMPARE(line, QStringLiteral("轴承材料为") + x.design.form1.text(Cmb3) +
                               x.design.form1.text(Cmb4));
        QVERIFY(line.contains(typed));
    }

    // A result the program writes into a field runs that field's reaction once: the window
    // showing the text is no second change.
    void programWriteRunsTheReactionOnce() {
        UiFixture x;
        int widthRuns = 0;
        int viscosityRuns = 0;
        // Each handler on the sheet counts how often its field's TextChanged fires.
        x.design.form1.on(Textb, Event::TextChanged, [&] { ++widthRuns; });
        x.design.form1.on(Textdongn, Event::TextChanged, [&] { ++viscosityRuns; });
        QTest::keyClicks(x.f1(Textbd), QStringLiteral("1"));
        QTest::keyClicks(x.f1(Textyunn), QStringLiteral("2"));
        // "1" in Textbd writes a width into Textb once, and "2" in Textyunn writes Textdongn once.
        // A count of 2 would mean the window's display of the written text came back as a second
        // change.
        QCOMPARE(widthRuns, 1);
        QCOMPARE(viscosityRuns, 1);
        // "0" makes B/d "10", which writes a new width, so the count rises by exactly one.
        QTest::keyClicks(x.f1(Textbd), QStringLiteral("0"));
        QCOMPARE(widthRuns, 2);
    }

    void nextStepOpensWithViscosityAndWindowsSwap() {
        UiFixture x;
        auto* next = x.f1<QPushButton>(Command2);
        QVERIFY(!next->isEnabled());
        QTest::keyClicks(x.f1(Textmd), QStringLiteral("900"));
        QTest::keyClicks(x.f1(Textyunn), QStringLiteral("20"));
        // 0.018 agrees with 900·20/10⁶. Next step becomes enabled only once this viscosity is
        // filled.
        QCOMPARE(x.f1(Textdongn)->text(), QStringLiteral("0.018"));
        QVERIFY(next->isEnabled());
        // The second window is only made on the first click of Next step. Until then
        // form2IfCreated() returns null.
        QVERIFY(x.desktop.form2IfCreated() == nullptr);
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(!x.desktop.form1()->isVisible());
        QVERIFY(x.desktop.form2IfCreated() && x.desktop.form2IfCreated()->isVisible());
        // Command7 on the second window goes back, and both fields must still show what was typed.
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command7), Qt::LeftButton);
        QVERIFY(x.desktop.form1()->isVisible());
        QVERIFY(!x.desktop.form2IfCreated()->isVisible());
        QCOMPARE(x.f1(Textyunn)->text(), QStringLiteral("20"));
        QCOMPARE(x.f1(Textmd)->text(), QStringLiteral("900"));
        x.f1(Textyunn)->clear();
        // Once enabled, Next step stays enabled even with Textyunn cleared.
        QVERIFY(next->isEnabled());
    }

    void viewersKeepTheirPlaceAcrossTabsAndWindows() {
        UiFixture x;
        Form1Window* w = x.desktop.form1();
        // Tab 1 holds the HScroll1 bar and the Pic12 viewer it moves.
        w->tabs()->setCurrentIndex(1);
        auto* bar = w->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
        auto* panel = w->findChild<charts::ChartPanel*>(QStringLiteral("Pic12"));
        QVERIFY(bar && panel);
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->maximum(), 4150);
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        // One page step takes the bar from 0 to 500 and the panel's left edge to -500 twips, so
        // the panel moves opposite to the bar.
        QCOMPARE(panel->leftTwips(), -500);
        w->tabs()->setCurrentIndex(2);
        // The bar hides with its page and must still hold 500 after the tab change and a round
        // trip through the second window.
        QVERIFY(!bar->isVisible());
        x.desktop.showWindow(Window::Form2);
        x.desktop.showWindow(Window::Form1);
        w->tabs()->setCurrentIndex(1);
        QCOMPARE(bar->value(), 500);
        QCOMPARE(panel->leftTwips(), -500);
        // Only the horizontal bar moved, so the vertical place is checked to be unchanged at 120.
        QCOMPARE(panel->topTwips(), 120);
        // The figure-4 viewer is the one on the page shown at start.
        auto* figure = w->findChild<charts::ChartPanel*>(QStringLiteral("Pic14"));
        QVERIFY(figure);
        QCOMPARE(figure->parentWidget()->objectName(), QStringLiteral("Frame8"));
    }
};

// QTEST_MAIN makes main() create the application and run the class. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestForm1Window)
#include "test_form1_window.moc"
