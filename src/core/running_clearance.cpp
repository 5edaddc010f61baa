#include "running_clearance.h"

#include "catalogues.h"
#include "numbers.h"

#include <cmath>

namespace bearing::engine {

namespace {

// Closing the balance again at each clearance it gives settles within a few rounds: t moves by
// a few hundredths of a degree after the first, as ψ moves by a few per cent.
constexpr int settleRounds = 6;
constexpr double settledWithin = 0.01; // ℃, as the balance itself is closed

} // namespace

std::optional<BoreExpansion> boreExpansionOf(const QString& materialFamily, QString* why) {
    const QStringList families = catalogue::materialFamilies();
    const qsizetype family = families.indexOf(materialFamily.trimmed());
    const auto lining = [&](int f) {
        return BoreExpansion{steelExpansion,
                             QStringLiteral("%1为钢背上的薄衬层，随钢背胀缩").arg(families.at(f))};
    };
    const auto solid = [&](int f, double alpha) {
        return BoreExpansion{alpha, QStringLiteral("%1整体轴套，随自身胀缩").arg(families.at(f))};
    };
    switch (family) {
    case 0:
    case 1:
        return lining(int(family));
    case 2:
    case 3:
        return solid(int(family), bronzeExpansion);
    case 4:
        return solid(4, brassExpansion);
    case 5:
        return solid(5, aluminiumExpansion);
    case 6:
        return solid(6, castIronExpansion);
    default:
        break;
    }
    if (why)
        *why = family < 0 ? QStringLiteral("未选轴承材料")
                          : QStringLiteral("%1轴瓦的胀缩随温度、含水量和装配而变，不作估算")
                                .arg(families.at(family));
    return std::nullopt;
}

double runningClearanceMm(double coldMm, double diameterMm, double boreExpansion, double t) {
    return coldMm + (boreExpansion - steelExpansion) * diameterMm * (t - fitTemperature);
}

std::optional<RunningEnd> runningEndAt(const Inputs& inputs, const QString& oilGrade,
                                       double coldClearanceMm,
                                       const std::optional<BalancedPoint>& cold) {
    const double d = inputs.journalDiameter;
    if (!allFinite({inputs.boreExpansion, d, coldClearanceMm}) || !(d > 0))
        return std::nullopt;
    RunningEnd end;
    end.coldClearanceMm = coldClearanceMm;
    const auto runAt = [&](double t) {
        end.temperature = t;
        end.runningClearanceMm = runningClearanceMm(coldClearanceMm, d, inputs.boreExpansion, t);
        end.runningRatio = end.runningClearanceMm / d;
    };
    if (!cold) {
        runAt(inputs.meanTemperature);
        end.assumed = clearancePointAt(inputs, oilGrade, end.runningRatio);
        return end;
    }
    end.atBalance = true;
    end.balanced = cold;
    if (!cold->balanced()) {
        // No balance cold: no temperature to run at, and the end fails as it does cold.
        runAt(fitTemperature);
        return end;
    }
    runAt(*cold->meanTemperature);
    if (inputs.boreExpansion == steelExpansion)
        return end;
    for (int round = 0; round < settleRounds; ++round) {
        end.balanced = balanceAt(inputs, oilGrade, end.runningRatio);
        if (!end.balanced->balanced())
            break;
        const double t = *end.balanced->meanTemperature;
        // The balance kept is the one at the clearance given: the last t only moves it by less
        // than the balance is closed to.
        if (std::abs(t - end.temperature) < settledWithin || round + 1 == settleRounds)
            break;
        runAt(t);
    }
    return end;
}

} // namespace bearing::engine
