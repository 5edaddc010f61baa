#pragma once

#include "engine.h"
#include "worked_inputs.h"

#include <QString>

// Four designs beside the worked one, each worked by hand (the same procedure in a model of its
// own: figure 4's lines, tables 5 to 7, ISO 286) for the balanced band, the fit, its ends, the
// running clearance and the transition speed. Each has a line on figure 4, and none of its
// results lies within 0.3 % of a decision. ν is typed at the tm assumed, as read off the oil's
// line there.
namespace hand {

struct Design {
    bearing::engine::Inputs inputs;
    QString oil;
};

inline Design design(const QString& name) {
    Design d{worked::inputs(), QStringLiteral("L-FD32")};
    bearing::engine::Inputs& in = d.inputs;
    const auto set = [&](double load, double speed, double diameter, double widthRatio,
                         double density, double heat, const char* oil, double tm, double nu,
                         double s, double rz1, double rz2, double psi) {
        in.load = load;
        in.rotationalSpeed = speed;
        in.journalDiameter = diameter;
        in.widthRatio = widthRatio;
        in.density = density;
        in.specificHeat = heat;
        d.oil = QString::fromLatin1(oil);
        in.meanTemperature = tm;
        in.kinematicViscosity = nu;
        in.safetyFactor = s;
        in.journalRoughness = rz1;
        in.boreRoughness = rz2;
        in.relativeClearance = psi;
    };
    if (name == u"B1")
        set(18000, 1500, 60, 1.5, 880, 1900, "L-TSA32", 56, 17.4, 2.2, 0.8, 3.2, 0.0018);
    else if (name == u"B2")
        set(37000, 960, 80, 1.2, 860, 2000, "L-HL46", 57, 23, 2, 1.6, 3.2, 0.0011);
    else if (name == u"B3")
        set(80000, 1000, 160, 0.8, 880, 1950, "L-HL68", 55, 34.8, 2.5, 3.2, 6.3, 0.0015);
    else if (name == u"B4")
        set(50000, 100, 250, 0.6, 890, 1900, "L-HL68", 48, 46.8, 3, 1.6, 4.8, 0.0009);
    return d;
}

} // namespace hand
