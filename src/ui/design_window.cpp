#include "design_window.h"

#include "window_frame.h"

#include <QCloseEvent>

namespace bearing::ui {

DesignWindow::DesignWindow(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setUpDesignWindow(this);
}

void DesignWindow::closeEvent(QCloseEvent* event) {
    if (closeAllowed_)
        event->accept();
    else
        event->ignore();
}

} // namespace bearing::ui
