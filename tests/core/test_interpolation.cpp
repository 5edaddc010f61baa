/*
 * Checks the single-precision straight-line interpolation that Interpolate performs on a Module1
 * record. Each case sets InterpX, the bounds InterpX1 and InterpX2, and the values InterpY1 and
 * InterpY2, then calls Interpolate and reads InterpY. Results are judged two ways: as FormatNumber
 * shows them with three decimals, and bit for bit against the same line worked in double from the
 * float operands and rounded to float once. A sweep covers neighbouring cells of three reference
 * tables in both directions. The refusal cases require a false return and the earlier InterpY left
 * unchanged.
 */
#include "interpolation.h"
#include "numbers.h"
#include "reference_tables.h"
#include "shared_values.h"

#include <QTest>

#include <array>
#include <utility>

using namespace bearing;

// The look-up panels' straight-line interpolation: single precision, rounded once.
class TestInterpolation : public QObject {
    Q_OBJECT

private slots:
    // Worked for the midpoint row: 0.5 + (0.7 − 0.5)·(1.5 − 1)/(2 − 1) = 0.6. The shown column is
    // the three-decimal mask's text, so a whole result keeps its point, as "1." does.
    void interpolate_data() {
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("x1");
        QTest::addColumn<float>("x2");
        QTest::addColumn<float>("y1");
        QTest::addColumn<float>("y2");
        QTest::addColumn<QString>("shown");
        QTest::newRow("midpoint") << 1.5f << 1.0f << 2.0f << 0.5f << 0.7f << QStringLiteral("0.6");
        QTest::newRow("at x1") << 1.0f << 1.0f << 2.0f << 0.5f << 0.7f << QStringLiteral("0.5");
        QTest::newRow("at x2") << 2.0f << 1.0f << 2.0f << 0.5f << 0.7f << QStringLiteral("0.7");
        // 0.6 + (0.7 − 0.6)·(1.19 − 1)/(1.5 − 1) = 0.6 + 0.1·0.38 = 0.638.
        QTest::newRow("eps from CF")
            << 1.19f << 1.0f << 1.5f << 0.6f << 0.7f << QStringLiteral("0.638");
        // x lies beyond x2, and the line is continued rather than clamped: 2.0 + (1.5 − 2.0)·(0.8
        // − 0.6)/0.1 = 1.0.
        QTest::newRow("extrapolates")
            << 0.8f << 0.6f << 0.7f << 2.0f << 1.5f << QStringLiteral("1.");
        // The bounds need not ascend: 1.5 + 0.5·(0.65 − 0.7)/(0.6 − 0.7) = 1.75.
        QTest::newRow("reversed bounds")
            << 0.65f << 0.7f << 0.6f << 1.5f << 2.0f << QStringLiteral("1.75");
        // Rounded at every step in single precision this would show 1.928 (1.92849994).
        QTest::newRow("one rounding")
            << 0.323f << 0.3f << 0.4f << 2.469f << 0.119f << QStringLiteral("1.929");
    }
    // Every row must be accepted. Only the formatted text is compared, so last-bit differences are
    // not judged here.
    void interpolate() {
        QFETCH(float, x);
        QFETCH(float, x1);
        QFETCH(float, x2);
        QFETCH(float, y1);
        QFETCH(float, y2);
        QFETCH(QString, shown);
        Module1 m;
        m.InterpX = x;
        m.InterpX1 = x1;
        m.InterpX2 = x2;
        m.InterpY1 = y1;
        m.InterpY2 = y2;
        QVERIFY(Interpolate(m));
        QCOMPARE(FormatNumber(m.InterpY, Mask::Decimals3), shown);
    }

    void interpolateIsSinglePrecision() {
        Module1 m;
        m.InterpX = 1.19f;
        m.InterpX1 = 1.0f;
        m.InterpX2 = 1.5f;
        m.InterpY1 = 0.6f;
        m.InterpY2 = 0.7f;
        QVERIFY(Interpolate(m));
        // The float operands are widened, and the whole line is worked in double. 1.5f − 1.0f is
        // exactly 0.5, so dividing by 0.5 matches the bounds' difference. One float conversion
        // ends it.
        const float expected = float(0.6f + (double(0.7f) - 0.6f) * (double(1.19f) - 1.0f) / 0.5);
        QVERIFY(m.InterpY == expected);
        QVERIFY(static_cast<double>(m.InterpY) != 0.638); // the float shows beyond three decimals
        // Yet it lies within a millionth of 0.638, which is why the three-decimal text in the data
        // row agrees.
        QVERIFY(qAbs(static_cast<double>(m.InterpY) - 0.638) < 1e-6);
    }

    // Every look-up between two neighbouring cells of the coefficient tables, half way and at
    // a few other places, both ways round (ε from CF, and C from ε): the operands in single
    // precision, the result rounded once. The reference carries the same arithmetic in double.
    void interpolateRoundsOnce() {
        for (const reference::CoefficientTable& table :
             {reference::loadCoefficients(), reference::frictionCoefficients(),
              reference::flowCoefficients()}) {
            for (const QStringList& row : table.cells) {
                // c + 1 < size pairs each cell with its right neighbour; a row of one cell or none
                // gives no pair.
                for (qsizetype c = 0; c + 1 < row.size(); ++c) {
                    const double eps1 = table.columns.at(c).toDouble();
                    const double eps2 = table.columns.at(c + 1).toDouble();
                    const double v1 = row.at(c).toDouble();
                    const double v2 = row.at(c + 1).toDouble();
                    // First ε is the argument and the coefficient the value; then the roles swap
                    // to look up ε from a coefficient.
                    for (const auto& [x1, x2, y1, y2] :
                         {std::array{eps1, eps2, v1, v2}, std::array{v1, v2, eps1, eps2}}) {
                        for (double t : {0.5, 0.25, 0.1, 0.9}) {
                            Module1 m;
                            // x is placed in double and then rounded to float like the bounds, so
                            // Interpolate only gets values a float holds.
                            m.InterpX = float(x1 + t * (x2 - x1));
                            m.InterpX1 = float(x1);
                            m.InterpX2 = float(x2);
                            m.InterpY1 = float(y1);
                            m.InterpY2 = float(y2);
                            // Neighbours that round to the same float would be refused, as the
                            // equal-bounds test requires, so they are skipped.
                            if (m.InterpX1 == m.InterpX2)
                                continue;
                            const float expected = float(
                                double(m.InterpY1) + (double(m.InterpY2) - double(m.InterpY1)) *
                                                         (double(m.InterpX) - double(m.InterpX1)) /
                                                         (double(m.InterpX2) - double(m.InterpX1)));
                            QVERIFY(Interpolate(m));
                            // Exactly: QCOMPARE would forgive a float its last digits.
                            QVERIFY2(m.InterpY == expected,
                                     qPrintable(QStringLiteral("%1 between %2 and %3: %4, not %5")
                                                    .arg(m.InterpX, 0, 'g', 9)
                                                    .arg(m.InterpX1, 0, 'g', 9)
                                                    .arg(m.InterpX2, 0, 'g', 9)
                                                    .arg(m.InterpY, 0, 'g', 9)
                                                    .arg(expected, 0, 'g', 9)));
                        }
                    }
                }
            }
        }
    }

    // At its bounds the line passes exactly through the table values, whatever they are.
    void interpolateAtTheBoundsGivesTheTableValues_data() {
        QTest::addColumn<float>("x1");
        QTest::addColumn<float>("x2");
        QTest::addColumn<float>("y1");
        QTest::addColumn<float>("y2");
        QTest::newRow("table") << 1.0f << 1.5f << 0.6f << 0.7f;
        QTest::newRow("reversed") << 0.7f << 0.6f << 1.5f << 2.0f;
        // A plain y1 + (y2 − y1)·1 worked in double gives 0 here, since 1e-30 − 1e30 rounds to
        // −1e30. The test still requires exactly 1e-30 at x2.
        QTest::newRow("far apart values") << 0.1f << 0.3f << 1e30f << 1e-30f;
        // The span x2 − x1 is about 3e38, just inside a float's largest finite value of about
        // 3.4e38.
        QTest::newRow("far apart arguments") << -3e38f << 3e-38f << 0.2f << 0.9f;
        // Neither third is exact in float, so any rounding on the way would show.
        QTest::newRow("thirds") << 0.1f << 0.4f << 1.0f / 3 << 2.0f / 3;
    }
    void interpolateAtTheBoundsGivesTheTableValues() {
        QFETCH(float, x1);
        QFETCH(float, x2);
        QFETCH(float, y1);
        QFETCH(float, y2);
        for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
            Module1 m;
            m.InterpX = x;
            m.InterpX1 = x1;
            m.InterpX2 = x2;
            m.InterpY1 = y1;
            m.InterpY2 = y2;
            QVERIFY(Interpolate(m));
            QVERIFY(m.InterpY == y); // exactly
        }
    }

    // Equal bounds leave no line: Interpolate must return false and leave InterpY untouched.
    void interpolateEqualBoundsKeepsResult() {
        Module1 m;
        m.InterpY = 4.5f;
        m.InterpX = 1.0f;
        m.InterpX1 = 2.0f;
        m.InterpX2 = 2.0f;
        QVERIFY(!Interpolate(m));
        QCOMPARE(m.InterpY, 4.5f);
    }

    // x − x1 alone is 6e38, beyond a float's largest finite value of about 3.4e38. Interpolate
    // must return false and keep the earlier InterpY.
    void interpolateOverflowKeepsResult() {
        Module1 m;
        m.InterpY = 1.0f;
        m.InterpX = 3e38f;
        m.InterpX1 = -3e38f;
        m.InterpX2 = -2.9e38f;
        m.InterpY2 = 3e38f;
        QVERIFY(!Interpolate(m));
        QCOMPARE(m.InterpY, 1.0f);
    }
};

// Builds a test main without a QApplication, since these slots need no event loop.
QTEST_APPLESS_MAIN(TestInterpolation)
#include "test_interpolation.moc"
