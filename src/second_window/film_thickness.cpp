#include "film_thickness.h"

#include "clearance_warning.h"
#include "formulas.h"
#include "numbers.h"
#include "verdicts.h"

namespace bearing::second_window {

namespace {

void updateFilmThickness(Design& design) {
    const double psi = design.form1.number(Form1Id::Textjx);
    const double d = design.form1.number(Form1Id::Textd);
    const double eps = design.form2.number(Form2Id::Textybsl);
    const double hmin = engine::filmThickness(psi, d, eps);
    if (!allFinite({hmin}))
        return;
    design.form2.setText(Form2Id::Texthmin, FormatNumber(hmin, maskOf(Form2Id::Texthmin)));
}

void updateEccentricitySummary(Design& design) {
    const double widthRatio = design.form1.number(Form1Id::Textbd);
    if (!allFinite({widthRatio}))
        return;
    // ε goes in as typed: the user looks the tables up by what they entered.
    const QString summary = QStringLiteral("主要参数：ε=") + design.form2.text(Form2Id::Textybsl) +
                            QStringLiteral("  B/d=") + FormatNumber(widthRatio);
    design.form2.setText(Form2Id::Label48, summary);
    design.form2.setText(Form2Id::Label49, summary);
}

void checkFilmThickness(Design& design) {
    const Form2Fields& form2 = design.form2;
    const double s = form2.number(Form2Id::Texts);
    const double rz1 = form2.number(Form2Id::Textrz1);
    const double rz2 = form2.number(Form2Id::Textrz2);
    // The check is made on hmin as shown, four decimals at most.
    const double hmin = form2.number(Form2Id::Texthmin);
    const double permissible = engine::permissibleFilm(s, rz1, rz2);
    // A number beyond a double's range gives no verdict.
    if (!allFinite({permissible, hmin}))
        return;
    judge(design, Form2Id::Label10, engine::filmPasses(hmin, permissible), engine::filmPassText);
}

} // namespace

void attachFilmThickness(Design& design) {
    Form2Fields& form2 = design.form2;
    form2.on(Form2Id::Textybsl, Event::TextChanged, [&design] { updateFilmThickness(design); });
    form2.on(Form2Id::Textybsl, Event::FocusLeft, [&design] { updateEccentricitySummary(design); });
    form2.on(Form2Id::Command2, Event::Pressed, [&design] { checkFilmThickness(design); });
}

} // namespace bearing::second_window
