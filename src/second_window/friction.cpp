#include "friction.h"

#include "formulas.h"
#include "numbers.h"
#include "speed_and_pressure.h"

namespace bearing::second_window {

namespace {

// Needs JournalSpeed from ComputeSpeed.
double frictionPower(const Design& design, double mu) {
    const double f = design.form1.number(form1::load);
    return engine::frictionPower(f, mu, design.module1.JournalSpeed);
}

void updateFrictionPower(Design& design) {
    ComputeSpeed(design.form1, design.module1);
    const double power = frictionPower(design, design.form2.number(form2::frictionCoefficient));
    if (!allFinite({power}))
        return;
    design.form2.setText(form2::frictionPower, FormatNumber(power, maskOf(form2::frictionPower)));
}

void computeFrictionFlowAndClearance(Design& design) {
    const Form1Fields& form1 = design.form1;
    // The exact speed, whatever rounded one the load coefficient left behind.
    ComputeSpeed(form1, design.module1);
    const double v = design.module1.JournalSpeed;
    const double psi = form1.number(form1::relativeClearance);
    const double d = form1.number(form1::journalDiameter);
    const double b = form1.number(form1::bearingWidth);
    const double cmu = design.form2.number(form2::frictionCharacteristic);
    const double cq = design.form2.number(form2::flowCoefficient);

    const double mu = engine::frictionCoefficient(psi, cmu);
    const double flow = engine::oilFlow(psi, cq, b, d, v);
    const double clearance = engine::diametralClearance(d, psi);
    // The range follows Δ as shown.
    const double shownClearance = asShown(clearance, maskOf(form2::diametralClearance));
    const double minClearance = engine::smallestClearance(psi, shownClearance);
    const double maxClearance = engine::largestClearance(psi, shownClearance);
    // Pμ follows μ as shown, in the change reaction of Textmc; it must come out a number too.
    const double power = frictionPower(design, asShown(mu, maskOf(form2::frictionCoefficient)));
    if (!allFinite({mu, flow, clearance, minClearance, maxClearance, power}))
        return;

    Form2Fields& form2 = design.form2;
    form2.setText(form2::frictionCoefficient, FormatNumber(mu, maskOf(form2::frictionCoefficient)));
    form2.setText(form2::oilFlow, FormatNumber(flow, maskOf(form2::oilFlow)));
    form2.setText(form2::diametralClearance,
                  FormatNumber(clearance, maskOf(form2::diametralClearance)));
    form2.setText(form2::smallestClearance,
                  FormatNumber(minClearance, maskOf(form2::smallestClearance)));
    form2.setText(form2::largestClearance,
                  FormatNumber(maxClearance, maskOf(form2::largestClearance)));
}

} // namespace

void attachFriction(Design& design) {
    Form2Fields& form2 = design.form2;
    form2.on(form2::computeFriction, Event::Pressed,
             [&design] { computeFrictionFlowAndClearance(design); });
    form2.on(form2::frictionCoefficient, Event::TextChanged,
             [&design] { updateFrictionPower(design); });
}

} // namespace bearing::second_window
