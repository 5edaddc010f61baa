/*
 * Checks the two design windows through Qt's accessibility interfaces and through the keyboard
 * alone. Data-driven slots look up a field, scroll bar or chart panel by object name in Form1 or
 * Form2 of a fresh UiFixture. They compare the role, name, description, value or table cells that
 * QAccessible reports against literals, or against the reference and catalogue data the pictures
 * are drawn from. The keyboard helpers send each key to whatever QApplication::focusWidget()
 * returns at that moment, so every count of Tab presses below is a claim about the window's focus
 * order. The last slot runs the whole worked design and compares the saved report with the stored
 * file.
 */
#include "catalogues.h"
#include "chart_panel.h"
#include "files.h"
#include "reference_tables.h"
#include "tabbed_container.h"
#include "width_ratio_table.h"
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QScopeGuard>
#include <QTemporaryDir>

using namespace bearing;

// The windows as a screen reader hears them, and a whole design by the keyboard alone.
namespace {

// Every test reads role, text, and the table and text views through the interface returned here,
// rather than through the widget itself.
QAccessibleInterface* accessible(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

// A key to whatever has the focus, as the keyboard sends it.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The target is looked up at each call, so a press after a focus change goes to the new
    // widget, and a press that moves the focus hands the next key to wherever it lands.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

// Each character is sent as its own key event, so validators and edit signals see it exactly as
// typing.
void type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Each press moves one step along the focus order; tab(2) steps over one widget, which the design
// test uses to pass fields it does not fill.
void tab(int times = 1) {
    for (int i = 0; i < times; ++i)
        press(Qt::Key_Tab);
}

} // namespace

// Each slot builds its own UiFixture, so the windows, focus and design state it checks come from
// that slot alone.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Every field says its own label, not its frame's caption; a result also its unit.
    void fieldsSayTheirLabels_data() {
        // The window column is 1 or 2; the slots pick Form1 for 1 and Form2 for any other number.
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // The row tag joins window and object name, as in "Form1 Textf", because names such as
        // Command1 and Textccf occur in both windows. The unit defaults to empty, so a row given
        // no unit demands an empty Description.
        auto row = [](int window, const char* field, const char* name, const char* unit = "") {
            QTest::addRow("Form%d %s", window, field)
                << window << QString::fromLatin1(field) << QString::fromUtf8(name)
                << QString::fromUtf8(unit);
        };
        row(1, "Textf", "工作载荷F（N）");
        row(1, "Textn", "轴颈转速n（r/min）");
        row(1, "Textd", "轴颈直径d（mm）");
        row(1, "Cmb1", "按承载方向选");
        row(1, "Cmb2", "按结构形式选");
        row(1, "Textbd", "按表一选B/d值");
        row(1, "Textb", "计算B值为", "mm");
        row(1, "Cmb3", "按表二选择的轴承材料：名称");
        row(1, "Cmb4", "按表二选择的轴承材料：代号");
        row(1, "Textpp", "〔p〕", "MPa");
        row(1, "Textvv", "〔v〕", "m/s");
        row(1, "Textpv", "〔pv〕", "MPa·m/s");
        row(1, "Textp", "p", "MPa");
        row(1, "Textv", "v", "m/s");
        row(1, "Textpv1", "pv", "MPa·m/s");
        row(1, "Command1", "验算");
        row(1, "Textjx", "选择相对间隙ψ");
        row(1, "Cmb5", "据表三选择的油品牌号");
        // Where the unit column holds a bracketed range instead of a unit, that bracketed text is
        // exactly what the field must report as its Description.
        row(1, "Textmd", "确定密度ρ", "(850～900kg/m3)");
        row(1, "Textcp", "比定压热容Cp", "(1680～2100J/(kg·K))");
        row(1, "Texttm", "初取平均温度tm", "(50～75℃)");
        row(1, "Textyunn", "根据图四确定该温度下油的运动粘度γ", "mm2/s");
        row(1, "Textdongn", "该温度下油的动力粘度η为", "Pa·s");
        row(1, "Command2", "下一步");
        row(1, "Command3", "结束");
        // Form2 reuses Form1's object names; the lookup searches only under the chosen window, so
        // the same name in the other window is never found.
        row(2, "Command1", "计算CF");
        row(2, "Textcf", "承载量系数CF为");
        row(2, "Textybsl", "根据CF值和B/d值,180℃轴承查表五确定ε");
        row(2, "Texthmin", "hmin值为", "μm");
        row(2, "Texts", "S值为", "(S≥2)");
        row(2, "Textrz1", "确定Rz1值", "(Rz1≤2.5μm,经磨削3.2～0.4μm    抛光0.8～0.05μm)");
        row(2, "Textrz2", "确定Rz2值",
            "(Rz2≤5.0μm,经拉削或铰削10～1.6μm    刮孔10～3.2μm,精镗6.3～0.8μm)");
        row(2, "Command2", "校验hmin");
        row(2, "Textmctx", "由表六确定轴承摩擦特性系数Cμ");
        row(2, "Textcq", "由表七确定轴承流量系数Cq");
        row(2, "Textdt", "润滑油温升△t为", "℃");
        row(2, "Textt1", "进油温度t1为", "℃");
        row(2, "Command3", "验算t1");
        row(2, "Textmc", "摩擦因数μ为");
        row(2, "Textgh", "摩擦功耗Pμ为", "kW");
        row(2, "Textqv", "轴承流量qv为", "m3/s");
        row(2, "Textzjjx", "轴承直径间隙△为", "mm");
        row(2, "Textmin", "制造保证间隙范围为  △min", "mm");
        row(2, "Textmax", "制造保证间隙范围为  △max", "mm");
        row(2, "Command4", "计算");
        row(2, "Command5", "保存主要参数");
        row(2, "Command6", "结束");
        row(2, "Command7", "上一步");
        // These rows pass no unit, so each of these fields must report an empty Description as
        // well as its name.
        row(2, "Textccf", "已知CF值");
        row(2, "Texty", "所求的ε为");
        row(2, "Textccf1", "CF介于下限");
        row(2, "Textccf2", "CF介于下限和上限");
        row(2, "Texty1", "对应的ε介于下限");
        row(2, "Texty2", "对应的ε介于下限和上限");
        row(2, "Textyy", "已知ε值");
        row(2, "Textccff", "所求Cμ为");
        row(2, "Textyy1", "ε介于下限");
        row(2, "Textyy2", "ε介于下限和上限");
        row(2, "Textccff1", "对应的Cμ介于下限");
        row(2, "Textccff2", "对应的Cμ介于下限和上限");
        row(2, "Textyyy", "已知ε值");
        row(2, "Textccq", "所求Cq为");
        row(2, "Textyyy1", "ε介于下限");
        row(2, "Textyyy2", "ε介于下限和上限");
        row(2, "Textccq1", "对应的Cq介于下限");
        row(2, "Textccq2", "对应的Cq介于下限和上限");
    }
    void fieldsSayTheirLabels() {
        QFETCH(int, window);
        QFETCH(QString, field);
        QFETCH(QString, name);
        QFETCH(QString, description);
        UiFixture x;
        // The casts give both branches of the conditional the same type; form1() and form2()
        // return different window types.
        QWidget* root = window == 1 ? static_cast<QWidget*>(x.desktop.form1())
                                    : static_cast<QWidget*>(x.desktop.form2());
        // A missing name makes findChild return null, and QVERIFY ends the row before the pointer
        // is used.
        QWidget* w = root->findChild<QWidget*>(field);
        QVERIFY(w);
        QAccessibleInterface* heard = accessible(w);
        QVERIFY(heard);
        // Both texts are compared exactly, so a frame caption, a trailing space or a unit left in
        // the name fails the row.
        QCOMPARE(heard->text(QAccessible::Name), name);
        QCOMPARE(heard->text(QAccessible::Description), description);
    }

    // A pick list offers the entry chosen as its text, as an editable list does through its
    // field: Qt's own interface is replaced and gave a name alone.
    void pickListsOfferTheirChosenText_data() {
        QTest::addColumn<QString>("list");
        // The slot presses Down entry+1 times, because the list starts with no text, as the zero
        // character count checks. For example, Cmb2 with entry 1 takes two presses and lands on
        // the entry at index 1.
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cmb1") << QStringLiteral("Cmb1") << 0 << QStringLiteral("径向轴承");
        QTest::newRow("Cmb2") << QStringLiteral("Cmb2") << 1 << QStringLiteral("剖分式");
    }
    void pickListsOfferTheirChosenText() {
        QFETCH(QString, list);
        QFETCH(int, entry);
        QFETCH(QString, text);
        UiFixture x;
        auto* combo = x.desktop.form1()->findChild<QComboBox*>(list);
        QAccessibleInterface* heard = accessible(combo);
        // The text interface is fetched once, before the keys, and read again afterwards, so it
        // must report the live choice rather than the text at the time it was fetched.
        QAccessibleTextInterface* shown = heard->textInterface();
        QVERIFY(shown);
        QCOMPARE(shown->characterCount(), 0);
        for (int i = 0; i <= entry; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(shown->text(0, shown->characterCount()), text);
        QCOMPARE(heard->text(QAccessible::Value), text);
        // The name stays the label whatever is chosen; the expected label is picked by comparing
        // the widget with the fixture's Cmb1, so any other list in the data is held to Cmb2's
        // label.
        QCOMPARE(heard->text(QAccessible::Name), combo == x.f1<QComboBox>(Form1Id::Cmb1)
                                                     ? QStringLiteral("按承载方向选")
                                                     : QStringLiteral("按结构形式选"));
    }

    // Each scroll bar says which picture it moves, and which way.
    void scrollBarsSayTheirPicture_data() {
        // Only the horizontal bars are listed for Form2; no vertical bar is checked in that
        // window.
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("name");
        QTest::newRow("Form1 HScroll1")
            << 1 << QStringLiteral("HScroll1") << QStringLiteral("表二 水平");
        QTest::newRow("Form1 VScroll1")
            << 1 << QStringLiteral("VScroll1") << QStringLiteral("表二 垂直");
        QTest::newRow("Form1 HScroll2")
            << 1 << QStringLiteral("HScroll2") << QStringLiteral("表三 水平");
        QTest::newRow("Form1 VScroll2")
            << 1 << QStringLiteral("VScroll2") << QStringLiteral("表三 垂直");
        QTest::newRow("Form1 HScroll3")
            << 1 << QStringLiteral("HScroll3") << QStringLiteral("图四 水平");
        QTest::newRow("Form1 VScroll3")
            << 1 << QStringLiteral("VScroll3") << QStringLiteral("图四 垂直");
        QTest::newRow("Form2 HScroll1")
            << 2 << QStringLiteral("HScroll1") << QStringLiteral("表五 水平");
        QTest::newRow("Form2 HScroll2")
            << 2 << QStringLiteral("HScroll2") << QStringLiteral("表六 水平");
        QTest::newRow("Form2 HScroll3")
            << 2 << QStringLiteral("HScroll3") << QStringLiteral("表七 水平");
    }
    void scrollBarsSayTheirPicture() {
        QFETCH(int, window);
        QFETCH(QString, bar);
        UiFixture x;
        QWidget* root = window == 1 ? static_cast<QWidget*>(x.desktop.form1())
                                    : static_cast<QWidget*>(x.desktop.form2());
        QWidget* w = root->findChild<QWidget*>(bar);
        QVERIFY(w);
        // The role is checked first, so a widget with the right name but not announced as a scroll
        // bar still fails.
        QCOMPARE(accessible(w)->role(), QAccessible::ScrollBar);
        // QTEST fetches the "name" column itself, which is why the slot has no QFETCH for it.
        QTEST(accessible(w)->text(QAccessible::Name), "name");
    }

    // The recommended range of ψ, shown beside its field once d is known, is what the field
    // says after its name.
    void clearanceFieldSaysTheRecommendedRange() {
        UiFixture x;
        QAccessibleInterface* heard = accessible(x.f1(Form1Id::Textjx));
        // Before any input the Description is empty, because the range appears only once d is
        // known.
        QCOMPARE(heard->text(QAccessible::Description), QString());
        typeWorkedConditions(x);
        QCOMPARE(heard->text(QAccessible::Description), QStringLiteral("推荐范围(0.0009～0.0015)"));
        // Removing one character of d must change the expected range, so the description has to
        // follow the field as it is edited rather than be fixed when first set.
        QTest::keyClick(x.f1(Form1Id::Textd), Qt::Key_Backspace);
        QCOMPARE(heard->text(QAccessible::Description), QStringLiteral("推荐范围(0.0005～0.0009)"));
    }

    // A window comes up as a window, so that its title is said.
    void windowsSayTheirTitles() {
        UiFixture x;
        for (QWidget* window :
             {static_cast<QWidget*>(x.desktop.form1()), static_cast<QWidget*>(x.desktop.form2())}) {
            QAccessibleInterface* heard = accessible(window);
            QCOMPARE(heard->role(), QAccessible::Window);
            QCOMPARE(heard->text(QAccessible::Name), window->windowTitle());
            // The title must also be non-empty; otherwise an empty name would equal an empty title
            // and pass the comparison above.
            QVERIFY(!window->windowTitle().isEmpty());
        }
    }

    // The pictures' tables hold the cells of the data they are drawn from.
    void coefficientTablesAreReadable_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("table");
        QTest::newRow("表五") << QStringLiteral("Pic21") << 5;
        QTest::newRow("表六") << QStringLiteral("Pic22") << 6;
        QTest::newRow("表七") << QStringLiteral("Pic23") << 7;
    }
    void coefficientTablesAreReadable() {
        QFETCH(QString, panel);
        QFETCH(int, table);
        UiFixture x;
        // Table 5 takes the load coefficients and 6 the friction coefficients; any other number
        // falls to the flow coefficients.
        const reference::CoefficientTable data = table == 5   ? reference::loadCoefficients()
                                                 : table == 6 ? reference::frictionCoefficients()
                                                              : reference::flowCoefficients();
        QAccessibleInterface* heard =
            accessible(x.desktop.form2()->findChild<charts::ChartPanel*>(panel));
        QVERIFY(heard);
        QCOMPARE(heard->role(), QAccessible::Table);
        // The name is checked only for starting with the table's title, so the panel may add text
        // after it.
        QVERIFY(heard->text(QAccessible::Name).startsWith(data.title));
        QAccessibleTableInterface* grid = heard->tableInterface();
        QVERIFY(grid);
        QCOMPARE(grid->rowCount(), int(data.rows.size()));
        // One extra column: column 0 holds the row headers and the data begin at column 1, so a
        // table with three data columns must report four.
        QCOMPARE(grid->columnCount(), 1 + int(data.columns.size()));
        for (int r = 0; r < data.rows.size(); ++r) {
            QCOMPARE(grid->rowDescription(r), data.rows[r]);
            QCOMPARE(grid->cellAt(r, 0)->role(), QAccessible::RowHeader);
            for (int c = 0; c < data.columns.size(); ++c) {
                QAccessibleInterface* cell = grid->cellAt(r, 1 + c);
                QCOMPARE(cell->text(QAccessible::Name), data.cells[r][c]);
                // The column description need only end with the column's value, leaving room for a
                // prefix before it.
                QVERIFY(grid->columnDescription(1 + c).endsWith(data.columns[c]));
                // Each data cell must point back to its row header, so a reader moving along a row
                // can hear which row the cell belongs to.
                QCOMPARE(
                    cell->tableCellInterface()->rowHeaderCells().first()->text(QAccessible::Name),
                    data.rows[r]);
            }
        }
    }

    // Tables 1 to 3 likewise; figure 4 says each oil a line.
    void firstWindowPicturesAreReadable() {
        UiFixture x;
        QWidget* w = x.desktop.form1();
        // Table one is found by type, not by name; findChild returns the first WidthRatioTable
        // under Form1.
        QAccessibleInterface* one = accessible(w->findChild<ui::WidthRatioTable*>());
        QVERIFY(one && one->tableInterface());
        const auto ratios = catalogue::widthRatios();
        QCOMPARE(one->tableInterface()->rowCount(), int(ratios.size()));
        for (int r = 0; r < ratios.size(); ++r) {
            // A row's machines are joined with the enumeration comma, so the first cell must speak
            // them as one list.
            QCOMPARE(one->tableInterface()->cellAt(r, 0)->text(QAccessible::Name),
                     ratios[r].machines.join(QStringLiteral("、")));
            QCOMPARE(one->tableInterface()->cellAt(r, 1)->text(QAccessible::Name), ratios[r].ratio);
        }
        QAccessibleInterface* materials = accessible(w->findChild<charts::ChartPanel*>("Pic12"));
        QVERIFY(materials && materials->tableInterface());
        QCOMPARE(materials->text(QAccessible::Name), reference::materialTable().title);
        // The material table's children are gathered by name, and each reference cell must appear
        // among them in any order. Line breaks in a cell are replaced by spaces first, because the
        // spoken name is compared as one line.
        QStringList heard;
        for (int i = 0; i < materials->childCount(); ++i)
            heard << materials->child(i)->text(QAccessible::Name);
        for (const reference::Cell& cell : reference::cellsOf(reference::materialTable()))
            QVERIFY2(heard.contains(QString(cell.text).replace(u'\n', u' ')),
                     qPrintable(cell.text));
        QAccessibleInterface* oils = accessible(w->findChild<charts::ChartPanel*>("Pic13"));
        // For Pic13 only a phrase within the name is checked, not the whole name.
        QVERIFY(
            oils->text(QAccessible::Name).contains(QStringLiteral("Varnek轻、中载荷时用油选择")));
        QAccessibleInterface* figure = accessible(w->findChild<charts::ChartPanel*>("Pic14"));
        const QString lines = figure->text(QAccessible::Description);
        // Two grades are sampled from the figure's Description; on failure the message prints the
        // whole description.
        for (const char* grade : {"L-FC2：40℃时ν=2mm²/s", "L-HL68：40℃时ν=68mm²/s"})
            QVERIFY2(lines.contains(QString::fromUtf8(grade)), qPrintable(lines));
    }

    // What a picture points at is part of what it says.
    void marksAreHeard() {
        UiFixture x;
        // The fixture's helpers enter the worked conditions and move on to Form2; clicking
        // Command1 then gives the load panel a CF value to mark.
        typeWorkedConditions(x);
        clickNextStep(x);
        QTest::mouseClick(x.f2<QWidget>(Form2Id::Command1), Qt::LeftButton);
        QAccessibleInterface* load =
            accessible(x.desktop.form2()->findChild<charts::ChartPanel*>("Pic21"));
        // The exact string ties the spoken mark to the worked inputs, so a change in the row
        // chosen, in the CF rounding or in the ε read off fails it.
        QCOMPARE(load->text(QAccessible::Description),
                 QStringLiteral("B/d=1.0 行，CF=1.1927 → ε≈0.583"));
    }

    // The tabs turn with Ctrl+Tab and Ctrl+Shift+Tab from a field, and with the arrow keys
    // once the tab strip has the focus.
    void tabsTurnByKeys() {
        UiFixture x;
        // Keys go to the focused widget, so the window must be active before the first press.
        QVERIFY(QTest::qWaitForWindowActive(x.desktop.form1()));
        ui::TabbedContainer* tabs = x.desktop.form1()->tabs();
        // The container opens on index 3. Ctrl+Tab from there lands on 0, wrapping round, and
        // Ctrl+Shift+Tab brings it back to 3.
        QCOMPARE(tabs->currentIndex(), 3);
        press(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 3);
        // The focus must still be in Textf after both turns, so the shortcuts change the tab
        // without taking the focus from the field.
        QCOMPARE(QApplication::focusWidget(), x.f1<QWidget>(Form1Id::Textf));
        // The tab bar is given the focus directly; Left then moves from 3 to 2.
        tabs->tabBar()->setFocus();
        press(Qt::Key_Left);
        QCOMPARE(tabs->currentIndex(), 2);
    }

    // A list opens from the keyboard and its entry is chosen with the arrows and Enter, as a
    // click would choose it: the family's grades follow.
    void listsOpenAndChooseByKeys() {
        UiFixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.desktop.form1()));
        auto* family = x.f1<QComboBox>(Form1Id::Cmb3);
        family->setFocus();
        // The family's grades are read from the design model, not from the widget, and start empty
        // until a family is chosen.
        QVERIFY(x.design.form1.field(Form1Id::Cmb4).entries.isEmpty());
        press(Qt::Key_Down, Qt::AltModifier);
        // QTRY_VERIFY polls until the popup view is shown, since it need not be visible as soon as
        // the key returns.
        QTRY_VERIFY(family->view()->isVisible());
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        const int row = family->view()->currentIndex().row();
        // The two Downs act on the open view; a row of at least 1 proves they moved off the first
        // entry before Return commits it.
        QVERIFY(row >= 1);
        press(Qt::Key_Return);
        QTRY_VERIFY(!family->view()->isVisible());
        // The model's family text must equal the committed row, and the grades must now be filled,
        // just as after a mouse choice.
        QCOMPARE(x.design.form1.text(Form1Id::Cmb3), family->itemText(row));
        QVERIFY(!x.design.form1.field(Form1Id::Cmb4).entries.isEmpty());
        // The focus returns to the list when the popup closes, so the keyboard can carry on from
        // it.
        QCOMPARE(QApplication::focusWidget(), family);
    }

    // The worked design from the empty window to the saved report, by keys alone: Tab walks
    // the focus order, lists choose by arrow keys, buttons press with Space or Enter, and the
    // save dialog takes a typed name and Enter. The report is the stored one byte for byte.
    void wholeDesignByKeys() {
        UiFixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.desktop.form1()));
        // Every Tab count that follows starts from Textf, so the window must open with the focus
        // there.
        QCOMPARE(QApplication::focusWidget(), x.f1<QWidget>(Form1Id::Textf));
        type(QStringLiteral("10000"));
        tab();
        type(QStringLiteral("1000"));
        tab();
        type(QStringLiteral("100"));
        tab(); // Cmb1: 径向轴承
        // Each Down moves to the next entry from an empty start, so the first entry takes one
        // press and the second takes two.
        press(Qt::Key_Down);
        tab(); // Cmb2: 剖分式
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        tab();
        type(QStringLiteral("1"));
        tab(2);              // past B, to the family
        press(Qt::Key_Down); // 锡锑合金
        tab();
        press(Qt::Key_Down); // ZSnSb11Cu6
        tab();
        type(QStringLiteral("25"));
        tab();
        type(QStringLiteral("80"));
        tab();
        type(QStringLiteral("20"));
        tab();
        // Space presses the focused 验算 button; the verdict is read from the design model's
        // Label11.
        press(Qt::Key_Space); // 验算
        QCOMPARE(x.design.form1.text(Form1Id::Label11),
                 QStringLiteral("符合要求，所选轴承材料可用"));
        tab();
        type(QStringLiteral("0.0015"));
        tab(); // Cmb5: L-FD32, the fifth grade
        // Five presses from the empty start choose the fifth grade.
        for (int i = 0; i < 5; ++i)
            press(Qt::Key_Down);
        // These four values fill ρ, Cp, tm and γ in focus order, each within the range its field
        // describes, such as 900 for ρ in 850～900.
        for (const char* value : {"900", "1900", "50", "20"}) {
            tab();
            type(QString::fromLatin1(value));
        }
        tab(2); // past η, to 下一步
        press(Qt::Key_Return);
        ui::Form2Window* w = x.desktop.form2IfCreated();
        // The pointer is checked for null, and the window for being shown, before the test waits
        // for it to become active.
        QVERIFY(w && w->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Form2 must give its first button the focus, so that the next Space computes CF.
        QCOMPARE(QApplication::focusWidget(), x.f2<QWidget>(Form2Id::Command1));
        press(Qt::Key_Space); // 计算CF
        tab(2);
        type(QStringLiteral("0.6"));
        tab();
        type(QStringLiteral("2"));
        tab(2); // past hmin
        type(QStringLiteral("3.2"));
        tab();
        type(QStringLiteral("6.3"));
        tab();
        // Return on the focused 校验hmin button checks the film thickness; the verdict is read from
        // the model's Label10.
        press(Qt::Key_Return); // 校验hmin
        QCOMPARE(x.design.form2.text(Form2Id::Label10),
                 QStringLiteral("符合条件,可实现液体动力润滑"));
        tab();
        type(QStringLiteral("3"));
        tab();
        type(QStringLiteral("0.1"));
        tab(3);                // past Δt and t1
        press(Qt::Key_Return); // 验算t1
        QCOMPARE(x.design.form2.text(Form2Id::Label15), QStringLiteral("35℃≤t1≤45℃，符合温度要求"));
        tab(3);               // past μ and Pμ
        press(Qt::Key_Space); // 计算
        tab();
        // After the calculation one Tab must land on the save button, which the Return below
        // presses.
        QCOMPARE(QApplication::focusWidget(), x.f2<QWidget>(Form2Id::Command5));

        // The report is written under a temporary directory that is removed when dir goes out of
        // scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cs.txt"));
        // The callback is set up before the press that opens the modal dialog, because that press
        // does not return until the dialog closes.
        ModalAnswerer answerer([&path](QWidget* dialog) {
            // Whatever is left open is closed, so that a failing step fails instead of hanging.
            const auto closeAfter = qScopeGuard([dialog] {
                if (dialog->isVisible())
                    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            });
            QVERIFY(qobject_cast<QFileDialog*>(dialog));
            // The name field takes the focus once the dialog is up, not when it is first shown.
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("fileNameEdit"));
            // Ctrl+A selects any suggested name, so that the typed path replaces it instead of
            // being appended.
            press(Qt::Key_A, Qt::ControlModifier);
            type(path);
            press(Qt::Key_Return);
        });
        press(Qt::Key_Return); // 保存主要参数
        // The answerer must have seen a dialog; otherwise the comparison below would read a file
        // that was never written.
        QVERIFY(answerer.seen);
        // The saved file is compared with the stored report in full, so any change in wording,
        // number format or line ending fails.
        QCOMPARE(readAll(path), readAll(QStringLiteral(REPORT_TEST_DATA "/full_design.txt")));
    }
};

// QTEST_MAIN supplies main, creates the application the widgets need and runs each private slot
// with each of its data rows. The moc include is needed because the Q_OBJECT class is declared in
// this file.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
