#pragma once

#include <QString>

#include <optional>

namespace bearing::report_checks {

struct SheetFailure {
    bool reportUnreadable = false; // the report, not the sheet, is at fault
    QString reason;                // in words, naming the file
};

// The calculation sheet of a saved report, as PDF at out: the report's inputs entered as a
// user would, S typed where given. Why it could not be written; nothing on success. Needs a
// GUI application for the fonts (the offscreen platform does).
std::optional<SheetFailure> writeSheetOfReport(const QString& reportPath, const QString& out,
                                               std::optional<double> safetyFactor);

} // namespace bearing::report_checks
