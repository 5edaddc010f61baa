#include "engine.h"

#include "field_store.h"
#include "numbers.h"
#include "readings.h"
#include "verdicts.h"

#include <QStringList>

namespace bearing::engine {

namespace {

using Value = std::optional<double>;

// A result as its window shows it, read back as the later steps read it; none where it is not
// a number.
Value shown(Value value, std::optional<Mask> mask = {}) {
    if (!value || !allFinite({*value}))
        return std::nullopt;
    return mask ? asShown(*value, *mask) : asShown(*value);
}

Value finite(double value) {
    return allFinite({value}) ? Value(value) : std::nullopt;
}

// A table's reading as a careful user takes it down: as the look-up panels show it.
double asTyped(double reading) {
    return asShown(reading, maskOf(form2::epsilonPanelResult));
}

// The first window: B, v, the ψ range, p, pv, the material check, ν and η.
void firstWindow(const Inputs& in, Results& r) {
    const double d = in.journalDiameter;
    const double f = in.load;
    r.bearingWidth = shown(bearingWidth(d, in.widthRatio));
    r.slidingSpeed = finite(journalSpeed(d, in.rotationalSpeed));
    if (r.slidingSpeed) {
        const ClearanceRange range = recommendedClearance(*r.slidingSpeed);
        if (allFinite({range.lower, range.upper}))
            r.recommendedClearance = range;
    }
    if (r.bearingWidth) {
        r.meanPressure = carriedPressure(f, d, *r.bearingWidth);
        if (r.slidingSpeed && r.meanPressure)
            if (const Value pv = pvValue(*r.slidingSpeed, f, d, *r.bearingWidth))
                r.pvValue = finite(*pv);
    }
    if (r.meanPressure && r.slidingSpeed)
        r.materialPasses = materialPasses(*r.meanPressure, *r.slidingSpeed, in.allowedPressure,
                                          in.allowedSpeed, in.allowedPv);

    r.kinematicViscosity = finite(in.kinematicViscosity);
    if (r.kinematicViscosity)
        r.dynamicViscosity = shown(dynamicViscosity(in.density, *r.kinematicViscosity),
                                   maskOf(form1::dynamicViscosity));
}

// The load coefficient, ε typed or read, and the film.
void film(const Inputs& in, const Readings& readings, Results& r) {
    const double d = in.journalDiameter;
    const double f = in.load;
    const double psi = in.relativeClearance;
    if (r.slidingSpeed) {
        r.roundedSpeed = shown(roundedSpeed(*r.slidingSpeed));
        if (r.roundedSpeed && r.dynamicViscosity && r.bearingWidth)
            r.loadCoefficient = shown(
                loadCoefficient(psi, f, *r.dynamicViscosity, *r.roundedSpeed, *r.bearingWidth));
    }
    if (readings.eccentricity) {
        if (r.loadCoefficient) {
            const readings::CoefficientReading eps =
                readings::eccentricityFor(in.widthRatio, *r.loadCoefficient);
            if (eps.onTable())
                r.eccentricity = readings.asTyped ? asTyped(eps.value) : eps.value;
            else if (r.offTable.isEmpty())
                r.offTable = eps.offTable;
        }
    } else {
        r.eccentricity = finite(in.eccentricity);
    }
    if (r.eccentricity)
        r.filmThickness =
            shown(filmThickness(psi, d, *r.eccentricity), maskOf(form2::filmThickness));
    r.permissibleFilm =
        finite(permissibleFilm(in.safetyFactor, in.journalRoughness, in.boreRoughness));
    if (r.filmThickness && r.permissibleFilm)
        r.filmPasses = filmPasses(*r.filmThickness, *r.permissibleFilm);
}

// Cμ and Cq typed or read, and the thermal balance.
void thermalBalance(const Inputs& in, const Readings& readings, Results& r) {
    if (readings.coefficients) {
        if (r.eccentricity) {
            const auto read = [&](readings::CoefficientTable table) -> Value {
                const readings::CoefficientReading c =
                    readings::coefficientAt(table, in.widthRatio, *r.eccentricity);
                if (!c.onTable() && r.offTable.isEmpty())
                    r.offTable = c.offTable;
                if (!c.onTable())
                    return std::nullopt;
                return readings.asTyped ? asTyped(c.value) : c.value;
            };
            r.frictionCharacteristic = read(readings::CoefficientTable::FrictionCharacteristic);
            r.flowCoefficient = read(readings::CoefficientTable::FlowCoefficient);
        }
    } else {
        r.frictionCharacteristic = finite(in.frictionCharacteristic);
        r.flowCoefficient = finite(in.flowCoefficient);
    }
    if (r.meanPressure && r.frictionCharacteristic && r.flowCoefficient)
        r.temperatureRise = shown(temperatureRise(*r.frictionCharacteristic, *r.meanPressure,
                                                  in.specificHeat, *r.flowCoefficient, in.density));
    if (r.temperatureRise)
        r.inletTemperature = shown(inletTemperature(in.meanTemperature, *r.temperatureRise));
    if (r.inletTemperature)
        r.inletTemperaturePasses = inletTemperaturePasses(*r.inletTemperature);
}

// Friction, flow and clearance.
void frictionAndClearance(const Inputs& in, Results& r) {
    const double d = in.journalDiameter;
    const double f = in.load;
    const double psi = in.relativeClearance;
    if (r.frictionCharacteristic) {
        r.frictionCoefficient = shown(frictionCoefficient(psi, *r.frictionCharacteristic),
                                      maskOf(form2::frictionCoefficient));
        if (r.frictionCoefficient && r.slidingSpeed)
            r.frictionPower = shown(frictionPower(f, *r.frictionCoefficient, *r.slidingSpeed),
                                    maskOf(form2::frictionPower));
    }
    if (r.flowCoefficient && r.bearingWidth && r.slidingSpeed)
        r.oilFlow = shown(oilFlow(psi, *r.flowCoefficient, *r.bearingWidth, d, *r.slidingSpeed),
                          maskOf(form2::oilFlow));
    r.diametralClearance = shown(diametralClearance(d, psi), maskOf(form2::diametralClearance));
    if (r.diametralClearance) {
        r.smallestClearance =
            shown(smallestClearance(psi, *r.diametralClearance), maskOf(form2::smallestClearance));
        r.largestClearance =
            shown(largestClearance(psi, *r.diametralClearance), maskOf(form2::largestClearance));
    }
}

} // namespace

QString permissibleFilmMissing(const Inputs& in) {
    QStringList missing;
    for (const auto& [value, symbol] :
         {std::pair{in.safetyFactor, u"S"}, std::pair{in.journalRoughness, u"Rz1"},
          std::pair{in.boreRoughness, u"Rz2"}})
        if (!allFinite({value}))
            missing << QString::fromUtf16(symbol);
    if (!missing.isEmpty())
        return QStringLiteral("缺少 ") + missing.join(QChar(u'、'));
    if (!allFinite({permissibleFilm(in.safetyFactor, in.journalRoughness, in.boreRoughness)}))
        return QStringLiteral("〔h〕超出数值范围");
    return {};
}

Results evaluate(const Inputs& in, const Readings& readings) {
    Results r;
    firstWindow(in, r);
    film(in, readings, r);
    thermalBalance(in, readings, r);
    frictionAndClearance(in, r);
    return r;
}

} // namespace bearing::engine
