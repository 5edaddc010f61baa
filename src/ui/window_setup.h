#pragma once

#include <QWidget>

namespace bearing::ui {

// The windows' frame: fixed client size, the program's caption, and no close command.
void setUpDesignWindow(QWidget* window);

} // namespace bearing::ui
