#include "second_window_fixture.h"
#include "worked_design.h"

#include <QTest>

using namespace bearing;

namespace {

const QString passVerdict = QStringLiteral("35℃≤t1≤45℃，符合温度要求");
const QString beyondDouble = QStringLiteral("1") + QString(400, QLatin1Char('0'));

// p = 10000 / (100 · 100) = 1 MPa, Cp = 1900, ρ = 900, tm = 50.
void enterWorkedDesign(Design& design) {
    bearing::first_window::attach(design);
    worked::enterFirstWindow(design);
}

} // namespace

class TestThermalBalance : public QObject {
    Q_OBJECT

private slots:
    // t1 follows Δt as the window shows it: a rise written again with the same text (Cq retyped
    // after tm changed) passes the current tm on; a rise in exponent form is read with its
    // exponent; a rise written by hand with a unit is read by its leading number.
    void inletFollowsTheRiseAsShown_data() {
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("tm");     // tm once the rise is there
        QTest::addColumn<QString>("byHand"); // a rise written by hand; empty: from Cq
        QTest::addColumn<QString>("rise");
        QTest::addColumn<QString>("inlet");
        QTest::newRow("written again after tm changed")
            << QStringLiteral("10000") << QStringLiteral("40") << QString()
            << QStringLiteral("14.0350877192982") << QStringLiteral("32.9824561403509");
        // F = 0.001 N: Δt ≈ 1.4E-06.
        QTest::newRow("exponent form")
            << QStringLiteral("0.001") << QStringLiteral("50") << QString()
            << QStringLiteral("1.40350877192982E-06") << QStringLiteral("49.9999992982456");
        QTest::newRow("written by hand")
            << QStringLiteral("10000") << QStringLiteral("60") << QStringLiteral("15.5℃")
            << QStringLiteral("15.5℃") << QStringLiteral("52.25");
    }
    void inletFollowsTheRiseAsShown() {
        QFETCH(QString, load);
        QFETCH(QString, tm);
        QFETCH(QString, byHand);
        SecondWindowFixture fixture;
        Design& design = fixture.design;
        enterWorkedDesign(design);
        design.form1.edit(Form1Id::Textf, load);
        if (byHand.isEmpty()) {
            design.form2.edit(Form2Id::Textmctx, QStringLiteral("3"));
            design.form2.edit(Form2Id::Textcq, QStringLiteral("0.1"));
            design.form1.edit(Form1Id::Texttm, tm);
            design.form2.edit(Form2Id::Textcq, QString());
            design.form2.edit(Form2Id::Textcq, QStringLiteral("0.1"));
        } else {
            design.form1.edit(Form1Id::Texttm, tm);
            design.form2.setText(Form2Id::Textdt, byHand);
        }
        QTEST(design.form2.text(Form2Id::Textdt), "rise");
        QTEST(design.form2.text(Form2Id::Textt1), "inlet");
    }

    void frictionCoefficientOpensFlowCoefficient() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        const Field& cq = design.form2.field(Form2Id::Textcq);
        QVERIFY(cq.readOnly);
        QCOMPARE(cq.background, Background::ReadOnlyGrey);
        design.form2.setText(Form2Id::Textmctx, QStringLiteral("3"));
        QVERIFY(!cq.readOnly);
        QCOMPARE(cq.background, Background::Window);
        design.form2.setText(Form2Id::Textmctx, QString());
        QVERIFY(!cq.readOnly);
    }

    void temperatures_data() {
        QTest::addColumn<QString>("cmu");
        QTest::addColumn<QString>("cq");
        QTest::addColumn<QString>("rise");
        QTest::addColumn<QString>("inlet");
        QTest::newRow("worked example")
            << QStringLiteral("3") << QStringLiteral("0.1") << QStringLiteral("14.0350877192982")
            << QStringLiteral("42.9824561403509");
        QTest::newRow("no friction")
            << QString() << QStringLiteral("0.1") << QStringLiteral("0") << QStringLiteral("50");
        QTest::newRow("whole numbers") << QStringLiteral("1.71") << QStringLiteral("0.0008")
                                       << QStringLiteral("1000") << QStringLiteral("-450");
    }
    void temperatures() {
        QFETCH(QString, cmu);
        QFETCH(QString, cq);
        QFETCH(QString, rise);
        QFETCH(QString, inlet);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enterWorkedDesign(design);
        design.form2.setText(Form2Id::Textmctx, QStringLiteral("9"));
        design.form2.setText(Form2Id::Textmctx, cmu);
        design.form2.setText(Form2Id::Textcq, cq);
        QCOMPARE(design.module1.MeanPressure, 1.0);
        QCOMPARE(design.form2.text(Form2Id::Textdt), rise);
        QCOMPARE(design.form2.text(Form2Id::Textt1), inlet);
    }

    // Typing 0.1 key by key: the pressure is taken at every keystroke, the rise only once
    // the coefficient is no longer zero.
    void typingFlowCoefficient() {
        SecondWindowFixture fixture;
        Design& design = fixture.design;
        enterWorkedDesign(design);
        design.form2.setText(Form2Id::Textmctx, QStringLiteral("3"));
        QStringList riseWrites;
        design.form2.on(Form2Id::Textdt, Event::TextChanged,
                        [&] { riseWrites << design.form2.text(Form2Id::Textdt); });

        for (const QString& typed :
             {QStringLiteral("0"), QStringLiteral("0."), QStringLiteral("0.1")}) {
            design.module1.MeanPressure = -1;
            design.form2.setText(Form2Id::Textcq, typed);
            QCOMPARE(design.module1.MeanPressure, 1.0);
        }
        QCOMPARE(riseWrites, QStringList{QStringLiteral("14.0350877192982")});
        QCOMPARE(design.form2.text(Form2Id::Textt1), QStringLiteral("42.9824561403509"));
    }

    // Δt follows Cq only and t1 follows Δt only.
    void followsItsOwnTrigger() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enterWorkedDesign(design);
        design.form2.setText(Form2Id::Textmctx, QStringLiteral("3"));
        design.form2.setText(Form2Id::Textcq, QStringLiteral("0.1"));
        design.form2.setText(Form2Id::Textmctx, QStringLiteral("4"));
        design.form1.setText(Form1Id::Textcp, QStringLiteral("2000"));
        design.form1.setText(Form1Id::Textf, QStringLiteral("20000"));
        design.form1.setText(Form1Id::Texttm, QStringLiteral("70"));
        QCOMPARE(design.form2.text(Form2Id::Textdt), QStringLiteral("14.0350877192982"));
        QCOMPARE(design.form2.text(Form2Id::Textt1), QStringLiteral("42.9824561403509"));

        design.form2.setText(Form2Id::Textcq, QStringLiteral("0.10"));
        QCOMPARE(design.form2.text(Form2Id::Textdt), QStringLiteral("35.5555555555556"));
        QCOMPARE(design.form2.text(Form2Id::Textt1), QStringLiteral("52.2222222222222"));
    }

    // Where the balance has no result, the fields keep the last good values. Without a
    // bearing area the pressure is kept as well; with it, the pressure is new.
    void faults_data() {
        QTest::addColumn<QList<int>>("fields");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("pressure");
        QTest::addColumn<QString>("rise");
        const QString kept = QStringLiteral("14.0350877192982");
        QTest::newRow("width empty")
            << QList<int>{int(Form1Id::Textb)} << QString() << -1.0 << kept;
        QTest::newRow("diameter zero")
            << QList<int>{int(Form1Id::Textd)} << QStringLiteral("0") << -1.0 << kept;
        QTest::newRow("load beyond a double")
            << QList<int>{int(Form1Id::Textf)} << beyondDouble << -1.0 << kept;
        QTest::newRow("area overflows")
            << QList<int>{int(Form1Id::Textd), int(Form1Id::Textb)}
            << QStringLiteral("1") + QString(200, QLatin1Char('0')) << -1.0 << kept;
        QTest::newRow("specific heat empty")
            << QList<int>{int(Form1Id::Textcp)} << QString() << 1.0 << kept;
        QTest::newRow("density zero")
            << QList<int>{int(Form1Id::Textmd)} << QStringLiteral("0.") << 1.0 << kept;
        QTest::newRow("density beyond a double")
            << QList<int>{int(Form1Id::Textmd)} << beyondDouble << 1.0 << kept;
        // The rise itself is fine here; only t1 has no value.
        QTest::newRow("mean temperature beyond a double")
            << QList<int>{int(Form1Id::Texttm)} << beyondDouble << 1.0
            << QStringLiteral("7.01754385964912");
    }
    void faults() {
        QFETCH(QList<int>, fields);
        QFETCH(QString, text);
        QFETCH(double, pressure);
        QFETCH(QString, rise);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enterWorkedDesign(design);
        design.form2.setText(Form2Id::Textmctx, QStringLiteral("3"));
        design.form2.setText(Form2Id::Textcq, QStringLiteral("0.1"));

        for (int field : fields)
            design.form1.setText(static_cast<Form1Id>(field), text);
        design.module1.MeanPressure = -1;
        design.form2.setText(Form2Id::Textcq, QStringLiteral("0.2"));

        QCOMPARE(design.module1.MeanPressure, pressure);
        QCOMPARE(design.form2.text(Form2Id::Textdt), rise);
        QCOMPARE(design.form2.text(Form2Id::Textt1), QStringLiteral("42.9824561403509"));
        QVERIFY(desktop.calls.isEmpty());
    }

    void flowCoefficientBeyondADouble() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enterWorkedDesign(design);
        design.form2.setText(Form2Id::Textmctx, QStringLiteral("3"));
        design.form2.setText(Form2Id::Textcq, QStringLiteral("0.1"));
        design.form2.setText(Form2Id::Textcq, beyondDouble);
        QCOMPARE(design.form2.text(Form2Id::Textdt), QStringLiteral("14.0350877192982"));
    }

    void check_data() {
        QTest::addColumn<QString>("inlet");
        QTest::addColumn<bool>("passes");
        QTest::newRow("worked example") << QStringLiteral("42.9824561403509") << true;
        QTest::newRow("lower bound") << QStringLiteral("35") << true;
        QTest::newRow("upper bound") << QStringLiteral("45") << true;
        QTest::newRow("just below") << QStringLiteral("34.99") << false;
        QTest::newRow("just above") << QStringLiteral("45.01") << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("negative") << QStringLiteral("-40") << false;
    }
    void check() {
        QFETCH(QString, inlet);
        QFETCH(bool, passes);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        design.form2.setText(Form2Id::Textt1, inlet);
        design.form2.setText(Form2Id::Label15, QStringLiteral("earlier"));

        design.form2.fire(Form2Id::Command3, Event::Pressed);

        QCOMPARE(design.form2.text(Form2Id::Label15), passes ? passVerdict : QString());
        QCOMPARE(desktop.calls.isEmpty(), passes);
    }
};

QTEST_APPLESS_MAIN(TestThermalBalance)
#include "test_thermal_balance.moc"
