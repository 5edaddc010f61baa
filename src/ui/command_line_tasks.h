#pragma once

#include "command_line.h"

namespace bearing::ui {

// Does what the command line asks without a window (reports checked, a sheet written), with
// an application of its own and no display, and puts what it has to say, and its exit status,
// into the answer.
void doTask(CommandLineAnswer& answer, int& argc, char** argv);

} // namespace bearing::ui
