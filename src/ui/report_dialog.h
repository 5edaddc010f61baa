#pragma once

#include <QString>
#include <QWidget>

#include <optional>

namespace bearing::ui {

// The save dialog of the report, modal to the given window: proposes "cs.txt", offers
// the text and all-files types, and adds .txt to a name typed without an extension.
std::optional<QString> askReportFile(QWidget* parent);

} // namespace bearing::ui
