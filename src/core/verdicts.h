#pragma once

#include <QString>

#include <optional>

// The checks of the design procedure: each rule and the words the windows show for it, stated
// once. The windows, the calculation sheet and the clearance picture all judge by these.
namespace bearing::engine {

// A value stays within its allowable only strictly below it: equal fails.
bool withinAllowable(double value, double allowable);

// The material carries the load only where each value stays within its allowable. p and v at full
// precision, pv formed as v · p. None where a value on the way is not a number: the check then
// gives no verdict.
std::optional<bool> materialPasses(double pressureMpa, double speedMs, double allowedPressureMpa,
                                   double allowedSpeedMs, double allowedPvMpaMs);
// The same check value by value, for those who show each: p < [p], v < [v], pv < [pv].
struct MaterialCheck {
    bool pressure = false;
    bool speed = false;
    bool pv = false;
    bool passes() const { return pressure && speed && pv; }
};
std::optional<MaterialCheck> materialCheck(double pressureMpa, double speedMs,
                                           double allowedPressureMpa, double allowedSpeedMs,
                                           double allowedPvMpaMs);
inline const QString materialPassText = QStringLiteral("符合要求，所选轴承材料可用");
inline const QString materialFailText = QStringLiteral("不符合要求，请重新选择");

// The film separates the surfaces where hmin reaches [h]; equality passes.
bool filmPasses(double filmThicknessUm, double permissibleFilmUm);
inline const QString filmPassText = QStringLiteral("符合条件,可实现液体动力润滑");

// The inlet temperature lies from 35 to 45 ℃, both bounds included.
inline constexpr double coolestInletC = 35;
inline constexpr double warmestInletC = 45;
bool inletTemperaturePasses(double inletTemperatureC);
// The inlet temperature the heat balance is solved for: the middle of the range.
inline constexpr double balanceInletTemperature = (coolestInletC + warmestInletC) / 2;
inline const QString inletPassText = QStringLiteral("35℃≤t1≤45℃，符合温度要求");

// Where t1 misses 35 to 45 ℃, the remedy depends on the side it misses on. Too warm, the
// bearing balances easily and has capacity to spare; too cold, it does not reach balance
// easily. Either way tm is assumed again (at the balance, where the program finds it) and the
// work done again. The textbook adds a change of clearance (larger, both ways); the program's
// own numbers show that at a fixed tm t1 rises with ψ, so a change is named only in the
// direction that moves t1 towards the range.
enum class InletMiss { TooCold, TooWarm };
// None where t1 lies in the range or is not a number.
std::optional<InletMiss> inletMiss(double inletTemperatureC);
enum class ClearanceChange { Smaller, Larger };
// The change of ψ that moves t1 towards the range from the side it misses on, where t1 rises
// with ψ (a positive slope) or falls; none where it does not change or is not a number.
std::optional<ClearanceChange> clearanceChangeFor(InletMiss miss, double inletSlope);
// The remedy in words, as the sheet and the clearance picture give it: the tm to assume next
// where the balance is known, and a change of clearance where its direction is.
QString inletRemedy(InletMiss miss, std::optional<double> balancedTm = {},
                    std::optional<ClearanceChange> change = {});
// How t1 misses, in few words: "t1 低于 35 ℃", "t1 高于 45 ℃".
QString inletMissText(InletMiss miss);

// Where no ψ gives a film of [h]: hmin has a maximum over ψ, so no clearance mends it.
QString filmRemedy();

// A failed check of the second window: its box, which sends the user back to choose ψ again.
inline const QString clearanceWarningText = QStringLiteral("不符合条件,请重新选择相对间隙ψ");
inline const QString clearanceWarningTitle = QStringLiteral("选择参数");

// The remark of a split radial bearing, shown where the bearing type reads exactly "径向轴承"
// and the second structure form ("剖分式") is chosen.
inline const QString radialBearingType = QStringLiteral("径向轴承");
inline constexpr int splitStructureIndex = 1;
inline const QString splitRadialRemark =
    QStringLiteral("轴承结构为径向滑动 剖分式 轴承包角按a=180℃计算");
bool showsSplitRadialRemark(const QString& bearingType, int structureIndex);

} // namespace bearing::engine
