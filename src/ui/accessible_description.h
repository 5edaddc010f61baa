#pragma once

#include <QString>
#include <QWidget>

namespace bearing::ui {

// Qt tells a screen reader of every description set, the same text again included; set as the
// design changes, unchanged descriptions, and those of a window not shown, flood the reader
// with events as the user types. A description is set only when it changes; while its window
// is not shown it is kept, and set when the window shows.
void describe(QWidget* widget, const QString& text);

} // namespace bearing::ui
