/*
 * Qt Test suite that checks the reference tables. It covers the three coefficient tables (their
 * shape, positive entries and strict ordering), the expansion of merged grids into spanning cells
 * by `cellsOf`, the material table's spans and allowable values, and the two oil selection tables.
 * It also checks the material and oil tables against the catalogue lists. Each `_data` slot fills
 * named rows, and the slot of the same name fetches them one row at a time. Two helpers support
 * the tests: `coefficientTable` turns a table number into a table, and `cellAt` finds the cell
 * that covers a grid position.
 */
#include "catalogues.h"
#include "reference_tables.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace bearing;
using namespace Qt::StringLiterals;
using reference::Cell;
using reference::CoefficientTable;
using reference::MergedTable;

namespace {

// The twelve row labels every coefficient table must carry, in this exact order.
const QStringList widthRatios{"0.4", "0.5", "0.6", "0.7", "0.8", "0.9",
                              "1.0", "1.1", "1.2", "1.3", "1.5", "2.0"};

// Maps the number used in the data rows to a table: 5 gives load, 6 gives friction, and any other
// number gives the flow table.
CoefficientTable coefficientTable(int number) {
    switch (number) {
    case 5:
        return reference::loadCoefficients();
    case 6:
        return reference::frictionCoefficients();
    default:
        return reference::flowCoefficients();
    }
}

// Returns the first cell whose span covers the position, so a slot inside a merged area resolves
// to the cell that starts it. For example, a cell at row 0, column 2 with columnSpan 3 answers for
// columns 2, 3 and 4.
const Cell* cellAt(const QList<Cell>& cells, int row, int column) {
    for (const Cell& cell : cells) {
        if (row >= cell.row && row < cell.row + cell.rowSpan && column >= cell.column &&
            column < cell.column + cell.columnSpan)
            return &cell;
    }
    // No cell covers the position; most callers dereference the result directly, so they rely on
    // the grid being fully covered.
    return nullptr;
}

} // namespace

class TestReferenceTables : public QObject {
    Q_OBJECT

private slots:
    // Rows give the table number, title, subscript and column heading; C_F has an empty column
    // heading.
    void coefficientTablesHaveTheirShape_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subscript");
        QTest::addColumn<QString>("heading");
        QTest::newRow("CF") << 5 << "180°轴承承载量系数"
                            << "F"
                            << "";
        QTest::newRow("Cμ") << 6 << "180°轴承摩擦特性系数"
                            << "μ"
                            << "ε";
        QTest::newRow("Cq") << 7 << "180°轴承流量系数"
                            << "q"
                            << "ε";
    }

    void coefficientTablesHaveTheirShape() {
        QFETCH(int, number);
        const CoefficientTable table = coefficientTable(number);
        QTEST(table.title, "title");
        QTEST(table.subscript, "subscript");
        QTEST(table.columnHeading, "heading");
        QCOMPARE(table.rows, widthRatios);
        // Fourteen eccentricity columns, running from 0.3 to 0.99.
        QCOMPARE(table.columns.size(), 14);
        QCOMPARE(table.columns.first(), "0.3");
        QCOMPARE(table.columns.last(), "0.99");
        QCOMPARE(table.cells.size(), 12);
        for (const QStringList& row : table.cells) {
            QCOMPARE(row.size(), 14);
            for (const QString& entry : row) {
                bool isNumber = false;
                // Each entry must parse as a number and be positive; the entry itself is printed
                // when it fails.
                QVERIFY2(entry.toDouble(&isNumber) > 0 && isNumber, qPrintable(entry));
            }
        }
    }

    // The physics orders every table: a narrower bearing or a smaller eccentricity carries
    // less (C_F) and rubs relatively more (C_μ), and a wider bearing leaks less oil (C_q).
    // A mistyped entry breaks the order.
    void coefficientsRunTheirWay_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("alongEccentricity"); // +1 growing, −1 falling, 0 not ordered
        // Same sign convention, taken going down the rows, that is, towards larger width ratios.
        QTest::addColumn<int>("downWidthRatio");
        QTest::newRow("CF") << 5 << +1 << +1;
        QTest::newRow("Cμ") << 6 << -1 << -1;
        QTest::newRow("Cq") << 7 << 0 << -1;
    }

    void coefficientsRunTheirWay() {
        QFETCH(int, number);
        QFETCH(int, alongEccentricity);
        QFETCH(int, downWidthRatio);
        const CoefficientTable table = coefficientTable(number);
        const auto at = [&table](int row, int column) {
            return table.cells.at(row).at(column).toDouble();
        };
        for (int row = 0; row < 12; ++row) {
            for (int column = 0; column < 14; ++column) {
                // Labels a failure with its "row,column" so the mistyped entry can be found.
                const QByteArray where = QByteArray::number(row) + "," + QByteArray::number(column);
                // Multiplying the step by the expected sign lets one check cover both directions.
                // With −1, a fall from 2.0 to 1.5 gives −0.5 × −1 = 0.5 > 0 and passes. Equal
                // neighbours give 0 and fail, so the order is strict. Column 0 has no left
                // neighbour, and C_q is skipped here.
                if (alongEccentricity != 0 && column > 0)
                    QVERIFY2((at(row, column) - at(row, column - 1)) * alongEccentricity > 0,
                             where);
                // Row 0 has no row above it to compare with.
                if (row > 0)
                    QVERIFY2((at(row, column) - at(row - 1, column)) * downWidthRatio > 0, where);
            }
        }
    }

    void mergesSpanTheCellsTheyContinue() {
        using reference::above;
        using reference::left;
        // A 3×3 grid with one header line: left continues the cell to its left, above continues
        // the cell above. So "a" fills rows 0–1 and columns 0–1, "c" fills rows 1–2 of the last
        // column, and "d" and "e" stand alone.
        const MergedTable table{
            {}, {}, 1, {{u"a"_s, left, u"b"_s}, {above, above, u"c"_s}, {u"d"_s, u"e"_s, above}}};
        const QList<Cell> cells = reference::cellsOf(table);
        // Five cells, because "a" absorbs four slots and "c" absorbs two.
        QCOMPARE(cells.size(), 5);
        // "a" spans two columns; only its first column decides how far down it reaches.
        QCOMPARE(cells.at(0).text, "a");
        QCOMPARE(cells.at(0).columnSpan, 2);
        QCOMPARE(cells.at(0).rowSpan, 2);
        QCOMPARE(cells.at(1).text, "b");
        // The slot below "b" holds "c", so "b" is not continued downward.
        QCOMPARE(cells.at(1).rowSpan, 1);
        QCOMPARE(cells.at(2).text, "c");
        QCOMPARE(cells.at(2).rowSpan, 2);
        QCOMPARE(cells.at(3).text, "d");
        // "d" starts row 2, because the span of "a" ends at row 1.
        QCOMPARE(cells.at(3).row, 2);
    }

    // Each row names a grid position, plus the text and spans of the cell that must start exactly
    // there.
    void materialTableMergesItsCells_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rowSpan");
        QTest::addColumn<int>("columnSpan");
        QTest::newRow("common heading") << 0 << 2 << "最大许用值" << 1 << 3;
        QTest::newRow("family heading") << 0 << 0 << "名称" << 2 << 1;
        QTest::newRow("tin-antimony family") << 2 << 0 << "锡锑合金" << 4 << 1;
        QTest::newRow("tin-antimony grades") << 2 << 1 << "ZSnSb11Cu6\nZSnSb8Cu4" << 4 << 1;
        QTest::newRow("steady load") << 2 << 2 << "平稳载荷" << 1 << 3;
        QTest::newRow("impact load") << 4 << 2 << "冲击载荷" << 1 << 3;
        QTest::newRow("tin-antimony use")
            << 2 << 7 << "用于高速、重载下工作的重要轴承，变载荷下易于疲劳，价高" << 4 << 1;
        QTest::newRow("lead-antimony temperature") << 6 << 5 << "150" << 2 << 1;
        QTest::newRow("tin bronze hardness") << 8 << 6 << "300～400" << 2 << 1;
        QTest::newRow("tin bronze uses apart") << 9 << 7 << "用于中速、中等载荷的轴承" << 1 << 1;
        QTest::newRow("brass temperatures apart") << 12 << 5 << "200" << 1 << 1;
        QTest::newRow("brass use") << 11 << 7 << "用于低速、中等载荷的轴承" << 2 << 1;
        QTest::newRow("aluminium grades") << 13 << 1 << "AlSn20Cu\nAlSi4Cd" << 1 << 1;
        QTest::newRow("grey iron pv apart") << 15 << 4 << "–" << 1 << 1;
        QTest::newRow("grey iron temperature") << 14 << 5 << "150" << 2 << 1;
        QTest::newRow("PTFE") << 17 << 0 << "聚四氟乙烯" << 1 << 1;
        QTest::newRow("wood use") << 20 << 7 << "有自润滑性、耐化学腐蚀、用于要求清洁的轴承" << 1
                                  << 1;
    }

    void materialTableMergesItsCells() {
        QFETCH(int, row);
        QFETCH(int, column);
        const QList<Cell> cells = reference::cellsOf(reference::materialTable());
        const Cell* cell = cellAt(cells, row, column);
        QVERIFY(cell);
        // `cellAt` may return a cell that starts elsewhere and merely covers this slot; comparing
        // row and column confirms the slot is the cell's top-left corner.
        QCOMPARE(cell->row, row);
        QCOMPARE(cell->column, column);
        QTEST(cell->text, "text");
        QTEST(cell->rowSpan, "rowSpan");
        QTEST(cell->columnSpan, "columnSpan");
    }

    void materialTableNamesTheFamiliesOfTheList() {
        const MergedTable table = reference::materialTable();
        QStringList families;
        for (const Cell& cell : reference::cellsOf(table)) {
            // Column-0 cells below the header lines are the family names, in cell order; they must
            // equal the catalogue list, order included.
            if (cell.column == 0 && cell.row >= table.headerLines)
                families.append(cell.text);
        }
        QCOMPARE(families, catalogue::materialFamilies());
    }

    // The allowable values the user reads off for each grade of the material list.
    void materialTableGivesTheAllowableValues_data() {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QStringList>("values"); // [p] [v] [pv] per load case
        // Tin-antimony grades have two value strings, one each for the steady and impact load
        // cases.
        QTest::newRow("ZSnSb11Cu6") << "ZSnSb11Cu6" << QStringList{"25 80 20", "20 60 15"};
        QTest::newRow("ZSnSb8Cu4") << "ZSnSb8Cu4" << QStringList{"25 80 20", "20 60 15"};
        QTest::newRow("ZPbSb16Sn16Cu2") << "ZPbSb16Sn16Cu2" << QStringList{"15 12 10"};
        QTest::newRow("ZPbSb15Sn5Cu3Cd2") << "ZPbSb15Sn5Cu3Cd2" << QStringList{"5 6 5"};
        QTest::newRow("ZCuSn10P1") << "ZCuSn10P1" << QStringList{"15 10 15"};
        QTest::newRow("ZCuSn5Pb5Zn5") << "ZCuSn5Pb5Zn5" << QStringList{"5 3 10"};
        QTest::newRow("ZCuPb30") << "ZCuPb30" << QStringList{"21～28 12 30"};
        QTest::newRow("ZCuZn16Si4") << "ZCuZn16Si4" << QStringList{"12 2 10"};
        QTest::newRow("ZCuZn38Mn2Pb2") << "ZCuZn38Mn2Pb2" << QStringList{"10 1 10"};
        QTest::newRow("AlSn20Cu") << "AlSn20Cu" << QStringList{"28～35 14 –"};
        QTest::newRow("AlSi4Cd") << "AlSi4Cd" << QStringList{"28～35 14 –"};
        QTest::newRow("HT150") << "HT150" << QStringList{"4 0.5 –"};
        QTest::newRow("HT200") << "HT200" << QStringList{"2 1 –"};
    }

    void materialTableGivesTheAllowableValues() {
        QFETCH(QString, grade);
        const QList<Cell> cells = reference::cellsOf(reference::materialTable());
        const Cell* gradeCell = nullptr;
        for (const Cell& cell : cells) {
            // A grade cell may list several grades on separate lines; if several cells match, the
            // last one is used.
            if (cell.column == 1 && cell.text.split(u'\n').contains(grade))
                gradeCell = &cell;
        }
        QVERIFY(gradeCell);
        QStringList values;
        // Walks the rows the grade cell spans. For ZSnSb11Cu6, rows 2–5 are spanned: rows 2 and 4
        // hold the load-case labels, leaving rows 3 and 5 to give "25 80 20" and "20 60 15".
        for (int row = gradeCell->row; row < gradeCell->row + gradeCell->rowSpan; ++row) {
            const Cell* p = cellAt(cells, row, 2);
            if (p->columnSpan > 1)
                continue; // the label of a load case
            // Joins the p, v and pv cells of the row with single spaces, so the data rows can be
            // read as written in the table.
            values.append(p->text + " " + cellAt(cells, row, 3)->text + " " +
                          cellAt(cells, row, 4)->text);
        }
        QTEST(values, "values");
    }

    void materialTableFamiliesWithoutGradesShowADash() {
        const QList<Cell> cells = reference::cellsOf(reference::materialTable());
        // Rows 16–20 are the families listed without grades; column 1 must hold the table's
        // no-value mark.
        for (int row = 16; row <= 20; ++row)
            QCOMPARE(cellAt(cells, row, 1)->text, reference::noValue);
    }

    void oilTablesNameExactlyTheGradesOfTheList() {
        QSet<QString> named;
        for (const MergedTable& table : reference::oilSelectionTables()) {
            for (const Cell& cell : reference::cellsOf(table)) {
                // Column 4 below the header holds the grades, split on the ideographic comma or a
                // newline.
                if (cell.row >= table.headerLines && cell.column == 4) {
                    for (const QString& grade : cell.text.split(QRegularExpression(u"[、\n]"_s)))
                        named.insert(grade);
                }
            }
        }
        const QStringList list = catalogue::lubricantGrades();
        // Compared as sets, so order and repeats across both tables do not matter, but any extra
        // or missing grade fails.
        QCOMPARE(named, QSet<QString>(list.begin(), list.end()));
    }

    void oilTablesGiveEachOilItsOwnLine_data() {
        QTest::addColumn<int>("table");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("viscosity");
        QTest::addColumn<QStringList>("oils"); // name: grades, one line each
        // Oil name shared by most rows, kept in one place so each expected line stays short.
        const QString f = "F组主轴轴承和有关离合器用油";
        QTest::newRow("light, fastest")
            << 0 << ">9"
            << "压力、油浴"
            << "5～22" << QStringList{f + ": L-FD7、L-FD10、L-FD15、L-FD22"};
        QTest::newRow("light, 5 to 9")
            << 0 << "5～9"
            << "压力、油杯"
            << "15～46"
            << QStringList{f + ": L-FD15、L-FD22、L-FD32、L-FD46", "汽轮机油: L-TSA32、L-TSA46"};
        QTest::newRow("light, slowest")
            << 0 << "<0.1"
            << "压力、油浴\n油环、滴油"
            << "85～180"
            << QStringList{f + ": L-FD100、L-FD150", "工业齿轮用油: L-CKC100、L-CKC150"};
        QTest::newRow("heavy, fastest") << 1 << "2.0～1.2"
                                        << "压力、油浴\n油环、滴油"
                                        << "65～90" << QStringList{f + ": L-FD68、L-FD100"};
        QTest::newRow("heavy, slowest")
            << 1 << "<0.1"
            << "压力、油浴\n油环、滴油"
            << "130～220" << QStringList{f + ": L-FD150", "工业齿轮用油: L-CKC150、L-CKC220"};
    }

    void oilTablesGiveEachOilItsOwnLine() {
        QFETCH(int, table);
        QFETCH(QString, speed);
        const QList<Cell> cells = reference::cellsOf(reference::oilSelectionTables().at(table));
        const Cell* speedCell = nullptr;
        for (const Cell& cell : cells) {
            // Finds the speed band by its exact text in column 0; the last match wins.
            if (cell.column == 0 && cell.text == speed)
                speedCell = &cell;
        }
        QVERIFY(speedCell);
        QTEST(cellAt(cells, speedCell->row, 1)->text, "method");
        QTEST(cellAt(cells, speedCell->row, 2)->text, "viscosity");
        // The lubrication method cell must span exactly the rows of its speed band.
        QCOMPARE(cellAt(cells, speedCell->row, 1)->rowSpan, speedCell->rowSpan);
        QStringList oils;
        // Each row of the band contributes one "name: grades" line from columns 3 and 4.
        for (int row = speedCell->row; row < speedCell->row + speedCell->rowSpan; ++row)
            oils.append(cellAt(cells, row, 3)->text + ": " + cellAt(cells, row, 4)->text);
        QTEST(oils, "oils");
    }

    void oilTablesCarryTheirConditions() {
        const QList<MergedTable> tables = reference::oilSelectionTables();
        // Exactly two tables: light-to-medium load first, then medium-to-heavy load.
        QCOMPARE(tables.size(), 2);
        QCOMPARE(tables.at(0).title, "Varnek轻、中载荷时用油选择");
        QCOMPARE(tables.at(0).conditions, (QStringList{"工作温度（10～60℃）", "p≤3MPa"}));
        QCOMPARE(tables.at(1).title, "Varnek中、重载荷时用油选择");
        QCOMPARE(tables.at(1).conditions, (QStringList{"工作温度（10～60℃）", "p=3.0～7.5MPa"}));
        // Reads the raw lines rather than `cellsOf`, checking header entries by their position in
        // the source grid.
        QCOMPARE(tables.at(0).lines.at(0).at(0).text, "轴颈的圆周速度/(m·s⁻¹)");
        QCOMPARE(tables.at(1).lines.at(0).at(2).text, "粘度ν40℃(mm²/s)");
    }
};

// No application object is created; these tests need only `QObject`.
QTEST_APPLESS_MAIN(TestReferenceTables)
#include "test_reference_tables.moc"
