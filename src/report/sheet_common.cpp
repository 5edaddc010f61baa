/*
 * Turns field texts and check outcomes into the words the calculation sheet's sections print, and
 * gathers the checks of read-off values once per sheet. readingChecksOf fills two arrays in the
 * order of checks::form1Readings and checks::form2Readings, and ReadingChecks::of finds a field's
 * check by its position in those same lists, so the arrays and the lists must keep one order.
 */
#include "sheet_common.h"

#include "catalogues.h"
#include "formulas.h"
#include "numbers.h"
#include "verdicts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

// The check kept for `field` in `kept`, in the order of `fields`; none where the field is not one
// of them.
template <typename Id, size_t N>
const std::optional<checks::ReadingCheck>&
checkOf(const Id (&fields)[N], const std::array<std::optional<checks::ReadingCheck>, N>& kept,
        Id field) {
    // Static, so the reference returned for a field outside the list stays valid after the call.
    static const std::optional<checks::ReadingCheck> none;
    const auto at = std::find(std::begin(fields), std::end(fields), field);
    // The field's index in `fields` is its index in `kept`: the second reading listed finds
    // kept[1].
    return at == std::end(fields) ? none : kept[size_t(at - std::begin(fields))];
}

} // namespace

QString typedOnPaper(const QString& text) {
    return holdsNumber(text) ? FormatNumber(ReadNumber(text)) : missingValue;
}

QString resultOnPaper(const QString& text) {
    return holdsNumber(text) ? onPaper(readShownNumber(text)) : missingValue;
}

QString choiceOf(const QString& text, const QString& prompt) {
    return catalogue::chosen(text, prompt) ? text.trimmed() : missingValue;
}

QString holds(bool ok) {
    return ok ? u"满足"_s : u"不满足"_s;
}

std::optional<double> permissibleFilmOf(const Form2Fields& form2) {
    const std::optional<double> s = form2.given(form2::safetyFactor);
    const std::optional<double> rz1 = form2.given(form2::journalRoughness);
    const std::optional<double> rz2 = form2.given(form2::boreRoughness);
    // Any of the three missing gives no [h] at all, rather than one worked out without it.
    if (!s || !rz1 || !rz2)
        return std::nullopt;
    const double h = engine::permissibleFilm(*s, *rz1, *rz2);
    return allFinite({h}) ? std::optional(h) : std::nullopt;
}

QString inletTemperatureRange() {
    return u"%1 ℃ ≤ t1 ≤ %2 ℃"_s.arg(FormatNumber(engine::coolestInletC),
                                     FormatNumber(engine::warmestInletC));
}

const std::optional<checks::ReadingCheck>& ReadingChecks::of(Form1Id field) const {
    return checkOf(checks::form1Readings, form1, field);
}

const std::optional<checks::ReadingCheck>& ReadingChecks::of(Form2Id field) const {
    return checkOf(checks::form2Readings, form2, field);
}

ReadingChecks readingChecksOf(const Design& design) {
    ReadingChecks found;
    // Every reading field is checked here, once, so each step and the conclusion share one result.
    for (size_t i = 0; i < found.form1.size(); ++i)
        found.form1[i] = checks::checkReading(design, checks::form1Readings[i]);
    for (size_t i = 0; i < found.form2.size(); ++i)
        found.form2[i] = checks::checkReading(design, checks::form2Readings[i]);
    return found;
}

} // namespace bearing::report
