#include "calculation_sheet.h"
#include "catalogues.h"
#include "design.h"
#include "numbers.h"
#include "random_designs.h"
#include "readings.h"
#include "reference_tables.h"
#include "shared_studies.h"
#include "table_readings.h"
#include "worked_design.h"

#include <QTest>

using namespace bearing;
using namespace Qt::StringLiterals;
using report::SheetLine;
using report::SheetVerdict;

Q_DECLARE_METATYPE(report::SheetVerdict)

namespace {

const QDate someDay(2024, 9, 1);

void enterWorkedDesign(Design& design) {
    worked::attachReactions(design);
    worked::enterFirstWindow(design);
    worked::enterSecondWindow(design);
}

// Every line of the sheet, the conclusion's too, with the title of its section.
QList<std::pair<QString, SheetLine>> linesOf(const report::CalculationSheet& sheet) {
    QList<std::pair<QString, SheetLine>> lines;
    QList<report::SheetSection> sections = sheet.sections;
    sections.append(sheet.conclusion);
    for (const report::SheetSection& section : sections) {
        for (const SheetLine& line : section.lines)
            lines.append({section.title, line});
    }
    return lines;
}

// The line of that name in the section whose title starts so.
SheetLine lineOf(const report::CalculationSheet& sheet, const QString& section,
                 const QString& name) {
    for (const auto& [title, line] : linesOf(sheet)) {
        if (title.startsWith(section) && line.name == name)
            return line;
    }
    QTest::qFail(qPrintable(u"no line %1 in %2"_s.arg(name, section)), __FILE__, __LINE__);
    return {};
}

// How deep brackets go in a text, round or full-width.
int bracketDepth(const QString& text) {
    int depth = 0;
    int deepest = 0;
    for (const QChar c : text) {
        if (c == u'(' || c == u'（')
            deepest = std::max(deepest, ++depth);
        else if (c == u')' || c == u'）')
            --depth;
    }
    return deepest;
}

} // namespace

class TestCalculationSheet : public QObject {
    Q_OBJECT

private slots:
    // No brackets within brackets anywhere on the sheet, as a printed text has them: a note,
    // which the sheet sets in brackets, holds none of its own, and no other text nests them.
    // Over the random designs, the worked one, and the lightly and heavily loaded ones whose
    // checks at the fits' ends cannot be made.
    void noBracketsWithinBrackets_data() {
        QTest::addColumn<quint32>("seed");
        QTest::addColumn<QString>("load");
        QTest::newRow("worked") << quint32(0) << QString();
        QTest::newRow("light load") << quint32(0) << u"500"_s;
        QTest::newRow("heavy load") << quint32(0) << u"200000"_s;
        for (int i = 0; i < randomset::designCount; ++i)
            QTest::addRow("seed %d", i) << quint32(1000 + i) << QString();
    }
    void noBracketsWithinBrackets() {
        QFETCH(quint32, seed);
        QFETCH(QString, load);
        Design design;
        SilentDesktop desktop;
        design.desktop = &desktop;
        if (seed == 0) {
            enterWorkedDesign(design);
            if (!load.isEmpty()) {
                design.form1.edit(Form1Id::Textf, load);
                design.form2.fire(Form2Id::Command1, Event::Pressed);
            }
        } else {
            worked::attachReactions(design);
            randomset::enter(design, seed);
        }
        const report::CalculationSheet sheet = sharedStudies::sheetWithCoarseMap(design, someDay);
        QStringList texts;
        for (const auto& [title, line] : linesOf(sheet)) {
            QVERIFY2(bracketDepth(line.note) == 0, qPrintable(line.name + u"："_s + line.note));
            texts << line.name << line.formula << line.numbers << line.value << line.conditions;
        }
        QList<report::SheetSection> sections = sheet.sections;
        sections.append(sheet.conclusion);
        for (const report::SheetSection& section : sections)
            if (section.table)
                for (const QStringList& row : section.table->rows)
                    texts << row;
        for (const QString& text : std::as_const(texts))
            QVERIFY2(bracketDepth(text) <= 1, qPrintable(text));
    }

    // The worked design, line by line as the sheet prints it: each input with its unit, each
    // result with its formula, its numbers and the value the window shows, the table
    // readings, the checks with their verdicts, and the conclusion.
    void workedDesign_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        const QStringList expected = {
            u"液体动力润滑径向滑动轴承设计计算说明书"_s,
            u"设计者：＿＿＿＿＿＿＿＿"_s,
            u"班级：＿＿＿＿＿＿＿＿"_s,
            u"学号：＿＿＿＿＿＿＿＿"_s,
            u"指导教师：＿＿＿＿＿＿＿＿"_s,
            u"日期：2024年9月1日"_s,
            u"计算程序：Varnek设计"_s,
            u"一、已知条件"_s,
            u"工作载荷：F = 10000 N"_s,
            u"轴颈转速：n = 1000 r/min"_s,
            u"轴颈直径：d = 100 mm"_s,
            u"二、轴承形式"_s,
            u"承载方向：径向轴承"_s,
            u"结构形式：剖分式"_s,
            u"说明：轴承结构为径向滑动剖分式，轴承包角按 α=180° 计算"_s,
            u"三、宽径比和轴承宽度"_s,
            u"宽径比：B/d = 1（按表一选取）"_s,
            u"轴承宽度：B = d·(B/d) = 100×1 = 100 mm"_s,
            u"四、轴承材料的选择与验算"_s,
            u"轴承平均压强：p = F/(dB) = 10000/(100×100) = 1 MPa"_s,
            u"轴颈圆周速度：v = πdn/60000 = π×100×1000/60000 = 5.236 m/s"_s,
            u"pv值：pv = v·F/(dB) = 5.236×10000/(100×100) = 5.236 MPa·m/s"_s,
            u"轴承材料：锡锑合金 ZSnSb11Cu6（按表二选取）"_s,
            u"许用平均压强：〔p〕 = 25 MPa（由表二查得）"_s,
            u"许用速度：〔v〕 = 80 m/s（由表二查得）"_s,
            u"许用pv值：〔pv〕 = 20 MPa·m/s（由表二查得）"_s,
            u"材料验算：p = 1 MPa < 〔p〕 = 25 MPa，满足；v = 5.236 m/s < 〔v〕 = 80 m/s，满足；pv = 5.236 MPa·m/s < 〔pv〕 = 20 MPa·m/s，满足 → 符合要求，所选轴承材料可用"_s,
            u"五、承载能力计算"_s,
            u"（一）相对间隙与润滑油"_s,
            u"推荐相对间隙：ψ = (0.6～1)·⁴√v/1000 = (0.6～1)×⁴√5.236/1000 = 0.0009～0.0015"_s,
            u"相对间隙：ψ = 0.0015"_s,
            u"润滑油牌号：L-FD32（按表三选取）"_s,
            u"密度：ρ = 900 kg/m³"_s,
            u"比定压热容：Cp = 1900 J/(kg·K)"_s,
            u"平均温度：tm = 50 ℃（初取）"_s,
            u"运动粘度：ν = 20 mm²/s（由图四查得）"_s,
            u"查表：图四 粘温曲线：L-FD32 按同一粘度等级的 L-HL32、L-TSA32 曲线，tm=50 ℃ 时 ν≈21～22.1 mm²/s"_s,
            u"动力粘度：η = ρ·ν/10⁶ = 900×20/10⁶ = 0.018 Pa·s"_s,
            u"（二）最小油膜厚度"_s,
            u"计算用速度：v = πdn/60000 = π×100×1000/60000 = 5.24 m/s（取两位小数）"_s,
            u"承载量系数：CF = ψ²·(1000F)/(2ηvB) = 0.0015²×(1000×10000)/(2×0.018×5.24×100) = 1.193（即 Sommerfeld 数 So）"_s,
            u"偏心率：ε = 0.6（输入值，为表五读数 ε ≈ 0.583 的圆整值；按读数算得 hmin = 31.29 μm，输入 0.6 时为 30 μm）"_s,
            u"查表：表五 B/d=1.0 行：ε=0.5 时 CF=0.853，ε=0.6 时 CF=1.263；按 CF=1.193 线性插值得 ε=0.583"_s,
            u"最小油膜厚度：hmin = ψ·1000·d·(1-ε)/2 = 0.0015×1000×100×(1-0.6)/2 = 30 μm"_s,
            u"安全系数：S = 2（S≥2）"_s,
            u"轴颈表面粗糙度：Rz1 = 3.2 μm（微观不平度十点高度）"_s,
            u"轴承孔表面粗糙度：Rz2 = 6.3 μm（微观不平度十点高度）"_s,
            u"许用油膜厚度：〔h〕 = S·(Rz1+Rz2) = 2×(3.2+6.3) = 19 μm"_s,
            u"油膜厚度校验：hmin = 30 μm ≥ 〔h〕 = 19 μm，满足 → 符合条件,可实现液体动力润滑"_s,
            u"六、热平衡计算"_s,
            u"摩擦特性系数：Cμ = 3（输入值，为表六读数 Cμ ≈ 3.28 的圆整值；按读数算得 t1 = 42.33 ℃，输入 3 时为 42.98 ℃）"_s,
            u"查表：表六 B/d=1.0 行、ε=0.6 列：Cμ=3.28"_s,
            u"流量系数：Cq = 0.1（输入值，为表七读数 Cq ≈ 0.136 的圆整值；按读数算得 t1 = 44.84 ℃，输入 0.1 时为 42.98 ℃）"_s,
            u"查表：表七 B/d=1.0 行、ε=0.6 列：Cq=0.136"_s,
            u"润滑油温升：Δt = Cμ·0.8·p·10⁶/(Cp·Cq·ρ) = 3×0.8×1×10⁶/(1900×0.1×900) = 14.04 ℃"_s,
            u"进油温度：t1 = tm-Δt/2 = 50-14.04/2 = 42.98 ℃"_s,
            u"进油温度校验：35 ℃ ≤ t1 ≤ 45 ℃：t1 = 42.98 ℃，满足 → 35℃≤t1≤45℃，符合温度要求"_s,
            u"七、摩擦功耗、流量和间隙"_s,
            u"轴颈圆周速度：v = πdn/60000 = π×100×1000/60000 = 5.236 m/s（计算中不圆整）"_s,
            u"摩擦因数：μ = ψ·Cμ = 0.0015×3 = 0.0045"_s,
            u"摩擦功耗：Pμ = F·μ·v/1000 = 10000×0.0045×5.236/1000 = 0.2356 kW"_s,
            u"润滑油流量：qv = ψ·Cq·B·d·v/10⁶ = 0.0015×0.1×100×100×5.236/10⁶ = 7.85×10⁻⁶ m³/s"_s,
            u"直径间隙：Δ = d·ψ = 100×0.0015 = 0.15 mm"_s,
            u"最小间隙：Δmin = (1000ψ-0.125)·Δ = (1000×0.0015-0.125)×0.15 = 0.2063 mm"_s,
            u"最大间隙：Δmax = (1000ψ+0.185)·Δ = (1000×0.0015+0.185)×0.15 = 0.2528 mm"_s,
            u"八、配合选择与间隙验算"_s,
            u"直径间隙：Δ = d·ψ = 0.15 mm"_s,
            u"间隙范围：Δmin～Δmax = 0.2063～0.2528 mm（制造应保证的直径间隙）"_s,
            u"说明：ψ=0.0015 时此式给出的范围整体大于 Δ（ψ > 0.001125 时皆然），不宜用来取舍配合；下面按配合两端间隙处的校验选择"_s,
            u"校验通过范围：ψ = 0.00103～0.00167，即 Δ = 0.103～0.167 mm（各 ψ 均按初取的 tm=50 ℃ 计算，ε、Cμ、Cq 逐点按程序查表）"_s,
            u"热平衡后通过范围：ψ ≥ 0.000724（算至 ψ=0.00605 仍满足），即 Δ ≥ 0.0724 mm（各 ψ 重取 tm 使 t1=40 ℃ 达到热平衡，再校验 hmin ≥ 〔h〕；配合按此范围选择，下表两端给出各自热平衡时的 tm 与 hmin，hmin 不足者标 <〔h〕）"_s,
            u"配合｜间隙/mm｜最小间隙处 tm/hmin｜最大间隙处 tm/hmin"_s,
            u"H7/f6｜0.036～0.093｜t1 均高于 40 ℃｜55.2 ℃/28.72 μm"_s,
            u"H7/g6｜0.012～0.069｜无法求出｜t1 均高于 40 ℃"_s,
            u"H7/e8｜0.072～0.161｜t1 均高于 40 ℃｜46.1 ℃/33.65 μm"_s,
            u"H8/f7｜0.036～0.125｜t1 均高于 40 ℃｜49.3 ℃/32.26 μm"_s,
            u"H8/e8｜0.072～0.180｜t1 均高于 40 ℃｜45.1 ℃/33.14 μm"_s,
            u"H8/d9｜0.120～0.261｜50.1 ℃/31.94 μm｜43.3 ℃/30.31 μm"_s,
            u"H9/d9（选用）｜0.120～0.294｜50.1 ℃/31.94 μm｜43 ℃/28.77 μm"_s,
            u"H9/e9｜0.072～0.246｜t1 均高于 40 ℃｜43.5 ℃/30.54 μm"_s,
            u"H9/f9｜0.036～0.210｜t1 均高于 40 ℃｜44.1 ℃/32.27 μm"_s,
            u"H9/d8｜0.120～0.261｜50.1 ℃/31.94 μm｜43.3 ℃/30.31 μm"_s,
            u"H8/d8｜0.120～0.228｜50.1 ℃/31.94 μm｜43.8 ℃/31.6 μm"_s,
            u"H8/d7｜0.120～0.209｜50.1 ℃/31.94 μm｜44.2 ℃/32.35 μm"_s,
            u"H7/d7｜0.120～0.190｜50.1 ℃/31.94 μm｜44.8 ℃/32.8 μm"_s,
            u"选用配合：φ100 H9(+0.087/0)/d9(-0.120/-0.207)（间隙 0.120～0.294 mm 全在热平衡后的通过范围内，两端各按其热平衡油温校验均满足；常用配合中两端校验均满足且公差最宽）"_s,
            u"最小间隙处校验：最小间隙 Δ=0.120 mm，ψ=Δ/d=0.0012：热平衡 tm≈50.1 ℃（t1=40.03 ℃），hmin = 31.94 μm ≥ 〔h〕 = 19 μm，满足 → 满足"_s,
            u"最大间隙处校验：最大间隙 Δ=0.294 mm，ψ=Δ/d=0.00294：热平衡 tm≈43 ℃（t1=40 ℃），hmin = 28.77 μm ≥ 〔h〕 = 19 μm，满足 → 满足"_s,
            u"曲线：ψ 在 0.00103～0.00167 之间两项校验均满足（推荐范围 0.0009～0.0015）；各 ψ 按热平衡重取 tm 后，两项校验均满足：ψ ≥ 0.000724（算至 ψ=0.00605 仍满足）；按校验选配合 H9/d9：常用配合中两端校验均满足且公差最宽（按输入的 ν=20 mm²/s、tm=50 ℃ 计算，ε、Cμ、Cq 逐点查表五至表七）"_s,
            u"油温曲线：取 tm ≈ 47 ℃ 时热平衡成立（t1 = 40 ℃）；tm 在 43.1～50.8 ℃ 之间两项校验均满足（ψ=0.0015 不变；各 tm 的 ν 由输入的 ν=20 mm²/s、tm=50 ℃ 按图四的粘温线换算，ε、Cμ、Cq 逐点查表五至表七；tm 低于 25 ℃ 时表中无值，图中未画）"_s,
            u"设计区域：两项校验均满足的区域在 ψ ≥ 0.000647、tm = 38.2～67.4 ℃ 之内，区域延伸到图外；本设计（ψ=0.0015，tm=50 ℃）在区域内（阴影为 hmin ≥ 〔h〕且 35 ℃ ≤ t1 ≤ 45 ℃ 的 ψ 与 tm）"_s,
            u"图1 相对间隙ψ与最小油膜厚度、进油温度"_s,
            u"图2 平均油温tm与最小油膜厚度、进油温度"_s,
            u"图3 设计区域图（ψ–tm）"_s,
            u"九、主要设计结果"_s,
            u"项目｜符号｜数值｜单位"_s,
            u"轴颈直径｜d｜100｜mm"_s,
            u"轴承宽度｜B｜100｜mm"_s,
            u"宽径比｜B/d｜1｜"_s,
            u"轴承材料｜｜锡锑合金 ZSnSb11Cu6｜"_s,
            u"相对间隙｜ψ｜0.0015｜"_s,
            u"直径间隙｜Δ｜0.15｜mm"_s,
            u"配合｜｜H9/d9｜"_s,
            u"润滑油牌号｜｜L-FD32｜"_s,
            u"平均油温｜tm｜50｜℃"_s,
            u"动力粘度｜η｜0.018｜Pa·s"_s,
            u"承载量系数｜CF｜1.193｜"_s,
            u"偏心率｜ε｜0.6｜"_s,
            u"最小油膜厚度｜hmin｜30｜μm"_s,
            u"许用油膜厚度｜〔h〕｜19｜μm"_s,
            u"进油温度｜t1｜42.98｜℃"_s,
            u"摩擦因数｜μ｜0.0045｜"_s,
            u"摩擦功耗｜Pμ｜0.2356｜kW"_s,
            u"润滑油流量｜qv｜7.85×10⁻⁶｜m³/s"_s,
            u"图4 轴承示意图（间隙放大画出，浅蓝为油膜）"_s,
            u"十、运行状态校核"_s,
            u"线膨胀系数：α瓦 = 11.5×10⁻⁶ /K，钢轴颈 α轴 = 11.5×10⁻⁶ /K（锡锑合金为钢背上的薄衬层，随钢背胀缩；按机械设计手册所列 20～100 ℃ 的平均值）"_s,
            u"最小间隙处运行间隙：Δrun = Δ + (α瓦 - α轴)·d·(t - 20) = 0.120 + (11.5 - 11.5)×10⁻⁶×100×(50.1 - 20) = 0.1200 mm（ψrun = 0.0012；t 取运行间隙下热平衡的 tm，即 t1=40 ℃ 时的 tm）"_s,
            u"最小间隙处运行时校验：ψrun = 0.0012：热平衡 tm≈50.1 ℃（t1=40.03 ℃），hmin = 31.94 μm ≥ 〔h〕 = 19 μm，满足 → 满足"_s,
            u"最大间隙处运行间隙：Δrun = Δ + (α瓦 - α轴)·d·(t - 20) = 0.294 + (11.5 - 11.5)×10⁻⁶×100×(43 - 20) = 0.2940 mm（ψrun = 0.00294；t 取运行间隙下热平衡的 tm，即 t1=40 ℃ 时的 tm）"_s,
            u"最大间隙处运行时校验：ψrun = 0.00294：热平衡 tm≈43 ℃（t1=40 ℃），hmin = 28.77 μm ≥ 〔h〕 = 19 μm，满足 → 满足"_s,
            u"过渡转速：ntr = 383 r/min（F、ψ=0.0015、油品和表面粗糙度不变，各转速下重求热平衡，使 t1=40 ℃，求 hmin = 〔h〕 时的转速；若 tm 保持初取的 50 ℃，ntr ≈ 490 r/min）"_s,
            u"转速裕度：n/ntr = 1000/383 = 2.61 < 3 → 不满足：工作转速低于过渡转速的 3 倍，起动、停车时混合摩擦较长（Vogelpohl 的经验：工作转速宜不低于过渡转速的 3 倍）"_s,
            u"结论"_s,
            u"材料验算：符合要求，所选轴承材料可用"_s,
            u"油膜厚度校验：符合条件,可实现液体动力润滑"_s,
            u"进油温度校验：35℃≤t1≤45℃，符合温度要求"_s,
            u"最小间隙处校验：满足"_s,
            u"最大间隙处校验：满足"_s,
            u"最小间隙处运行时校验：满足"_s,
            u"最大间隙处运行时校验：满足"_s,
            u"转速裕度：不满足：工作转速低于过渡转速的 3 倍，起动、停车时混合摩擦较长"_s,
            u"热平衡：进油温度为 40 ℃ 时热平衡成立于 tm ≈ 47 ℃；初取 tm = 50 ℃，得 t1 = 42.98 ℃，在 35～45 ℃ 之内，初取值可用"_s,
            u"设计结论：材料验算、油膜厚度校验、进油温度校验均符合要求。按校验选用配合 H9/d9（常用配合中两端校验均满足且公差最宽），其最小、最大间隙处各按热平衡油温校验均满足。运行状态校核（教材步骤之外）中转速裕度未通过，见第十节。"_s,
        };
        for (int i = 0; i < expected.size(); ++i)
            QTest::addRow("line %d", i + 1) << i + 1 << expected.at(i);
        QTest::addRow("no more") << int(expected.size() + 1) << QString();
    }
    void workedDesign() {
        QFETCH(int, line);
        QFETCH(QString, text);
        // Made once for all the rows: the sheet works out the design map, thousands of
        // designs, which the sanitized build takes its time over.
        static const QStringList lines = [] {
            Design design;
            enterWorkedDesign(design);
            return report::plainText(report::calculationSheet(design, someDay));
        }();
        QCOMPARE(lines.value(line - 1), text);
    }

    // The worked design passes the windows' checks, by name, and the fit the checks choose
    // passes at both its ends. Typed as the worked example types them, ε, Cμ and Cq are what
    // the pictures give rounded to the digits typed (ν 20 is a careful reading of 21～22.1), so
    // the conclusion is the same as when typed as the program reads them: the checks alone.
    void workedDesignConclusion_data() {
        QTest::addColumn<bool>("readRight");
        QTest::addColumn<QString>("summary");
        QTest::newRow("as the example types them")
            << false
            << u"材料验算、油膜厚度校验、进油温度校验均符合要求。按校验选用配合 H9/d9（常用配合中两端校验均满足且公差最宽），其最小、最大间隙处各按热平衡油温校验均满足。运行状态校核（教材步骤之外）中转速裕度未通过，见第十节。"_s;
        QTest::newRow("as the pictures give them")
            << true
            << u"材料验算、油膜厚度校验、进油温度校验均符合要求。按校验选用配合 H9/d9（常用配合中两端校验均满足且公差最宽），其最小、最大间隙处各按热平衡油温校验均满足。运行状态校核（教材步骤之外）中转速裕度未通过，见第十节。"_s;
    }
    void workedDesignConclusion() {
        QFETCH(bool, readRight);
        Design design;
        enterWorkedDesign(design);
        if (readRight) {
            // ν of the grade-32 lines at 50 ℃, then CF again, and ε, Cμ and Cq as read for it.
            design.form1.edit(Form1Id::Textyunn, u"21"_s);
            Form2Fields& f2 = design.form2;
            f2.fire(Form2Id::Command1, Event::Pressed);
            const double cf = f2.number(Form2Id::Textcf);
            const auto read = [](double value) { return formatRounded(value, Mask::Decimals3); };
            const QString eps = read(readings::eccentricityFor(1, cf).value);
            f2.edit(Form2Id::Textybsl, eps);
            const double e = ReadNumber(eps);
            f2.edit(Form2Id::Textmctx,
                    read(readings::coefficientAt(readings::CoefficientTable::FrictionCharacteristic,
                                                 1, e)
                             .value));
            f2.edit(Form2Id::Textcq,
                    read(readings::coefficientAt(readings::CoefficientTable::FlowCoefficient, 1, e)
                             .value));
            for (Form2Id button : {Form2Id::Command2, Form2Id::Command3, Form2Id::Command4})
                f2.fire(button, Event::Pressed);
        }
        const report::CalculationSheet sheet = sharedStudies::sheetWithCoarseMap(design, someDay);
        QCOMPARE(sheet.overall, SheetVerdict::Passed);
        QTEST(sheet.summary, "summary");
        QCOMPARE(sheet.date, someDay);
        QCOMPARE(sheet.program, u"Varnek设计"_s);
        const QStringList text = report::plainText(sheet);
        // No reading disagrees either way; the rounded ones say what the reading gives.
        QVERIFY(text.filter(u"读数核对"_s).isEmpty());
        QVERIFY(text.filter(u"输入值，与"_s).isEmpty());
        QCOMPARE(text.filter(u"的圆整值"_s).isEmpty(), readRight);
    }

    // The fits are chosen by Δ and Δmin～Δmax as section 七 shows them, rounded as the window
    // rounds them: never a range of more figures than the window's.
    void fitRangeAsShown_data() {
        QTest::addColumn<QString>("diameter");
        QTest::addColumn<QString>("psi");
        QTest::addColumn<QString>("range");
        // Unrounded, Δmin and Δmax would print as 0.04524 and 0.05866.
        QTest::newRow("d 37, ψ 0.00117") << u"37"_s << u"0.00117"_s << u"0.0452～0.0587"_s;
        QTest::newRow("the worked design") << u"100"_s << u"0.0015"_s << u"0.2063～0.2528"_s;
    }
    void fitRangeAsShown() {
        QFETCH(QString, diameter);
        QFETCH(QString, psi);
        QFETCH(QString, range);
        Design design;
        worked::attachReactions(design);
        worked::enterFirstWindow(design);
        design.form1.edit(Form1Id::Textd, diameter);
        design.form1.edit(Form1Id::Textjx, psi);
        worked::enterSecondWindow(design);
        const report::CalculationSheet sheet = sharedStudies::sheetWithCoarseMap(design, someDay);
        const QString shown = lineOf(sheet, u"七"_s, u"最小间隙"_s).value + u'～' +
                              lineOf(sheet, u"七"_s, u"最大间隙"_s).value;
        QCOMPARE(shown, range);
        QCOMPARE(lineOf(sheet, u"八"_s, u"间隙范围"_s).value, u"Δmin～Δmax = %1 mm"_s.arg(range));
        QCOMPARE(lineOf(sheet, u"八"_s, u"直径间隙"_s).value,
                 u"Δ = d·ψ = %1 mm"_s.arg(lineOf(sheet, u"七"_s, u"直径间隙"_s).value));
    }

    // Where t1 misses 35～45 ℃ the remedy gives the tm at which the balance holds, to be
    // assumed next, and a change of clearance only the way that moves t1 towards the range (at
    // the tm assumed t1 rises with ψ): smaller where too warm; larger, with finer surfaces,
    // where too cold.
    void inletRemedyByDirection_data() {
        QTest::addColumn<QString>("tm");
        QTest::addColumn<QString>("cq");
        QTest::addColumn<QString>("remedy");
        QTest::addColumn<QString>("balanced");
        // tm 60 ℃: t1 = 60 − 14.04/2 ≈ 52.98 ℃. Cq 0.04: Δt ≈ 35.09, t1 ≈ 32.46 ℃. The balance
        // takes the tables' Cq, and ν 20 at the tm assumed: at 60 ℃ a thicker oil than at 50 ℃.
        QTest::newRow("too warm")
            << u"60"_s << u"0.1"_s
            << u"t1 高于 45 ℃，轴承易于达到热平衡，承载能力尚有余量：应改取平均油温 tm ≈ 49.1 ℃（热平衡时 t1 = 40 ℃）重新计算；也可适当减小间隙"_s
            << u"49.1"_s;
        QTest::newRow("too cold")
            << u"50"_s << u"0.04"_s
            << u"t1 低于 35 ℃，轴承不易达到热平衡：应改取平均油温 tm ≈ 47 ℃（热平衡时 t1 = 40 ℃）重新计算；也可适当加大间隙，并降低轴颈和轴瓦的表面粗糙度"_s
            << u"47"_s;
    }
    void inletRemedyByDirection() {
        QFETCH(QString, tm);
        QFETCH(QString, cq);
        QFETCH(QString, remedy);
        QFETCH(QString, balanced);
        Design design;
        worked::attachReactions(design);
        worked::enterFirstWindow(design);
        design.form1.edit(Form1Id::Texttm, tm);
        worked::enterSecondWindow(design);
        design.form2.edit(Form2Id::Textcq, cq);
        const report::CalculationSheet sheet = sharedStudies::sheetWithCoarseMap(design, someDay);
        const SheetLine check = lineOf(sheet, u"六"_s, u"进油温度校验"_s);
        QCOMPARE(check.verdict, SheetVerdict::Failed);
        QCOMPARE(check.value, u"不符合温度要求：%1"_s.arg(remedy));
        QVERIFY2(sheet.summary.contains(remedy), qPrintable(sheet.summary));
        QVERIFY(!sheet.summary.contains(u"应另选配合或重新选择相对间隙ψ"_s));
        // The conclusion gives where the balance holds, and the same remedy for the tm assumed.
        const SheetLine balance = lineOf(sheet, u"结论"_s, u"热平衡"_s);
        QCOMPARE(balance.verdict, SheetVerdict::Failed);
        QVERIFY2(
            balance.value.startsWith(
                u"进油温度为 40 ℃ 时热平衡成立于 tm ≈ %1 ℃；初取 tm = %2 ℃"_s.arg(balanced, tm)),
            qPrintable(balance.value));
        QVERIFY(balance.value.endsWith(remedy));
    }

    // What Δmin～Δmax gives for this ψ, said in a line: above 0.001125 the whole range lies
    // above Δ, below 0.000815 under it, between the two it holds Δ.
    void rangeRemark_data() {
        QTest::addColumn<QString>("psi");
        QTest::addColumn<QString>("remark");
        QTest::newRow("ψ 0.0015")
            << u"0.0015"_s
            << u"ψ=0.0015 时此式给出的范围整体大于 Δ（ψ > 0.001125 时皆然），不宜用来取舍配合；下面按配合两端间隙处的校验选择"_s;
        QTest::newRow("ψ 0.001")
            << u"0.001"_s << u"ψ=0.001 时此式给出的范围包含 Δ；配合仍按其两端间隙处的校验选择"_s;
        QTest::newRow("ψ 0.0007")
            << u"0.0007"_s
            << u"ψ=0.0007 时此式给出的范围整体小于 Δ（ψ < 0.000815 时皆然），不宜用来取舍配合；下面按配合两端间隙处的校验选择"_s;
    }
    void rangeRemark() {
        QFETCH(QString, psi);
        QFETCH(QString, remark);
        Design design;
        worked::attachReactions(design);
        worked::enterFirstWindow(design);
        design.form1.edit(Form1Id::Textjx, psi);
        worked::enterSecondWindow(design);
        const report::CalculationSheet sheet = sharedStudies::sheetWithCoarseMap(design, someDay);
        const auto lines = linesOf(sheet);
        const auto remarkLine = std::find_if(lines.cbegin(), lines.cend(), [](const auto& entry) {
            return entry.first.startsWith(u"八"_s) && entry.second.name == u"说明"_s;
        });
        QVERIFY(remarkLine != lines.cend());
        QCOMPARE(remarkLine->second.value, remark);
    }

    // Where no fit lies where the balanced design passes, the sheet says so plainly, gives the
    // band in mm, and names the fit that overlaps it most with what fails where. Rz 8 and 8 μm:
    // [h] 32 μm, met with the balance closed from Δ 0.1202 to 0.218 mm; H8/d9 (0.120 to 0.261)
    // overlaps most and misses at both ends: 31.94 and 30.31 μm.
    void noFitSaysSoPlainly() {
        Design design;
        worked::attachReactions(design);
        worked::enterFirstWindow(design);
        worked::enterSecondWindow(design);
        design.form2.edit(Form2Id::Textrz1, u"8"_s);
        design.form2.edit(Form2Id::Textrz2, u"8"_s);
        const report::CalculationSheet sheet = sharedStudies::sheetWithCoarseMap(design, someDay);
        const SheetLine none = lineOf(sheet, u"八"_s, u"选用配合"_s);
        QCOMPARE(none.value, u"无满足要求的配合"_s);
        QCOMPARE(none.note, u"没有一个配合的间隙全在 Δ = 0.12～0.218 mm 之内且两端均满足"_s);
        QVERIFY(lineOf(sheet, u"八"_s, u"最接近的配合"_s)
                    .value.startsWith(u"φ100 H8(+0.054/0)/d9(-0.120/-0.207)"_s));
        for (const QString& end : {u"最小间隙处校验"_s, u"最大间隙处校验"_s}) {
            const SheetLine film = lineOf(sheet, u"八"_s, end);
            QCOMPARE(film.verdict, SheetVerdict::Failed);
            QVERIFY2(film.conditions.join(QString()).contains(u"〔h〕 = 32 μm"_s),
                     qPrintable(film.conditions.join(QString())));
        }
        QCOMPARE(sheet.overall, SheetVerdict::Failed);
        QVERIFY2(
            sheet.summary.contains(u"没有一个配合的间隙全在热平衡后的通过范围（Δ = 0.12～0.218 "
                                   u"mm）内且两端均满足；重叠最多的 H8/d9"_s),
            qPrintable(sheet.summary));
        QCOMPARE(lineOf(sheet, u"结论"_s, u"最大间隙处校验"_s).verdict, SheetVerdict::Failed);
        const QStringList text = report::plainText(sheet);
        QVERIFY(text.filter(u"配合｜｜—｜"_s).size() == 1);
    }

    // A value the table does not give cannot be found wrong: [pv] of AlSn20Cu is "无法核对".
    void valueTheTableDoesNotGive() {
        Design design;
        enterWorkedDesign(design);
        worked::choose(design.form1, Form1Id::Cmb3, u"铝基合金"_s);
        worked::choose(design.form1, Form1Id::Cmb4, u"AlSn20Cu"_s);
        design.form1.edit(Form1Id::Textpv, u"10"_s);
        const report::CalculationSheet sheet = sharedStudies::sheetWithCoarseMap(design, someDay);
        QCOMPARE(lineOf(sheet, u"四"_s, u"许用pv值"_s).note,
                 u"输入值，无法查表核对：表二未给出铝基合金 AlSn20Cu的〔pv〕"_s);
        QVERIFY(
            lineOf(sheet, u"结论"_s, u"无法核对"_s).value.startsWith(u"〔pv〕 = 10 无法核对"_s));
        QVERIFY(!sheet.summary.contains(u"〔pv〕 的输入值与查表读数不符"_s));
        QVERIFY2(sheet.summary.contains(u"〔pv〕 的输入值无法查表核对"_s),
                 qPrintable(sheet.summary));
    }

    // Where hmin has no value at any speed (ν typed absurdly), the margin of the speed is not
    // judged: neither "满足" nor "不满足".
    void speedMarginNotJudgedWithoutValues() {
        Design design;
        enterWorkedDesign(design);
        design.form1.edit(Form1Id::Textyunn, u'1' + QString(300, u'0'));
        const report::CalculationSheet sheet = sharedStudies::sheetWithCoarseMap(design, someDay);
        const SheetLine margin = lineOf(sheet, u"十"_s, u"转速裕度"_s);
        QCOMPARE(margin.verdict, SheetVerdict::NotChecked);
        QCOMPARE(margin.value, u"未校验"_s);
        QVERIFY(margin.conditions.first().contains(u"hmin 均无值"_s));
    }

    // Nothing entered: every value is missing, none is a 0, and no check is made.
    void emptyDesign() {
        Design design;
        const report::CalculationSheet sheet = sharedStudies::sheetWithCoarseMap(design, someDay);
        int values = 0;
        for (const auto& [section, line] : linesOf(sheet)) {
            switch (line.kind) {
            case SheetLine::Kind::Quantity:
            case SheetLine::Kind::Choice:
                if (section == u"结论"_s)
                    break;
                QVERIFY2(line.value == u"—"_s, qPrintable(line.name + u": "_s + line.value));
                ++values;
                break;
            case SheetLine::Kind::Check:
                QCOMPARE(line.verdict, SheetVerdict::NotChecked);
                QCOMPARE(line.value, u"未校验"_s);
                break;
            case SheetLine::Kind::Reading:
                QFAIL(qPrintable(u"a reading without values: "_s + line.value));
            }
        }
        QCOMPARE(values, 44);
        QCOMPARE(sheet.overall, SheetVerdict::NotChecked);
        QCOMPARE(lineOf(sheet, u"四"_s, u"材料验算"_s).note,
                 u"缺少 F、n、d、B、〔p〕、〔v〕、〔pv〕"_s);
        QCOMPARE(lineOf(sheet, u"四"_s, u"轴承平均压强"_s).numbers, u"—/(—×—)"_s);
        QCOMPARE(lineOf(sheet, u"四"_s, u"轴承材料"_s).value, u"—"_s);
        QCOMPARE(lineOf(sheet, u"五"_s, u"润滑油牌号"_s).value, u"—"_s);
        QCOMPARE(lineOf(sheet, u"八"_s, u"配合"_s).note, u"缺少 d 或 ψ，无法选择配合"_s);
        // The summary table has a row for every result, each missing, and no unit to a "—".
        const auto nine =
            std::find_if(sheet.sections.cbegin(), sheet.sections.cend(),
                         [](const report::SheetSection& s) { return s.title.startsWith(u"九"_s); });
        QVERIFY(nine != sheet.sections.cend());
        const report::SheetSection& results = *nine;
        QVERIFY(results.table);
        QCOMPARE(results.table->rows.size(), 18);
        for (const QStringList& row : results.table->rows) {
            QCOMPARE(row.value(2), u"—"_s);
            QCOMPARE(row.value(3), QString());
        }
        // Without a bore there is nothing to sketch.
        QVERIFY(results.figures.isEmpty());
    }

    // Empty fields show as missing in their lines and in every formula that uses them; a
    // result that has no inputs is missing too, never a 0.
    void missingValues_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expression");
        QTest::newRow("an empty input") << u"六"_s << u"流量系数"_s << u"Cq = —"_s;
        QTest::newRow("a result of an empty field")
            << u"六"_s << u"润滑油温升"_s
            << u"Δt = Cμ·0.8·p·10⁶/(Cp·Cq·ρ) = 3×0.8×1×10⁶/(—×—×900) = —"_s;
        QTest::newRow("a result of a missing result")
            << u"六"_s << u"进油温度"_s << u"t1 = tm-Δt/2 = 50-—/2 = —"_s;
        QTest::newRow("a result field left empty")
            << u"七"_s << u"润滑油流量"_s
            << u"qv = ψ·Cq·B·d·v/10⁶ = 0.0015×—×100×100×5.236/10⁶ = —"_s;
        QTest::newRow("no material chosen") << u"四"_s << u"轴承材料"_s << u"—"_s;
    }
    void missingValues() {
        QFETCH(QString, section);
        QFETCH(QString, name);
        QFETCH(QString, expression);
        Design design;
        enterWorkedDesign(design);
        design.form1.edit(Form1Id::Textcp, QString());
        design.form1.setText(Form1Id::Cmb3, catalogue::familyPrompt);
        design.form1.setText(Form1Id::Cmb4, catalogue::gradePrompt);
        design.form2.edit(Form2Id::Textcq, QString());
        design.form2.setText(Form2Id::Textdt, QString());
        design.form2.setText(Form2Id::Textt1, QString());
        design.form2.setText(Form2Id::Textqv, QString());
        const report::CalculationSheet sheet = sharedStudies::sheetWithCoarseMap(design, someDay);
        QCOMPARE(report::expressionOf(lineOf(sheet, section, name)), expression);
    }

    // A check that the values fail is failed, whether or not the window's button was pressed,
    // and the sheet says so in its section, in the conclusion and at the top.
    void failedCheck_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("secondWindow");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("condition");
        QTest::newRow("pv above its allowable")
            << int(Form1Id::Textpv) << false << u"5"_s << u"四"_s << u"材料验算"_s
            << u"pv = 5.236 MPa·m/s ≥ 〔pv〕 = 5 MPa·m/s，不满足"_s;
        QTest::newRow("p equal to its allowable")
            << int(Form1Id::Textpp) << false << u"1"_s << u"四"_s << u"材料验算"_s
            << u"p = 1 MPa ≥ 〔p〕 = 1 MPa，不满足"_s;
        QTest::newRow("film thinner than the roughness allows")
            << int(Form2Id::Textrz2) << true << u"12"_s << u"五"_s << u"油膜厚度校验"_s
            << u"hmin = 30 μm < 〔h〕 = 30.4 μm，不满足"_s;
        QTest::newRow("inlet temperature below 35 ℃")
            << int(Form2Id::Textt1) << true << u"34.99"_s << u"六"_s << u"进油温度校验"_s
            << u"35 ℃ ≤ t1 ≤ 45 ℃：t1 = 34.99 ℃，不满足"_s;
    }
    void failedCheck() {
        QFETCH(int, field);
        QFETCH(bool, secondWindow);
        QFETCH(QString, text);
        QFETCH(QString, section);
        QFETCH(QString, check);
        QFETCH(QString, condition);
        Design design;
        enterWorkedDesign(design);
        // As the window leaves it: a failed check of the second window clears its verdict.
        if (secondWindow) {
            design.form2.editTextAt(field, text);
            design.form2.setText(check == u"油膜厚度校验"_s ? Form2Id::Label10 : Form2Id::Label15,
                                 QString());
        } else {
            design.form1.editTextAt(field, text);
            design.form1.setText(Form1Id::Label11, u"不符合要求，请重新选择"_s);
        }
        const report::CalculationSheet sheet = sharedStudies::sheetWithCoarseMap(design, someDay);
        const SheetLine line = lineOf(sheet, section, check);
        QCOMPARE(line.verdict, SheetVerdict::Failed);
        QVERIFY2(line.conditions.contains(condition), qPrintable(line.conditions.join(u'|')));
        QVERIFY2(line.value.startsWith(u"不符合"_s), qPrintable(line.value));
        QCOMPARE(lineOf(sheet, u"结论"_s, check).value, line.value);
        QCOMPARE(sheet.overall, SheetVerdict::Failed);
        QVERIFY2(sheet.summary.startsWith(u"本设计不符合要求：%1未通过。"_s.arg(check)),
                 qPrintable(sheet.summary));
    }

    // The window's verdict counts only for the values it was given: one not shown, or shown
    // before the values changed, leaves the check open.
    void checkNotMade_data() {
        QTest::addColumn<int>("verdictLabel");
        QTest::addColumn<bool>("secondWindow");
        QTest::addColumn<QString>("check");
        QTest::newRow("material") << int(Form1Id::Label11) << false << u"材料验算"_s;
        QTest::newRow("film") << int(Form2Id::Label10) << true << u"油膜厚度校验"_s;
        QTest::newRow("inlet temperature") << int(Form2Id::Label15) << true << u"进油温度校验"_s;
    }
    void checkNotMade() {
        QFETCH(int, verdictLabel);
        QFETCH(bool, secondWindow);
        QFETCH(QString, check);
        Design design;
        enterWorkedDesign(design);
        if (secondWindow)
            design.form2.setTextAt(verdictLabel, QString());
        else
            design.form1.setTextAt(verdictLabel, u"不符合要求，请重新选择"_s);
        const report::CalculationSheet sheet = sharedStudies::sheetWithCoarseMap(design, someDay);
        const SheetLine line = lineOf(sheet, u""_s, check);
        QCOMPARE(line.verdict, SheetVerdict::NotChecked);
        QCOMPARE(line.value, u"未校验"_s);
        QCOMPARE(line.note, u"窗口中尚未按当前数据校验"_s);
        QCOMPARE(sheet.overall, SheetVerdict::NotChecked);
        QVERIFY2(sheet.summary.startsWith(u"本设计尚未完成校验：%1未校验。"_s.arg(check)),
                 qPrintable(sheet.summary));
    }

    // A window refreshes a result only when its own input changes. A result left from
    // earlier values is printed as the window shows it, and marked with what the window's
    // calculation gives now.
    void resultLeftFromEarlierValues_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("note");
        QTest::newRow("CF") << u"五"_s << u"承载量系数"_s << u"1.193"_s
                            << u"即 Sommerfeld 数 So；窗口中的值未重算，按当前数据应为 2.12"_s;
        QTest::newRow("hmin") << u"五"_s << u"最小油膜厚度"_s << u"30"_s
                              << u"窗口中的值未重算，按当前数据应为 40"_s;
        QTest::newRow("μ") << u"七"_s << u"摩擦因数"_s << u"0.0045"_s
                           << u"窗口中的值未重算，按当前数据应为 0.006"_s;
        QTest::newRow("Δ") << u"七"_s << u"直径间隙"_s << u"0.15"_s
                           << u"窗口中的值未重算，按当前数据应为 0.2"_s;
        // Pμ follows μ as shown, which has not changed.
        QTest::newRow("Pμ") << u"七"_s << u"摩擦功耗"_s << u"0.2356"_s << QString();
    }
    void resultLeftFromEarlierValues() {
        QFETCH(QString, section);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, note);
        Design design;
        enterWorkedDesign(design);
        design.form1.edit(Form1Id::Textjx, u"0.002"_s);
        const SheetLine line =
            lineOf(sharedStudies::sheetWithCoarseMap(design, someDay), section, name);
        QCOMPARE(line.value, value);
        QCOMPARE(line.note, note);
    }

    void resultNotYetComputed() {
        Design design;
        worked::attachReactions(design);
        worked::enterFirstWindow(design);
        const SheetLine line =
            lineOf(sharedStudies::sheetWithCoarseMap(design, someDay), u"五"_s, u"承载量系数"_s);
        QCOMPARE(report::expressionOf(line),
                 u"CF = ψ²·(1000F)/(2ηvB) = 0.0015²×(1000×10000)/(2×0.018×5.24×100) = —"_s);
        QCOMPARE(line.note, u"即 Sommerfeld 数 So；尚未计算"_s);
    }

    // A negative number goes into a formula in brackets.
    void negativeNumbersInBrackets() {
        Design design;
        enterWorkedDesign(design);
        design.form2.setText(Form2Id::Textdt, u"-4"_s);
        QCOMPARE(lineOf(sharedStudies::sheetWithCoarseMap(design, someDay), u"六"_s, u"进油温度"_s)
                     .numbers,
                 u"50-(-4)/2"_s);
    }

    // What the user worked out with an interpolation panel is shown beside the table reading.
    void interpolationPanels() {
        Design design;
        enterWorkedDesign(design);
        Form2Fields& f2 = design.form2;
        f2.edit(Form2Id::Textccf, u"1.19"_s);
        f2.edit(Form2Id::Textccf1, u"1.0"_s);
        f2.edit(Form2Id::Textccf2, u"1.5"_s);
        f2.edit(Form2Id::Texty1, u"0.6"_s);
        f2.edit(Form2Id::Texty2, u"0.7"_s);
        f2.setText(Form2Id::Texty, u"0.638"_s);
        f2.edit(Form2Id::Textyyy, u"0.62"_s);
        f2.setText(Form2Id::Textccq, u"0.142"_s);
        const report::CalculationSheet sheet = sharedStudies::sheetWithCoarseMap(design, someDay);
        QCOMPARE(lineOf(sheet, u"五"_s, u"插值"_s).value,
                 u"已知 CF=1.19，介于 1 与 1.5 之间，对应 ε 为 0.6 与 0.7，所求 ε=0.638"_s);
        QCOMPARE(lineOf(sheet, u"六"_s, u"插值"_s).value,
                 u"已知 ε=0.62，介于 — 与 — 之间，对应 Cq 为 — 与 —，所求 Cq=0.142"_s);
    }

    // Where a looked-up value lies in its table: the row of B/d, the neighbouring columns
    // and what a straight line between them gives.
    void eccentricityReading_data() {
        QTest::addColumn<QString>("widthRatio");
        QTest::addColumn<QString>("cf");
        QTest::addColumn<QString>("reading");
        QTest::newRow("between two columns")
            << u"1"_s << u"1.19274809160305"_s
            << u"表五 B/d=1.0 行：ε=0.5 时 CF=0.853，ε=0.6 时 CF=1.263；按 CF=1.193 线性插值得 ε=0.583"_s;
        QTest::newRow("on a column")
            << u"0.8"_s << u"0.972"_s << u"表五 B/d=0.8 行：ε=0.6 时 CF=0.972，即所求"_s;
        QTest::newRow("below the row")
            << u"2"_s << u"0.5"_s << u"表五 B/d=2.0 行：CF=0.5 超出表列范围（0.763～110.79）"_s;
        // Between two rows the reading is made in the straight line between them, as the
        // marks on the picture point at both.
        QTest::newRow("B/d between rows")
            << u"0.85"_s << u"1"_s
            << u"表五 B/d=0.8 与 0.9 两行之间（按 B/d=0.85 线性插值）：ε=0.5 时 CF≈0.701，ε=0.6 时 CF≈1.045；按 CF=1 线性插值得 ε=0.587"_s;
        QTest::newRow("B/d beyond the rows")
            << u"2.5"_s << u"1"_s << u"表五无 B/d=2.5 一行（表列 B/d 为 0.4～2.0）"_s;
        QTest::newRow("no CF yet") << u"1"_s << QString() << QString();
        QTest::newRow("no B/d") << QString() << u"1.19"_s << QString();
    }
    void eccentricityReading() {
        QFETCH(QString, widthRatio);
        QFETCH(QString, cf);
        QFETCH(QString, reading);
        QCOMPARE(report::eccentricityReading(widthRatio, cf), reading);
    }

    void coefficientReading_data() {
        QTest::addColumn<bool>("flow");
        QTest::addColumn<QString>("widthRatio");
        QTest::addColumn<QString>("eps");
        QTest::addColumn<QString>("reading");
        QTest::newRow("Cμ on a column")
            << false << u"1"_s << u"0.6"_s << u"表六 B/d=1.0 行、ε=0.6 列：Cμ=3.28"_s;
        QTest::newRow("Cμ between columns")
            << false << u"1"_s << u"0.62"_s
            << u"表六 B/d=1.0 行：ε=0.6 时 Cμ=3.28，ε=0.65 时 Cμ=2.92；按 ε=0.62 线性插值得 Cμ=3.136"_s;
        QTest::newRow("Cq between columns")
            << true << u"0.8"_s << u"0.583"_s
            << u"表七 B/d=0.8 行：ε=0.5 时 Cq=0.138，ε=0.6 时 Cq=0.158；按 ε=0.583 线性插值得 Cq=0.155"_s;
        QTest::newRow("Cμ between rows, on a column")
            << false << u"0.85"_s << u"0.6"_s
            << u"表六 B/d=0.8 与 0.9 两行之间（按 B/d=0.85 线性插值），ε=0.6 列：Cμ≈3.985"_s;
        QTest::newRow("ε beyond the columns")
            << true << u"1"_s << u"0.995"_s
            << u"表七 B/d=1.0 行：ε=0.995 超出表列范围（0.3～0.99）"_s;
    }
    void coefficientReading() {
        QFETCH(bool, flow);
        QFETCH(QString, widthRatio);
        QFETCH(QString, eps);
        QFETCH(QString, reading);
        const auto table = flow ? readings::CoefficientTable::FlowCoefficient
                                : readings::CoefficientTable::FrictionCharacteristic;
        QCOMPARE(report::coefficientReading(table, widthRatio, eps), reading);
    }
};

QTEST_GUILESS_MAIN(TestCalculationSheet)
#include "test_calculation_sheet.moc"
