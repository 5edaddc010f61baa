#include "engine_inputs.h"

#include "running_clearance.h"

#include <limits>

namespace bearing {

engine::Inputs inputsOf(const Design& design) {
    const Form1Fields& f1 = design.form1;
    const Form2Fields& f2 = design.form2;
    engine::Inputs in;
    in.load = f1.number(form1::load);
    in.rotationalSpeed = f1.number(form1::rotationalSpeed);
    in.journalDiameter = f1.number(form1::journalDiameter);
    in.widthRatio = f1.number(form1::widthRatio);
    in.allowedPressure = f1.number(form1::allowedPressure);
    in.allowedSpeed = f1.number(form1::allowedSpeed);
    in.allowedPv = f1.number(form1::allowedPv);
    in.relativeClearance = f1.number(form1::relativeClearance);
    in.density = f1.number(form1::density);
    in.specificHeat = f1.number(form1::specificHeat);
    in.meanTemperature = f1.number(form1::meanTemperature);
    in.kinematicViscosity = f1.number(form1::kinematicViscosity);
    in.eccentricity = f2.number(form2::eccentricity);
    // [h] is not known until S, Rz1 and Rz2 are all given: read as 0 they would make every
    // film pass, so an empty one is no number at all and the film check is not made.
    const auto unlessGiven = [&f2](Form2Id id) {
        return f2.given(id).value_or(std::numeric_limits<double>::quiet_NaN());
    };
    in.safetyFactor = unlessGiven(form2::safetyFactor);
    in.journalRoughness = unlessGiven(form2::journalRoughness);
    in.boreRoughness = unlessGiven(form2::boreRoughness);
    in.frictionCharacteristic = f2.number(form2::frictionCharacteristic);
    in.flowCoefficient = f2.number(form2::flowCoefficient);
    if (const auto bore = engine::boreExpansionOf(f1.text(form1::materialFamily)))
        in.boreExpansion = bore->coefficient;
    return in;
}

} // namespace bearing
