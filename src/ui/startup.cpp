#include "startup.h"

#include "fonts.h"

#include <QApplication>
#include <QMessageBox>

namespace bearing::ui {

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("bearing-design"));
    // No display name: Qt would append it to every title the window manager shows
    // ("选择参数 — …"), where each title must read exactly as the program gives it.
    QApplication::setDesktopFileName(QStringLiteral("io.github.varnek.BearingDesign"));
    QApplication::setFont(fontFor(FontRole::Default));
}

bool admitThisCopy(const SingleInstance& instance) {
    if (instance.isFirst())
        return true;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Varnek设计"),
                    QStringLiteral("程序正在运行，不能重复加载！"), QMessageBox::Ok);
    box.exec();
    return false;
}

} // namespace bearing::ui
