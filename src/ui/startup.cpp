#include "startup.h"

#include <QMessageBox>

namespace bearing::ui {

bool admitThisCopy(const SingleInstance& instance) {
    if (instance.isFirst())
        return true;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Varnek设计"),
                    QStringLiteral("程序正在运行，不能重复加载！"), QMessageBox::Ok);
    box.exec();
    return false;
}

} // namespace bearing::ui
