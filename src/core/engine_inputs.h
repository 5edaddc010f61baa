#pragma once

#include "design.h"
#include "engine.h"

namespace bearing {

// The design's fields as the engine's inputs: each read as the windows read it (a result as it
// is shown, a typed text by its leading number; an empty field is 0), but for S, Rz1 and Rz2:
// where one is not given, it is no number, and [h] has none.
engine::Inputs inputsOf(const Design& design);

} // namespace bearing
