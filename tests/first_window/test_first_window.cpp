/*
 * Drives the first window like a user would. A Fixture attaches the first_window handlers to a
 * Design and records desktop requests in a FakeDesktop, then the tests type into fields and fire
 * commands. They check the F → n → d unlock chain and the derived B, p, v, pv and ψ range. They
 * also check how faults and zero widths leave earlier results, the structure remark and grade list
 * from the combo boxes, the material check's verdict and focus move, η from ρ and ν, and
 * navigation.
 */
#include "fake_desktop.h"
#include "first_window.h"

#include <QTest>

using namespace bearing;
using enum bearing::Form1Id;

// Lets a list of field ids be a data column in faultsLeaveFieldsAsTheyWere.
Q_DECLARE_METATYPE(QList<bearing::Form1Id>)

namespace {

// design is declared before desktop, so it is built first and can be handed to the FakeDesktop.
// attach runs in the body, once both members exist.
struct Fixture {
    Fixture() : desktop(design) { first_window::attach(design); }
    Form1Fields& s() { return design.form1; }
    // edit is the typed path that runs the window's reactions; the tests use setText where a field
    // must change without them.
    void type(Form1Id id, const QString& text) { design.form1.edit(id, text); }
    // The fields are typed in unlock order, since n and d open only after the field before them
    // has been typed into.
    void conditions(const QString& f, const QString& n, const QString& d, const QString& bd) {
        type(Textf, f);
        type(Textn, n);
        type(Textd, d);
        type(Textbd, bd);
    }
    Design design;
    FakeDesktop desktop;
};

} // namespace

class TestSelection : public QObject {
    Q_OBJECT

private slots:
    // n starts read-only. Typing into F opens it with the window background, and typing into n
    // opens d. Opening is one-way.
    void unlockChain() {
        Fixture x;
        QVERIFY(x.s().field(Textn).readOnly);
        x.type(Textf, QStringLiteral("1"));
        QVERIFY(!x.s().field(Textn).readOnly);
        QCOMPARE(x.s().field(Textn).background, Background::Window);
        QVERIFY(x.s().field(Textd).readOnly);
        x.type(Textf, QString()); // emptying F locks nothing again
        QVERIFY(!x.s().field(Textn).readOnly);
        x.type(Textn, QStringLiteral("5"));
        QVERIFY(!x.s().field(Textd).readOnly);
        QCOMPARE(x.s().field(Textd).background, Background::Window);
    }

    // B = 40·0.8 = 32 and p = 10000/(40·32) = 7.8125, shown 7.813. v = 40·1000·π/60000 ≈ 2.094,
    // and pv = 7.8125·2.0944 ≈ 16.362.
    void workedExample() {
        Fixture x;
        x.conditions(QStringLiteral("10000"), QStringLiteral("1000"), QStringLiteral("40"),
                     QStringLiteral("0.8"));
        QCOMPARE(x.s().text(Textb), QStringLiteral("32"));
        QCOMPARE(x.s().text(Textp), QStringLiteral("7.813"));
        QCOMPARE(x.s().text(Textv), QStringLiteral("2.094"));
        QCOMPARE(x.s().text(Textpv1), QStringLiteral("16.362"));
        QCOMPARE(x.s().text(Label17), QStringLiteral("(0.0007～0.0012)"));
    }

    void width_data() {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("bd");
        QTest::addColumn<QString>("b");
        // B = d·B/d, so 45·0.7 gives 31.5. An empty d or a lone point reads as 0 and B shows 0,
        // and a whole B such as 100 shows without a point.
        QTest::newRow("32") << QStringLiteral("40") << QStringLiteral("0.8")
                            << QStringLiteral("32");
        QTest::newRow("31.5") << QStringLiteral("45") << QStringLiteral("0.7")
                              << QStringLiteral("31.5");
        QTest::newRow("d empty") << QString() << QStringLiteral("0.8") << QStringLiteral("0");
        QTest::newRow("B/d point")
            << QStringLiteral("40") << QStringLiteral(".") << QStringLiteral("0");
        QTest::newRow("whole B/d")
            << QStringLiteral("100") << QStringLiteral("1") << QStringLiteral("100");
    }
    void width() {
        QFETCH(QString, d);
        QFETCH(QString, bd);
        QFETCH(QString, b);
        Fixture x;
        x.conditions(QStringLiteral("10000"), QStringLiteral("1000"), d, bd);
        QCOMPARE(x.s().text(Textb), b);
    }

    // While B is 0, p, v and pv stay empty. Once they are shown, a later B of 0 leaves them at p =
    // 10000/(40·40) = 6.25.
    void zeroWidthKeepsResults() {
        Fixture x;
        x.conditions(QStringLiteral("10000"), QStringLiteral("1000"), QString(),
                     QStringLiteral("0.8"));
        QCOMPARE(x.s().text(Textb), QStringLiteral("0"));
        QVERIFY(x.s().text(Textp).isEmpty());
        QVERIFY(x.s().text(Textv).isEmpty());
        QVERIFY(x.s().text(Textpv1).isEmpty());
        // With results shown, B going to 0 leaves them.
        x.type(Textd, QStringLiteral("40"));
        x.type(Textbd, QStringLiteral("1"));
        QCOMPARE(x.s().text(Textp), QStringLiteral("6.25"));
        x.type(Textbd, QStringLiteral("0"));
        QCOMPARE(x.s().text(Textb), QStringLiteral("0"));
        QCOMPARE(x.s().text(Textp), QStringLiteral("6.25"));
    }

    // p = 12800/(40·40) is exactly 8, and the mask keeps the trailing point, giving "8.".
    void wholePressureKeepsPoint() {
        Fixture x;
        x.conditions(QStringLiteral("12800"), QStringLiteral("1000"), QStringLiteral("40"),
                     QStringLiteral("1"));
        QCOMPARE(x.s().text(Textp), QStringLiteral("8."));
    }

    // Typing n alone refreshes neither v, pv nor the range. The next B/d edit recomputes from the
    // current n, giving v = 40·2000·π/60000 ≈ 4.189. Typing d refreshes the range but not B, which
    // stays 40 from the last B/d edit instead of 400.
    void laterChangesRefreshOnlyTheirOwn() {
        Fixture x;
        x.conditions(QStringLiteral("10000"), QStringLiteral("1000"), QStringLiteral("40"),
                     QStringLiteral("0.8"));
        x.type(Textn, QStringLiteral("2000"));
        QCOMPARE(x.s().text(Textv), QStringLiteral("2.094"));
        QCOMPARE(x.s().text(Textpv1), QStringLiteral("16.362"));
        QCOMPARE(x.s().text(Label17), QStringLiteral("(0.0007～0.0012)"));
        x.type(Textbd, QStringLiteral("0.80")); // same B: p, v, pv follow the current n
        QCOMPARE(x.s().text(Textb), QStringLiteral("32"));
        QCOMPARE(x.s().text(Textv), QStringLiteral("4.189"));
        x.type(Textn, QStringLiteral("1000"));
        x.type(Textbd, QStringLiteral("1"));
        QCOMPARE(x.s().text(Textv), QStringLiteral("2.094"));
        x.type(Textd, QStringLiteral("400"));
        QCOMPARE(x.s().text(Label17), QStringLiteral("(0.0013～0.0021)"));
        QCOMPARE(x.s().text(Textb), QStringLiteral("40"));
    }

    // Typing only d gives the range at zero speed, with both bounds shown as 0 with the mask's
    // trailing point.
    void rangeForZeroSpeed() {
        Fixture x;
        x.type(Textd, QStringLiteral("40"));
        QCOMPARE(x.s().text(Label17), QStringLiteral("(0.～0.)"));
    }

    // A number beyond a double (or with no root) anywhere leaves the results that depend on it
    // exactly as they were; the others follow.
    void faultsLeaveFieldsAsTheyWere_data() {
        QTest::addColumn<Form1Id>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<Form1Id>>("kept");
        // A 9 followed by 400 zeros is beyond a double. A 1 followed by 307 zeros still fits, but
        // B = 40·1E+307 overflows.
        const QString huge = QStringLiteral("9") + QString(400, QLatin1Char('0'));
        const QList<Form1Id> loading{Textp, Textv, Textpv1, Label17};
        const QList<Form1Id> everything{Textb, Textp, Textv, Textpv1, Label17};
        // A huge F or n spoils only the loading results; B from d and B/d still follows.
        QTest::newRow("huge F") << Textf << huge << loading;
        QTest::newRow("huge n") << Textn << huge << loading;
        // A negative width is computed as it stands; only the range of ψ has no root.
        QTest::newRow("negative d") << Textd << QStringLiteral("-40") << QList<Form1Id>{Label17};
        QTest::newRow("huge d") << Textd << huge << everything;
        QTest::newRow("huge B/d") << Textbd << huge << everything;
        QTest::newRow("overflowing B/d")
            << Textbd << (QStringLiteral("1") + QString(307, QLatin1Char('0'))) << everything;
    }
    void faultsLeaveFieldsAsTheyWere() {
        QFETCH(Form1Id, field);
        QFETCH(QString, text);
        QFETCH(QList<Form1Id>, kept);
        Fixture x;
        x.conditions(QStringLiteral("10000"), QStringLiteral("1000"), QStringLiteral("40"),
                     QStringLiteral("0.8"));
        QStringList before;
        for (Form1Id id : kept)
            before << x.s().text(id);
        x.type(field, text);
        // A B/d row has already triggered the recomputation through its own edit.
        if (field != Textbd)
            x.type(Textbd, QStringLiteral("0.9")); // runs B, p, v and pv with the pasted value
        QStringList after;
        for (Form1Id id : kept)
            after << x.s().text(id);
        QCOMPARE(after, before);
        // Every result field must still show a number: no NaN or infinity text and nothing blank.
        for (Form1Id id : {Textb, Textp, Textv, Textpv1, Label17}) {
            const QString shown = x.s().text(id);
            QVERIFY2(!shown.contains(QStringLiteral("nan")) &&
                         !shown.contains(QStringLiteral("inf")),
                     qPrintable(shown));
            QVERIFY2(!shown.isEmpty(), nameOf(id));
        }
    }

    // The remark appears when Cmb2 is chosen at entry 1 while Cmb1 is at entry 0. Choosing Cmb1
    // alone changes nothing, and choosing Cmb2 at 1 again with Cmb1 at 1 clears it.
    void structureRemark() {
        Fixture x;
        const QString remark = QStringLiteral("轴承结构为径向滑动 剖分式 轴承包角按a=180℃计算");
        x.s().choose(Cmb1, 0);
        x.s().choose(Cmb2, 1);
        QCOMPARE(x.s().text(Label10), remark);
        x.s().choose(Cmb2, 0);
        QVERIFY(x.s().text(Label10).isEmpty());
        x.s().choose(Cmb2, 1);
        x.s().choose(Cmb1, 1); // the type alone does not re-evaluate
        QCOMPARE(x.s().text(Label10), remark);
        x.s().choose(Cmb2, 1);
        QVERIFY(x.s().text(Label10).isEmpty());
    }

    // Choosing a family in Cmb3 refills Cmb4's grades: entry 0 gives two grades and entry 3 gives
    // ZCuPb30 alone. Text set directly into Cmb3 leaves the list as it was.
    void familyChoiceRefillsGrades() {
        Fixture x;
        x.s().choose(Cmb3, 0);
        QCOMPARE(x.s().field(Cmb4).entries.size(), 2);
        x.s().choose(Cmb3, 3);
        QCOMPARE(x.s().field(Cmb4).entries, QStringList{QStringLiteral("ZCuPb30")});
        x.s().setText(Cmb3, QStringLiteral("木材")); // typing is no choice
        QCOMPARE(x.s().field(Cmb4).entries.size(), 1);
    }

    // Command1 compares p, v and pv with the typed [p], [v] and [pv]. A pass needs each to be
    // strictly below its allowable, so p = 8 fails against [p] 8 and passes against 8.001.
    void materialCheck_data() {
        QTest::addColumn<QString>("f");
        QTest::addColumn<QString>("bd");
        QTest::addColumn<QString>("pp");
        QTest::addColumn<QString>("vv");
        QTest::addColumn<QString>("pv");
        QTest::addColumn<bool>("passes");
        const QString f = QStringLiteral("10000");
        // Worked example: p 7.813 < 25, v 2.094 < 80 and pv 16.362 < 20.
        QTest::newRow("example passes") << f << QStringLiteral("0.8") << QStringLiteral("25")
                                        << QStringLiteral("80") << QStringLiteral("20") << true;
        QTest::newRow("pv too small") << f << QStringLiteral("0.8") << QStringLiteral("25")
                                      << QStringLiteral("80") << QStringLiteral("15") << false;
        QTest::newRow("p equal fails")
            << QStringLiteral("12800") << QStringLiteral("1") << QStringLiteral("8")
            << QStringLiteral("80") << QStringLiteral("100") << false;
        QTest::newRow("p just above")
            << QStringLiteral("12800") << QStringLiteral("1") << QStringLiteral("8.001")
            << QStringLiteral("80") << QStringLiteral("100") << true;
        // An empty [p] gives a failing verdict rather than skipping the pressure check.
        QTest::newRow("empty [p]") << f << QStringLiteral("0.8") << QString()
                                   << QStringLiteral("80") << QStringLiteral("20") << false;
        // pv shown as 16.362 but 16.3624… at full precision: [pv] 16.3625 passes, 16.362 fails
        QTest::newRow("full precision pv")
            << f << QStringLiteral("0.8") << QStringLiteral("25") << QStringLiteral("80")
            << QStringLiteral("16.3625") << true;
        QTest::newRow("shown pv fails")
            << f << QStringLiteral("0.8") << QStringLiteral("25") << QStringLiteral("80")
            << QStringLiteral("16.362") << false;
    }
    void materialCheck() {
        QFETCH(QString, f);
        QFETCH(QString, bd);
        QFETCH(QString, pp);
        QFETCH(QString, vv);
        QFETCH(QString, pv);
        QFETCH(bool, passes);
        Fixture x;
        x.conditions(f, QStringLiteral("1000"), QStringLiteral("40"), bd);
        x.type(Textpp, pp);
        x.type(Textvv, vv);
        x.type(Textpv, pv);
        x.s().fire(Command1, Event::Pressed);
        QCOMPARE(x.s().text(Label11), passes ? QStringLiteral("符合要求，所选轴承材料可用")
                                             : QStringLiteral("不符合要求，请重新选择"));
        // A failing check also asks the desktop to focus the B/d field; a pass asks for nothing.
        QCOMPARE(x.desktop.calls,
                 passes ? QStringList{} : QStringList{QStringLiteral("focus Textbd")});
    }

    // d 0.02 and B/d 0.004 give B = 0.00008, shown "8E-05": p = 1/(0.02·0.00008) = 625000
    // MPa fails, where B read as 8 would give p = 6.25 and pass.
    void tinyWidthIsCheckedAsShown() {
        Fixture x;
        x.conditions(QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("0.02"),
                     QStringLiteral("0.004"));
        QCOMPARE(x.s().text(Textb), QStringLiteral("8E-05"));
        QCOMPARE(x.s().text(Textp), QStringLiteral("625000."));
        // v = 0.02·1000·π/60000 ≈ 0.0010472, so pv = 625000·0.0010472 ≈ 654.498.
        QCOMPARE(x.s().text(Textpv1), QStringLiteral("654.498"));
        x.type(Textpp, QStringLiteral("25"));
        x.type(Textvv, QStringLiteral("80"));
        x.type(Textpv, QStringLiteral("20"));
        x.s().fire(Command1, Event::Pressed);
        QCOMPARE(x.s().text(Label11), QStringLiteral("不符合要求，请重新选择"));
    }

    // An arithmetic fault anywhere in the check ends it without a verdict and without moving
    // the focus; an area beyond a double is no pressure of 0.
    void checkFaultsGiveNoVerdict_data() {
        QTest::addColumn<Form1Id>("field");
        QTest::addColumn<QString>("text");
        // 1E+200 fits in a double, but the area d·B of 1E+200·1E+200 does not. Concatenating the
        // text with itself gives about 1E+401, which is past a double for [p] and F.
        const QString huge = QStringLiteral("1") + QString(200, QLatin1Char('0'));
        QTest::newRow("area beyond a double") << Textd << huge;
        QTest::newRow("[p] beyond a double") << Textpp << huge + huge;
        QTest::newRow("load beyond a double") << Textf << huge + huge;
    }
    void checkFaultsGiveNoVerdict() {
        QFETCH(Form1Id, field);
        QFETCH(QString, text);
        Fixture x;
        x.conditions(QStringLiteral("10000"), QStringLiteral("1000"), QStringLiteral("40"),
                     QStringLiteral("0.8"));
        x.type(Textpp, QStringLiteral("25"));
        x.type(Textvv, QStringLiteral("80"));
        x.type(Textpv, QStringLiteral("20"));
        x.type(field, text);
        if (field == Textd) // d·B: d and a width as wide as d, both 1E+200
            x.s().setText(Textb, text);
        x.s().fire(Command1, Event::Pressed);
        // No verdict text and no focus request means the check stopped before it compared
        // anything.
        QVERIFY2(x.s().text(Label11).isEmpty(), qPrintable(x.s().text(Label11)));
        QVERIFY(x.desktop.calls.isEmpty());
    }

    // A value equal to its allowable fails, for the speed and pv as for the pressure. At
    // n = 0 v and pv are exactly 0, and an allowable of 0 equals them.
    void equalAllowableFails_data() {
        // p = 7.8125 is below [p] 25 in every row, so each outcome rests on [v] and [pv] against
        // the zero v and pv.
        QTest::addColumn<QString>("vv");
        QTest::addColumn<QString>("pv");
        QTest::addColumn<bool>("passes");
        QTest::newRow("[v] equal") << QStringLiteral("0") << QStringLiteral("1") << false;
        QTest::newRow("[pv] equal") << QStringLiteral("1") << QStringLiteral("0") << false;
        QTest::newRow("both above") << QStringLiteral("1") << QStringLiteral("1") << true;
    }
    void equalAllowableFails() {
        QFETCH(QString, vv);
        QFETCH(QString, pv);
        QFETCH(bool, passes);
        Fixture x;
        x.conditions(QStringLiteral("10000"), QStringLiteral("0"), QStringLiteral("40"),
                     QStringLiteral("0.8"));
        x.type(Textpp, QStringLiteral("25"));
        x.type(Textvv, vv);
        x.type(Textpv, pv);
        x.s().fire(Command1, Event::Pressed);
        QCOMPARE(x.s().text(Label11), passes ? QStringLiteral("符合要求，所选轴承材料可用")
                                             : QStringLiteral("不符合要求，请重新选择"));
    }

    // Before n, d and B/d are typed there is no width, and the check shows nothing and asks for no
    // focus.
    void checkWithoutWidthEndsQuietly() {
        Fixture x;
        x.type(Textf, QStringLiteral("10000"));
        x.type(Textpp, QStringLiteral("25"));
        x.s().fire(Command1, Event::Pressed);
        QVERIFY(x.s().text(Label11).isEmpty());
        QVERIFY(x.desktop.calls.isEmpty());
        // A verdict already shown stays.
        x.conditions(QStringLiteral("10000"), QStringLiteral("1000"), QStringLiteral("40"),
                     QStringLiteral("0.8"));
        // [v] and [pv] were never typed, so with only [p] 25 typed the check fails and shows the
        // failing verdict.
        x.s().fire(Command1, Event::Pressed);
        QCOMPARE(x.s().text(Label11), QStringLiteral("不符合要求，请重新选择"));
        // B/d 0 makes B 0, so this press ends quietly: the verdict text stays and no focus is
        // requested.
        x.type(Textbd, QStringLiteral("0"));
        x.desktop.calls.clear();
        x.s().fire(Command1, Event::Pressed);
        QCOMPARE(x.s().text(Label11), QStringLiteral("不符合要求，请重新选择"));
        QVERIFY(x.desktop.calls.isEmpty());
    }

    // η = ρ·ν/10⁶ shown to four decimals. 900·20 gives 0.018, and 880·32 = 28160 gives 0.02816,
    // shown 0.0282. No density gives 0, shown "0.".
    void viscosity_data() {
        QTest::addColumn<QString>("rho");
        QTest::addColumn<QString>("nu");
        QTest::addColumn<QString>("eta");
        QTest::newRow("0.018") << QStringLiteral("900") << QStringLiteral("20")
                               << QStringLiteral("0.018");
        QTest::newRow("0.0282") << QStringLiteral("880") << QStringLiteral("32")
                                << QStringLiteral("0.0282");
        QTest::newRow("no density") << QString() << QStringLiteral("20") << QStringLiteral("0.");
    }
    void viscosity() {
        QFETCH(QString, rho);
        QFETCH(QString, nu);
        QFETCH(QString, eta);
        Fixture x;
        x.type(Textmd, rho);
        x.type(Textyunn, nu);
        QCOMPARE(x.s().text(Textdongn), eta);
    }

    // Typing ν enables Command2 and computes η. Emptying ν later does not disable Command2, and
    // typing ρ after ν leaves η as first computed.
    void nextStepOpensForGood() {
        Fixture x;
        QVERIFY(!x.s().field(Command2).enabled);
        x.type(Textyunn, QStringLiteral("2")); // the first keystroke already gives η
        QVERIFY(x.s().field(Command2).enabled);
        x.type(Textmd, QStringLiteral("900")); // ρ later does not refresh η
        QCOMPARE(x.s().text(Textdongn), QStringLiteral("0."));
        x.type(Textyunn, QString());
        QVERIFY(x.s().field(Command2).enabled);
    }

    // Command2 asks the desktop to show Form2 and Command3 asks it to quit, recorded in the order
    // pressed.
    void navigation() {
        Fixture x;
        x.s().fire(Command2, Event::Pressed);
        x.s().fire(Command3, Event::Pressed);
        QCOMPARE(x.desktop.calls,
                 (QStringList{QStringLiteral("show Form2"), QStringLiteral("quit")}));
    }
};

QTEST_APPLESS_MAIN(TestSelection)
#include "test_first_window.moc"
