#include "material_check.h"

#include "grade_refill.h"
#include "speed_and_pressure.h"
#include "verdicts.h"

namespace bearing::first_window {

namespace {

void showStructureRemark(Form1Fields& s) {
    const bool splitRadial =
        engine::showsSplitRadialRemark(s.text(Form1Id::Cmb1), s.field(Form1Id::Cmb2).chosen);
    s.setText(Form1Id::Label10, splitRadial ? engine::splitRadialRemark : QString());
}

void checkMaterial(Design& design) {
    Form1Fields& s = design.form1;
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
    const std::optional<bool> passes =
        engine::materialPasses(m.MeanPressure, m.JournalSpeed, allowedP, allowedV, allowedPv);
    if (!passes)
        return;
    if (*passes) {
        s.setText(Form1Id::Label11, engine::materialPassText);
        return;
    }
    s.setText(Form1Id::Label11, engine::materialFailText);
    if (design.desktop)
        design.desktop->focus(Form1Id::Textbd);
}

} // namespace

void attachMaterialCheck(Design& design) {
    Form1Fields& s = design.form1;
    s.on(Form1Id::Cmb2, Event::Chosen, [&s] { showStructureRemark(s); });
    s.on(Form1Id::Cmb3, Event::Chosen, [&s] { refillGrades(s, s.field(Form1Id::Cmb3).chosen); });
    s.on(Form1Id::Command1, Event::Pressed, [&design] { checkMaterial(design); });
}

} // namespace bearing::first_window
