/*
 * Decides whether a field starts with a number: optional blanks, one sign and one dot, then a
 * digit.
 */
#include "field_values.h"

namespace bearing::report {

bool holdsNumber(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    if (i < text.size() && text[i] == u'.')
        ++i;
    // The code-point check turns away non-ASCII digits that isDigit() accepts; " -.5" passes,
    // "+-1" fails.
    return i < text.size() && text[i].isDigit() && text[i].unicode() < 0x80;
}

} // namespace bearing::report
