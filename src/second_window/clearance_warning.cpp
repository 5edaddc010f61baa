#include "clearance_warning.h"

namespace bearing::second_window {

void sendBackToClearance(Design& design, Form2Id verdict) {
    design.form2.setText(verdict, QString());
    if (!design.desktop)
        return;
    design.desktop->warnClearance();
    design.desktop->showWindow(Window::Form1);
    design.desktop->focus(form1::relativeClearance);
}

void judge(Design& design, Form2Id verdict, bool passes, const QString& passText) {
    if (passes)
        design.form2.setText(verdict, passText);
    else
        sendBackToClearance(design, verdict);
}

} // namespace bearing::second_window
