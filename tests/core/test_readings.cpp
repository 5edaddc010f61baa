#include "numbers.h"
#include "readings.h"

#include <QTest>

using namespace bearing;
using readings::Allowable;
using readings::CoefficientTable;

namespace {

// The look-up panel's result as the window shows it.
QString shown(double value) {
    return FormatNumber(value, Mask::Decimals3);
}

// A reading against what a row of cases expects: whether it is on the table, the rows and
// columns it brackets (below and above each), and its value as shown.
void compareReading(const readings::CoefficientReading& reading, bool found,
                    const QList<int>& rowsAndColumns, const QString& value) {
    QVERIFY2(reading.onTable() == found, qPrintable(reading.offTable));
    if (!found) {
        QVERIFY(!reading.offTable.isEmpty());
        return;
    }
    QCOMPARE((QList<int>{reading.rows.below, reading.rows.above, reading.columns.below,
                         reading.columns.above}),
             rowsAndColumns);
    QCOMPARE(shown(reading.value), value);
}

// Table 5 reads ε from CF; tables 6 and 7 read Cμ and Cq from ε.
readings::CoefficientReading readTable(int table, double widthRatio, double value) {
    if (table == 5)
        return readings::eccentricityFor(widthRatio, value);
    return readings::coefficientAt(table == 6 ? CoefficientTable::FrictionCharacteristic
                                              : CoefficientTable::FlowCoefficient,
                                   widthRatio, value);
}

} // namespace

class TestReadings : public QObject {
    Q_OBJECT

private slots:
    void place_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("below");
        QTest::addColumn<int>("above");
        QTest::addColumn<double>("fraction");
        QTest::newRow("between") << 1.25 << true << 1 << 2 << 0.5;
        // A fifth of the way up from 1.0: measured from the lower entry.
        QTest::newRow("a fifth of the way") << 1.1 << true << 1 << 2 << 0.2;
        QTest::newRow("on an entry") << 1.5 << true << 2 << 2 << 0.0;
        QTest::newRow("on the first") << 0.5 << true << 0 << 0 << 0.0;
        QTest::newRow("on the last") << 4.0 << true << 3 << 3 << 0.0;
        QTest::newRow("below the first") << 0.49 << false << 0 << 0 << 0.0;
        QTest::newRow("above the last") << 4.01 << false << 0 << 0 << 0.0;
        QTest::newRow("not a number") << qQNaN() << false << 0 << 0 << 0.0;
        QTest::newRow("infinite") << qInf() << false << 0 << 0 << 0.0;
    }
    void place() {
        QFETCH(double, value);
        QFETCH(bool, found);
        const std::optional<readings::Place> at = readings::place({0.5, 1.0, 1.5, 4.0}, value);
        QCOMPARE(bool(at), found);
        if (!at)
            return;
        QTEST(at->below, "below");
        QTEST(at->above, "above");
        QVERIFY(qAbs(at->fraction - [] {
                    QFETCH(double, fraction);
                    return fraction;
                }()) < 1e-12);
    }

    // ε from CF in table 5: the row (or rows) of B/d, the two columns whose CF brackets it,
    // and ε the way the look-up panel computes it.
    void eccentricityFromTheLoadCoefficient_data() {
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
        // A fifth of the way from row 0.9 to 1.0: 0.5 → 0.7738, 0.6 → 1.147. Measured from the
        // wrong row it would give 0.542.
        QTest::newRow("a fifth between rows")
            << 0.92 << 1.0 << true << QList<int>{5, 6, 2, 3} << QStringLiteral("0.561");
        QTest::newRow("equal to an entry")
            << 1.0 << 1.263 << true << QList<int>{6, 6, 3, 3} << QStringLiteral("0.6");
        QTest::newRow("below the first column") << 1.0 << 0.3 << false << QList<int>{} << QString();
        QTest::newRow("above the last column") << 1.0 << 99.0 << false << QList<int>{} << QString();
        QTest::newRow("B/d below 0.4") << 0.3 << 1.0 << false << QList<int>{} << QString();
        QTest::newRow("B/d above 2.0") << 2.1 << 1.0 << false << QList<int>{} << QString();
        QTest::newRow("first column")
            << 2.0 << 0.763 << true << QList<int>{11, 11, 0, 0} << QStringLiteral("0.3");
        QTest::newRow("last column")
            << 0.4 << 65.26 << true << QList<int>{0, 0, 13, 13} << QStringLiteral("0.99");
    }
    void eccentricityFromTheLoadCoefficient() {
        QFETCH(double, widthRatio);
        QFETCH(double, cf);
        QFETCH(bool, found);
        QFETCH(QList<int>, rowsAndColumns);
        QFETCH(QString, epsilon);
        compareReading(readings::eccentricityFor(widthRatio, cf), found, rowsAndColumns, epsilon);
    }

    // Off the table, the reading says why in words the user can act on.
    void offTheTableSaysWhy_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<double>("widthRatio");
        QTest::addColumn<double>("value"); // CF for table 5, ε for the others
        QTest::addColumn<QString>("reason");
        QTest::newRow("CF below the row")
            << 5 << 1.5 << 0.5447
            << QStringLiteral("CF=0.5447 小于表五 B/d=1.5 行 ε=0.3 处的最小值 0.61");
        QTest::newRow("CF above the row")
            << 5 << 1.0 << 120.0
            << QStringLiteral("CF=120 大于表五 B/d=1.0 行 ε=0.99 处的最大值 98.95");
        QTest::newRow("CF below, between rows")
            << 5 << 1.12 << 0.3
            << QStringLiteral("CF=0.3 小于表五 B/d=1.1 与 1.2 两行间插得的 B/d=1.12 行 ε=0.3 "
                              "处的最小值 0.4494");
        QTest::newRow("B/d off") << 6 << 2.5 << 0.6
                                 << QStringLiteral("表六中 B/d 为 0.4～2.0，B/d=2.5 不在表中");
        QTest::newRow("ε off") << 7 << 1.0 << 0.2
                               << QStringLiteral("表七中 ε 为 0.3～0.99，ε=0.2 不在表中");
    }
    void offTheTableSaysWhy() {
        QFETCH(int, table);
        QFETCH(double, widthRatio);
        QFETCH(double, value);
        const readings::CoefficientReading reading = readTable(table, widthRatio, value);
        QVERIFY(!reading.onTable());
        QTEST(reading.offTable, "reason");
        QVERIFY(!reading.agrees(value));
    }

    // Cμ and Cq at ε in tables 6 and 7.
    void coefficientAtEpsilon_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<double>("widthRatio");
        QTest::addColumn<double>("epsilon");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QList<int>>("rowsAndColumns");
        QTest::addColumn<QString>("value");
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
        // A quarter of the way from row 1.3 to 1.5 at ε 0.6: Cμ 2.67 and 2.44.
        QTest::newRow("Cμ a quarter between rows")
            << 6 << 1.35 << 0.6 << true << QList<int>{9, 10, 3, 3} << QStringLiteral("2.613");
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
        const CoefficientTable which = table == 6 ? CoefficientTable::FrictionCharacteristic
                                                  : CoefficientTable::FlowCoefficient;
        compareReading(readings::coefficientAt(which, widthRatio, epsilon), found, rowsAndColumns,
                       value);
    }

    // What a careful reader may be off by: half a unit in the last digit of the entries read,
    // never less than the panels' three decimals.
    void typedValuesAgreeWithinACarefulReadersError_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<double>("widthRatio");
        QTest::addColumn<double>("known"); // CF for table 5, ε for the others
        QTest::addColumn<double>("typed");
        QTest::addColumn<bool>("agrees");
        const double cf = 1.19274809160305;
        QTest::newRow("ε as the panel shows it") << 5 << 1.0 << cf << 0.583 << true;
        QTest::newRow("ε a little off") << 5 << 1.0 << cf << 0.584 << false;
        QTest::newRow("ε read as 0.5") << 5 << 1.0 << cf << 0.5 << false;
        QTest::newRow("ε read as 0.6") << 5 << 1.0 << cf << 0.6 << false;
        // Row 1.0 at ε 0.583: Cμ between 4.44 and 3.28 (two decimals) is 3.4772.
        QTest::newRow("Cμ to three decimals") << 6 << 1.0 << 0.583 << 3.477 << true;
        QTest::newRow("Cμ to two decimals") << 6 << 1.0 << 0.583 << 3.48 << true;
        QTest::newRow("Cμ read as 3") << 6 << 1.0 << 0.583 << 3.0 << false;
        // Cq between 0.121 and 0.136 is 0.13345: three decimals.
        QTest::newRow("Cq to three decimals") << 7 << 1.0 << 0.583 << 0.133 << true;
        QTest::newRow("Cq read as 0.1") << 7 << 1.0 << 0.583 << 0.1 << false;
        // B/d 0.75, half way between the rows 0.7 and 0.8, CF 1.842. The row between them
        // first: ε 0.7 → 1.425, ε 0.75 → 1.8425, so ε = 0.7 + 0.05·0.417/0.4175 = 0.7499. Each
        // row first: row 0.7 gives 0.75 + 0.05·0.122/0.679 = 0.7590, row 0.8 gives
        // 0.7 + 0.05·0.304/0.427 = 0.7356, half way 0.7473. Anything between the two, and half
        // a unit of the third decimal beyond, is a careful reading.
        QTest::newRow("ε, row between first") << 5 << 0.75 << 1.842 << 0.747 << true;
        QTest::newRow("ε, each row first") << 5 << 0.75 << 1.842 << 0.750 << true;
        QTest::newRow("ε between the orders") << 5 << 0.75 << 1.842 << 0.7485 << true;
        QTest::newRow("ε below both orders") << 5 << 0.75 << 1.842 << 0.746 << false;
        QTest::newRow("ε above both orders") << 5 << 0.75 << 1.842 << 0.751 << false;
    }
    void typedValuesAgreeWithinACarefulReadersError() {
        QFETCH(int, table);
        QFETCH(double, widthRatio);
        QFETCH(double, known);
        QFETCH(double, typed);
        const readings::CoefficientReading reading = readTable(table, widthRatio, known);
        QTEST(reading.agrees(typed), "agrees");
    }

    // A value typed to fewer decimals than the panels show stands where it is the reading
    // rounded to those decimals: half a unit of its last digit around it.
    void roundedValuesAsTheTablesUserRoundsThem_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<double>("known"); // CF for table 5, ε for the others
        QTest::addColumn<double>("typed");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("rounded");
        const double cf = 1.19274809160305; // the worked design's: ε 0.583
        QTest::newRow("ε 0.6 of 0.583") << 5 << cf << 0.6 << 1 << true;
        QTest::newRow("ε 0.60 of 0.583") << 5 << cf << 0.6 << 2 << false;
        QTest::newRow("ε 0.5 of 0.583") << 5 << cf << 0.5 << 1 << false;
        QTest::newRow("ε 0.58 of 0.583") << 5 << cf << 0.58 << 2 << true;
        // Cμ 3.28 and Cq 0.136 at ε 0.6, row 1.0, as the worked design types 3 and 0.1.
        QTest::newRow("Cμ 3 of 3.28") << 6 << 0.6 << 3.0 << 0 << true;
        QTest::newRow("Cμ 3.0 of 3.28") << 6 << 0.6 << 3.0 << 1 << false;
        QTest::newRow("Cq 0.1 of 0.136") << 7 << 0.6 << 0.1 << 1 << true;
        QTest::newRow("Cq 0.2 of 0.136") << 7 << 0.6 << 0.2 << 1 << false;
    }
    void roundedValuesAsTheTablesUserRoundsThem() {
        QFETCH(int, table);
        QFETCH(double, known);
        QFETCH(double, typed);
        QFETCH(int, decimals);
        const readings::CoefficientReading reading = readTable(table, 1.0, known);
        QTEST(reading.agreesRounded(typed, decimals), "rounded");
    }

    // Figure 4: the grade's own line, or the lines of its viscosity class.
    void viscosity_data() {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<double>("celsius");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("onChart");
        QTest::addColumn<double>("typed");
        QTest::addColumn<bool>("agrees");
        const QStringList hl46{QStringLiteral("L-HL46")};
        const QStringList class32{QStringLiteral("L-HL32"), QStringLiteral("L-TSA32")};
        QTest::newRow("at 40 ℃ the grade")
            << QStringLiteral("L-HL46") << 40.0 << hl46 << true << 46.0 << true;
        // A log chart read by eye: a tenth of the reading either way.
        QTest::newRow("9 % off") << QStringLiteral("L-HL46") << 40.0 << hl46 << true << 50.1
                                 << true;
        QTest::newRow("11 % off") << QStringLiteral("L-HL46") << 40.0 << hl46 << true << 51.1
                                  << false;
        QTest::newRow("9 % under")
            << QStringLiteral("L-HL46") << 40.0 << hl46 << true << 41.9 << true;
        QTest::newRow("11 % under")
            << QStringLiteral("L-HL46") << 40.0 << hl46 << true << 40.9 << false;
        QTest::newRow("same class")
            << QStringLiteral("L-TSA46") << 40.0 << hl46 << true << 46.0 << true;
        // At 50 ℃ the two lines of class 32 give about 21.0 and 22.1.
        QTest::newRow("class of two lines")
            << QStringLiteral("L-FD32") << 50.0 << class32 << true << 22.0 << true;
        // The worked design's own 20: within a tenth of 21.
        QTest::newRow("the worked design's 20")
            << QStringLiteral("L-FD32") << 50.0 << class32 << true << 20.0 << true;
        QTest::newRow("below both lines by more")
            << QStringLiteral("L-FD32") << 50.0 << class32 << true << 18.5 << false;
        QTest::newRow("no line of the class")
            << QStringLiteral("L-FD22") << 50.0 << QStringList{} << false << 20.0 << false;
        QTest::newRow("too cold for the line")
            << QStringLiteral("L-HL46") << -25.0 << hl46 << false << 1000.0 << false;
        QTest::newRow("no grade") << QStringLiteral("选择牌号") << 50.0 << QStringList{} << false
                                  << 20.0 << false;
    }
    void viscosity() {
        QFETCH(QString, grade);
        QFETCH(double, celsius);
        QFETCH(double, typed);
        const readings::ViscosityReading reading = readings::viscosityFor(grade, celsius);
        QTEST(reading.lines, "lines");
        QTEST(reading.onTable(), "onChart");
        QTEST(reading.agrees(typed), "agrees");
    }

    // Table 2: the rows of a material, and a typed allowable that one of them prints.
    void allowables_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("which");
        QTest::addColumn<double>("typed");
        QTest::addColumn<bool>("agrees");
        QTest::addColumn<QString>("printed");
        const QString tin = QStringLiteral("锡锑合金");
        const QString grade = QStringLiteral("ZSnSb11Cu6");
        QTest::newRow("steady load [p]")
            << tin << grade << int(Allowable::Pressure) << 25.0 << true << QStringLiteral("25、20");
        QTest::newRow("impact load [pv]")
            << tin << grade << int(Allowable::Pv) << 15.0 << true << QStringLiteral("20、15");
        QTest::newRow("neither row")
            << tin << grade << int(Allowable::Speed) << 70.0 << false << QStringLiteral("80、60");
        QTest::newRow("a range") << QStringLiteral("铅青铜") << QStringLiteral("ZCuPb30")
                                 << int(Allowable::Pressure) << 24.0 << true
                                 << QStringLiteral("21～28");
        QTest::newRow("the grade's row")
            << QStringLiteral("铅锑合金") << QStringLiteral("ZPbSb15Sn5Cu3Cd2")
            << int(Allowable::Pressure) << 15.0 << false << QStringLiteral("5");
        QTest::newRow("no grade: every row")
            << QStringLiteral("铅锑合金") << QStringLiteral("选择代号") << int(Allowable::Pressure)
            << 15.0 << true << QStringLiteral("15、5");
        QTest::newRow("half the last digit")
            << QStringLiteral("聚四氟乙烯") << QString() << int(Allowable::Pv) << 0.0354 << true
            << QStringLiteral("0.035");
        QTest::newRow("none printed") << QStringLiteral("铝基合金") << QStringLiteral("AlSn20Cu")
                                      << int(Allowable::Pv) << 10.0 << false << QString();
    }
    void allowables() {
        QFETCH(QString, family);
        QFETCH(QString, grade);
        QFETCH(int, which);
        QFETCH(double, typed);
        const readings::AllowableReading reading = readings::allowablesFor(family, grade);
        QVERIFY(reading.onTable());
        QTEST(reading.agrees(Allowable(which), typed), "agrees");
        QTEST(reading.printed(Allowable(which)), "printed");
    }

    void allowablesOffTheTable() {
        const readings::AllowableReading none =
            readings::allowablesFor(QStringLiteral("选择名称"), QStringLiteral("选择代号"));
        QVERIFY(!none.onTable());
        const readings::AllowableReading typed =
            readings::allowablesFor(QStringLiteral("不锈钢"), QString());
        QCOMPARE(typed.offTable, QStringLiteral("表二中没有“不锈钢”"));
        const readings::AllowableReading noPv =
            readings::allowablesFor(QStringLiteral("橡胶"), QString());
        QCOMPARE(noPv.offTableFor(Allowable::Pv), QStringLiteral("表二未给出橡胶的〔pv〕"));
        QVERIFY(noPv.offTableFor(Allowable::Pressure).isEmpty());
    }

    void speedRanges_data() {
        QTest::addColumn<QString>("printed");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("range") << QStringLiteral("5～9") << 5.0 << 9.0;
        QTest::newRow("falling range") << QStringLiteral("2.0～1.2") << 1.2 << 2.0;
        QTest::newRow("above") << QStringLiteral(">9") << 9.0 << qInf();
        QTest::newRow("below") << QStringLiteral("<0.1") << 0.0 << 0.1;
        QTest::newRow("one value") << QStringLiteral("25") << 25.0 << 25.0;
    }
    void speedRanges() {
        QFETCH(QString, printed);
        const auto range = readings::rangeOf(printed);
        QVERIFY(range);
        QTEST(range->low, "low");
        QTEST(range->high, "high");
    }

    // Table 3: the table of the load case, and in it the row of the speed.
    void oilChoice_data() {
        QTest::addColumn<double>("pressure");
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("table"); // -1: none
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("onTable");
        QTest::newRow("worked design") << 1.0 << 5.236 << 0 << QStringLiteral("5～9") << true;
        QTest::newRow("fast") << 1.0 << 12.0 << 0 << QStringLiteral(">9") << true;
        QTest::newRow("on a border") << 2.0 << 5.0 << 0 << QStringLiteral("5～9") << true;
        QTest::newRow("3 MPa is light") << 3.0 << 0.05 << 0 << QStringLiteral("<0.1") << true;
        QTest::newRow("heavy") << 5.0 << 1.0 << 1 << QStringLiteral("1.2～0.6") << true;
        QTest::newRow("heavy and too fast") << 5.0 << 2.5 << 1 << QString() << false;
        QTest::newRow("beyond 7.5 MPa") << 8.0 << 1.0 << -1 << QString() << false;
    }
    void oilChoice() {
        QFETCH(double, pressure);
        QFETCH(double, speed);
        const readings::OilReading reading = readings::oilFor(pressure, speed);
        QTEST(reading.table.value_or(-1), "table");
        QTEST(reading.speed ? reading.speed->text : QString(), "row");
        QTEST(reading.onTable(), "onTable");
        QCOMPARE(reading.offTable.isEmpty(), reading.onTable());
    }
};

QTEST_APPLESS_MAIN(TestReadings)
#include "test_readings.moc"
