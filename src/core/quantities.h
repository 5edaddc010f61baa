#pragma once

#include "field_store.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>

// How each quantity of the design is written, stated once: its symbol, its name in words and
// its unit as the calculation sheet, the pictures and the reading checks write them. The
// report's own labels are the report's (report/report_labels.h).
namespace bearing {

// The quantities of the design: every field the field table marks as holding one, by what it
// holds (QuantityId::load for Textf), and [h], which no field holds.
#define BEARING_QUANTITY_Quantity(meaning) meaning,
#define BEARING_QUANTITY_None(meaning)
#define BEARING_QUANTITY(name, kind, typing, start, meaning, written, quantity)                    \
    BEARING_QUANTITY_##quantity(meaning)
enum class QuantityId {
    BEARING_FORM1_FIELDS(BEARING_QUANTITY) BEARING_FORM2_FIELDS(BEARING_QUANTITY)
    // The permissible film thickness: the engine works it out, the sheet and the clearance
    // picture show it.
    permissibleFilm,
    Count
};
#undef BEARING_QUANTITY
#undef BEARING_QUANTITY_None
#undef BEARING_QUANTITY_Quantity

struct Quantity {
    QString symbol; // "F", "〔p〕", "Δt"; empty for a choice
    QString words;  // "工作载荷"
    QString unit;   // as typeset on paper: "kg/m³", "mm²/s"; empty for none
};

const Quantity& quantity(QuantityId id);
// The readable name of the quantity, that of the field holding it ("meanPressure").
const char* nameOf(QuantityId id);

// The quantity a field holds, as the field table says; none for the buttons, the captions
// and the look-up panels' fields.
std::optional<QuantityId> quantityIdOf(Form1Id id);
std::optional<QuantityId> quantityIdOf(Form2Id id);

// The quantity a field holds; an empty one where it holds none.
const Quantity& quantityOf(Form1Id id);
const Quantity& quantityOf(Form2Id id);

// What is stated for some of the quantities (how each is written; the report's labels), looked
// up by id: the entries in any order, an empty value for a quantity that has none.
template <typename Value> class ByQuantity {
public:
    template <size_t N> explicit ByQuantity(const std::pair<QuantityId, Value> (&entries)[N]) {
        for (const auto& [id, value] : entries)
            byId_[static_cast<size_t>(id)] = &value;
    }
    const Value& operator[](QuantityId id) const {
        const Value* value = byId_[static_cast<size_t>(id)];
        return value ? *value : none();
    }
    const Value& operator[](std::optional<QuantityId> id) const {
        return id ? (*this)[*id] : none();
    }

private:
    static const Value& none() {
        static const Value empty;
        return empty;
    }
    std::array<const Value*, static_cast<size_t>(QuantityId::Count)> byId_{};
};

} // namespace bearing
