/*
 * Tests the friction action behind Command4. It reads ψ, d, n, F and B from the first window and
 * the coefficients cμ and cq from the second, then writes six results. The rows fit μ = cμ·ψ, Pμ =
 * μ·F·v/1000 with v = π·d·n/60000, qv = cq·ψ·v·B·d/10⁶ and Δ = ψ·d. Some later results take
 * earlier ones as shown after rounding. Results change only on a press, and a value beyond a
 * double leaves all six untouched.
 */
#include "second_window_fixture.h"

#include <QTest>

#include <algorithm>

using namespace bearing;

namespace {

// The order matches the "shown" column of compute_data and the write order expected in writeOrder.
const std::array<Form2Id, 6> results{Form2Id::Textmc,   Form2Id::Textgh,  Form2Id::Textqv,
                                     Form2Id::Textzjjx, Form2Id::Textmin, Form2Id::Textmax};

QStringList resultTexts(const Design& design) {
    QStringList texts;
    for (Form2Id id : results)
        texts << design.form2.text(id);
    return texts;
}

// The defaults give the worked example; each row changes only the fields it names.
struct Inputs {
    QString psi = QStringLiteral("0.001");
    QString d = QStringLiteral("100");
    QString n = QStringLiteral("1000");
    QString f = QStringLiteral("10000");
    QString b = QStringLiteral("100");
    QString cmu = QStringLiteral("3");
    QString cq = QStringLiteral("0.1");
};

void enter(Design& design, const Inputs& in) {
    design.form1.setText(Form1Id::Textjx, in.psi);
    design.form1.setText(Form1Id::Textd, in.d);
    design.form1.setText(Form1Id::Textn, in.n);
    design.form1.setText(Form1Id::Textf, in.f);
    design.form1.setText(Form1Id::Textb, in.b);
    design.form2.setText(Form2Id::Textmctx, in.cmu);
    design.form2.setText(Form2Id::Textcq, in.cq);
}

// With the defaults v = 100 × 1000 × π / 60000 ≈ 5.236 m/s. So μ = 3 × 0.001 = 0.003, Pμ = 0.003 ×
// 10000 × 5.236 / 1000 ≈ 0.1571, qv = 0.1 × 0.001 × 5.236 × 0.1 × 0.1 ≈ 5.24E-06 and Δ = 0.001 ×
// 100 = 0.1.
const QStringList workedResults{"0.003", "0.1571", "5.24E-06", "0.1", "0.0875", "0.1185"};

} // namespace

// Registering Inputs lets QTest hold it in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(Inputs)

class TestFriction : public QObject {
    Q_OBJECT

private slots:
    void compute_data() {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<QStringList>("shown"); // μ, Pμ, qv, Δ, Δmin, Δmax

        QTest::newRow("worked example") << Inputs{} << workedResults;
        Inputs in;
        in.psi = QStringLiteral("0.002");
        // The lower bound of the range lies above Δ.
        QTest::newRow("psi 0.002")
            << in << QStringList{"0.006", "0.3142", "1.05E-05", "0.2", "0.375", "0.437"};
        in.psi = QStringLiteral("0.000125");
        QTest::newRow("psi 0.000125")
            << in << QStringList{"0.000375", "0.0196", "6.54E-07", "0.0125", "0.", "0.0039"};
        in = {};
        in.cmu = QString();
        // An empty coefficient reads as zero, so μ and Pμ show 0. while the other four keep their
        // worked values.
        QTest::newRow("friction coefficient empty")
            << in << QStringList{"0.", "0.", "5.24E-06", "0.1", "0.0875", "0.1185"};
        in = {};
        in.cq = QString();
        QTest::newRow("flow coefficient empty")
            << in << QStringList{"0.003", "0.1571", "0.00E+00", "0.1", "0.0875", "0.1185"};
        // μ = 0.00499995 is shown as 0.005, and Pμ takes that: 26.1797 with the exact μ.
        in = {};
        in.psi = QStringLiteral("0.0015");
        in.cmu = QStringLiteral("3.3333");
        in.f = QStringLiteral("1000000");
        QTest::newRow("power from the shown mu")
            << in << QStringList{"0.005", "26.1799", "7.85E-06", "0.15", "0.2063", "0.2528"};
        // Δ = 0.66666666 is shown as 0.666667, and Δmin takes that: 133.25 with the exact Δ.
        in = {};
        in.psi = QStringLiteral("0.2");
        in.d = QStringLiteral("3.3333333");
        QTest::newRow("range from the shown clearance")
            << in << QStringList{"0.6", "1.0472", "1.16E-06", "0.666667", "133.2501", "133.4567"};
        in = {};
        in.psi = QString();
        // With ψ empty, every result is zero.
        QTest::newRow("psi empty") << in << QStringList{"0.", "0.", "0.00E+00", "0.", "0.", "0."};
    }
    void compute() {
        QFETCH(Inputs, inputs);
        QFETCH(QStringList, shown);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enter(design, inputs);
        design.form2.fire(Form2Id::Command4, Event::Pressed);
        QCOMPARE(resultTexts(design), shown);
        QVERIFY(desktop.calls.isEmpty());
    }

    // μ goes in first and its change fills Pμ before the action goes on with qv.
    void writeOrder() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enter(design, Inputs{});
        QStringList order;
        // fieldChanged comes with each write, before the written field's own reactions run.
        QObject::connect(&design.form2, &FieldStore::fieldChanged, &design.form2, [&order](int id) {
            // Only the six result fields are recorded; other fields written by the action or its
            // reactions are ignored.
            if (std::find(results.begin(), results.end(), Form2Id(id)) != results.end())
                order << nameOf(Form2Id(id));
        });
        design.form2.fire(Form2Id::Command4, Event::Pressed);
        QCOMPARE(order,
                 (QStringList{"Textmc", "Textgh", "Textqv", "Textzjjx", "Textmin", "Textmax"}));
    }

    // After the load coefficient left the rounded 5.24 m/s behind, the power takes the exact
    // speed again (5.24 would give 0.1572).
    void powerUsesExactSpeed() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enter(design, Inputs{});
        design.form1.setText(Form1Id::Textdongn, QStringLiteral("0.018"));
        design.form2.fire(Form2Id::Command1, Event::Pressed);
        // Command1 leaves a speed rounded to two decimals in module1.
        QCOMPARE(design.module1.JournalSpeed, 5.24);

        design.form2.fire(Form2Id::Command4, Event::Pressed);
        QCOMPARE(design.form2.text(Form2Id::Textgh), QStringLiteral("0.1571"));
        // The friction press writes the unrounded speed back, computed with π as 3.1415926.
        QCOMPARE(design.module1.JournalSpeed, 100 * 1000 * 3.1415926 / 60000);
    }

    void laterEntriesWaitForTheButton() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enter(design, Inputs{});
        design.form2.fire(Form2Id::Command4, Event::Pressed);
        Inputs changed;
        changed.psi = QStringLiteral("0.002");
        changed.cmu = QStringLiteral("4");
        changed.cq = QStringLiteral("0.2");
        enter(design, changed);
        // Only the button recomputes, so the changed inputs alone leave the worked results.
        QCOMPARE(resultTexts(design), workedResults);
    }

    void unchangedFrictionStillRefreshesPower() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enter(design, Inputs{});
        design.form2.fire(Form2Id::Command4, Event::Pressed);
        QCOMPARE(design.form2.text(Form2Id::Textgh), QStringLiteral("0.1571"));
        // Doubling F leaves μ = cμ·ψ as it was, so its text does not change. The press must still
        // write Pμ, now 0.003 × 20000 × 5.236 / 1000 ≈ 0.3142.
        design.form1.setText(Form1Id::Textf, QStringLiteral("20000")); // μ stays 0.003
        design.form2.fire(Form2Id::Command4, Event::Pressed);
        QCOMPARE(design.form2.text(Form2Id::Textmc), QStringLiteral("0.003"));
        QCOMPARE(design.form2.text(Form2Id::Textgh), QStringLiteral("0.3142"));
    }

    // A value beyond a double anywhere leaves all six results as the last press left them.
    void faults_data() {
        QTest::addColumn<Inputs>("inputs");
        // A 1 followed by 400 zeros cannot parse into a finite double. A 1 followed by 200 zeros
        // can, but products built from it overflow.
        const QString beyondDouble = QStringLiteral("1") + QString(400, QLatin1Char('0'));
        const QString huge = QStringLiteral("1") + QString(200, QLatin1Char('0'));
        Inputs in;
        in.f = beyondDouble;
        QTest::newRow("load beyond a double") << in;
        in = {};
        in.psi = beyondDouble;
        QTest::newRow("psi beyond a double") << in;
        in = {};
        in.cq = beyondDouble;
        QTest::newRow("flow coefficient beyond a double") << in;
        in = {};
        in.n = huge;
        in.f = huge;
        // With n and F at 10^200, v is about 5 × 10^198 and μ·F·v overflows.
        QTest::newRow("power overflows") << in;
        in = {};
        in.d = huge;
        in.b = huge;
        // Δ = ψ·d stays finite here, but qv multiplies v, B and d together and overflows.
        QTest::newRow("flow overflows") << in;
    }
    void faults() {
        QFETCH(Inputs, inputs);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enter(design, Inputs{});
        // The first press fixes known results, so the second press can be seen to leave them.
        design.form2.fire(Form2Id::Command4, Event::Pressed);
        QCOMPARE(resultTexts(design), workedResults);

        enter(design, inputs);
        design.form2.fire(Form2Id::Command4, Event::Pressed);
        QCOMPARE(resultTexts(design), workedResults);
        QVERIFY(desktop.calls.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestFriction)
#include "test_friction.moc"
