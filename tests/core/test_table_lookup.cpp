/*
 * Exercises the table look-ups. place finds a value's bracketing entries and fraction in a rising
 * list. epsilonAt reads ε from the load-coefficient table by B/d and CF, and coefficientAt reads
 * Cμ or Cq by B/d and ε. rangeOf parses printed speed ranges, and oilChoiceFor picks an oil table
 * and speed row by pressure and speed. Each reading is checked for its presence, its bracketing
 * rows and columns, and its value as formatted text.
 */
#include "numbers.h"
#include "table_lookup.h"

#include <QTest>

using namespace bearing;

// Makes lookup::Place known to Qt's metatype system.
Q_DECLARE_METATYPE(lookup::Place)

namespace {

// The look-up panel's result as the window shows it.
QString shown(double value) {
    // Values are compared as text so that expected results can be written to the three decimals
    // the window shows, such as 0.583, not at full precision.
    return FormatNumber(value, Mask::Decimals3);
}

// A reading against what a row of cases expects: whether there is one, the rows and columns
// it brackets (below and above each), and its value as shown.
void compareReading(const std::optional<lookup::Reading>& reading, bool found,
                    const QList<int>& rowsAndColumns, const QString& value) {
    // A missing reading must match found being false; the other columns of that row are then not
    // checked.
    QCOMPARE(bool(reading), found);
    if (!reading)
        return;
    // The order is row below, row above, column below, column above; equal below and above means
    // the input sat exactly on that row or column.
    QCOMPARE((QList<int>{reading->rows.below, reading->rows.above, reading->columns.below,
                         reading->columns.above}),
             rowsAndColumns);
    QCOMPARE(shown(reading->value), value);
}

} // namespace

class TestTableLookup : public QObject {
    Q_OBJECT

private slots:
    void place_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("above");
        QTest::addColumn<double>("fraction");
        // The entries are 0.5, 1.0, 1.5 and 4.0. 1.25 lies between index 1 (1.0) and index 2
        // (1.5), half way, so the fraction is 0.5.
        QTest::newRow("between") << 1.25 << true << 1 << 2 << 0.5;
        // A value equal to an entry gives below and above at that same index with fraction 0, and
        // this includes the first and last entries.
        QTest::newRow("on an entry") << 1.5 << true << 2 << 2 << 0.0;
        QTest::newRow("on the first") << 0.5 << true << 0 << 0 << 0.0;
        QTest::newRow("on the last") << 4.0 << true << 3 << 3 << 0.0;
        // Anything outside 0.5 to 4.0, even by 0.01, gives no place, and so do NaN and infinity.
        QTest::newRow("below the first") << 0.49 << false << 0 << 0 << 0.0;
        QTest::newRow("above the last") << 4.01 << false << 0 << 0 << 0.0;
        QTest::newRow("not a number") << qQNaN() << false << 0 << 0 << 0.0;
        QTest::newRow("infinite") << qInf() << false << 0 << 0 << 0.0;
    }
    void place() {
        QFETCH(double, value);
        QFETCH(bool, found);
        const std::optional<lookup::Place> at = lookup::place({0.5, 1.0, 1.5, 4.0}, value);
        QCOMPARE(bool(at), found);
        if (!at)
            return;
        QTEST(at->below, "below");
        QTEST(at->above, "above");
        QTEST(at->fraction, "fraction");
    }

    // ε from CF in table 5: the row (or rows) of B/d, the two columns whose CF brackets it,
    // and ε the way the look-up panel computes it.
    void epsilonFromTheLoadCoefficient_data() {
        // In the rows used here, row 0 is B/d 0.4, row 5 is 0.9, row 6 is 1.0 and row 11 is 2.0,
        // while columns 2 and 3 hold ε 0.5 and 0.6. For the worked design, ε = 0.5 + 0.1·(1.1927 −
        // 0.853)/(1.263 − 0.853) ≈ 0.583.
        QTest::addColumn<double>("widthRatio");
        QTest::addColumn<double>("cf");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QList<int>>("rowsAndColumns"); // row below, above, column below, above
        QTest::addColumn<QString>("epsilon");
        // The worked design: row 1.0, ε 0.5 → 0.853 and ε 0.6 → 1.263.
        QTest::newRow("worked design")
            << 1.0 << 1.19274809160305 << true << QList<int>{6, 6, 2, 3} << QStringLiteral("0.583");
        // Half way between the rows 0.9 and 1.0: 0.5 → 0.8035, 0.6 → 1.1905; then ε.
        QTest::newRow("between rows")
            << 0.95 << 1.0 << true << QList<int>{5, 6, 2, 3} << QStringLiteral("0.551");
        // A CF equal to the printed 1.263 lands on column 3 alone and gives that column's ε of
        // 0.6.
        QTest::newRow("equal to an entry")
            << 1.0 << 1.263 << true << QList<int>{6, 6, 3, 3} << QStringLiteral("0.6");
        // A CF outside the row's first and last columns, or a B/d outside 0.4 to 2.0, gives no
        // reading.
        QTest::newRow("below the first column") << 1.0 << 0.3 << false << QList<int>{} << QString();
        QTest::newRow("above the last column") << 1.0 << 99.0 << false << QList<int>{} << QString();
        QTest::newRow("B/d below 0.4") << 0.3 << 1.0 << false << QList<int>{} << QString();
        QTest::newRow("B/d above 2.0") << 2.1 << 1.0 << false << QList<int>{} << QString();
        // 0.763 sits in the first column of row B/d 2.0 and 65.26 in the last column of row 0.4,
        // so the table's edges count as inside it.
        QTest::newRow("first column")
            << 2.0 << 0.763 << true << QList<int>{11, 11, 0, 0} << QStringLiteral("0.3");
        QTest::newRow("last column")
            << 0.4 << 65.26 << true << QList<int>{0, 0, 13, 13} << QStringLiteral("0.99");
    }
    void epsilonFromTheLoadCoefficient() {
        QFETCH(double, widthRatio);
        QFETCH(double, cf);
        QFETCH(bool, found);
        QFETCH(QList<int>, rowsAndColumns);
        QFETCH(QString, epsilon);
        compareReading(lookup::epsilonAt(reference::loadCoefficients(), widthRatio, cf), found,
                       rowsAndColumns, epsilon);
    }

    // Cμ and Cq at ε in tables 6 and 7.
    void coefficientAtEpsilon_data() {
        // The layout is the same as table 5, but here ε picks the columns and the coefficient is
        // the interpolated value.
        QTest::addColumn<int>("table");
        QTest::addColumn<double>("widthRatio");
        QTest::addColumn<double>("epsilon");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QList<int>>("rowsAndColumns");
        QTest::addColumn<QString>("value");
        // ε 0.62 is 0.4 of the way from column 0.6 to column 0.65. So Cμ = 3.28 + 0.4·(2.92 −
        // 3.28) = 3.136 and Cq = 0.136 + 0.4·0.005 = 0.138.
        QTest::newRow("Cμ on its column")
            << 6 << 1.0 << 0.6 << true << QList<int>{6, 6, 3, 3} << QStringLiteral("3.28");
        // Row 1.0: 0.6 → 3.28, 0.65 → 2.92.
        QTest::newRow("Cμ between columns")
            << 6 << 1.0 << 0.62 << true << QList<int>{6, 6, 3, 4} << QStringLiteral("3.136");
        // Row 1.0: 0.6 → 0.136, 0.65 → 0.141.
        QTest::newRow("Cq between columns")
            << 7 << 1.0 << 0.62 << true << QList<int>{6, 6, 3, 4} << QStringLiteral("0.138");
        // Between rows 1.3 and 1.5 at ε 0.6: Cq 0.111 and 0.098.
        QTest::newRow("Cq between rows")
            << 7 << 1.4 << 0.6 << true << QList<int>{9, 10, 3, 3} << QStringLiteral("0.105");
        // An ε outside the printed 0.3 to 0.99, or a B/d of 3.0 past the last row, gives no
        // reading.
        QTest::newRow("ε below 0.3") << 6 << 1.0 << 0.2 << false << QList<int>{} << QString();
        QTest::newRow("ε above 0.99") << 7 << 1.0 << 1.0 << false << QList<int>{} << QString();
        QTest::newRow("B/d off the table") << 6 << 3.0 << 0.6 << false << QList<int>{} << QString();
    }
    void coefficientAtEpsilon() {
        QFETCH(int, table);
        QFETCH(double, widthRatio);
        QFETCH(double, epsilon);
        QFETCH(bool, found);
        QFETCH(QList<int>, rowsAndColumns);
        QFETCH(QString, value);
        // Any table number other than 6 reads the flow coefficients of table 7.
        const auto data =
            table == 6 ? reference::frictionCoefficients() : reference::flowCoefficients();
        compareReading(lookup::coefficientAt(data, widthRatio, epsilon), found, rowsAndColumns,
                       value);
    }

    // rangeOf turns a printed range into ordered bounds. A falling range is put low to high, ">"
    // has no upper bound, and "<" starts at 0.
    void speedRanges_data() {
        QTest::addColumn<QString>("printed");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("range") << QStringLiteral("5～9") << 5.0 << 9.0;
        QTest::newRow("falling range") << QStringLiteral("2.0～1.2") << 1.2 << 2.0;
        QTest::newRow("above") << QStringLiteral(">9") << 9.0 << qInf();
        QTest::newRow("below") << QStringLiteral("<0.1") << 0.0 << 0.1;
    }
    void speedRanges() {
        QFETCH(QString, printed);
        const auto range = lookup::rangeOf(printed);
        QVERIFY(range);
        QTEST(range->low, "low");
        QTEST(range->high, "high");
    }

    // Table 3: the table of the load case, and in it the row of the speed.
    void oilChoice_data() {
        // Pressures of 1, 2 and 3 MPa choose table 0, 5 MPa chooses table 1, and 8 MPa finds no
        // table. A speed of 5 on a border is read into the row 5～9. A speed of 2.5 past every row
        // of table 1 keeps the table but finds no row.
        QTest::addColumn<double>("pressure");
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("table"); // -1: none
        QTest::addColumn<QString>("row");
        QTest::newRow("worked design") << 1.0 << 5.236 << 0 << QStringLiteral("5～9");
        QTest::newRow("fast") << 1.0 << 12.0 << 0 << QStringLiteral(">9");
        QTest::newRow("on a border") << 2.0 << 5.0 << 0 << QStringLiteral("5～9");
        QTest::newRow("3 MPa is light") << 3.0 << 0.05 << 0 << QStringLiteral("<0.1");
        QTest::newRow("heavy") << 5.0 << 1.0 << 1 << QStringLiteral("1.2～0.6");
        QTest::newRow("heavy and too fast") << 5.0 << 2.5 << 1 << QString();
        QTest::newRow("beyond 7.5 MPa") << 8.0 << 1.0 << -1 << QString();
    }
    void oilChoice() {
        QFETCH(double, pressure);
        QFETCH(double, speed);
        QFETCH(int, table);
        QFETCH(QString, row);
        const auto choice = lookup::oilChoiceFor(pressure, speed);
        // -1 stands for no choice, so one column covers both outcomes.
        QCOMPARE(choice ? choice->table : -1, table);
        // The row is compared only when a table was chosen; an empty expected text means the
        // choice has no speed row.
        if (choice)
            QCOMPARE(choice->speed ? choice->speed->text : QString(), row);
    }
};

QTEST_APPLESS_MAIN(TestTableLookup)
#include "test_table_lookup.moc"
