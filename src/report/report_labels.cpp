#include "report_labels.h"

#include <array>

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

using enum QuantityId;

// clang-format off
const std::pair<QuantityId, ReportLabel> labels[] = {
    {load,                   {u"工作载荷F为"_s, u"N"_s}},
    {rotationalSpeed,        {u"轴颈转速r为"_s, u"r/min"_s}},
    {journalDiameter,        {u"轴颈直径d为"_s, u"mm"_s}},
    {bearingType,            {u"承载方向为"_s, {}}},
    {structureForm,          {u"结构形式为"_s, {}}},
    {widthRatio,             {u"宽径比B/d为"_s, {}}},
    {bearingWidth,           {u"轴承宽度B为"_s, u"mm"_s}},
    {meanPressure,           {u"轴承平均压强p为"_s, u"MPa"_s}},
    {slidingSpeed,           {u"轴承速度v为"_s, u"m/s"_s}},
    {pvValue,                {u"轴承pv值"_s, u"MPa·m/s"_s}},
    // The report writes family and grade on one line, one after the other.
    {materialFamily,         {u"轴承材料为"_s, {}}},
    {allowedPressure,        {u"轴承平均压强许用值〔p〕为"_s, u"MPa"_s}},
    {allowedSpeed,           {u"轴承速度许用值〔v〕为"_s, u"m/s"_s}},
    {allowedPv,              {u"轴承材料许用值〔pv〕为"_s, u"MPa·m/s"_s}},
    {relativeClearance,      {u"相对间隙ψ为"_s, {}}},
    {oilGrade,               {u"油品牌号为"_s, {}}},
    {density,                {u"密度ρ为"_s, u"kg/m3"_s}},
    {specificHeat,           {u"比定压热容Cp为"_s, u"J/(kg·K)"_s}},
    {meanTemperature,        {u"平均温度tm为"_s, u"℃"_s}},
    {kinematicViscosity,     {u"该温度下油的运动粘度γ为"_s, u"mm2/s"_s}},
    {dynamicViscosity,       {u"该温度下油的动力粘度η为"_s, u"Pa·s"_s}},
    {loadCoefficient,        {u"承载量系数CF为"_s, {}}},
    {eccentricity,           {u"偏心率ε为"_s, {}}},
    {filmThickness,          {u"最小油膜厚度hmin为"_s, u"μm"_s}},
    // Both roughnesses on one line: the second's label follows the first's unit.
    {journalRoughness,       {u"表面微观不平度十点高度分别为Rz1为"_s, u"μm"_s}},
    {boreRoughness,          {u" Rz2为"_s, u"μm"_s}},
    {frictionCharacteristic, {u"轴承摩擦特性系数Cμ为"_s, {}}},
    {flowCoefficient,        {u"轴承流量系数Cq为"_s, {}}},
    {temperatureRise,        {u"润滑油温升△t为"_s, u"℃"_s}},
    {inletTemperature,       {u"进油温度t1为"_s, u"℃"_s}},
    {frictionCoefficient,    {u"摩擦因数μ为"_s, {}}},
    {frictionPower,          {u"摩擦功耗Pμ为"_s, u"kW"_s}},
    {oilFlow,                {u"轴承流量qv为"_s, u"m3/s"_s}},
    {diametralClearance,     {u"轴承直径间隙△为"_s, u"mm"_s}},
    // The range on one line: the largest's label follows the smallest's unit.
    {smallestClearance,      {u"制造保证间隙范围为  △min为"_s, u"mm"_s}},
    {largestClearance,       {u"～△max为"_s, u"mm"_s}},
};
// clang-format on

const ReportLabel& orNone(std::optional<QuantityId> id) {
    static const ReportLabel none;
    return id ? reportLabelOf(*id) : none;
}

} // namespace

const ReportLabel& reportLabelOf(QuantityId id) {
    static const std::array<const ReportLabel*, size_t(QuantityId::Count)> byId = [] {
        std::array<const ReportLabel*, size_t(QuantityId::Count)> table{};
        for (const auto& [each, label] : labels)
            table[static_cast<size_t>(each)] = &label;
        return table;
    }();
    static const ReportLabel none;
    const ReportLabel* found = byId[static_cast<size_t>(id)];
    return found ? *found : none;
}

const ReportLabel& reportLabelOf(Form1Id id) {
    return orNone(quantityIdOf(id));
}

const ReportLabel& reportLabelOf(Form2Id id) {
    return orNone(quantityIdOf(id));
}

} // namespace bearing::report
