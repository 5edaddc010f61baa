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
        form1::recommendedClearance,
        QStringLiteral("(") + FormatNumber(range.lower, maskOf(form1::recommendedClearance)) +
            QStringLiteral("～") + FormatNumber(range.upper, maskOf(form1::recommendedClearance)) +
            QStringLiteral(")"));
}

void computeLoading(Design& design) {
    Form1Fields& s = design.form1;
    const double b = s.number(form1::bearingWidth);
    if (b == 0)
        return;
    const double f = s.number(form1::load);
    const double d = s.number(form1::journalDiameter);
    const std::optional<double> p = engine::meanPressure(f, d, b);
    ComputeSpeed(s, design.module1);
    const double v = design.module1.JournalSpeed;
    const std::optional<double> pv = engine::pvValue(v, f, d, b);
    // All or nothing: a zero d (with B not zero) or an overflow from a pasted number leaves p,
    // v and pv as they were.
    if (!p || !pv || !allFinite({*p, v, *pv}))
        return;
    s.setText(form1::meanPressure, FormatNumber(*p, maskOf(form1::meanPressure)));
    s.setText(form1::slidingSpeed, FormatNumber(v, maskOf(form1::slidingSpeed)));
    s.setText(form1::pvValue, FormatNumber(*pv, maskOf(form1::pvValue)));
}

void computeWidth(Design& design) {
    Form1Fields& s = design.form1;
    const double r = s.number(form1::widthRatio);
    const double d = s.number(form1::journalDiameter);
    const double b = engine::bearingWidth(d, r);
    if (!allFinite({b}))
        return;
    // Also a width written again unchanged (B/d 0.8 retyped as 0.80) passes on to p, v and
    // pv, which then follow the current F and n.
    s.setText(form1::bearingWidth, FormatNumber(b));
}

} // namespace

void attachWorkingConditions(Design& design) {
    Form1Fields& s = design.form1;
    s.on(form1::load, Event::TextChanged, [&s] { s.unlock(form1::rotationalSpeed); });
    s.on(form1::rotationalSpeed, Event::TextChanged, [&s] { s.unlock(form1::journalDiameter); });
    s.on(form1::journalDiameter, Event::TextChanged, [&design] { showClearanceRange(design); });
    s.on(form1::widthRatio, Event::TextChanged, [&design] { computeWidth(design); });
    s.on(form1::bearingWidth, Event::TextChanged, [&design] { computeLoading(design); });
}

} // namespace bearing::first_window
