#pragma once

#include "field_store.h"

#include <QStringView>

namespace bearing {

// Whether a numeric field is to be read-only while a keystroke with this character code
// (the desktop's code: 8 backspace, 46 point, 48–57 digits, 127 delete) is applied.
bool refusesNumericKey(QStringView currentText, int code);
// The same, from the two facts of the text that the rule looks at.
bool refusesNumericKey(bool textHasPoint, bool textIsEmpty, int code);

// The numeric entry filter: sets the field's read-only state for the keystroke at hand.
// The state stays until the next character keystroke, so it also governs pastes and the
// Delete key in between.
void FilterNumericKey(FieldStore& sheet, int field, int code);

template <typename Id> void FilterNumericKey(FormFields<Id>& sheet, Id field, int code) {
    FilterNumericKey(static_cast<FieldStore&>(sheet), FormFields<Id>::index(field), code);
}

} // namespace bearing
