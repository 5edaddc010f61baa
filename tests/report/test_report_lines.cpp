/*
 * Tests report::reportLines, which turns a Design into 34 text lines, each made of a label, a
 * value and a unit. A Design with nothing set fixes the labels and prompts. Rows that set load,
 * speed, diameter and width check the three lines computed from them, including empty, zero,
 * overflowing and underflowing inputs. Other rows check that typed field texts and pick-list
 * choices are copied unchanged. A final test counts fieldChanged signals to show that building the
 * lines leaves both forms untouched.
 */
#include "design.h"
#include "report_lines.h"

#include <QTest>

using namespace bearing;
using namespace Qt::StringLiterals;

namespace {

// Holds a UTF-16 literal pointer so braced u"..." literals can be listed for fillForm1, which
// turns each into a QString.
struct FieldText {
    Form1Id id;
    const char16_t* text;
};

void fillForm1(Design& design, std::initializer_list<FieldText> texts) {
    for (const FieldText& t : texts)
        design.form1.setText(t.id, QString::fromUtf16(t.text));
}

} // namespace

class TestReportLines : public QObject {
    Q_OBJECT

private slots:
    // A design nobody touched: every line is its label and unit, the editable lists show
    // their prompts, and only v (0 for an empty d) has a value.
    void emptyDesign_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        const QStringList expected = {
            u"工作载荷F为N"_s,
            u"轴颈转速r为r/min"_s,
            u"轴颈直径d为mm"_s,
            u"承载方向为"_s,
            u"结构形式为"_s,
            u"宽径比B/d为"_s,
            u"轴承宽度B为mm"_s,
            u"轴承平均压强p为MPa"_s,
            u"轴承速度v为0.m/s"_s,
            u"轴承pv值MPa·m/s"_s,
            u"轴承材料为选择名称选择代号"_s,
            u"轴承平均压强许用值〔p〕为MPa"_s,
            u"轴承速度许用值〔v〕为m/s"_s,
            u"轴承材料许用值〔pv〕为MPa·m/s"_s,
            u"相对间隙ψ为"_s,
            u"油品牌号为选择牌号"_s,
            u"密度ρ为kg/m3"_s,
            u"比定压热容Cp为J/(kg·K)"_s,
            u"平均温度tm为℃"_s,
            u"该温度下油的运动粘度γ为mm2/s"_s,
            u"该温度下油的动力粘度η为Pa·s"_s,
            u"承载量系数CF为"_s,
            u"偏心率ε为"_s,
            u"最小油膜厚度hmin为μm"_s,
            u"表面微观不平度十点高度分别为Rz1为μm Rz2为μm"_s,
            u"轴承摩擦特性系数Cμ为"_s,
            u"轴承流量系数Cq为"_s,
            u"润滑油温升△t为℃"_s,
            u"进油温度t1为℃"_s,
            u"摩擦因数μ为"_s,
            u"摩擦功耗Pμ为kW"_s,
            u"轴承流量qv为m3/s"_s,
            u"轴承直径间隙△为mm"_s,
            u"制造保证间隙范围为  △min为mm～△max为mm"_s,
        };
        // Guards the table against a lost or extra line before the rows are made; rows are
        // numbered from 1.
        QCOMPARE(expected.size(), 34);
        for (int i = 0; i < expected.size(); ++i)
            QTest::addRow("line %d", i + 1) << i + 1 << expected.at(i);
    }
    void emptyDesign() {
        QFETCH(int, line);
        QFETCH(QString, text);
        Design design;
        const QStringList lines = report::reportLines(design);
        QCOMPARE(lines.size(), 34);
        QCOMPARE(lines.at(line - 1), text);
    }

    // p, v and pv are computed afresh from F, n, d and B through "0.###".
    void computedLines_data() {
        QTest::addColumn<QString>("load");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("v");
        QTest::addColumn<QString>("pv");
        // The rows fit p = F/(d·B) and v = π·d·n/60000. For example, 10000/(100·100) = 1, shown as
        // "1.", and π·100·1000/60000 ≈ 5.23599, shown as "5.236".
        QTest::newRow("worked example") << u"10000"_s << u"1000"_s << u"100"_s << u"100"_s
                                        << u"1."_s << u"5.236"_s << u"5.236"_s;
        // p = 4/10000 = 0.0004 rounds to "0.", yet pv = 0.0004 · 5.23599 ≈ 0.0021 shows as
        // "0.002", so pv uses the unrounded p.
        QTest::newRow("p below half a thousandth")
            << u"4"_s << u"1000"_s << u"100"_s << u"100"_s << u"0."_s << u"5.236"_s << u"0.002"_s;
        // 125/10000 = 0.0125 lies exactly halfway and gives "0.013".
        QTest::newRow("half rounds away from zero")
            << u"125"_s << u"0"_s << u"100"_s << u"100"_s << u"0.013"_s << u"0."_s << u"0."_s;
        // The texts are read as 12.5, 1000, 40 and 32. Then p = 12.5/1280 ≈ 0.00977 ("0.01"), v ≈
        // 2.0944 ("2.094") and pv ≈ 0.0205 ("0.02").
        QTest::newRow("fields read by their leading number")
            << u"12.5.3"_s << u"1000rpm"_s << u"40mm"_s << u"32"_s << u"0.01"_s << u"2.094"_s
            << u"0.02"_s;
        // Without a width there is no area, so p and pv stay empty while v, which needs no width,
        // is still shown.
        QTest::newRow("width empty") << u"10000"_s << u"1000"_s << u"100"_s << QString()
                                     << QString() << u"5.236"_s << QString();
        QTest::newRow("diameter zero")
            << u"10000"_s << u"1000"_s << u"0"_s << u"100"_s << QString() << u"0."_s << QString();
        QTest::newRow("load and area zero")
            << u"0"_s << u"1000"_s << u"0"_s << u"0"_s << QString() << u"0."_s << QString();
        // 400 nines do not fit a double, so p and pv are left empty instead of showing an infinite
        // value.
        QTest::newRow("load beyond a double") << QString(400, u'9') << u"1000"_s << u"100"_s
                                              << u"100"_s << QString() << u"5.236"_s << QString();
        // B as the general format shows a width below 1E-4: read back whole, not as 8.
        QTest::newRow("width shown with an exponent")
            << u"1"_s << u"1000"_s << u"0.02"_s << u"8E-05"_s << u"625000."_s << u"0.001"_s
            << u"654.498"_s;
        // Each factor is a number, their product is below the smallest double.
        const QString tiny = u"0."_s + QString(199, u'0') + u'1';
        QTest::newRow("area underflows to zero")
            << u"1"_s << u"1"_s << tiny << tiny << QString() << u"0."_s << QString();
    }
    void computedLines() {
        QFETCH(QString, load);
        QFETCH(QString, speed);
        QFETCH(QString, diameter);
        QFETCH(QString, width);
        QFETCH(QString, p);
        QFETCH(QString, v);
        QFETCH(QString, pv);
        Design design;
        design.form1.setText(Form1Id::Textf, load);
        design.form1.setText(Form1Id::Textn, speed);
        design.form1.setText(Form1Id::Textd, diameter);
        design.form1.setText(Form1Id::Textb, width);
        const QStringList lines = report::reportLines(design);
        QCOMPARE(lines.at(7), u"轴承平均压强p为"_s + p + u"MPa"_s);
        QCOMPARE(lines.at(8), u"轴承速度v为"_s + v + u"m/s"_s);
        QCOMPARE(lines.at(9), u"轴承pv值"_s + pv + u"MPa·m/s"_s);
    }

    // The shown texts are copied as they stand; the report does not normalise them.
    void fieldTextsVerbatim_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("expected");
        // Rows store the form number and the field id as plain ints, since one column must hold
        // ids of both forms; the test casts them back.
        const auto row1 = [](const char* name, Form1Id id, const QString& text, int line,
                             const QString& expected) {
            QTest::newRow(name) << 1 << static_cast<int>(id) << text << line << expected;
        };
        const auto row2 = [](const char* name, Form2Id id, const QString& text, int line,
                             const QString& expected) {
            QTest::newRow(name) << 2 << static_cast<int>(id) << text << line << expected;
        };
        row1("trailing point", Form1Id::Textf, u"12."_s, 1, u"工作载荷F为12.N"_s);
        row1("leading blanks", Form1Id::Textn, u"  1000"_s, 2, u"轴颈转速r为  1000r/min"_s);
        row1("not a number", Form1Id::Textbd, u"abc"_s, 6, u"宽径比B/d为abc"_s);
        row1("typed material", Form1Id::Cmb3, u"自选材料"_s, 11, u"轴承材料为自选材料选择代号"_s);
        row1("typed grade", Form1Id::Cmb4, u"ZSnSb11Cu6"_s, 11, u"轴承材料为选择名称ZSnSb11Cu6"_s);
        row1("typed lubricant", Form1Id::Cmb5, u"L-FD32"_s, 16, u"油品牌号为L-FD32"_s);
        row1("allowable pv", Form1Id::Textpv, u"20"_s, 14, u"轴承材料许用值〔pv〕为20MPa·m/s"_s);
        row1("viscosity", Form1Id::Textdongn, u"0.018"_s, 21,
             u"该温度下油的动力粘度η为0.018Pa·s"_s);
        row2("zero load coefficient", Form2Id::Textcf, u"0"_s, 22, u"承载量系数CF为0"_s);
        row2("journal roughness", Form2Id::Textrz1, u"3.2"_s, 25,
             u"表面微观不平度十点高度分别为Rz1为3.2μm Rz2为μm"_s);
        row2("bore roughness", Form2Id::Textrz2, u"6.3"_s, 25,
             u"表面微观不平度十点高度分别为Rz1为μm Rz2为6.3μm"_s);
        row2("inlet temperature", Form2Id::Textt1, u"42.9824561403509"_s, 29,
             u"进油温度t1为42.9824561403509℃"_s);
        row2("oil flow", Form2Id::Textqv, u"0.00E+00"_s, 32, u"轴承流量qv为0.00E+00m3/s"_s);
        row2("smallest clearance", Form2Id::Textmin, u"0."_s, 34,
             u"制造保证间隙范围为  △min为0.mm～△max为mm"_s);
        row2("largest clearance", Form2Id::Textmax, u"0.1185"_s, 34,
             u"制造保证间隙范围为  △min为mm～△max为0.1185mm"_s);
    }
    void fieldTextsVerbatim() {
        QFETCH(int, form);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, expected);
        Design design;
        if (form == 1)
            design.form1.setText(static_cast<Form1Id>(field), text);
        else
            design.form2.setText(static_cast<Form2Id>(field), text);
        QCOMPARE(report::reportLines(design).at(line - 1), expected);
    }

    void pickListsFollowTheChoice() {
        Design design;
        // The expected lines show the text of the chosen item, index 0 for the load direction and
        // index 1 for the structure.
        design.form1.choose(Form1Id::Cmb1, 0);
        design.form1.choose(Form1Id::Cmb2, 1);
        const QStringList lines = report::reportLines(design);
        QCOMPARE(lines.at(3), u"承载方向为径向轴承"_s);
        QCOMPARE(lines.at(4), u"结构形式为剖分式"_s);
    }

    // Writing the report is no change of the design.
    void leavesTheSheetsAlone() {
        Design design;
        fillForm1(design, {{Form1Id::Textf, u"10000"},
                           {Form1Id::Textn, u"1000"},
                           {Form1Id::Textd, u"100"},
                           {Form1Id::Textb, u"100"}});
        // The counters are connected only after fillForm1, so the setup's own changes are not
        // counted.
        int changes = 0;
        QObject::connect(&design.form1, &FieldStore::fieldChanged, &design.form1,
                         [&changes] { ++changes; });
        QObject::connect(&design.form2, &FieldStore::fieldChanged, &design.form2,
                         [&changes] { ++changes; });
        // Only the side effects matter here, so the returned lines are discarded.
        report::reportLines(design);
        QCOMPARE(changes, 0);
    }
};

// A main without a GUI application; the moc include is needed for the Q_OBJECT class defined in
// this .cpp.
QTEST_GUILESS_MAIN(TestReportLines)
#include "test_report_lines.moc"
