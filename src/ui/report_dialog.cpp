#include "report_dialog.h"

#include <QFileDialog>
#include <QFileSystemModel>

namespace bearing::ui {

std::optional<QString> askReportFile(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CDg"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog everywhere: its file-type texts are shown as given, and tests can
    // answer it like any other modal window.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString allFiles = QStringLiteral("allfils(*.*)");
    dialog.setNameFilters({QStringLiteral("text(*.txt)"), allFiles});
    dialog.selectNameFilter(QStringLiteral("text(*.txt)"));
    // Qt reads "*.*" as "names with a dot"; the all-files entry keeps its text and shows
    // every file, README as well.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, allFiles](const QString& filter) {
                         if (filter != allFiles)
                             return;
                         if (auto* files = dialog.findChild<QFileSystemModel*>())
                             files->setNameFilters({});
                     });
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.selectFile(QStringLiteral("cs.txt"));
    dialog.setWindowModality(Qt::WindowModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace bearing::ui
