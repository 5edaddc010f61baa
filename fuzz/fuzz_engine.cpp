// The design worked out from any inputs: every number of every size and sign, NaN and the
// infinities among them, typed or read off the tables. Every result is a finite number or none,
// never a NaN or an infinity, and a verdict is given exactly where its values are. Now and then
// the clearance picture's study too: its band is where the checks pass, its fit within it.
#include "catalogues.h"
#include "engine.h"
#include "fit_choice.h"
#include "fuzz_input.h"
#include "numbers.h"

#include <cmath>

using namespace bearing;

namespace {

void checkFinite(const std::optional<double>& value, const char* name) {
    if (value && !std::isfinite(*value))
        fuzz::fail("a result is not a number", QString::fromLatin1(name));
}

// A value the windows would show: writing it and reading it back gives it again.
void checkShown(const std::optional<double>& value, Mask mask, const char* name) {
    checkFinite(value, name);
    if (value && readShownNumber(FormatNumber(*value, mask)) != *value)
        fuzz::fail("a result is not as its window shows it",
                   QStringLiteral("%1: %2").arg(QString::fromLatin1(name)).arg(*value, 0, 'g', 17));
}

// An input: mostly a plain number, sometimes one from the far ends of a double.
double number(fuzz::Input& in) {
    switch (in.byte() % 8) {
    case 0:
        return in.value<double>();
    case 1:
        return double(in.value<int16_t>()) * 1e-6;
    default:
        return double(in.value<int32_t>()) / 1000.0;
    }
}

// The band is where both checks pass at the ψ the search looked at, its ends in order; the fit
// chosen lies wholly within one span of the band it is chosen from (the balanced one, or the
// one at the tm assumed where figure 4 has no line for the oil) and passes at both ends.
void checkStudy(const engine::Inputs& inputs, const QString& oilGrade) {
    const std::optional<engine::ClearanceStudy> study =
        engine::studyClearance(inputs, oilGrade, 41);
    if (!study)
        return;
    const engine::PassingBand& band = study->sweep.band;
    double last = -1;
    for (const engine::PassingSpan& span : band.spans) {
        if (!(span.from <= span.to) || !(span.from > last) || !std::isfinite(span.to))
            fuzz::fail("the band's spans are out of order",
                       QStringLiteral("%1 to %2").arg(span.from).arg(span.to));
        last = span.to;
    }
    for (int i = 0; i < band.samples; ++i) {
        const double psi = band.sampleAt(i);
        const bool passes = engine::clearancePointAt(inputs, oilGrade, psi).passes();
        if (passes != bool(band.spanHolding(psi, psi)))
            fuzz::fail("the band and the checks disagree at a ψ searched",
                       QStringLiteral("ψ %1: %2").arg(psi, 0, 'g', 17).arg(passes));
    }
    if (!study->fits)
        return;
    if (const engine::FitCandidate* fit = study->fits->chosenFit()) {
        const engine::ClearanceRange range =
            engine::asClearanceRatio(*fit, study->fits->diameterMm);
        const engine::PassingBand& chosenFrom =
            fit->balanceClosed ? study->sweep.balancedBand : band;
        if (!chosenFrom.spanHolding(range.lower, range.upper))
            fuzz::fail("the fit chosen reaches beyond the band", fits::fitName(fit->fit));
        const bool endsPass = fit->balanceClosed
                                  ? fit->smallest.balanced && fit->smallest.balanced->passes() &&
                                        fit->largest.balanced && fit->largest.balanced->passes()
                                  : fit->smallest.point.passes() && fit->largest.point.passes();
        if (!endsPass)
            fuzz::fail("the fit chosen fails a check at an end", fits::fitName(fit->fit));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    engine::Inputs inputs;
    for (double* field :
         {&inputs.load, &inputs.rotationalSpeed, &inputs.journalDiameter, &inputs.widthRatio,
          &inputs.allowedPressure, &inputs.allowedSpeed, &inputs.allowedPv,
          &inputs.relativeClearance, &inputs.density, &inputs.specificHeat, &inputs.meanTemperature,
          &inputs.kinematicViscosity, &inputs.eccentricity, &inputs.safetyFactor,
          &inputs.journalRoughness, &inputs.boreRoughness, &inputs.frictionCharacteristic,
          &inputs.flowCoefficient})
        *field = number(in);
    const uint8_t sources = in.byte();
    engine::Readings readings;
    readings.asTyped = sources & 1;
    readings.eccentricity = sources & 2;
    readings.coefficients = sources & 4;
    const QStringList grades = catalogue::lubricantGrades();
    const QString oilGrade = grades.value(in.byte() % (grades.size() + 1));

    const engine::Results r = engine::evaluate(inputs, readings);

    checkFinite(r.meanPressure, "p");
    checkFinite(r.slidingSpeed, "v");
    checkFinite(r.pvValue, "pv");
    if (r.recommendedClearance) {
        checkFinite(r.recommendedClearance->lower, "ψ from");
        checkFinite(r.recommendedClearance->upper, "ψ to");
    }
    checkFinite(r.bearingWidth, "B");
    checkFinite(r.kinematicViscosity, "ν");
    checkShown(r.dynamicViscosity, Mask::Decimals4, "η");
    checkShown(r.roundedSpeed, Mask::Decimals2, "v of CF");
    checkFinite(r.loadCoefficient, "CF");
    checkFinite(r.eccentricity, "ε");
    checkShown(r.filmThickness, Mask::Decimals4, "hmin");
    checkFinite(r.permissibleFilm, "[h]");
    checkFinite(r.frictionCharacteristic, "Cμ");
    checkFinite(r.flowCoefficient, "Cq");
    checkFinite(r.temperatureRise, "Δt");
    checkFinite(r.inletTemperature, "t1");
    checkShown(r.frictionCoefficient, Mask::Decimals6, "μ");
    checkShown(r.frictionPower, Mask::Decimals4, "Pμ");
    checkShown(r.oilFlow, Mask::Scientific, "qv");
    checkShown(r.diametralClearance, Mask::Decimals6, "Δ");
    checkShown(r.smallestClearance, Mask::Decimals4, "Δmin");
    checkShown(r.largestClearance, Mask::Decimals4, "Δmax");

    // A verdict is given exactly where its values are.
    if (bool(r.filmPasses) != (r.filmThickness && r.permissibleFilm))
        fuzz::fail("the film check and its values disagree", QString());
    if (bool(r.inletTemperaturePasses) != bool(r.inletTemperature))
        fuzz::fail("the inlet check and its value disagree", QString());
    if (r.materialPasses && !(r.meanPressure && r.slidingSpeed))
        fuzz::fail("a material verdict without p and v", QString());
    // A value read off a table is given, or the reason why not.
    const bool readAll = readings.eccentricity && r.loadCoefficient;
    if (readAll && !r.eccentricity && r.offTable.isEmpty())
        fuzz::fail("a reading of ε is missing without a reason", QString());
    // The clearance picture's study one run in 32: it works the design out some thousand times,
    // and the target is to stay fast.
    if ((sources & 0xF8) == 0x08)
        checkStudy(inputs, oilGrade);
    return 0;
}
