#include "material_check.h"

#include "grade_refill.h"
#include "speed_and_pressure.h"
#include "verdicts.h"

namespace bearing::first_window {

namespace {

void showStructureRemark(Form1Fields& s) {
    const bool splitRadial = engine::showsSplitRadialRemark(s.text(form1::bearingType),
                                                            s.field(form1::structureForm).chosen);
    s.setText(form1::structureRemark, splitRadial ? engine::splitRadialRemark : QString());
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
    const double allowedP = s.number(form1::allowedPressure);
    const double allowedV = s.number(form1::allowedSpeed);
    const double allowedPv = s.number(form1::allowedPv);
    const std::optional<bool> passes =
        engine::materialPasses(m.MeanPressure, m.JournalSpeed, allowedP, allowedV, allowedPv);
    if (!passes)
        return;
    if (*passes) {
        s.setText(form1::materialVerdict, engine::materialPassText);
        return;
    }
    s.setText(form1::materialVerdict, engine::materialFailText);
    if (design.desktop)
        design.desktop->focus(form1::widthRatio);
}

} // namespace

void attachMaterialCheck(Design& design) {
    Form1Fields& s = design.form1;
    s.on(form1::structureForm, Event::Chosen, [&s] { showStructureRemark(s); });
    s.on(form1::materialFamily, Event::Chosen,
         [&s] { refillGrades(s, s.field(form1::materialFamily).chosen); });
    s.on(form1::checkMaterial, Event::Pressed, [&design] { checkMaterial(design); });
}

} // namespace bearing::first_window
