#pragma once

#include "design.h"
#include "reading_checks.h"
#include "report_reading.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace bearing::report {

// What a report held that its inputs do not give, once they are entered.
struct OpenedReport {
    // A line whose result differs from what the inputs give now (a report saved while a result
    // was stale), as the file holds it and as the design writes it.
    struct Difference {
        int line = 0; // from 1
        QString inFile;
        QString fromInputs;
    };
    QList<int> unreadLines;
    QStringList unreadLineTexts;
    QList<Difference> differences;
    // The lines of a pick-only list whose text is none of its entries: left unchosen.
    QList<int> unchosenLines;
    // The values read off a picture that the program's own reading does not confirm, with
    // the readable name of the field each is in.
    struct Flag {
        const char* field = "";
        checks::ReadingCheck check;
    };
    QList<Flag> flags;

    bool consistent() const {
        return unreadLines.isEmpty() && differences.isEmpty() && unchosenLines.isEmpty() &&
               std::none_of(flags.begin(), flags.end(), [](const Flag& flag) {
                   return flag.check.outcome == checks::ReadingCheck::Outcome::Disagrees;
               });
    }
};

// Enters the report into the design as a user would: the design starts afresh, then each list
// is chosen and each input typed in the procedure's order, through the reactions, and the
// buttons that give the results the report holds are pressed (the material check when the
// allowables are given, "计算CF" when CF is, "计算" when the friction is). The two checks of the
// second window are left to the user: the report holds no S, and a failed check would send
// the user back with its box in the middle of opening. The design must have its reactions.
OpenedReport enterReport(Design& design, const ReportTexts& texts);

// What opening found, a sentence each, for the user: the lines not read, the results that
// differ, the readings flagged, and that S is to be typed.
QStringList findingsOf(const OpenedReport& opened);
// The sentence about S, which every opened report lacks.
QString safetyFactorMissing();

} // namespace bearing::report
