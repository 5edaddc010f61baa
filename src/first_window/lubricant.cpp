#include "lubricant.h"

#include "formulas.h"
#include "numbers.h"

namespace bearing::first_window {

void attachLubricant(Design& design) {
    Form1Fields& s = design.form1;
    s.on(form1::kinematicViscosity, Event::TextChanged, [&s] {
        const double nu = s.number(form1::kinematicViscosity);
        const double rho = s.number(form1::density);
        const double eta = engine::dynamicViscosity(rho, nu);
        if (!allFinite({eta}))
            return;
        s.setText(form1::dynamicViscosity, FormatNumber(eta, maskOf(form1::dynamicViscosity)));
    });
    s.on(form1::dynamicViscosity, Event::TextChanged,
         [&s] { s.setEnabled(form1::nextStep, true); });
}

} // namespace bearing::first_window
