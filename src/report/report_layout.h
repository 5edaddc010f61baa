#pragma once

#include "quantities.h"
#include "report_labels.h"

#include <QList>

#include <variant>

namespace bearing::report {

// One value on a line of the report: a field's text as it stands, or a value the report works
// out afresh from the fields (p, v and pv, by their quantity).
struct ReportPart {
    std::variant<Form1Id, Form2Id, QuantityId> source;

    const ReportLabel& label() const;
    // The field whose text the part copies; none for a value worked out afresh.
    std::optional<Form1Id> form1Field() const;
    std::optional<Form2Id> form2Field() const;
};

// The 34 lines of the report, each its parts in order: what the writer writes and the reader
// reads back. Each line is every part's label, value and unit, with nothing between.
const QList<QList<ReportPart>>& reportLayout();

} // namespace bearing::report
