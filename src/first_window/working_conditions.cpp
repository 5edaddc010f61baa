#include "working_conditions.h"

#include "formulas.h"
#include "numbers.h"
#include "speed_and_pressure.h"

namespace bearing::first_window {

namespace {

void showClearanceRange(Design& design) {
    ComputeSpeed(design.form1, design.module1);
    const engine::ClearanceRange range = engine::recommendedClearance(design.module1.JournalSpeed);
    // A negative pasted speed has no fourth root: the range stays as it was.
    if (!allFinite({range.lower, range.upper}))
        return;
    design.form1.setText(
        Form1Id::Label17,
        QStringLiteral("(") + FormatNumber(range.lower, maskOf(form1::recommendedClearance)) +
            QStringLiteral("～") + FormatNumber(range.upper, maskOf(form1::recommendedClearance)) +
            QStringLiteral(")"));
}

void computeLoading(Design& design) {
    Form1Fields& s = design.form1;
    const double b = s.number(Form1Id::Textb);
    if (b == 0)
        return;
    const double f = s.number(Form1Id::Textf);
    const double d = s.number(Form1Id::Textd);
    const std::optional<double> p = engine::meanPressure(f, d, b);
    ComputeSpeed(s, design.module1);
    const double v = design.module1.JournalSpeed;
    const std::optional<double> pv = engine::pvValue(v, f, d, b);
    // All or nothing: a zero d (with B not zero) or an overflow from a pasted number leaves p,
    // v and pv as they were.
    if (!p || !pv || !allFinite({*p, v, *pv}))
        return;
    s.setText(Form1Id::Textp, FormatNumber(*p, maskOf(Form1Id::Textp)));
    s.setText(Form1Id::Textv, FormatNumber(v, maskOf(Form1Id::Textv)));
    s.setText(Form1Id::Textpv1, FormatNumber(*pv, maskOf(Form1Id::Textpv1)));
}

void computeWidth(Design& design) {
    Form1Fields& s = design.form1;
    const double r = s.number(Form1Id::Textbd);
    const double d = s.number(Form1Id::Textd);
    const double b = engine::bearingWidth(d, r);
    if (!allFinite({b}))
        return;
    // Also a width written again unchanged (B/d 0.8 retyped as 0.80) passes on to p, v and
    // pv, which then follow the current F and n.
    s.setText(Form1Id::Textb, FormatNumber(b));
}

} // namespace

void attachWorkingConditions(Design& design) {
    Form1Fields& s = design.form1;
    s.on(Form1Id::Textf, Event::TextChanged, [&s] { s.unlock(Form1Id::Textn); });
    s.on(Form1Id::Textn, Event::TextChanged, [&s] { s.unlock(Form1Id::Textd); });
    s.on(Form1Id::Textd, Event::TextChanged, [&design] { showClearanceRange(design); });
    s.on(Form1Id::Textbd, Event::TextChanged, [&design] { computeWidth(design); });
    s.on(Form1Id::Textb, Event::TextChanged, [&design] { computeLoading(design); });
}

} // namespace bearing::first_window
