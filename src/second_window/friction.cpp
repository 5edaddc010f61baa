#include "friction.h"

#include "formulas.h"
#include "numbers.h"
#include "speed_and_pressure.h"

namespace bearing::second_window {

namespace {

// Needs JournalSpeed from ComputeSpeed.
double frictionPower(const Design& design, double mu) {
    const double f = design.form1.number(Form1Id::Textf);
    return engine::frictionPower(f, mu, design.module1.JournalSpeed);
}

void updateFrictionPower(Design& design) {
    ComputeSpeed(design.form1, design.module1);
    const double power = frictionPower(design, design.form2.number(Form2Id::Textmc));
    if (!allFinite({power}))
        return;
    design.form2.setText(Form2Id::Textgh, FormatNumber(power, maskOf(Form2Id::Textgh)));
}

void computeFrictionFlowAndClearance(Design& design) {
    const Form1Fields& form1 = design.form1;
    // The exact speed, whatever rounded one the load coefficient left behind.
    ComputeSpeed(form1, design.module1);
    const double v = design.module1.JournalSpeed;
    const double psi = form1.number(Form1Id::Textjx);
    const double d = form1.number(Form1Id::Textd);
    const double b = form1.number(Form1Id::Textb);
    const double cmu = design.form2.number(Form2Id::Textmctx);
    const double cq = design.form2.number(Form2Id::Textcq);

    const double mu = engine::frictionCoefficient(psi, cmu);
    const double flow = engine::oilFlow(psi, cq, b, d, v);
    const double clearance = engine::diametralClearance(d, psi);
    // The range follows Δ as shown.
    const double shownClearance = asShown(clearance, maskOf(Form2Id::Textzjjx));
    const double minClearance = engine::smallestClearance(psi, shownClearance);
    const double maxClearance = engine::largestClearance(psi, shownClearance);
    // Pμ follows μ as shown, in the change reaction of Textmc; it must come out a number too.
    const double power = frictionPower(design, asShown(mu, maskOf(Form2Id::Textmc)));
    if (!allFinite({mu, flow, clearance, minClearance, maxClearance, power}))
        return;

    Form2Fields& form2 = design.form2;
    form2.setText(Form2Id::Textmc, FormatNumber(mu, maskOf(Form2Id::Textmc)));
    form2.setText(Form2Id::Textqv, FormatNumber(flow, maskOf(Form2Id::Textqv)));
    form2.setText(Form2Id::Textzjjx, FormatNumber(clearance, maskOf(Form2Id::Textzjjx)));
    form2.setText(Form2Id::Textmin, FormatNumber(minClearance, maskOf(Form2Id::Textmin)));
    form2.setText(Form2Id::Textmax, FormatNumber(maxClearance, maskOf(Form2Id::Textmax)));
}

} // namespace

void attachFriction(Design& design) {
    Form2Fields& form2 = design.form2;
    form2.on(Form2Id::Command4, Event::Pressed,
             [&design] { computeFrictionFlowAndClearance(design); });
    form2.on(Form2Id::Textmc, Event::TextChanged, [&design] { updateFrictionPower(design); });
}

} // namespace bearing::second_window
