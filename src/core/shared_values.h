#pragma once

namespace bearing {

// The values that the shared procedures hand over. Every reader has them written right
// before it reads them, within the same event.
struct Module1 {
    double JournalSpeed = 0.0; // m/s
    double MeanPressure = 0.0; // MPa
    float InterpY1 = 0.0f;
    float InterpX1 = 0.0f;
    float InterpY2 = 0.0f;
    float InterpX2 = 0.0f;
    float InterpY = 0.0f;
    float InterpX = 0.0f;
};

} // namespace bearing
