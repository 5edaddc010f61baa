#include "window_setup.h"

#include "fonts.h"
#include "layout_units.h"

namespace bearing::ui {

void setUpDesignWindow(QWidget* window) {
    window->setWindowTitle(QStringLiteral("Varnek设计"));
    window->setFixedSize(px(11850), px(8235));
    window->setFont(fontFor(FontRole::Default));
    // No close hint: the frame offers no close box; closeEvent refuses what gets through.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
}

} // namespace bearing::ui
