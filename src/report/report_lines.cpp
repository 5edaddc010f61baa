#include "report_lines.h"

#include "formulas.h"
#include "numbers.h"
#include "report_layout.h"
#include "speed_and_pressure.h"

namespace bearing::report {

namespace {

// A value the report computes, empty when the inputs give it none (a zero bearing area for
// p and pv, or a number beyond a double's range): its line then keeps label and unit only.
QString computed(std::optional<double> value) {
    return value && allFinite({*value}) ? FormatNumber(*value, maskOf(form1::meanPressure))
                                        : QString();
}

} // namespace

QStringList reportLines(const Design& design) {
    const Form1Fields& f1 = design.form1;
    const double load = f1.number(Form1Id::Textf);
    const double width = f1.number(Form1Id::Textb);
    const double diameter = f1.number(Form1Id::Textd);
    const double speed = journalSpeed(f1);
    const auto valueOf = [&](const ReportPart& part) -> QString {
        if (const std::optional<Form1Id> field = part.form1Field())
            return f1.text(*field);
        if (const std::optional<Form2Id> field = part.form2Field())
            return design.form2.text(*field);
        switch (std::get<QuantityId>(part.source)) {
        case QuantityId::meanPressure:
            return computed(engine::meanPressure(load, diameter, width));
        case QuantityId::slidingSpeed:
            return computed(speed);
        default:
            return computed(engine::pvValue(speed, load, diameter, width));
        }
    };

    QStringList lines;
    for (const QList<ReportPart>& parts : reportLayout()) {
        QString line;
        for (const ReportPart& part : parts)
            line += part.label().before + valueOf(part) + part.label().unit;
        lines << line;
    }
    return lines;
}

} // namespace bearing::report
