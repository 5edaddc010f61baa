#include "report_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>

namespace bearing::ui {

std::optional<QString> askReportFile(QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CDg"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog everywhere: its file-type texts are shown as given, and tests can
    // answer it like any other modal window.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString textFiles = QStringLiteral("text(*.txt)");
    const QString allFiles = QStringLiteral("allfils(*.*)");
    const QString pdfFiles = QStringLiteral("PDF(*.pdf)");
    dialog.setNameFilters({textFiles, allFiles, pdfFiles});
    dialog.selectNameFilter(textFiles);

    // As a type is chosen, Qt gives the name that type's extension; "*.*" would make cs.txt
    // into cs.*. Under all files the name stays as it was. The list tells its new entry just
    // before Qt acts on it.
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    QString nameBefore;
    if (name && types)
        QObject::connect(types, &QComboBox::currentIndexChanged, &dialog,
                         [&nameBefore, name] { nameBefore = name->text(); });

    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        // A name typed without an extension becomes a file of the chosen type: the
        // calculation sheet under PDF, the report otherwise.
        dialog.setDefaultSuffix(filter == pdfFiles ? QStringLiteral("pdf") : QStringLiteral("txt"));
        if (filter != allFiles)
            return;
        if (name && name->text().endsWith(QStringLiteral(".*")))
            name->setText(nameBefore);
        // Qt reads "*.*" as "names with a dot"; the all-files entry keeps its text and shows
        // every file, README as well.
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
