#include "app_desktop.h"
#include "design.h"
#include "form1_window.h"
#include "performance.h"
#include "save_report.h"
#include "selection.h"
#include "startup.h"

#include <QApplication>
#include <QSessionManager>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bearing::ui::setUpApplication();

    const bearing::ui::SingleInstance instance;
    if (!bearing::ui::admitThisCopy(instance))
        return 0;

    bearing::Design design;
    bearing::selection::attach(design);
    bearing::performance::attach(design);
    bearing::report::attach(design);
    bearing::ui::AppDesktop desktop(design);
    // The windows refuse to close, but the end of the desktop session still ends the run.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &desktop,
                     [&desktop](QSessionManager&) { desktop.allowClosing(); });
    desktop.form1()->show();
    return QApplication::exec();
}
