#include "display_check.h"

namespace bearing::ui {

// Windows always has its desktop to open windows on: there is no display to look for.
DisplayCheck::DisplayCheck(int, char**) {}
DisplayCheck::~DisplayCheck() = default;

} // namespace bearing::ui
