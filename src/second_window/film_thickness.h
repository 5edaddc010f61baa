#pragma once

#include "design.h"

namespace bearing::second_window {

// ε (Textybsl) gives the minimum film thickness in Texthmin as it is typed, and the look-up
// summaries beside the Cμ and Cq tables when the focus leaves it; "校验hmin" (Command2)
// checks the film against the surface roughness.
void attachFilmThickness(Design& design);

} // namespace bearing::second_window
