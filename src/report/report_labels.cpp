#include "report_labels.h"

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

// Short, for the table; a using-directive would reach the files built with this one.
using Q = QuantityId;

// clang-format off
const std::pair<QuantityId, ReportLabel> labels[] = {
    {Q::load,                {u"工作载荷F为"_s, u"N"_s}},
    {Q::rotationalSpeed,     {u"轴颈转速r为"_s, u"r/min"_s}},
    {Q::journalDiameter,     {u"轴颈直径d为"_s, u"mm"_s}},
    {Q::bearingType,         {u"承载方向为"_s, {}}},
    {Q::structureForm,       {u"结构形式为"_s, {}}},
    {Q::widthRatio,          {u"宽径比B/d为"_s, {}}},
    {Q::bearingWidth,        {u"轴承宽度B为"_s, u"mm"_s}},
    {Q::meanPressure,        {u"轴承平均压强p为"_s, u"MPa"_s}},
    {Q::slidingSpeed,        {u"轴承速度v为"_s, u"m/s"_s}},
    {Q::pvValue,             {u"轴承pv值"_s, u"MPa·m/s"_s}},
    // The report writes family and grade on one line, one after the other.
    {Q::materialFamily,      {u"轴承材料为"_s, {}}},
    {Q::allowedPressure,     {u"轴承平均压强许用值〔p〕为"_s, u"MPa"_s}},
    {Q::allowedSpeed,        {u"轴承速度许用值〔v〕为"_s, u"m/s"_s}},
    {Q::allowedPv,           {u"轴承材料许用值〔pv〕为"_s, u"MPa·m/s"_s}},
    {Q::relativeClearance,   {u"相对间隙ψ为"_s, {}}},
    {Q::oilGrade,            {u"油品牌号为"_s, {}}},
    {Q::density,             {u"密度ρ为"_s, u"kg/m3"_s}},
    {Q::specificHeat,        {u"比定压热容Cp为"_s, u"J/(kg·K)"_s}},
    {Q::meanTemperature,     {u"平均温度tm为"_s, u"℃"_s}},
    {Q::kinematicViscosity,  {u"该温度下油的运动粘度γ为"_s, u"mm2/s"_s}},
    {Q::dynamicViscosity,    {u"该温度下油的动力粘度η为"_s, u"Pa·s"_s}},
    {Q::loadCoefficient,     {u"承载量系数CF为"_s, {}}},
    {Q::eccentricity,        {u"偏心率ε为"_s, {}}},
    {Q::filmThickness,       {u"最小油膜厚度hmin为"_s, u"μm"_s}},
    // Both roughnesses on one line: the second's label follows the first's unit.
    {Q::journalRoughness,    {u"表面微观不平度十点高度分别为Rz1为"_s, u"μm"_s}},
    {Q::boreRoughness,       {u" Rz2为"_s, u"μm"_s}},
    {Q::frictionCharacteristic, {u"轴承摩擦特性系数Cμ为"_s, {}}},
    {Q::flowCoefficient,     {u"轴承流量系数Cq为"_s, {}}},
    {Q::temperatureRise,     {u"润滑油温升△t为"_s, u"℃"_s}},
    {Q::inletTemperature,    {u"进油温度t1为"_s, u"℃"_s}},
    {Q::frictionCoefficient, {u"摩擦因数μ为"_s, {}}},
    {Q::frictionPower,       {u"摩擦功耗Pμ为"_s, u"kW"_s}},
    {Q::oilFlow,             {u"轴承流量qv为"_s, u"m3/s"_s}},
    {Q::diametralClearance,  {u"轴承直径间隙△为"_s, u"mm"_s}},
    // The range on one line: the largest's label follows the smallest's unit.
    {Q::smallestClearance,   {u"制造保证间隙范围为  △min为"_s, u"mm"_s}},
    {Q::largestClearance,    {u"～△max为"_s, u"mm"_s}},
};
// clang-format on

const ByQuantity<ReportLabel>& byQuantity() {
    static const ByQuantity<ReportLabel> table(labels);
    return table;
}

} // namespace

const ReportLabel& reportLabelOf(QuantityId id) {
    return byQuantity()[id];
}

const ReportLabel& reportLabelOf(Form1Id id) {
    return byQuantity()[quantityIdOf(id)];
}

const ReportLabel& reportLabelOf(Form2Id id) {
    return byQuantity()[quantityIdOf(id)];
}

} // namespace bearing::report
