#pragma once

#include "design.h"
#include "fake_desktop.h"
#include "performance.h"

// A design with every reaction of the second window, and a desktop that records what they
// ask of it. Tests take both apart: auto& [design, desktop] = fixture;
struct PerformanceFixture {
    PerformanceFixture() : desktop(design) { bearing::performance::attach(design); }
    PerformanceFixture(const PerformanceFixture&) = delete;
    PerformanceFixture& operator=(const PerformanceFixture&) = delete;

    bearing::Design design;
    FakeDesktop desktop;
};
