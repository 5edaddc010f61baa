#include "catalogues.h"
#include "design.h"

#include <QSignalSpy>
#include <QTest>

using namespace bearing;

class TestDesignSheet : public QObject {
    Q_OBJECT

private slots:
    void writeRunsReactionBeforeWriterContinues() {
        Design design;
        Form1Sheet& s = design.form1;
        QStringList log;
        s.on(Form1Id::Textbd, Event::TextChanged, [&] {
            log << QStringLiteral("bd begin");
            s.setText(Form1Id::Textb, QStringLiteral("32"));
            log << QStringLiteral("bd end");
        });
        s.on(Form1Id::Textb, Event::TextChanged, [&] {
            log << QStringLiteral("b begin");
            s.setText(Form1Id::Textp, QStringLiteral("7.813"));
            log << QStringLiteral("b sees p ") + s.text(Form1Id::Textp);
            log << QStringLiteral("b end");
        });
        s.on(Form1Id::Textp, Event::TextChanged, [&] { log << QStringLiteral("p"); });

        s.setText(Form1Id::Textbd, QStringLiteral("0.8"));
        const QStringList expected{QStringLiteral("bd begin"), QStringLiteral("b begin"),
                                   QStringLiteral("p"),        QStringLiteral("b sees p 7.813"),
                                   QStringLiteral("b end"),    QStringLiteral("bd end")};
        QCOMPARE(log, expected);
    }

    // A result written again unchanged must still reach the fields that follow it.
    void sameTextIsStillAChange() {
        Design design;
        int runs = 0;
        design.form1.on(Form1Id::Textb, Event::TextChanged, [&] { ++runs; });
        design.form1.setText(Form1Id::Textb, QStringLiteral("32"));
        design.form1.setText(Form1Id::Textb, QStringLiteral("32"));
        QCOMPARE(runs, 2);
        design.form1.setText(Form1Id::Textb, QString());
        design.form1.setText(Form1Id::Textb, QStringLiteral(""));
        QCOMPARE(runs, 4);
        design.form1.edit(Form1Id::Textb, QStringLiteral("32"));
        design.form1.edit(Form1Id::Textb, QStringLiteral("32"));
        QCOMPARE(runs, 6);
    }

    // What the program wrote reads back as shown, exponent and all; what the user typed keeps
    // to its leading number.
    void numberFollowsWhoWroteTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byProgram");
        QTest::addColumn<double>("value");
        QTest::newRow("written small") << QStringLiteral("8E-05") << true << 8e-05;
        QTest::newRow("written large") << QStringLiteral("1.2E+15") << true << 1.2e15;
        QTest::newRow("written plain")
            << QStringLiteral("14.0350877192982") << true << 14.0350877192982;
        QTest::newRow("typed small") << QStringLiteral("8E-05") << false << 8.0;
        QTest::newRow("typed lower e") << QStringLiteral("1e5") << false << 1.0;
        QTest::newRow("typed unit") << QStringLiteral("40mm") << false << 40.0;
    }
    void numberFollowsWhoWroteTheText() {
        QFETCH(QString, text);
        QFETCH(bool, byProgram);
        QFETCH(double, value);
        Design design;
        if (byProgram)
            design.form2.setText(Form2Id::Textdt, text);
        else
            design.form2.edit(Form2Id::Textdt, text);
        QCOMPARE(design.form2.number(Form2Id::Textdt), value);
        QCOMPARE(design.form2.field(Form2Id::Textdt).writtenByProgram, byProgram);
    }

    void reactionsAreKeptPerFieldAndEvent() {
        Design design;
        QStringList log;
        design.form2.on(Form2Id::Textybsl, Event::TextChanged,
                        [&] { log << QStringLiteral("changed"); });
        design.form2.on(Form2Id::Textybsl, Event::FocusLeft,
                        [&] { log << QStringLiteral("left"); });
        design.form2.on(Form2Id::Command2, Event::Pressed,
                        [&] { log << QStringLiteral("pressed"); });
        design.form2.fire(Form2Id::Textybsl, Event::FocusLeft);
        design.form2.fire(Form2Id::Command2, Event::Pressed);
        design.form2.setText(Form2Id::Textybsl, QStringLiteral("0.6"));
        QCOMPARE(log, (QStringList{QStringLiteral("left"), QStringLiteral("pressed"),
                                   QStringLiteral("changed")}));
    }

    void fieldChangedTellsTheWindows() {
        Design design;
        QSignalSpy spy(&design.form1, &Sheet::fieldChanged);
        design.form1.unlock(Form1Id::Textn);
        design.form1.setText(Form1Id::Textn, QStringLiteral("5"));
        QCOMPARE(spy.count(), 3); // read-only, background, text
        for (const auto& args : spy)
            QCOMPARE(args.at(0).toInt(), Form1Sheet::index(Form1Id::Textn));
    }

    void chooseSetsTextThenRunsChoice() {
        Design design;
        Form1Sheet& s = design.form1;
        QString seen;
        s.on(Form1Id::Cmb2, Event::Chosen, [&] { seen = s.text(Form1Id::Cmb2); });
        s.choose(Form1Id::Cmb2, 1);
        QCOMPARE(seen, QStringLiteral("剖分式"));
        QCOMPARE(s.field(Form1Id::Cmb2).chosen, 1);
        s.choose(Form1Id::Cmb2, 9); // no such entry
        QCOMPARE(s.field(Form1Id::Cmb2).chosen, 1);
    }

    void startingStateOfForm1() {
        Design design;
        const Form1Sheet& s = design.form1;
        using enum Form1Id;
        for (Form1Id id :
             {Textf, Textbd, Textpp, Textvv, Textpv, Textjx, Textmd, Textcp, Texttm, Textyunn}) {
            QVERIFY2(!s.field(id).readOnly, nameOf(id));
            QCOMPARE(s.field(id).background, Background::Window);
            QVERIFY(s.text(id).isEmpty());
        }
        for (Form1Id id : {Textn, Textd, Textb, Textdongn}) {
            QVERIFY2(s.field(id).readOnly, nameOf(id));
            QCOMPARE(s.field(id).background, Background::ReadOnlyGrey);
            QVERIFY(s.field(id).enabled);
        }
        for (Form1Id id : {Textp, Textv, Textpv1}) {
            QVERIFY2(!s.field(id).enabled, nameOf(id));
            QCOMPARE(s.field(id).background, Background::ReadOnlyGrey);
        }
        QVERIFY(!s.field(Command2).enabled);
        QVERIFY(s.field(Command1).enabled);
        QVERIFY(s.field(Command3).enabled);
        QCOMPARE(s.field(Cmb1).entries, catalogue::bearingTypes());
        QCOMPARE(s.field(Cmb1).chosen, -1);
        QVERIFY(s.text(Cmb1).isEmpty());
        QCOMPARE(s.field(Cmb2).entries.size(), 4);
        QCOMPARE(s.field(Cmb3).entries.size(), 12);
        QCOMPARE(s.text(Cmb3), QStringLiteral("选择名称"));
        QVERIFY(s.field(Cmb4).entries.isEmpty());
        QCOMPARE(s.text(Cmb4), QStringLiteral("选择代号"));
        QCOMPARE(s.field(Cmb5).entries.size(), 17);
        QCOMPARE(s.text(Cmb5), QStringLiteral("选择牌号"));
        for (Form1Id id : {Label10, Label11, Label17})
            QVERIFY(s.text(id).isEmpty());
    }

    void startingStateOfForm2() {
        Design design;
        const Form2Sheet& s = design.form2;
        using enum Form2Id;
        for (Form2Id id : {Textybsl, Texts, Textrz1, Textrz2, Textmctx, Textccf, Textyy, Textyyy}) {
            QVERIFY2(!s.field(id).readOnly, nameOf(id));
            QCOMPARE(s.field(id).background, Background::Window);
        }
        for (Form2Id id : {Textcf,   Texthmin, Textcq,   Textdt,   Textt1,    Textmc,    Textgh,
                           Textqv,   Textzjjx, Textmin,  Textmax,  Textccf1,  Textccf2,  Texty1,
                           Texty2,   Texty,    Textyy1,  Textyy2,  Textccff1, Textccff2, Textccff,
                           Textyyy1, Textyyy2, Textccq1, Textccq2, Textccq}) {
            QVERIFY2(s.field(id).readOnly, nameOf(id));
            QCOMPARE(s.field(id).background, Background::ReadOnlyGrey);
        }
        for (Form2Id id : {Command1, Command2, Command3, Command4, Command5, Command6, Command7})
            QVERIFY(s.field(id).enabled);
    }
};

QTEST_APPLESS_MAIN(TestDesignSheet)
#include "test_design_sheet.moc"
