#pragma once

#include "design.h"

namespace bearing::second_window {

// Cμ (Textmctx) opens Cq (Textcq); Cq gives the temperature rise Textdt, which gives the inlet
// temperature Textt1; "验算t1" (Command3) checks t1 against 35–45 ℃.
void attachThermalBalance(Design& design);

} // namespace bearing::second_window
