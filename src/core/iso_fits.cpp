#include "iso_fits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace bearing::fits {

namespace {

// One size step of a table: sizes above the step before, up to and including `upToMm`.
struct ToleranceRow {
    double upToMm;
    std::array<int, 5> it; // IT5 … IT9, μm
};

struct DeviationRow {
    double upToMm;
    std::array<int, 5> es; // d, e, f, g, h, μm
};

// clang-format off
// Standard tolerance grades, ISO 286-1 (GB/T 1800.1), in μm.
constexpr std::array<ToleranceRow, 13> toleranceGrades{{
    //  up to   IT5  IT6  IT7  IT8  IT9
    {     3, {   4,   6,  10,  14,  25}},
    {     6, {   5,   8,  12,  18,  30}},
    {    10, {   6,   9,  15,  22,  36}},
    {    18, {   8,  11,  18,  27,  43}},
    {    30, {   9,  13,  21,  33,  52}},
    {    50, {  11,  16,  25,  39,  62}},
    {    80, {  13,  19,  30,  46,  74}},
    {   120, {  15,  22,  35,  54,  87}},
    {   180, {  18,  25,  40,  63, 100}},
    {   250, {  20,  29,  46,  72, 115}},
    {   315, {  23,  32,  52,  81, 130}},
    {   400, {  25,  36,  57,  89, 140}},
    {   500, {  27,  40,  63,  97, 155}},
}};

// Fundamental deviations (upper deviation es) of shafts, ISO 286-1 (GB/T 1800.1), in μm. The
// finer steps the standard gives for other letters (10–14, 14–18, …) share these values.
constexpr std::array<DeviationRow, 13> shaftDeviations{{
    //  up to     d     e    f    g   h
    {     3, {  -20,  -14,  -6,  -2,  0}},
    {     6, {  -30,  -20, -10,  -4,  0}},
    {    10, {  -40,  -25, -13,  -5,  0}},
    {    18, {  -50,  -32, -16,  -6,  0}},
    {    30, {  -65,  -40, -20,  -7,  0}},
    {    50, {  -80,  -50, -25,  -9,  0}},
    {    80, { -100,  -60, -30, -10,  0}},
    {   120, { -120,  -72, -36, -12,  0}},
    {   180, { -145,  -85, -43, -14,  0}},
    {   250, { -170, -100, -50, -15,  0}},
    {   315, { -190, -110, -56, -17,  0}},
    {   400, { -210, -125, -62, -18,  0}},
    {   500, { -230, -135, -68, -20,  0}},
}};
// clang-format on

constexpr bool sameSteps() {
    for (std::size_t i = 0; i < toleranceGrades.size(); ++i)
        if (toleranceGrades[i].upToMm != shaftDeviations[i].upToMm)
            return false;
    return true;
}
static_assert(sameSteps(), "both tables share the size steps");

constexpr int lowestGrade = 5;
constexpr int highestGrade = 9;
constexpr int lowestHoleGrade = 6;
constexpr char shaftLetters[] = "defgh";

// The size step holding the nominal size; a size on a border belongs to the step below it.
std::optional<std::size_t> sizeStep(double diameterMm) {
    if (!std::isfinite(diameterMm) || diameterMm <= 0)
        return std::nullopt;
    for (std::size_t i = 0; i < toleranceGrades.size(); ++i)
        if (diameterMm <= toleranceGrades[i].upToMm)
            return i;
    return std::nullopt;
}

Clearance between(const Limits& hole, const Limits& shaft) {
    return Clearance{hole.lowerMicrometres - shaft.upperMicrometres,
                     hole.upperMicrometres - shaft.lowerMicrometres};
}

} // namespace

std::optional<int> standardToleranceMicrometres(double diameterMm, int grade) {
    const std::optional<std::size_t> step = sizeStep(diameterMm);
    if (!step || grade < lowestGrade || grade > highestGrade)
        return std::nullopt;
    return toleranceGrades[*step].it[std::size_t(grade - lowestGrade)];
}

std::optional<int> shaftFundamentalDeviationMicrometres(double diameterMm, char letter) {
    const std::optional<std::size_t> step = sizeStep(diameterMm);
    const char* const column = letter ? std::strchr(shaftLetters, letter) : nullptr;
    if (!step || !column)
        return std::nullopt;
    return shaftDeviations[*step].es[std::size_t(column - shaftLetters)];
}

std::optional<Limits> holeLimits(double diameterMm, int grade) {
    if (grade < lowestHoleGrade)
        return std::nullopt;
    const std::optional<int> it = standardToleranceMicrometres(diameterMm, grade);
    if (!it)
        return std::nullopt;
    return Limits{*it, 0};
}

std::optional<Limits> shaftLimits(double diameterMm, char letter, int grade) {
    const std::optional<int> es = shaftFundamentalDeviationMicrometres(diameterMm, letter);
    const std::optional<int> it = standardToleranceMicrometres(diameterMm, grade);
    if (!es || !it)
        return std::nullopt;
    return Limits{*es, *es - *it};
}

QString fitName(const Fit& fit) {
    return QStringLiteral("H%1/%2%3")
        .arg(fit.holeGrade)
        .arg(QLatin1Char(fit.shaftLetter))
        .arg(fit.shaftGrade);
}

std::optional<Clearance> clearanceOf(const Fit& fit, double diameterMm) {
    const std::optional<Limits> hole = holeLimits(diameterMm, fit.holeGrade);
    const std::optional<Limits> shaft = shaftLimits(diameterMm, fit.shaftLetter, fit.shaftGrade);
    if (!hole || !shaft)
        return std::nullopt;
    return between(*hole, *shaft);
}

const QList<Fit>& commonClearanceFits() {
    // clang-format off
    static const QList<Fit> fits{
        {7, 'f', 6},
        {7, 'g', 6},
        {7, 'e', 8},
        {8, 'f', 7},
        {8, 'e', 8},
        {8, 'd', 9},
        {9, 'd', 9},
        {9, 'e', 9},
        {9, 'f', 9},
    };
    // clang-format on
    return fits;
}

} // namespace bearing::fits
