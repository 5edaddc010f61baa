#include "report_lines.h"

#include "formulas.h"
#include "numbers.h"
#include "report_labels.h"
#include "speed_and_pressure.h"

namespace bearing::report {

namespace {

// A value the report computes, empty when the inputs give it none (a zero bearing area for
// p and pv, or a number beyond a double's range): its line then keeps label and unit only.
QString computed(std::optional<double> value) {
    return value && allFinite({*value}) ? FormatNumber(*value, maskOf(form1::meanPressure))
                                        : QString();
}

// A quantity as the report writes it: label, value, unit, with nothing between them.
template <typename Id> QString part(Id id, const QString& value) {
    const ReportLabel& label = reportLabelOf(id);
    return label.before + value + label.unit;
}

template <typename Id> QString shown(const FormFields<Id>& sheet, Id id) {
    return part(id, sheet.text(id));
}

} // namespace

QStringList reportLines(const Design& design) {
    const Form1Fields& f1 = design.form1;
    const Form2Fields& f2 = design.form2;
    using enum Form1Id;
    using F2 = Form2Id;

    const double load = f1.number(Textf);
    const double width = f1.number(Textb);
    const double diameter = f1.number(Textd);
    const double speed = journalSpeed(f1);

    return {
        shown(f1, Textf),
        shown(f1, Textn),
        shown(f1, Textd),
        shown(f1, Cmb1),
        shown(f1, Cmb2),
        shown(f1, Textbd),
        shown(f1, Textb),
        // p, v and pv are worked out afresh, not copied from the window.
        part(Textp, computed(engine::meanPressure(load, diameter, width))),
        part(Textv, computed(speed)),
        part(Textpv1, computed(engine::pvValue(speed, load, diameter, width))),
        shown(f1, Cmb3) + shown(f1, Cmb4),
        shown(f1, Textpp),
        shown(f1, Textvv),
        shown(f1, Textpv),
        shown(f1, Textjx),
        shown(f1, Cmb5),
        shown(f1, Textmd),
        shown(f1, Textcp),
        shown(f1, Texttm),
        shown(f1, Textyunn),
        shown(f1, Textdongn),
        shown(f2, F2::Textcf),
        shown(f2, F2::Textybsl),
        shown(f2, F2::Texthmin),
        shown(f2, F2::Textrz1) + shown(f2, F2::Textrz2),
        shown(f2, F2::Textmctx),
        shown(f2, F2::Textcq),
        shown(f2, F2::Textdt),
        shown(f2, F2::Textt1),
        shown(f2, F2::Textmc),
        shown(f2, F2::Textgh),
        shown(f2, F2::Textqv),
        shown(f2, F2::Textzjjx),
        shown(f2, F2::Textmin) + shown(f2, F2::Textmax),
    };
}

} // namespace bearing::report
