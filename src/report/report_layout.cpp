/*
 * Holds the report's fixed shape: a table built once, one entry per line, each a list of parts in
 * writing order. A part's source is a Form1 field, a Form2 field, or a quantity the report works
 * out itself. label() picks the reportLabelOf overload that matches whichever of the three the
 * source holds. form1Field and form2Field let the writer and the reader tell copied parts from
 * computed ones: a QuantityId part has neither.
 */
#include "report_layout.h"

namespace bearing::report {

const ReportLabel& ReportPart::label() const {
    // The lambda's parameter is generic, so std::visit calls the reportLabelOf overload for the
    // alternative held.
    return std::visit([](auto id) -> const ReportLabel& { return reportLabelOf(id); }, source);
}

std::optional<Form1Id> ReportPart::form1Field() const {
    if (const Form1Id* id = std::get_if<Form1Id>(&source))
        return *id;
    return std::nullopt;
}

std::optional<Form2Id> ReportPart::form2Field() const {
    if (const Form2Id* id = std::get_if<Form2Id>(&source))
        return *id;
    return std::nullopt;
}

const QList<QList<ReportPart>>& reportLayout() {
    using enum Form1Id;
    using F2 = Form2Id;
    using Q = QuantityId;
    // p, v and pv are worked out afresh, not copied from the window; the material's family and
    // grade, both roughnesses and both clearance limits share a line.
    static const QList<QList<ReportPart>> layout = {
        {{Textf}},
        {{Textn}},
        {{Textd}},
        {{Cmb1}},
        {{Cmb2}},
        {{Textbd}},
        {{Textb}},
        {{Q::meanPressure}},
        {{Q::slidingSpeed}},
        {{Q::pvValue}},
        {{Cmb3}, {Cmb4}},
        {{Textpp}},
        {{Textvv}},
        {{Textpv}},
        {{Textjx}},
        {{Cmb5}},
        {{Textmd}},
        {{Textcp}},
        {{Texttm}},
        {{Textyunn}},
        {{Textdongn}},
        {{F2::Textcf}},
        {{F2::Textybsl}},
        {{F2::Texthmin}},
        {{F2::Textrz1}, {F2::Textrz2}},
        {{F2::Textmctx}},
        {{F2::Textcq}},
        {{F2::Textdt}},
        {{F2::Textt1}},
        {{F2::Textmc}},
        {{F2::Textgh}},
        {{F2::Textqv}},
        {{F2::Textzjjx}},
        {{F2::Textmin}, {F2::Textmax}},
    };
    return layout;
}

} // namespace bearing::report
