#include "navigation.h"

namespace bearing::second_window {

void attachNavigation(Design& design) {
    design.form2.on(form2::previousStep, Event::Pressed, [&design] {
        if (design.desktop)
            design.desktop->showWindow(Window::Form1);
    });
    design.form2.on(form2::quit, Event::Pressed, [&design] {
        if (design.desktop)
            design.desktop->quit();
    });
}

} // namespace bearing::second_window
