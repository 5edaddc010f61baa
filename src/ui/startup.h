#pragma once

#include "single_instance.h"

namespace bearing::ui {

// The application's own settings, before any window: its name, desktop entry and face. The
// windows' titles are exactly the program's own, with no application name added to them.
void setUpApplication();

// Whether this copy may run; a second copy says so in an error box before any window shows.
bool admitThisCopy(const SingleInstance& instance);

} // namespace bearing::ui
