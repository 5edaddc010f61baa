#include "film_thickness.h"

#include "clearance_warning.h"
#include "formulas.h"
#include "numbers.h"
#include "verdicts.h"

namespace bearing::second_window {

namespace {

void updateFilmThickness(Design& design) {
    const double psi = design.form1.number(form1::relativeClearance);
    const double d = design.form1.number(form1::journalDiameter);
    const double eps = design.form2.number(form2::eccentricity);
    const double hmin = engine::filmThickness(psi, d, eps);
    if (!allFinite({hmin}))
        return;
    design.form2.setText(form2::filmThickness, FormatNumber(hmin, maskOf(form2::filmThickness)));
}

void updateEccentricitySummary(Design& design) {
    const double widthRatio = design.form1.number(form1::widthRatio);
    if (!allFinite({widthRatio}))
        return;
    // ε goes in as typed: the user looks the tables up by what they entered.
    const QString summary = QStringLiteral("主要参数：ε=") +
                            design.form2.text(form2::eccentricity) + QStringLiteral("  B/d=") +
                            FormatNumber(widthRatio);
    design.form2.setText(form2::frictionSummary, summary);
    design.form2.setText(form2::flowSummary, summary);
}

void checkFilmThickness(Design& design) {
    const Form2Fields& form2 = design.form2;
    const double s = form2.number(form2::safetyFactor);
    const double rz1 = form2.number(form2::journalRoughness);
    const double rz2 = form2.number(form2::boreRoughness);
    // The check is made on hmin as shown, four decimals at most.
    const double hmin = form2.number(form2::filmThickness);
    const double permissible = engine::permissibleFilm(s, rz1, rz2);
    // A number beyond a double's range gives no verdict.
    if (!allFinite({permissible, hmin}))
        return;
    judge(design, form2::filmVerdict, engine::filmPasses(hmin, permissible), engine::filmPassText);
}

} // namespace

void attachFilmThickness(Design& design) {
    Form2Fields& form2 = design.form2;
    form2.on(form2::eccentricity, Event::TextChanged, [&design] { updateFilmThickness(design); });
    form2.on(form2::eccentricity, Event::FocusLeft,
             [&design] { updateEccentricitySummary(design); });
    form2.on(form2::checkFilm, Event::Pressed, [&design] { checkFilmThickness(design); });
}

} // namespace bearing::second_window
