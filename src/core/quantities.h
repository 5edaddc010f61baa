#pragma once

#include "field_store.h"

#include <QString>

// How each quantity of the design is written, stated once: by the report (its label and unit
// on the line), by the calculation sheet (its symbol, its name in words and its unit as
// typeset) and by the screen reader (which names a result without a label of its own as the
// report does).
namespace bearing {

struct Quantity {
    QString symbol;      // "F", "〔p〕", "Δt"
    QString words;       // "工作载荷"
    QString unit;        // as typeset on paper: "kg/m³", "mm²/s"; empty for none
    QString reportLabel; // what the report writes before the value: "工作载荷F为"
    QString reportUnit;  // and after it, as the report writes it: "kg/m3"
};

// The quantity a field holds. Every field of the report has one; the look-up panels' fields,
// the buttons and the summary labels have none (an empty quantity).
const Quantity& quantityOf(Form1Id id);
const Quantity& quantityOf(Form2Id id);

// [h], the permissible film thickness: a quantity of the design that no field holds (nor the
// report); the engine works it out, the sheet and the clearance picture show it.
inline const Quantity permissibleFilmQuantity{
    QStringLiteral("〔h〕"), QStringLiteral("许用油膜厚度"), QStringLiteral("μm"), {}, {}};

} // namespace bearing
