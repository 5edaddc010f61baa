/*
 * Checks that ComputeSpeed reads n and d as text from the first window's fields and stores
 * d·n·π/60000 in module1.JournalSpeed. An empty n or d gives 0. The last test checks that the
 * result shows as 2.094 through the three-decimal mask.
 */
#include "design.h"
#include "numbers.h"
#include "speed_and_pressure.h"

#include <QTest>

using namespace bearing;

// The journal speed as the later steps read it off the first window's fields.
class TestSpeedAndPressure : public QObject {
    Q_OBJECT

private slots:
    void computeSpeed_data() {
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("d");
        QTest::addColumn<double>("speed");
        QTest::newRow("6000 x 100") << QStringLiteral("6000") << QStringLiteral("100") << 31.415926;
        QTest::newRow("n empty") << QString() << QStringLiteral("100") << 0.0;
        QTest::newRow("d empty") << QStringLiteral("1000") << QString() << 0.0;
        // d · n first, then π, then the division: the order fixes the last bit.
        QTest::newRow("1000 x 40")
            << QStringLiteral("1000") << QStringLiteral("40") << 40.0 * 1000.0 * 3.1415926 / 60000;
    }
    void computeSpeed() {
        QFETCH(QString, n);
        QFETCH(QString, d);
        QFETCH(double, speed);
        Design design;
        design.form1.setText(Form1Id::Textn, n);
        design.form1.setText(Form1Id::Textd, d);
        // Preset to 99 so that a row expecting 0 proves ComputeSpeed overwrote the field instead
        // of leaving it.
        design.module1.JournalSpeed = 99;
        ComputeSpeed(design.form1, design.module1);
        QCOMPARE(design.module1.JournalSpeed, speed);
    }

    void speedShownThroughMask() {
        Design design;
        design.form1.setText(Form1Id::Textn, QStringLiteral("1000"));
        design.form1.setText(Form1Id::Textd, QStringLiteral("40"));
        ComputeSpeed(design.form1, design.module1);
        // 40·1000·3.1415926/60000 ≈ 2.0944, which rounds to 2.094 at three decimals.
        QCOMPARE(FormatNumber(design.module1.JournalSpeed, Mask::Decimals3),
                 QStringLiteral("2.094"));
    }
};

QTEST_APPLESS_MAIN(TestSpeedAndPressure)
#include "test_speed_and_pressure.moc"
