/*
 * Holds the reference tables as their printed text. There are three 180° bearing coefficient
 * tables by width ratio and ε, the material table, and the two oil-choice tables. The coefficient
 * tables are plain grids of space-separated entries. The material and oil tables are grids in
 * which some entries only continue the cell to their left or above, and cellsOf turns such a grid
 * into merged cells with their spans. The readings parse these strings into numbers and keep the
 * text for tolerances and messages.
 */
#include "reference_tables.h"

using namespace Qt::StringLiterals;

namespace bearing::reference {

namespace {

// The twelve B/d rows shared by all three coefficient tables; each table below gives one line of
// entries per ratio, in this order. place needs them ascending.
const QStringList widthRatios{u"0.4"_s, u"0.5"_s, u"0.6"_s, u"0.7"_s, u"0.8"_s, u"0.9"_s,
                              u"1.0"_s, u"1.1"_s, u"1.2"_s, u"1.3"_s, u"1.5"_s, u"2.0"_s};

QStringList split(const QString& line) {
    // SkipEmptyParts lets entries be separated by several spaces without producing empty entries.
    return line.split(u' ', Qt::SkipEmptyParts);
}

// One list of entries per line, in order, forming a table's grid of cells.
QList<QStringList> splitLines(std::initializer_list<QString> lines) {
    QList<QStringList> cells;
    for (const QString& line : lines)
        cells.append(split(line));
    return cells;
}

} // namespace

// The ε headings and the width ratios become the column and row lists the readings parse. Each of
// the twelve lines holds fourteen entries, one per ε. Each line rises along ε, which
// eccentricityFor relies on when it places a load coefficient within a row.
CoefficientTable loadCoefficients() {
    return {
        u"180°轴承承载量系数"_s,
        u"F"_s,
        QString(),
        split(u"0.3 0.4 0.5 0.6 0.65 0.7 0.75 0.8 0.85 0.9 0.925 0.95 0.975 0.99"_s),
        widthRatios,
        splitLines({
            u"0.089 0.141 0.216 0.339 0.431 0.573 0.776 1.079 1.775 3.195 5.055 8.39 21.00 65.26"_s,
            u"0.133 0.209 0.317 0.493 0.622 0.819 1.098 1.572 2.428 4.261 6.615 10.71 25.62 75.86"_s,
            u"0.182 0.283 0.427 0.655 0.819 1.070 1.418 2.001 3.036 5.214 7.956 12.64 29.17 83.21"_s,
            u"0.234 0.361 0.538 0.816 1.014 1.312 1.720 2.399 3.580 6.029 9.072 14.14 31.88 88.90"_s,
            u"0.287 0.439 0.647 0.972 1.199 1.538 1.965 2.754 4.053 6.721 9.992 15.37 33.99 92.89"_s,
            u"0.339 0.515 0.754 1.118 1.371 1.745 2.248 3.067 4.459 7.294 10.75 16.37 35.66 96.35"_s,
            u"0.391 0.589 0.853 1.263 1.528 1.929 2.469 3.372 4.808 7.772 11.38 17.18 37.00 98.95"_s,
            u"0.440 0.658 0.947 1.377 1.669 2.097 2.664 3.580 5.106 8.186 11.91 17.86 38.12 101.15"_s,
            u"0.487 0.723 1.033 1.489 1.796 2.247 2.838 3.787 5.364 8.533 12.35 18.43 39.04 102.90"_s,
            u"0.529 0.784 1.111 1.590 1.912 2.379 2.990 3.968 5.586 8.831 12.73 18.91 39.81 104.42"_s,
            u"0.610 0.891 1.248 1.763 2.099 2.600 3.242 4.266 5.947 9.304 13.34 19.68 41.07 106.84"_s,
            u"0.763 1.091 1.483 2.070 2.446 2.981 3.671 4.778 6.545 10.091 14.34 20.97 43.11 110.79"_s,
        }),
    };
}

// Only coefficientAt reads this table, at a given ε, so the order of entries along a row is never
// relied on. Headings such as "0.90" parse to the same numbers as in table 5.
CoefficientTable frictionCoefficients() {
    // The entry for B/d 0.7 at ε 0.975 has no published value. 0.564 is what the short-bearing
    // form μ/ψ = π/(C_F·√(1−ε²)) + R gives when R is fitted to its neighbours in the ε 0.975
    // column.
    return {
        u"180°轴承摩擦特性系数"_s,
        u"μ"_s,
        u"ε"_s,
        split(u"0.3 0.4 0.5 0.6 0.65 0.7 0.75 0.8 0.85 0.90 0.925 0.95 0.975 0.99"_s),
        widthRatios,
        splitLines({
            u"36.95 24.45 16.95 11.78 9.80 7.90 6.34 5.07 3.57 2.48 1.802 1.357 0.795 0.423"_s,
            u"24.85 16.55 11.61 8.18 6.87 5.59 4.54 3.55 2.67 1.88 1.421 1.096 0.672 0.376"_s,
            u"18.28 12.25 8.69 6.21 5.26 4.32 3.57 2.83 2.18 1.57 1.121 0.953 0.606 0.350"_s,
            u"14.19 9.66 6.94 5.02 4.30 3.57 2.98 2.41 1.88 1.390 1.073 0.869 0.564 0.334"_s,
            u"11.61 7.97 5.79 4.25 3.66 3.08 2.64 2.12 1.68 1.270 0.997 0.812 0.536 0.323"_s,
            u"9.85 6.81 4.98 3.72 3.23 2.74 2.33 1.95 1.55 1.182 0.938 0.773 0.523 0.314"_s,
            u"8.54 5.97 4.44 3.28 2.92 2.49 2.14 1.77 1.45 1.122 0.898 0.743 0.503 0.308"_s,
            u"7.62 5.36 4.02 3.05 2.69 2.32 2.01 1.68 1.375 1.075 0.865 0.721 0.493 0.303"_s,
            u"6.88 4.98 3.70 2.84 2.51 2.17 1.89 1.60 1.321 1.038 0.839 0.703 0.483 0.299"_s,
            u"6.34 4.52 3.44 2.67 2.37 2.07 1.81 1.54 1.277 1.008 0.819 0.689 0.477 0.296"_s,
            u"5.53 4.01 3.09 2.44 2.18 1.97 1.69 1.44 1.212 0.968 0.790 0.668 0.466 0.291"_s,
            u"4.44 3.30 2.63 2.10 1.90 1.70 1.51 1.32 1.12 0.908 0.746 0.637 0.449 0.284"_s,
        }),
    };
}

// Entries rise and then fall along ε within a row, so a flow coefficient could not be placed along
// a row the way table 5's load coefficient is; coefficientAt reads them only at a given ε.
CoefficientTable flowCoefficients() {
    return {
        u"180°轴承流量系数"_s,
        u"q"_s,
        u"ε"_s,
        split(u"0.3 0.4 0.5 0.6 0.65 0.70 0.75 0.80 0.85 0.90 0.925 0.95 0.975 0.99"_s),
        widthRatios,
        splitLines({
            u"0.114 0.141 0.174 0.206 0.220 0.232 0.240 0.247 0.242 0.235 0.223 0.207 0.174 0.135"_s,
            u"0.109 0.135 0.166 0.194 0.206 0.217 0.222 0.224 0.218 0.208 0.194 0.178 0.145 0.110"_s,
            u"0.105 0.129 0.156 0.182 0.192 0.200 0.203 0.203 0.196 0.184 0.170 0.153 0.123 0.093"_s,
            u"0.100 0.122 0.147 0.169 0.178 0.185 0.186 0.185 0.176 0.163 0.150 0.134 0.107 0.089"_s,
            u"0.095 0.115 0.138 0.158 0.165 0.170 0.172 0.168 0.158 0.146 0.133 0.118 0.099 0.070"_s,
            u"0.090 0.107 0.129 0.146 0.153 0.157 0.156 0.153 0.143 0.131 0.119 0.106 0.084 0.062"_s,
            u"0.085 0.102 0.121 0.136 0.141 0.145 0.143 0.138 0.130 0.119 0.108 0.096 0.075 0.056"_s,
            u"0.081 0.096 0.113 0.127 0.131 0.139 0.132 0.128 0.119 0.109 0.098 0.087 0.068 0.050"_s,
            u"0.076 0.091 0.106 0.118 0.122 0.124 0.122 0.119 0.110 0.100 0.090 0.080 0.063 0.046"_s,
            u"0.072 0.086 0.100 0.111 0.114 0.117 0.114 0.110 0.102 0.092 0.084 0.074 0.058 0.043"_s,
            u"0.065 0.076 0.088 0.098 0.101 0.101 0.099 0.096 0.088 0.080 0.072 0.064 0.050 0.037"_s,
            u"0.051 0.059 0.069 0.074 0.076 0.077 0.075 0.072 0.067 0.060 0.054 0.048 0.038 0.028"_s,
        }),
    };
}

// Turns a grid of entries into merged cells, row by row and left to right. Each Text entry starts
// a cell; ContinuesLeft entries after it widen it, and ContinuesAbove entries beneath it deepen
// it. In the material table, the third heading with the two entries after it spans three columns,
// and the first heading over its continuing entry spans two rows.
QList<Cell> cellsOf(const MergedTable& table) {
    QList<Cell> cells;
    // Positions past the grid, or past the end of a short line, count as Text, which ends a span.
    const auto kindAt = [&table](qsizetype row, qsizetype column) {
        if (row >= table.lines.size() || column >= table.lines.at(row).size())
            return Entry::Kind::Text;
        return table.lines.at(row).at(column).kind;
    };
    for (qsizetype row = 0; row < table.lines.size(); ++row) {
        const QList<Entry>& line = table.lines.at(row);
        for (qsizetype column = 0; column < line.size(); ++column) {
            // Continuing entries belong to the cell they extend and start none of their own.
            if (line.at(column).kind != Entry::Kind::Text)
                continue;
            Cell cell{int(row), int(column), 1, 1, line.at(column).text};
            while (kindAt(row, column + cell.columnSpan) == Entry::Kind::ContinuesLeft &&
                   column + cell.columnSpan < line.size())
                ++cell.columnSpan;
            // The row span follows only the cell's first column.
            while (row + cell.rowSpan < table.lines.size() &&
                   kindAt(row + cell.rowSpan, column) == Entry::Kind::ContinuesAbove)
                ++cell.rowSpan;
            cells.append(cell);
        }
    }
    return cells;
}

// Table 2, with eight columns and two heading lines. A load-case heading sits in column 2,
// followed by two left entries, with its values on the next line. A family's name and shared
// columns carry down through above entries, so all its lines share one merged cell, which
// printedRows relies on.
MergedTable materialTable() {
    const QString steady = u"平稳载荷"_s;
    const QString impact = u"冲击载荷"_s;
    const QString none = noValue;
    return {
        u"常用轴承材料的牌号、性能和应用"_s,
        {},
        2,
        {
            {u"名称"_s, u"代号"_s, u"最大许用值"_s, left, left, u"最高工作温度/℃"_s,
             u"轴颈硬度/(HBS)"_s, u"应用范围"_s},
            {above, above, u"〔p〕/MPa"_s, u"〔v〕/(m·s⁻¹)"_s, u"〔pv〕/(MPa·m·s⁻¹)"_s, above,
             above, above},

            {u"锡锑合金"_s, u"ZSnSb11Cu6\nZSnSb8Cu4"_s, steady, left, left, u"150"_s, u"130～170"_s,
             u"用于高速、重载下工作的重要轴承，变载荷下易于疲劳，价高"_s},
            {above, above, u"25"_s, u"80"_s, u"20"_s, above, above, above},
            {above, above, impact, left, left, above, above, above},
            {above, above, u"20"_s, u"60"_s, u"15"_s, above, above, above},

            {u"铅锑合金"_s, u"ZPbSb16Sn16Cu2"_s, u"15"_s, u"12"_s, u"10"_s, u"150"_s, u"150"_s,
             u"用于中速、中等载荷的轴承，不宜受显著的冲击载荷，可作为锡锑合金的代用品"_s},
            {above, u"ZPbSb15Sn5Cu3Cd2"_s, u"5"_s, u"6"_s, u"5"_s, above, above, above},

            {u"锡青铜"_s, u"ZCuSn10P1"_s, u"15"_s, u"10"_s, u"15"_s, u"280"_s, u"300～400"_s,
             u"用于中速、重载及承受变载荷的轴承"_s},
            {above, u"ZCuSn5Pb5Zn5"_s, u"5"_s, u"3"_s, u"10"_s, above, above,
             u"用于中速、中等载荷的轴承"_s},

            {u"铅青铜"_s, u"ZCuPb30"_s, u"21～28"_s, u"12"_s, u"30"_s, u"250～280"_s, u"300"_s,
             u"用于高速、重载轴承，能承受变载荷和冲击载荷"_s},

            {u"黄铜"_s, u"ZCuZn16Si4"_s, u"12"_s, u"2"_s, u"10"_s, u"200"_s, u"200"_s,
             u"用于低速、中等载荷的轴承"_s},
            {above, u"ZCuZn38Mn2Pb2"_s, u"10"_s, u"1"_s, u"10"_s, u"200"_s, u"200"_s, above},

            {u"铝基合金"_s, u"AlSn20Cu\nAlSi4Cd"_s, u"28～35"_s, u"14"_s, none, none, none,
             u"用于高速、中载的变载荷轴承"_s},

            {u"灰铸铁"_s, u"HT150"_s, u"4"_s, u"0.5"_s, none, u"150"_s, u"200～230"_s,
             u"用于低速、轻载的不重要轴承，价廉、需良好对中"_s},
            {above, u"HT200"_s, u"2"_s, u"1"_s, none, above, above, above},

            {u"酚醛塑料"_s, none, u"40"_s, u"12"_s, u"0.5"_s, u"110"_s, none,
             u"用于重载大型轴承，导热性差，需充分润滑，耐水、酸碱，易膨胀，间隙应大些"_s},
            {u"聚四氟乙烯"_s, none, u"3.5"_s, u"0.25"_s, u"0.035"_s, u"280"_s, none,
             u"摩擦因数低，自润滑性好，耐腐蚀"_s},
            {u"碳石墨"_s, none, u"4"_s, u"12"_s, u"0.5"_s, u"420"_s, none,
             u"有自润滑性，耐化学腐蚀，常用于要求清洁工作的机器"_s},
            {u"橡胶"_s, none, u"0.35"_s, u"20"_s, none, u"83"_s, none,
             u"用于水润滑轴承，能补偿安装误差和吸振，导热性差"_s},
            {u"木材"_s, none, u"14"_s, u"10"_s, u"0.43"_s, u"88"_s, none,
             u"有自润滑性、耐化学腐蚀、用于要求清洁的轴承"_s},
        },
    };
}

// Table 3 for light-to-medium and for medium-to-heavy load, returned in that order, which oilFor
// indexes as 0 and 1. Column 0 holds the speed ranges, each carried down over the lines of the
// oils it offers.
QList<MergedTable> oilSelectionTables() {
    const QString spindleOil = u"F组主轴轴承和有关离合器用油"_s;
    const QString turbineOil = u"汽轮机油"_s;
    const QString hydraulicOil = u"液压油"_s;
    const QString gearOil = u"工业齿轮用油"_s;
    const QString pressureOrBath = u"压力、油浴"_s;
    const QString ringOrDrip = u"压力、油浴\n油环、滴油"_s;
    const QString temperature = u"工作温度（10～60℃）"_s;

    MergedTable lightLoad{
        u"Varnek轻、中载荷时用油选择"_s,
        {temperature, u"p≤3MPa"_s},
        2,
        {
            {u"轴颈的圆周速度/(m·s⁻¹)"_s, u"润滑方式"_s, u"粘度ν40℃/(mm²·s⁻¹)"_s, u"适用油"_s,
             left},
            {above, above, above, u"名称"_s, u"牌号"_s},
            {u">9"_s, pressureOrBath, u"5～22"_s, spindleOil, u"L-FD7、L-FD10、L-FD15、L-FD22"_s},
            {u"5～9"_s, u"压力、油杯"_s, u"15～46"_s, spindleOil,
             u"L-FD15、L-FD22、L-FD32、L-FD46"_s},
            {above, above, above, turbineOil, u"L-TSA32、L-TSA46"_s},
            {u"2.5～5"_s, u"压力、油浴\n油杯、滴油"_s, u"40～60"_s, spindleOil,
             u"L-FD32、L-FD46"_s},
            {above, above, above, turbineOil, u"L-TSA46"_s},
            {u"1.0～2.5"_s, ringOrDrip, u"40～75"_s, spindleOil, u"L-FD46、L-FD68"_s},
            {above, above, above, hydraulicOil, u"L-HL46"_s},
            {u"0.3～1.0"_s, ringOrDrip, u"46～75"_s, spindleOil, u"L-FD46、L-FD68"_s},
            {above, above, above, hydraulicOil, u"L-HL68"_s},
            {u"0.1～0.3"_s, ringOrDrip, u"65～120"_s, spindleOil, u"L-FD68、L-FD100"_s},
            {above, above, above, gearOil, u"L-CKC100"_s},
            {u"<0.1"_s, ringOrDrip, u"85～180"_s, spindleOil, u"L-FD100、L-FD150"_s},
            {above, above, above, gearOil, u"L-CKC100、L-CKC150"_s},
        },
    };
    // Speeds print from high to low here; rangeOf orders the ends, so "2.0～1.2" still reads as
    // [1.2, 2.0].
    MergedTable heavyLoad{
        u"Varnek中、重载荷时用油选择"_s,
        {temperature, u"p=3.0～7.5MPa"_s},
        2,
        {
            {u"轴颈的圆周速度(m/s)"_s, u"润滑方式"_s, u"粘度ν40℃(mm²/s)"_s, u"适用油"_s, left},
            {above, above, above, u"名称"_s, u"牌号"_s},
            {u"2.0～1.2"_s, ringOrDrip, u"65～90"_s, spindleOil, u"L-FD68、L-FD100"_s},
            {u"1.2～0.6"_s, ringOrDrip, u"65～120"_s, spindleOil, u"L-FD68、L-FD100、L-FD150"_s},
            {above, above, above, gearOil, u"L-CKC68、L-CKC100"_s},
            {u"0.6～0.3"_s, ringOrDrip, u"110～120"_s, spindleOil, u"L-FD100、L-FD150"_s},
            {above, above, above, gearOil, u"L-CKC100"_s},
            {u"0.3～0.1"_s, ringOrDrip, u"115～180"_s, spindleOil, u"L-FD150"_s},
            {above, above, above, gearOil, u"L-CKC100、L-CKC150"_s},
            {u"<0.1"_s, ringOrDrip, u"130～220"_s, spindleOil, u"L-FD150"_s},
            {above, above, above, gearOil, u"L-CKC150、L-CKC220"_s},
        },
    };
    return {lightLoad, heavyLoad};
}

} // namespace bearing::reference
