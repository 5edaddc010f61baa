#include "lubricant.h"

#include "formulas.h"
#include "numbers.h"

namespace bearing::first_window {

void attachLubricant(Design& design) {
    Form1Fields& s = design.form1;
    s.on(Form1Id::Textyunn, Event::TextChanged, [&s] {
        const double nu = s.number(Form1Id::Textyunn);
        const double rho = s.number(Form1Id::Textmd);
        const double eta = engine::dynamicViscosity(rho, nu);
        if (!allFinite({eta}))
            return;
        s.setText(Form1Id::Textdongn, FormatNumber(eta, maskOf(Form1Id::Textdongn)));
    });
    s.on(Form1Id::Textdongn, Event::TextChanged, [&s] { s.setEnabled(Form1Id::Command2, true); });
}

} // namespace bearing::first_window
