#include "sheet_common.h"

#include "numbers.h"
#include "verdicts.h"

using namespace Qt::StringLiterals;

namespace bearing::report {

QString typedOnPaper(const QString& text) {
    return holdsNumber(text) ? FormatNumber(ReadNumber(text)) : missingValue;
}

QString resultOnPaper(const QString& text) {
    return holdsNumber(text) ? onPaper(readShownNumber(text)) : missingValue;
}

QString choiceOf(const QString& text, const QString& prompt) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || trimmed == prompt ? missingValue : trimmed;
}

QString holds(bool ok) {
    return ok ? u"满足"_s : u"不满足"_s;
}

QString inletTemperatureRange() {
    return u"%1 ℃ ≤ t1 ≤ %2 ℃"_s.arg(FormatNumber(engine::coolestInletC),
                                     FormatNumber(engine::warmestInletC));
}

} // namespace bearing::report
