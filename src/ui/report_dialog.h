#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace bearing::ui {

// The save dialog of the report, modal to the given window: proposes "cs.txt", offers
// the text, all-files and PDF types, and adds .txt to a name typed without an extension
// (.pdf while the PDF type is chosen). A name ending in .pdf gets the calculation sheet.
std::optional<QString> askReportFile(QWidget* parent);

// The open dialog of a saved report, modal to the given window: reports (*.txt) shown, all
// files on request. The chosen file, or nothing when cancelled.
std::optional<QString> askOpenReportFile(QWidget* parent);

} // namespace bearing::ui
