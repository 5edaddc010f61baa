/*
 * Drives the second window through the fixture's field store to test the minimum film thickness
 * hmin and the lubrication check. Writing the eccentricity ε recomputes hmin from the first
 * window's ψ and d. Pressing Command2 compares the shown hmin with the requirement S·(Rz1+Rz2).
 * Leaving the ε field writes the two summary labels. Each test builds a fresh fixture, so nothing
 * carries between rows, and every result is read back as the text the window shows.
 */
#include "second_window_fixture.h"

#include <QTest>

using namespace bearing;

namespace {

// Label10 shows exactly this text on a pass; a fail clears it and records a desktop call.
const QString passVerdict = QStringLiteral("符合条件,可实现液体动力润滑");

// ψ = 0.0015 and d = 100: hmin = 75 · (1 − ε) μm.
void enterClearance(Design& design) {
    design.form1.setText(Form1Id::Textjx, QStringLiteral("0.0015"));
    design.form1.setText(Form1Id::Textd, QStringLiteral("100"));
    design.form1.setText(Form1Id::Textbd, QStringLiteral("1"));
}

// The three values enter the check as S·(Rz1+Rz2); with S = 2, Rz1 = 3.2 and Rz2 = 6.3 the
// requirement is 2 × 9.5 = 19 μm.
void enterRoughness(Design& design, const QString& s, const QString& rz1, const QString& rz2) {
    design.form2.setText(Form2Id::Texts, s);
    design.form2.setText(Form2Id::Textrz1, rz1);
    design.form2.setText(Form2Id::Textrz2, rz2);
}

} // namespace

class TestFilmThickness : public QObject {
    Q_OBJECT

private slots:
    void filmThickness_data() {
        QTest::addColumn<QString>("eps");
        QTest::addColumn<QString>("hmin");
        QTest::newRow("worked example") << QStringLiteral("0.6") << QStringLiteral("30.");
        // An empty ε reads as zero and gives the full 75 μm.
        QTest::newRow("empty is the largest film") << QString() << QStringLiteral("75.");
        QTest::newRow("zero") << QStringLiteral("0") << QStringLiteral("75.");
        QTest::newRow("touching") << QStringLiteral("1") << QStringLiteral("0.");
        // ε above one is not refused: 75 × (1 − 1.2) gives a negative film of −15.
        QTest::newRow("beyond touching") << QStringLiteral("1.2") << QStringLiteral("-15.");
        // Only the leading number of the entry is read, so a note typed after ε is ignored.
        QTest::newRow("trailing text ignored")
            << QStringLiteral("0.6 (表五)") << QStringLiteral("30.");
        // Results show at most four decimals and a trailing dot for whole numbers: 75 × (1 −
        // 0.12345) = 65.74125, shown as 65.7413.
        QTest::newRow("four decimals") << QStringLiteral("0.12345") << QStringLiteral("65.7413");
    }
    void filmThickness() {
        QFETCH(QString, eps);
        QFETCH(QString, hmin);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enterClearance(design);
        // The marker proves hmin is overwritten rather than left from an earlier write.
        design.form2.setText(Form2Id::Texthmin, QStringLiteral("marker"));
        // A different ε goes in first, so the row's value, the empty one included, is written over
        // known text.
        design.form2.setText(Form2Id::Textybsl, QStringLiteral("0.3"));
        design.form2.setText(Form2Id::Textybsl, eps);
        QCOMPARE(design.form2.text(Form2Id::Texthmin), hmin);
    }

    void filmKeptWhenEccentricityIsBeyondADouble() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enterClearance(design);
        design.form2.setText(Form2Id::Textybsl, QStringLiteral("0.6"));
        design.form2.setText(Form2Id::Textybsl,
                             QStringLiteral("1") + QString(400, QLatin1Char('0')));
        QCOMPARE(design.form2.text(Form2Id::Texthmin), QStringLiteral("30."));
    }

    // hmin follows ε only; a later ψ or d leaves it, and the check uses what is shown.
    void filmFollowsEccentricityOnly() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enterClearance(design);
        design.form2.setText(Form2Id::Textybsl, QStringLiteral("0.6"));
        design.form1.setText(Form1Id::Textjx, QStringLiteral("0.001"));
        design.form1.setText(Form1Id::Textd, QStringLiteral("50"));
        QCOMPARE(design.form2.text(Form2Id::Texthmin), QStringLiteral("30."));

        enterRoughness(design, QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10"));
        // The check passes at equality, because 2 × (5 + 10) = 30 matches the shown 30.
        design.form2.fire(Form2Id::Command2, Event::Pressed);
        QCOMPARE(design.form2.text(Form2Id::Label10), passVerdict);

        // The text "0.60" differs from "0.6", so hmin is recomputed with the new ψ and d: 0.001 ×
        // 50 / 2 = 0.025 mm, which is 25 μm, and 25 × 0.4 = 10.
        design.form2.setText(Form2Id::Textybsl, QStringLiteral("0.60"));
        QCOMPARE(design.form2.text(Form2Id::Texthmin), QStringLiteral("10."));
    }

    void check_data() {
        QTest::addColumn<QString>("hmin");
        QTest::addColumn<QString>("s");
        QTest::addColumn<QString>("rz1");
        QTest::addColumn<QString>("rz2");
        QTest::addColumn<bool>("passes");
        const QString two = QStringLiteral("2");
        // A pass needs hmin ≥ S·(Rz1+Rz2); here 30 ≥ 2 × (3.2 + 6.3) = 19.
        QTest::newRow("worked example") << QStringLiteral("30.") << two << QStringLiteral("3.2")
                                        << QStringLiteral("6.3") << true;
        QTest::newRow("equal passes")
            << QStringLiteral("30.") << two << QStringLiteral("5") << QStringLiteral("10") << true;
        QTest::newRow("just below") << QStringLiteral("29.9999") << two << QStringLiteral("5")
                                    << QStringLiteral("10") << false;
        // Empty entries read as zero. An empty requirement is met by a zero film but not by a
        // negative one, and an empty film fails any positive requirement.
        QTest::newRow("nothing required")
            << QStringLiteral("0.") << QString() << QString() << QString() << true;
        QTest::newRow("negative film")
            << QStringLiteral("-15.") << QString() << QString() << QString() << false;
        QTest::newRow("empty film against roughness")
            << QString() << two << QStringLiteral("3.2") << QStringLiteral("6.3") << false;
    }
    void check() {
        QFETCH(QString, hmin);
        QFETCH(QString, s);
        QFETCH(QString, rz1);
        QFETCH(QString, rz2);
        QFETCH(bool, passes);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        design.form2.setText(Form2Id::Texthmin, hmin);
        enterRoughness(design, s, rz1, rz2);
        // Label10 starts with other text so that both outcomes must write it: a pass replaces it
        // and a fail clears it.
        design.form2.setText(Form2Id::Label10, QStringLiteral("earlier"));

        design.form2.fire(Form2Id::Command2, Event::Pressed);

        QCOMPARE(design.form2.text(Form2Id::Label10), passes ? passVerdict : QString());
        // A desktop call is made exactly when the check fails.
        QCOMPARE(desktop.calls.isEmpty(), passes);
    }

    // ε = 0.7466672 gives 18.99996 μm, shown as 19.: against [h] = 19 it passes only
    // because the check reads hmin as displayed.
    void checkUsesDisplayedFilm() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enterClearance(design);
        design.form2.setText(Form2Id::Textybsl, QStringLiteral("0.7466672"));
        QCOMPARE(design.form2.text(Form2Id::Texthmin), QStringLiteral("19."));
        enterRoughness(design, QStringLiteral("2"), QStringLiteral("3.2"), QStringLiteral("6.3"));
        design.form2.fire(Form2Id::Command2, Event::Pressed);
        QCOMPARE(design.form2.text(Form2Id::Label10), passVerdict);
    }

    // The check cannot judge a requirement that overflows; it ends without a verdict.
    void overflowingRequirementEndsQuietly() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        design.form2.setText(Form2Id::Texthmin, QStringLiteral("30."));
        design.form2.setText(Form2Id::Label10, passVerdict);
        // The text 10^200 parses, but 1e200 × (1e200 + 1e200) is infinite in a double.
        const QString huge = QStringLiteral("1") + QString(200, QLatin1Char('0'));
        enterRoughness(design, huge, huge, huge);
        design.form2.fire(Form2Id::Command2, Event::Pressed);
        // The verdict set before the press stays as it was.
        QCOMPARE(design.form2.text(Form2Id::Label10), passVerdict);
        QVERIFY(desktop.calls.isEmpty());
    }

    void summary_data() {
        QTest::addColumn<QString>("eps");
        QTest::addColumn<QString>("widthRatio");
        QTest::addColumn<QString>("summary");
        QTest::newRow("worked example") << QStringLiteral("0.6") << QStringLiteral("1")
                                        << QStringLiteral("主要参数：ε=0.6  B/d=1");
        // ε appears exactly as typed, trailing text included. B/d is read as a number and shown in
        // short form, so 0.80 becomes 0.8 and an empty entry becomes 0.
        QTest::newRow("eps as typed") << QStringLiteral("0.60x") << QStringLiteral("0.80")
                                      << QStringLiteral("主要参数：ε=0.60x  B/d=0.8");
        QTest::newRow("both empty")
            << QString() << QString() << QStringLiteral("主要参数：ε=  B/d=0");
    }
    void summary() {
        QFETCH(QString, eps);
        QFETCH(QString, widthRatio);
        QFETCH(QString, summary);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        design.form1.setText(Form1Id::Textbd, widthRatio);
        design.form2.setText(Form2Id::Textybsl, eps);
        // Typing alone leaves the summaries; leaving the field writes them.
        QVERIFY(design.form2.text(Form2Id::Label48).isEmpty());
        QVERIFY(design.form2.text(Form2Id::Label49).isEmpty());
        design.form2.fire(Form2Id::Textybsl, Event::FocusLeft);
        QCOMPARE(design.form2.text(Form2Id::Label48), summary);
        QCOMPARE(design.form2.text(Form2Id::Label49), summary);
    }
};

QTEST_APPLESS_MAIN(TestFilmThickness)
#include "test_film_thickness.moc"
