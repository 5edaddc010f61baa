#include "clearance_warning.h"

namespace bearing::performance {

void sendBackToClearance(Design& design, Form2Id verdict) {
    design.form2.setText(verdict, QString());
    if (!design.desktop)
        return;
    design.desktop->warnClearance();
    design.desktop->showWindow(Window::Form1);
    design.desktop->focus(Form1Id::Textjx);
}

} // namespace bearing::performance
