/*
 * Exercises the field store behind each window, reached through Design's form1 and form2. The
 * tests cover reactions registered per field and event with on(), program writes through setText()
 * against user typing through edit(), fire() and choose() for the other events, and the
 * fieldChanged signal. They pin the rule that a write runs its reactions at once, depth first,
 * before the writer goes on. They also check that every write counts as a change, and that text is
 * read back as a number according to who wrote it. The remaining slots check each window's
 * starting field states, its lists and the quantity table.
 */
#include "catalogues.h"
#include "design.h"
#include "quantities.h"

#include <QSignalSpy>
#include <QTest>

using namespace bearing;

class TestFieldStore : public QObject {
    Q_OBJECT

private slots:
    void writeRunsReactionBeforeWriterContinues() {
        Design design;
        Form1Fields& s = design.form1;
        QStringList log;
        s.on(Form1Id::Textbd, Event::TextChanged, [&] {
            log << QStringLiteral("bd begin");
            // Writing b inside bd's reaction runs b's reaction immediately, and that reaction's
            // write to p in turn runs p's reaction.
            s.setText(Form1Id::Textb, QStringLiteral("32"));
            log << QStringLiteral("bd end");
        });
        s.on(Form1Id::Textb, Event::TextChanged, [&] {
            log << QStringLiteral("b begin");
            s.setText(Form1Id::Textp, QStringLiteral("7.813"));
            // b reads p right after its own write, and the log shows the new value is already
            // there.
            log << QStringLiteral("b sees p ") + s.text(Form1Id::Textp);
            log << QStringLiteral("b end");
        });
        s.on(Form1Id::Textp, Event::TextChanged, [&] { log << QStringLiteral("p"); });

        s.setText(Form1Id::Textbd, QStringLiteral("0.8"));
        const QStringList expected{QStringLiteral("bd begin"), QStringLiteral("b begin"),
                                   QStringLiteral("p"),        QStringLiteral("b sees p 7.813"),
                                   QStringLiteral("b end"),    QStringLiteral("bd end")};
        // The nested begin/end pairs prove the reactions run inline and are not queued until the
        // outer reaction ends.
        QCOMPARE(log, expected);
    }

    // A result written again unchanged must still reach the fields that follow it.
    void sameTextIsStillAChange() {
        Design design;
        int runs = 0;
        design.form1.on(Form1Id::Textb, Event::TextChanged, [&] { ++runs; });
        design.form1.setText(Form1Id::Textb, QStringLiteral("32"));
        // Writing the same "32" again still runs the reaction.
        design.form1.setText(Form1Id::Textb, QStringLiteral("32"));
        QCOMPARE(runs, 2);
        design.form1.setText(Form1Id::Textb, QString());
        // A null string and an empty literal each count as a change; no equality test skips either
        // write.
        design.form1.setText(Form1Id::Textb, QStringLiteral(""));
        QCOMPARE(runs, 4);
        // User edits fire TextChanged in the same way, repeats included.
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
        // Program text is parsed in full, exponent included.
        QTest::newRow("written small") << QStringLiteral("8E-05") << true << 8e-05;
        QTest::newRow("written large") << QStringLiteral("1.2E+15") << true << 1.2e15;
        QTest::newRow("written plain")
            << QStringLiteral("14.0350877192982") << true << 14.0350877192982;
        // Typed text keeps only its leading number: "8E-05" gives 8, "1e5" gives 1 and "40mm"
        // gives 40.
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
        // The writtenByProgram flag records which path wrote the text.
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
        // Firing FocusLeft must not run the TextChanged reaction on the same field, and the log
        // order follows the order of the calls.
        design.form2.fire(Form2Id::Textybsl, Event::FocusLeft);
        design.form2.fire(Form2Id::Command2, Event::Pressed);
        design.form2.setText(Form2Id::Textybsl, QStringLiteral("0.6"));
        QCOMPARE(log, (QStringList{QStringLiteral("left"), QStringLiteral("pressed"),
                                   QStringLiteral("changed")}));
    }

    void fieldChangedTellsTheWindows() {
        Design design;
        QSignalSpy spy(&design.form1, &FieldStore::fieldChanged);
        // unlock() changes both the read-only flag and the background, and each change emits its
        // own signal before setText adds the third.
        design.form1.unlock(Form1Id::Textn);
        design.form1.setText(Form1Id::Textn, QStringLiteral("5"));
        QCOMPARE(spy.count(), 3); // read-only, background, text
        // Every signal carries the field's index as given by Form1Fields::index.
        for (const auto& args : spy)
            QCOMPARE(args.at(0).toInt(), Form1Fields::index(Form1Id::Textn));
    }

    void chooseSetsTextThenRunsChoice() {
        Design design;
        Form1Fields& s = design.form1;
        QString seen;
        s.on(Form1Id::Cmb2, Event::Chosen, [&] { seen = s.text(Form1Id::Cmb2); });
        // choose() sets the text before it runs the Chosen reaction, so the reaction already reads
        // entry 1's text.
        s.choose(Form1Id::Cmb2, 1);
        QCOMPARE(seen, QStringLiteral("剖分式"));
        QCOMPARE(s.field(Form1Id::Cmb2).chosen, 1);
        s.choose(Form1Id::Cmb2, 9); // no such entry
        // An out-of-range index leaves the previous choice in place.
        QCOMPARE(s.field(Form1Id::Cmb2).chosen, 1);
    }

    // How each window's fields start: open on the entry background, locked and grey, or
    // disabled; empty; the lists filled and showing their prompts.
    void startingState_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<bool>("enabled");
        const auto row = [](const char* name, int window, const QStringList& fields, bool readOnly,
                            bool grey, bool enabled) {
            QTest::newRow(name) << window << fields << readOnly << grey << enabled;
        };
        row("Form1 open", 1,
            {"Textf", "Textbd", "Textpp", "Textvv", "Textpv", "Textjx", "Textmd", "Textcp",
             "Texttm", "Textyunn"},
            false, false, true);
        row("Form1 locked", 1, {"Textn", "Textd", "Textb", "Textdongn"}, true, true, true);
        row("Form1 disabled", 1, {"Textp", "Textv", "Textpv1"}, true, true, false);
        row("Form1 buttons", 1, {"Command1", "Command3"}, false, false, true);
        row("Form1 next step", 1, {"Command2"}, false, false, false);
        row("Form2 open", 2,
            {"Textybsl", "Texts", "Textrz1", "Textrz2", "Textmctx", "Textccf", "Textyy", "Textyyy"},
            false, false, true);
        row("Form2 locked", 2,
            {"Textcf",   "Texthmin", "Textcq",   "Textdt",   "Textt1",    "Textmc",    "Textgh",
             "Textqv",   "Textzjjx", "Textmin",  "Textmax",  "Textccf1",  "Textccf2",  "Texty1",
             "Texty2",   "Texty",    "Textyy1",  "Textyy2",  "Textccff1", "Textccff2", "Textccff",
             "Textyyy1", "Textyyy2", "Textccq1", "Textccq2", "Textccq"},
            true, true, true);
        row("Form2 buttons", 2,
            {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7"},
            false, false, true);
    }
    void startingState() {
        QFETCH(int, window);
        QFETCH(QStringList, fields);
        QFETCH(bool, readOnly);
        QFETCH(bool, grey);
        QFETCH(bool, enabled);
        Design design;
        // Both windows are viewed through the shared FieldStore base, so one loop checks either
        // window's fields.
        const FieldStore& s = window == 1 ? static_cast<const FieldStore&>(design.form1)
                                          : static_cast<const FieldStore&>(design.form2);
        for (const QString& name : fields) {
            // find() returns a negative id for an unknown name, which fails with that name.
            const int id = s.find(name);
            QVERIFY2(id >= 0, qPrintable(name));
            const Field& field = s.fieldAt(id);
            QVERIFY2(field.readOnly == readOnly, qPrintable(name));
            QVERIFY2((field.background == Background::ReadOnlyGrey) == grey, qPrintable(name));
            QVERIFY2(field.enabled == enabled, qPrintable(name));
            // Only entry fields are checked for empty text, because lists start with their
            // prompts.
            if (field.kind == Kind::Entry)
                QVERIFY2(field.text.isEmpty(), qPrintable(name));
        }
    }

    // The lists start filled, with nothing chosen, the editable ones showing their prompts.
    void startingLists() {
        Design design;
        const Form1Fields& s = design.form1;
        using enum Form1Id;
        QCOMPARE(s.field(Cmb1).entries, catalogue::bearingTypes());
        // -1 marks a list with nothing chosen.
        QCOMPARE(s.field(Cmb1).chosen, -1);
        QVERIFY(s.text(Cmb1).isEmpty());
        QCOMPARE(s.field(Cmb2).entries.size(), 4);
        QCOMPARE(s.field(Cmb3).entries.size(), 12);
        QCOMPARE(s.text(Cmb3), QStringLiteral("选择名称"));
        // Cmb4 starts with no entries, yet it still shows its prompt.
        QVERIFY(s.field(Cmb4).entries.isEmpty());
        QCOMPARE(s.text(Cmb4), QStringLiteral("选择代号"));
        QCOMPARE(s.field(Cmb5).entries.size(), 17);
        QCOMPARE(s.text(Cmb5), QStringLiteral("选择牌号"));
        for (Form1Id id : {Label10, Label11, Label17})
            QVERIFY(s.text(id).isEmpty());
    }

    // Every quantity is stated once, and a field that holds one names it: ε's symbol comes to
    // the reading checks through QuantityId::eccentricity, the one Textybsl names.
    void everyQuantityIsStated() {
        // Each QuantityId below Count must carry non-empty words.
        for (int i = 0; i < int(QuantityId::Count); ++i)
            QVERIFY2(!quantity(QuantityId(i)).words.isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(quantityIdOf(Form2Id::Textybsl), QuantityId::eccentricity);
        QCOMPARE(quantityOf(Form2Id::Textybsl).symbol, QStringLiteral("ε"));
        QCOMPARE(quantityOf(Form1Id::Textf).unit, QStringLiteral("N"));
        // A button names no quantity, so the lookup returns nullopt.
        QCOMPARE(quantityIdOf(Form2Id::Command1), std::nullopt);
        // For Textccf, quantityOf still returns an entry, but its words are empty.
        QVERIFY(quantityOf(Form2Id::Textccf).words.isEmpty());
    }
};

// No application object is created, so this test needs no event loop.
QTEST_APPLESS_MAIN(TestFieldStore)
#include "test_field_store.moc"
