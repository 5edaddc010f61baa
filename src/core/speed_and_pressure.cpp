#include "speed_and_pressure.h"

#include "formulas.h"
#include "numbers.h"

namespace bearing {

double journalSpeed(const Form1Fields& form1) {
    // n first, then d: the order in which the speed procedure reads them.
    const double n = form1.number(Form1Id::Textn);
    const double d = form1.number(Form1Id::Textd);
    return engine::journalSpeed(d, n);
}

std::optional<double> meanPressure(const Form1Fields& form1) {
    const double b = form1.number(Form1Id::Textb);
    const double d = form1.number(Form1Id::Textd);
    const double f = form1.number(Form1Id::Textf);
    return engine::carriedPressure(f, d, b);
}

void ComputeSpeed(const Form1Fields& form1, Module1& module1) {
    module1.JournalSpeed = journalSpeed(form1);
}

} // namespace bearing
