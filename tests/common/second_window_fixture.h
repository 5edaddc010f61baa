#pragma once

#include "design.h"
#include "fake_desktop.h"
#include "second_window.h"

// A design with every reaction of the second window, and a desktop that records what they
// ask of it. Tests take both apart: auto& [design, desktop] = fixture;
struct SecondWindowFixture {
    SecondWindowFixture() : desktop(design) { bearing::second_window::attach(design); }
    SecondWindowFixture(const SecondWindowFixture&) = delete;
    SecondWindowFixture& operator=(const SecondWindowFixture&) = delete;

    bearing::Design design;
    FakeDesktop desktop;
};
