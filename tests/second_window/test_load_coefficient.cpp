#include "second_window_fixture.h"

#include <QTest>

using namespace bearing;

namespace {

// A number with more digits than a double can hold, as a paste could bring it.
const QString beyondDouble = QStringLiteral("1") + QString(400, QLatin1Char('0'));

// The first window of the worked design as this calculation reads it: F 10000 N, n 1000 r/min,
// d 100 mm, B/d 1 with B 100 mm, ψ 0.0015 and η 0.018 Pa·s; v = 5.2359876… rounds to 5.24.
// B and η are set as the first window shows them, so that a row can change B/d alone.
void enterWorkedDesign(Design& design) {
    using enum Form1Id;
    Form1Fields& f1 = design.form1;
    f1.edit(Textf, QStringLiteral("10000"));
    f1.edit(Textn, QStringLiteral("1000"));
    f1.edit(Textd, QStringLiteral("100"));
    f1.edit(Textbd, QStringLiteral("1"));
    f1.setText(Textb, QStringLiteral("100"));
    f1.edit(Textjx, QStringLiteral("0.0015"));
    f1.setText(Textdongn, QStringLiteral("0.018"));
}

} // namespace

class TestLoadCoefficient : public QObject {
    Q_OBJECT

private slots:
    // The summary follows CF as it is written: a CF that comes out the same for another B/d is
    // written again, and the summary takes the new B/d; a CF in exponent form (ψ = 0.000001:
    // CF ≈ 5.3E-07) is summarised as the 0 it is to four decimals, not as 5.3.
    void summaryFollowsTheCoefficientAsWritten_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cf");
        QTest::addColumn<QString>("summary");
        QTest::newRow("same CF, other B/d")
            << int(Form1Id::Textbd) << QStringLiteral("1.2") << QStringLiteral("1.19274809160305")
            << QStringLiteral("主要参数：CF=1.1927  B/d=1.2");
        QTest::newRow("exponent form")
            << int(Form1Id::Textjx) << QStringLiteral("0.000001")
            << QStringLiteral("5.3011026293469E-07") << QStringLiteral("主要参数：CF=0.  B/d=1");
    }
    void summaryFollowsTheCoefficientAsWritten() {
        QFETCH(int, field);
        QFETCH(QString, text);
        SecondWindowFixture fixture;
        Design& design = fixture.design;
        enterWorkedDesign(design);
        design.form2.fire(Form2Id::Command1, Event::Pressed);
        QCOMPARE(design.form2.text(Form2Id::Label26), QStringLiteral("主要参数：CF=1.1927  B/d=1"));
        design.form1.edit(static_cast<Form1Id>(field), text);
        design.form2.fire(Form2Id::Command1, Event::Pressed);
        QTEST(design.form2.text(Form2Id::Textcf), "cf");
        QTEST(design.form2.text(Form2Id::Label26), "summary");
    }

    void compute_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cf");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<double>("speed");

        const int none = -1;
        // 1.1936620935… would come from the unrounded speed.
        QTest::newRow("worked example") << none << QString() << QStringLiteral("1.19274809160305")
                                        << QStringLiteral("主要参数：CF=1.1927  B/d=1") << 5.24;
        QTest::newRow("psi empty") << int(Form1Id::Textjx) << QString() << QStringLiteral("0")
                                   << QStringLiteral("主要参数：CF=0.  B/d=1") << 5.24;
        QTest::newRow("load zero")
            << int(Form1Id::Textf) << QStringLiteral("0") << QStringLiteral("0")
            << QStringLiteral("主要参数：CF=0.  B/d=1") << 5.24;
        QTest::newRow("B/d empty")
            << int(Form1Id::Textbd) << QString() << QStringLiteral("1.19274809160305")
            << QStringLiteral("主要参数：CF=1.1927  B/d=0") << 5.24;
        QTest::newRow("B/d read by its leading number")
            << int(Form1Id::Textbd) << QStringLiteral("0.80x") << QStringLiteral("1.19274809160305")
            << QStringLiteral("主要参数：CF=1.1927  B/d=0.8") << 5.24;
        // 6000 r/min: v = 31.415926 rounds to 31.42.
        QTest::newRow("rounded up speed")
            << int(Form1Id::Textn) << QStringLiteral("6000") << QStringLiteral("0.198917886696372")
            << QStringLiteral("主要参数：CF=0.1989  B/d=1") << 31.42;
    }
    void compute() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, cf);
        QFETCH(QString, summary);
        QFETCH(double, speed);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enterWorkedDesign(design);
        if (field >= 0)
            design.form1.setText(static_cast<Form1Id>(field), text);

        design.form2.fire(Form2Id::Command1, Event::Pressed);

        QCOMPARE(design.form2.text(Form2Id::Textcf), cf);
        QCOMPARE(design.form2.text(Form2Id::Label26), summary);
        QCOMPARE(design.module1.JournalSpeed, speed);
        QVERIFY(desktop.calls.isEmpty());
    }

    // Faults end the action quietly: CF and its summary stay as the last good computation
    // left them. The speed is stored before CF is attempted, unless the speed itself fails.
    void faults_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("eta");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("f");
        QTest::addColumn<double>("speed");

        const QString n = QStringLiteral("1000");
        const QString d = QStringLiteral("100");
        const QString eta = QStringLiteral("0.018");
        const QString b = QStringLiteral("100");
        const QString f = QStringLiteral("10000");
        // 1 · 76 · π / 60000 ≈ 0.004 rounds to a speed of 0.
        QTest::newRow("speed rounds to zero")
            << QStringLiteral("1") << QStringLiteral("76") << eta << b << f << 0.0;
        QTest::newRow("viscosity empty") << n << d << QString() << b << f << 5.24;
        QTest::newRow("width empty") << n << d << eta << QString() << f << 5.24;
        QTest::newRow("load beyond a double") << n << d << eta << b << beyondDouble << 5.24;
        QTest::newRow("viscosity beyond a double") << n << d << beyondDouble << b << f << 5.24;
        QTest::newRow("speed beyond a double") << n << beyondDouble << eta << b << f << 99.0;
        QTest::newRow("speed overflows")
            << QStringLiteral("1") + QString(300, QLatin1Char('0'))
            << QStringLiteral("1") + QString(300, QLatin1Char('0')) << eta << b << f << 99.0;
    }
    void faults() {
        QFETCH(QString, n);
        QFETCH(QString, d);
        QFETCH(QString, eta);
        QFETCH(QString, b);
        QFETCH(QString, f);
        QFETCH(double, speed);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enterWorkedDesign(design);
        design.form2.fire(Form2Id::Command1, Event::Pressed);
        QCOMPARE(design.form2.text(Form2Id::Textcf), QStringLiteral("1.19274809160305"));

        design.form1.setText(Form1Id::Textn, n);
        design.form1.setText(Form1Id::Textd, d);
        design.form1.setText(Form1Id::Textdongn, eta);
        design.form1.setText(Form1Id::Textb, b);
        design.form1.setText(Form1Id::Textf, f);
        design.module1.JournalSpeed = 99;
        design.form2.fire(Form2Id::Command1, Event::Pressed);

        QCOMPARE(design.form2.text(Form2Id::Textcf), QStringLiteral("1.19274809160305"));
        QCOMPARE(design.form2.text(Form2Id::Label26), QStringLiteral("主要参数：CF=1.1927  B/d=1"));
        QCOMPARE(design.module1.JournalSpeed, speed);
        QVERIFY(desktop.calls.isEmpty());
    }

    void summaryKeptWhenWidthRatioIsBeyondADouble() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        enterWorkedDesign(design);
        design.form2.fire(Form2Id::Command1, Event::Pressed);
        design.form1.setText(Form1Id::Textbd, beyondDouble);
        design.form1.setText(Form1Id::Textf, QStringLiteral("20000"));
        design.form2.fire(Form2Id::Command1, Event::Pressed);

        QCOMPARE(design.form2.text(Form2Id::Textcf), QStringLiteral("2.38549618320611"));
        QCOMPARE(design.form2.text(Form2Id::Label26), QStringLiteral("主要参数：CF=1.1927  B/d=1"));
    }
};

QTEST_APPLESS_MAIN(TestLoadCoefficient)
#include "test_load_coefficient.moc"
