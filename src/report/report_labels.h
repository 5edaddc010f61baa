#pragma once

#include "quantities.h"

#include <QString>

namespace bearing::report {

// What the 34-line report writes around a quantity's value, with nothing between: its label
// ("工作载荷F为") and its unit as the report spells it ("kg/m3"). A screen reader names a
// result without a label of its own the same way.
struct ReportLabel {
    QString before;
    QString unit;
};

// Empty for a quantity the report leaves out (the grade, written after the family; S).
const ReportLabel& reportLabelOf(QuantityId id);
// That of the quantity a field holds; empty where it holds none.
const ReportLabel& reportLabelOf(Form1Id id);
const ReportLabel& reportLabelOf(Form2Id id);

} // namespace bearing::report
