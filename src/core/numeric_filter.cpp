/*
 * Sets a numeric field read-only for a keystroke it refuses: a point typed into empty text or text
 * that already has one, or any code other than a digit, 8 or 127.
 */
#include "numeric_filter.h"

namespace bearing {

bool refusesNumericKey(QStringView currentText, int code) {
    return refusesNumericKey(currentText.contains(QLatin1Char('.')), currentText.isEmpty(), code);
}

bool refusesNumericKey(bool textHasPoint, bool textIsEmpty, int code) {
    if (code == '.')
        return textHasPoint || textIsEmpty;
    const bool digit = code >= '0' && code <= '9';
    return !(digit || code == 8 || code == 127);
}

void FilterNumericKey(FieldStore& sheet, int field, int code) {
    sheet.setReadOnlyAt(field, refusesNumericKey(sheet.fieldAt(field).text, code));
}

} // namespace bearing
