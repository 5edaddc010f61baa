#include "thermal_balance.h"

#include "clearance_warning.h"
#include "formulas.h"
#include "numbers.h"
#include "speed_and_pressure.h"
#include "verdicts.h"

namespace bearing::second_window {

namespace {

void updateTemperatureRise(Design& design) {
    const Form1Fields& form1 = design.form1;
    // Without a bearing area there is no pressure: MeanPressure, Δt and t1 keep what they had.
    const std::optional<double> pressure = meanPressure(form1);
    if (!pressure)
        return;
    const double p = *pressure; // MPa
    design.module1.MeanPressure = p;

    // Typing "0" and then "0." on the way to a real coefficient must not divide by zero.
    const double cq = design.form2.number(form2::flowCoefficient);
    if (cq == 0)
        return;
    const double cmu = design.form2.number(form2::frictionCharacteristic);
    const double cp = form1.number(form1::specificHeat);
    const double rho = form1.number(form1::density);
    // No heat capacity of the flow (Cp or ρ still zero): Δt and t1 keep what they had, and so
    // they do on an overflow.
    const std::optional<double> rise = engine::temperatureRise(cmu, p, cp, cq, rho);
    if (!rise || !allFinite({*rise}))
        return;
    design.form2.setText(form2::temperatureRise, FormatNumber(*rise));
}

void updateInletTemperature(Design& design) {
    const double tm = design.form1.number(form1::meanTemperature);
    // Δt as shown: the inlet temperature follows the displayed rise.
    const double rise = design.form2.number(form2::temperatureRise);
    const double t1 = engine::inletTemperature(tm, rise);
    if (!allFinite({t1}))
        return;
    design.form2.setText(form2::inletTemperature, FormatNumber(t1));
}

void checkInletTemperature(Design& design) {
    const double t1 = design.form2.number(form2::inletTemperature);
    judge(design, form2::inletVerdict, engine::inletTemperaturePasses(t1), engine::inletPassText);
}

} // namespace

void attachThermalBalance(Design& design) {
    Form2Fields& form2 = design.form2;
    form2.on(form2::frictionCharacteristic, Event::TextChanged,
             [&form2] { form2.unlock(form2::flowCoefficient); });
    form2.on(form2::flowCoefficient, Event::TextChanged,
             [&design] { updateTemperatureRise(design); });
    form2.on(form2::temperatureRise, Event::TextChanged,
             [&design] { updateInletTemperature(design); });
    form2.on(form2::checkInletTemperature, Event::Pressed,
             [&design] { checkInletTemperature(design); });
}

} // namespace bearing::second_window
