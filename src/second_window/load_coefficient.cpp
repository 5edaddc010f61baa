#include "load_coefficient.h"

#include "formulas.h"
#include "numbers.h"
#include "speed_and_pressure.h"

namespace bearing::second_window {

namespace {

void computeLoadCoefficient(Design& design) {
    const Form1Fields& form1 = design.form1;
    // CF is worked out with v rounded to hundredths, as a designer writes it down: CF comes
    // from that speed, which is what JournalSpeed then holds. The speed is ComputeSpeed's own;
    // one beyond a double ends the calculation before anything is stored.
    const double exactSpeed = journalSpeed(form1);
    if (!allFinite({exactSpeed}))
        return;
    const double v = engine::roundedSpeed(exactSpeed);
    design.module1.JournalSpeed = v;

    const double psi = form1.number(form1::relativeClearance);
    const double f = form1.number(form1::load);
    const double eta = form1.number(form1::dynamicViscosity);
    const double b = form1.number(form1::bearingWidth);

    // A zero divisor (η, B or the rounded speed still zero) ends the calculation quietly, and
    // so does an overflow on the way.
    const std::optional<double> cf = engine::loadCoefficient(psi, f, eta, v, b);
    if (!cf || !allFinite({*cf}))
        return;
    design.form2.setText(form2::loadCoefficient, FormatNumber(*cf));
}

void updateSummary(Design& design) {
    const double cf = design.form2.number(form2::loadCoefficient);
    const double widthRatio = design.form1.number(form1::widthRatio);
    // A pasted B/d beyond a double has no text; the old summary stays rather than a blank.
    if (!allFinite({cf, widthRatio}))
        return;
    design.form2.setText(form2::loadSummary, QStringLiteral("主要参数：CF=") +
                                                 FormatNumber(cf, maskOf(form2::loadSummary)) +
                                                 QStringLiteral("  B/d=") +
                                                 FormatNumber(widthRatio));
}

} // namespace

void attachLoadCoefficient(Design& design) {
    design.form2.on(form2::computeLoadCoefficient, Event::Pressed,
                    [&design] { computeLoadCoefficient(design); });
    design.form2.on(form2::loadCoefficient, Event::TextChanged,
                    [&design] { updateSummary(design); });
}

} // namespace bearing::second_window
