#include "design_window.h"

#include "chart_marks.h"
#include "chart_panel.h"
#include "follow_design.h"
#include "window_setup.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QPointer>

namespace bearing::ui {

namespace {

// A plain top-level widget is a "filler" to a screen reader, which then does not say the
// window's title when it comes up; a window is announced by its title.
QAccessibleInterface* windowFactory(const QString&, QObject* object) {
    if (auto* window = qobject_cast<DesignWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

DesignWindow::DesignWindow(const QString& name, QWidget* parent) : QWidget(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    (void)accessible;
    setObjectName(name);
    setUpDesignWindow(this);
}

void DesignWindow::markPicturesFor(const Design& design) {
    // Guarded: a field may still change while the window takes its children down.
    QList<QPointer<charts::ChartPanel>> panels;
    for (const charts::Viewer& viewer : std::as_const(viewers_))
        panels << viewer.panel;
    const auto refresh = [panels, &design] {
        for (const QPointer<charts::ChartPanel>& panel : panels)
            if (panel)
                panel->setMarks(charts::marksFor(panel->chart(), design));
    };
    followDesign(design, this, refresh);
    refresh();
}

void DesignWindow::closeEvent(QCloseEvent* event) {
    if (closeAllowed_)
        event->accept();
    else
        event->ignore();
}

} // namespace bearing::ui
