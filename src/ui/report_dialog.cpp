#include "report_dialog.h"

#include <QFileDialog>

namespace bearing::ui {

std::optional<QString> askReportFile(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CDg"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog everywhere: its file-type texts are shown as given, and tests can
    // answer it like any other modal window.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({QStringLiteral("text(*.txt)"), QStringLiteral("allfils(*.*)")});
    dialog.selectNameFilter(QStringLiteral("text(*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(QStringLiteral("cs.txt"));
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace bearing::ui
