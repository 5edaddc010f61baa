#include "first_window.h"

#include "lubricant.h"
#include "material_check.h"
#include "working_conditions.h"

namespace bearing::first_window {

void attach(Design& design) {
    attachWorkingConditions(design);
    attachMaterialCheck(design);
    attachLubricant(design);

    Form1Fields& s = design.form1;
    s.on(form1::nextStep, Event::Pressed, [&design] {
        if (design.desktop)
            design.desktop->showWindow(Window::Form2);
    });
    s.on(form1::quit, Event::Pressed, [&design] {
        if (design.desktop)
            design.desktop->quit();
    });
}

} // namespace bearing::first_window
