/*
 * Implements each check of the design and the words shown for it. The material check forms pv,
 * rejects any non-finite value, then compares each value strictly below its allowable;
 * materialPasses folds the three results into one. The film and inlet checks are plain
 * comparisons. For a failed inlet, inletMiss gives the side, clearanceChangeFor turns the slope of
 * t1 over ψ into a direction, and inletRemedy joins the miss, the next tm and that direction into
 * one sentence.
 */
#include "verdicts.h"

#include "numbers.h"

#include <cmath>

namespace bearing::engine {

std::optional<MaterialCheck> materialCheck(double pressureMpa, double speedMs,
                                           double allowedPressureMpa, double allowedSpeedMs,
                                           double allowedPvMpaMs) {
    // pv is formed before the finiteness test, so a product that overflows to infinity also yields
    // no verdict: 1e200 · 1e200 gives inf and none.
    const double pv = speedMs * pressureMpa;
    if (!allFinite({pressureMpa, speedMs, pv, allowedPressureMpa, allowedSpeedMs, allowedPvMpaMs}))
        return std::nullopt;
    return MaterialCheck{withinAllowable(pressureMpa, allowedPressureMpa),
                         withinAllowable(speedMs, allowedSpeedMs),
                         withinAllowable(pv, allowedPvMpaMs)};
}

std::optional<bool> materialPasses(double pressureMpa, double speedMs, double allowedPressureMpa,
                                   double allowedSpeedMs, double allowedPvMpaMs) {
    const std::optional<MaterialCheck> check =
        materialCheck(pressureMpa, speedMs, allowedPressureMpa, allowedSpeedMs, allowedPvMpaMs);
    // Any one failing value fails the whole; a missing check passes through as none.
    return check ? std::optional(check->passes()) : std::nullopt;
}

bool withinAllowable(double value, double allowable) {
    // Written as allowable > value, so a NaN on either side fails as well: 2.0 against 2.0 fails.
    return allowable > value;
}

bool filmPasses(double filmThicknessUm, double permissibleFilmUm) {
    // NaN on either side compares false and fails.
    return filmThicknessUm >= permissibleFilmUm;
}

bool inletTemperaturePasses(double inletTemperatureC) {
    // 35 and 45 pass, 34.99 fails; NaN fails both comparisons and so fails.
    return inletTemperatureC >= coolestInletC && inletTemperatureC <= warmestInletC;
}

// 34.9 gives TooCold, 47 gives TooWarm, 35 and 45 give none.
std::optional<InletMiss> inletMiss(double inletTemperatureC) {
    if (inletTemperatureC < coolestInletC)
        return InletMiss::TooCold;
    if (inletTemperatureC > warmestInletC)
        return InletMiss::TooWarm;
    return std::nullopt;
}

QString inletMissText(InletMiss miss) {
    // Every value other than TooCold gets the warm wording.
    return miss == InletMiss::TooCold
               ? QStringLiteral("t1 低于 %1 ℃").arg(FormatNumber(coolestInletC))
               : QStringLiteral("t1 高于 %1 ℃").arg(FormatNumber(warmestInletC));
}

std::optional<ClearanceChange> clearanceChangeFor(InletMiss miss, double inletSlope) {
    // A zero or non-finite slope names no direction, so the remedy then leaves clearance out.
    if (!allFinite({inletSlope}) || inletSlope == 0)
        return std::nullopt;
    // Example: slope 0.5 means t1 rises with ψ; TooWarm compares true with true and gives Smaller,
    // while TooCold gives Larger.
    const bool rises = inletSlope > 0;
    // Too warm wants t1 lower: the way along which it falls; too cold, the way it rises.
    return (miss == InletMiss::TooWarm) == rises ? ClearanceChange::Smaller
                                                 : ClearanceChange::Larger;
}

QString inletRemedy(InletMiss miss, std::optional<double> balancedTm,
                    std::optional<ClearanceChange> change) {
    const bool warm = miss == InletMiss::TooWarm;
    QString said =
        inletMissText(miss) + (warm ? QStringLiteral("，轴承易于达到热平衡，承载能力尚有余量：")
                                    : QStringLiteral("，轴承不易达到热平衡："));
    // The balanced tm is rounded to a tenth, 52.37 to 52.4; a missing or non-finite one falls back
    // to naming only the direction in which to move tm.
    if (balancedTm && allFinite({*balancedTm}))
        said += QStringLiteral("应改取平均油温 tm ≈ %1 ℃（热平衡时 t1 = %2 ℃）重新计算")
                    .arg(FormatNumber(std::round(*balancedTm * 10) / 10),
                         FormatNumber(balanceInletTemperature));
    else
        said += warm ? QStringLiteral("应降低初取的平均油温 tm 后重新计算")
                     : QStringLiteral("应提高初取的平均油温 tm 后重新计算");
    // The clearance advice always comes after the tm advice, joined by a full-width semicolon.
    if (change)
        said += *change == ClearanceChange::Smaller
                    ? QStringLiteral("；也可适当减小间隙")
                    : QStringLiteral("；也可适当加大间隙，并降低轴颈和轴瓦的表面粗糙度");
    return said;
}

QString filmRemedy() {
    return QStringLiteral("hmin 在各相对间隙下均小于〔h〕：应加大宽径比 B/d、选用粘度较高的润滑油"
                          "或降低表面粗糙度后重新计算");
}

// Both must match: the type string exactly, and the structure index 1.
bool showsSplitRadialRemark(const QString& bearingType, int structureIndex) {
    return bearingType == radialBearingType && structureIndex == splitStructureIndex;
}

} // namespace bearing::engine
