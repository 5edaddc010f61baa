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
    s.on(Form1Id::Command2, Event::Pressed, [&design] {
        if (design.desktop)
            design.desktop->showWindow(Window::Form2);
    });
    s.on(Form1Id::Command3, Event::Pressed, [&design] {
        if (design.desktop)
            design.desktop->quit();
    });
}

} // namespace bearing::first_window
