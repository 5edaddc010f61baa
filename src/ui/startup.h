#pragma once

#include "single_instance.h"

namespace bearing::ui {

// Lets a write beyond the user's file-size limit (ulimit -f) fail with "file too large", as a
// full disk does, instead of ending the program with SIGXFSZ: the save is then refused with
// its reason, its temporary file removed, and the design in the windows kept. First thing in
// main, before any file is written.
void letWritesFailBeyondSizeLimit();

// The application's own settings, before any window: its name, desktop entry and face. The
// windows' titles are exactly the program's own, with no application name added to them.
void setUpApplication();

// Whether this copy may run; a second copy says so in an error box before any window shows.
bool admitThisCopy(const SingleInstance& instance);

} // namespace bearing::ui
