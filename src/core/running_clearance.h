#pragma once

#include "clearance_sweep.h"
#include "heat_balance.h"

#include <QString>

#include <cmath>
#include <optional>

// The clearance when running. A fit's clearance is made and measured at 20 ℃; warm, the bore and
// the journal grow by different amounts: Δ_run = Δ + (α_bore − α_journal)·d·(t − 20 ℃). The
// journal is steel. The bore grows as what holds its shape grows: a thin white-metal lining
// follows its steel backing, a solid bronze, brass, aluminium-alloy or cast-iron bush its own
// material. A non-metal bush (plastics, carbon, rubber, wood) swells with heat and moisture by
// amounts no table here gives, and is constrained by its housing: its running clearance is not
// estimated.
//
// The coefficients are mean linear expansion coefficients over 20–100 ℃ as machine-design
// handbooks tabulate them (成大先《机械设计手册》第 1 卷, 常用材料的线膨胀系数; the same values
// within their spread stand in Machinery's Handbook's table of expansion coefficients): carbon
// steel 11～12, tin and lead bronzes 17.5～18.5, cast brasses 18.5～20, cast aluminium alloys
// 22～24, grey cast iron 10～11, in 10⁻⁶/K; the middle of each is taken.
namespace bearing::engine {

inline constexpr double steelExpansion = 11.5e-6;     // 1/K, the journal and a lining's backing
inline constexpr double bronzeExpansion = 18.0e-6;    // tin and lead bronzes
inline constexpr double brassExpansion = 19.0e-6;     // cast brasses
inline constexpr double aluminiumExpansion = 23.0e-6; // cast aluminium-tin and -silicon alloys
inline constexpr double castIronExpansion = 10.5e-6;  // grey cast iron
inline constexpr double fitTemperature = 20;          // ℃, where a fit's clearance holds

// What governs the bore's growth, for a material family of the first window's list.
struct BoreExpansion {
    double coefficient = 0; // α, 1/K
    QString basis; // which material and why: "锡锑合金为钢背上的薄衬层，随钢背胀缩"
};
// None where no family is chosen or it is a non-metal; `why` then says which.
std::optional<BoreExpansion> boreExpansionOf(const QString& materialFamily, QString* why = nullptr);

// Δ_run, mm, of a clearance Δ made at 20 ℃ on the bore d, both warmed to t.
double runningClearanceMm(double coldMm, double diameterMm, double boreExpansion, double t);

// One end of a fit, running: the clearance at the temperature the bearing runs at, and the two
// checks made there.
struct RunningEnd {
    double coldClearanceMm = 0;
    // t: with a line for the oil on figure 4, the balanced tm at the running clearance (found by
    // closing the balance again at each clearance it gives until t settles); else the tm assumed.
    double temperature = 0;
    bool atBalance = false;
    double runningClearanceMm = 0;
    double runningRatio = 0;               // ψ at Δ_run
    std::optional<BalancedPoint> balanced; // the balance at the running clearance
    SweepPoint assumed;                    // the design there at the tm assumed, where no balance

    bool passes() const { return atBalance ? balanced && balanced->passes() : assumed.passes(); }
    // By half a micrometre or more: a change a drawing could hold.
    bool moves() const { return std::abs(runningClearanceMm - coldClearanceMm) >= 0.0005; }
};

// None where the bore's expansion is not known (`inputs.boreExpansion` no number), or d is not a
// positive number. `cold` is the balance closed at the cold clearance, where figure 4 has a line
// for the oil; without one t is the tm assumed.
std::optional<RunningEnd> runningEndAt(const Inputs& inputs, const QString& oilGrade,
                                       double coldClearanceMm,
                                       const std::optional<BalancedPoint>& cold);

} // namespace bearing::engine
