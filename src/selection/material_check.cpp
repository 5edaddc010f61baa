#include "material_check.h"

#include "grade_refill.h"
#include "numbers.h"

namespace bearing::selection {

namespace {

const QString radialBearing = QStringLiteral("径向轴承");
constexpr int splitStructure = 1;

void showStructureRemark(Form1Sheet& s) {
    const bool splitRadial =
        s.text(Form1Id::Cmb1) == radialBearing && s.field(Form1Id::Cmb2).chosen == splitStructure;
    s.setText(Form1Id::Label10,
              splitRadial ? QStringLiteral("轴承结构为径向滑动 剖分式 轴承包角按a=180℃计算")
                          : QString());
}

void checkMaterial(Design& design) {
    Form1Sheet& s = design.form1;
    Module1& m = design.module1;
    // Any arithmetic fault ends the check without a verdict: no pressure (a zero area), and
    // any number beyond a double's range on the way.
    const std::optional<double> pressure = meanPressure(s);
    if (!pressure)
        return;
    m.MeanPressure = *pressure;
    ComputeSpeed(s, m);
    const double allowedP = s.number(Form1Id::Textpp);
    const double allowedV = s.number(Form1Id::Textvv);
    const double allowedPv = s.number(Form1Id::Textpv);
    const double pv = m.JournalSpeed * m.MeanPressure;
    if (!allFinite({m.JournalSpeed, pv, allowedP, allowedV, allowedPv}))
        return;
    // Strict: a value equal to its allowable fails.
    const bool passes = allowedP > m.MeanPressure && allowedV > m.JournalSpeed && allowedPv > pv;
    if (passes) {
        s.setText(Form1Id::Label11, QStringLiteral("符合要求，所选轴承材料可用"));
        return;
    }
    s.setText(Form1Id::Label11, QStringLiteral("不符合要求，请重新选择"));
    if (design.desktop)
        design.desktop->focus(Form1Id::Textbd);
}

} // namespace

void attachMaterialCheck(Design& design) {
    Form1Sheet& s = design.form1;
    s.on(Form1Id::Cmb2, Event::Chosen, [&s] { showStructureRemark(s); });
    s.on(Form1Id::Cmb3, Event::Chosen, [&s] { refillGrades(s, s.field(Form1Id::Cmb3).chosen); });
    s.on(Form1Id::Command1, Event::Pressed, [&design] { checkMaterial(design); });
}

} // namespace bearing::selection
