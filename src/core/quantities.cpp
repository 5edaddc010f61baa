/*
 * Records how each quantity is written and maps each form field to the quantity it holds. The
 * pairs table is built into a ByQuantity index on first use. Both forms' field tables expand
 * through the row macro into arrays of optional ids, indexed by the field enum's value. quantityOf
 * therefore goes from field to optional id to written entry, and yields an empty Quantity when
 * either step gives none.
 */
#include "quantities.h"

using namespace Qt::StringLiterals;

namespace bearing {

namespace {

// Short, for the table; a using-directive would reach the files built with this one.
using Q = QuantityId;

// clang-format off
const std::pair<QuantityId, Quantity> quantities[] = {
    {Q::load,                {u"F"_s, u"工作载荷"_s, u"N"_s}},
    {Q::rotationalSpeed,     {u"n"_s, u"轴颈转速"_s, u"r/min"_s}},
    {Q::journalDiameter,     {u"d"_s, u"轴颈直径"_s, u"mm"_s}},
    {Q::bearingType,         {{}, u"承载方向"_s, {}}},
    {Q::structureForm,       {{}, u"结构形式"_s, {}}},
    {Q::widthRatio,          {u"B/d"_s, u"宽径比"_s, {}}},
    {Q::bearingWidth,        {u"B"_s, u"轴承宽度"_s, u"mm"_s}},
    {Q::meanPressure,        {u"p"_s, u"轴承平均压强"_s, u"MPa"_s}},
    {Q::slidingSpeed,        {u"v"_s, u"轴颈圆周速度"_s, u"m/s"_s}},
    {Q::pvValue,             {u"pv"_s, u"pv值"_s, u"MPa·m/s"_s}},
    {Q::materialFamily,      {{}, u"轴承材料"_s, {}}},
    {Q::materialGrade,       {{}, u"材料代号"_s, {}}},
    {Q::allowedPressure,     {u"〔p〕"_s, u"许用平均压强"_s, u"MPa"_s}},
    {Q::allowedSpeed,        {u"〔v〕"_s, u"许用速度"_s, u"m/s"_s}},
    {Q::allowedPv,           {u"〔pv〕"_s, u"许用pv值"_s, u"MPa·m/s"_s}},
    {Q::relativeClearance,   {u"ψ"_s, u"相对间隙"_s, {}}},
    {Q::oilGrade,            {{}, u"润滑油牌号"_s, {}}},
    {Q::density,             {u"ρ"_s, u"润滑油密度"_s, u"kg/m³"_s}},
    {Q::specificHeat,        {u"Cp"_s, u"比定压热容"_s, u"J/(kg·K)"_s}},
    {Q::meanTemperature,     {u"tm"_s, u"平均油温"_s, u"℃"_s}},
    {Q::kinematicViscosity,  {u"ν"_s, u"运动粘度"_s, u"mm²/s"_s}},
    {Q::dynamicViscosity,    {u"η"_s, u"动力粘度"_s, u"Pa·s"_s}},
    {Q::loadCoefficient,     {u"CF"_s, u"承载量系数"_s, {}}},
    {Q::eccentricity,        {u"ε"_s, u"偏心率"_s, {}}},
    {Q::filmThickness,       {u"hmin"_s, u"最小油膜厚度"_s, u"μm"_s}},
    {Q::journalRoughness,    {u"Rz1"_s, u"轴颈表面粗糙度"_s, u"μm"_s}},
    {Q::boreRoughness,       {u"Rz2"_s, u"轴承孔表面粗糙度"_s, u"μm"_s}},
    {Q::safetyFactor,        {u"S"_s, u"安全系数"_s, {}}},
    {Q::frictionCharacteristic, {u"Cμ"_s, u"摩擦特性系数"_s, {}}},
    {Q::flowCoefficient,     {u"Cq"_s, u"流量系数"_s, {}}},
    {Q::temperatureRise,     {u"Δt"_s, u"润滑油温升"_s, u"℃"_s}},
    {Q::inletTemperature,    {u"t1"_s, u"进油温度"_s, u"℃"_s}},
    {Q::frictionCoefficient, {u"μ"_s, u"摩擦因数"_s, {}}},
    {Q::frictionPower,       {u"Pμ"_s, u"摩擦功耗"_s, u"kW"_s}},
    {Q::oilFlow,             {u"qv"_s, u"润滑油流量"_s, u"m³/s"_s}},
    {Q::diametralClearance,  {u"Δ"_s, u"直径间隙"_s, u"mm"_s}},
    {Q::smallestClearance,   {u"Δmin"_s, u"最小间隙"_s, u"mm"_s}},
    {Q::largestClearance,    {u"Δmax"_s, u"最大间隙"_s, u"mm"_s}},
    {Q::permissibleFilm,     {u"〔h〕"_s, u"许用油膜厚度"_s, u"μm"_s}},
};
// clang-format on
static_assert(std::size(quantities) == static_cast<size_t>(QuantityId::Count));

// Each field-table row expands to one optional element: the row's meaning as a QuantityId when its
// last column is Quantity, and nullopt when it is None, so each array has one element per row, in
// row order.
#define BEARING_QUANTITY_ID_Quantity(meaning) QuantityId::meaning
#define BEARING_QUANTITY_ID_None(meaning) std::nullopt
#define BEARING_QUANTITY_ID(name, kind, typing, start, meaning, written, quantity)                 \
    std::optional<QuantityId>(BEARING_QUANTITY_ID_##quantity(meaning)),
// quantityIdOf indexes these arrays by the field's enum value, so Form1Id and Form2Id must list
// the same rows in the same order.
const std::optional<QuantityId> form1Quantities[] = {BEARING_FORM1_FIELDS(BEARING_QUANTITY_ID)};
const std::optional<QuantityId> form2Quantities[] = {BEARING_FORM2_FIELDS(BEARING_QUANTITY_ID)};
#undef BEARING_QUANTITY_ID
#undef BEARING_QUANTITY_ID_None
#undef BEARING_QUANTITY_ID_Quantity

// The table is a function-local static and is built on the first call. ByQuantity keeps pointers
// into the quantities array, and that array's static storage keeps them valid.
const ByQuantity<Quantity>& written() {
    static const ByQuantity<Quantity> table(quantities);
    return table;
}

} // namespace

// An id missing from the table yields the empty Quantity. The static_assert above checks only the
// entry count, not that every id appears exactly once.
const Quantity& quantity(QuantityId id) {
    return written()[id];
}

std::optional<QuantityId> quantityIdOf(Form1Id id) {
    return form1Quantities[static_cast<size_t>(id)];
}

std::optional<QuantityId> quantityIdOf(Form2Id id) {
    return form2Quantities[static_cast<size_t>(id)];
}

// The optional overload returns the empty Quantity for a field that holds none, so buttons and
// captions get an empty symbol, words and unit.
const Quantity& quantityOf(Form1Id id) {
    return written()[quantityIdOf(id)];
}

const Quantity& quantityOf(Form2Id id) {
    return written()[quantityIdOf(id)];
}

#define BEARING_NAME_Quantity(meaning) #meaning,
#define BEARING_NAME_None(meaning)
#define BEARING_NAME(name, kind, typing, start, meaning, written, quantity)                        \
    BEARING_NAME_##quantity(meaning)
// The names follow QuantityId's order: the Quantity rows of both field tables, then
// permissibleFilm. A None row contributes no name, which keeps the names aligned with the enum,
// and the static_assert catches a count mismatch.
const char* nameOf(QuantityId id) {
    static constexpr const char* names[] = {
        BEARING_FORM1_FIELDS(BEARING_NAME) BEARING_FORM2_FIELDS(BEARING_NAME) "permissibleFilm"};
    static_assert(std::size(names) == size_t(QuantityId::Count));
    return names[size_t(id)];
}
#undef BEARING_NAME
#undef BEARING_NAME_None
#undef BEARING_NAME_Quantity

} // namespace bearing
