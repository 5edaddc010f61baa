#pragma once

#include "single_instance.h"

namespace bearing::ui {

// Whether this copy may run; a second copy says so in an error box before any window shows.
bool admitThisCopy(const SingleInstance& instance);

} // namespace bearing::ui
