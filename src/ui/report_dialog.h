#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace bearing::ui {

// The save dialog of the report, modal to the given window: proposes "cs.txt", offers
// the text, all-files and PDF types, and adds .txt to a name typed without an extension
// (.pdf while the PDF type is chosen). A name ending in .pdf gets the calculation sheet.
std::optional<QString> askReportFile(QWidget* parent);

} // namespace bearing::ui
