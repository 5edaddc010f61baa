#include "report_dialog.h"

#include "platform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmapCache>
#include <QPushButton>
#include <QTreeView>

namespace bearing::ui {

namespace {

// Qt's dialog keeps still on a name that is too long: Save greyed, Enter ignored, no word
// why. Such a name is let through, and the write fails with the box every failed save gets.
class ReportFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QString file = selectedFiles().value(0);
        if (!file.isEmpty() && !QFileInfo::exists(file) && platform::nameTooLong(file)) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

// Qt's dialog answers a link that leads nowhere (a loop, a target gone) with its own "file
// not found". Such a name is let through: the program's reader tells why it cannot be opened,
// in the words the command line gives.
class OpenReportDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QFileInfo file(selectedFiles().value(0));
        if (file.isSymLink() && !file.exists()) {
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
    }
};

// The file list in the program's language. Qt's file model writes the sizes and dates in the
// system's language (QLocale::system()), whatever the default locale says.
class FileListInProgramLanguage : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        // The file model's columns: name, size, type, date modified.
        constexpr int sizeColumn = 1;
        constexpr int dateColumn = 3;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files || role != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == sizeColumn && !files->isDir(file))
            return QLocale().formattedDataSize(files->size(file));
        if (index.column() == dateColumn)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

// Each dialog makes its icons afresh, and Qt's pixmap cache keeps what they drew under keys
// of icons that die with the dialog, never asked for again: some 18 KiB a dialog, up to the
// cache's 10 MiB. Emptied, it only has the windows' few pixmaps to draw again.
std::optional<QString> chosenFile(QFileDialog& dialog) {
    // The names take the room the size, type and date leave: those are shown whole.
    if (auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = view->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < 4; ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    QPixmapCache::clear();
    if (!accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> askOpenReportFile(QWidget* parent) {
    platform::keepNoDialogSettings();
    OpenReportDialog dialog(parent, QStringLiteral("打开报告"));
    dialog.setObjectName(QStringLiteral("openReportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog, !platform::useNativeFileDialogs());
    dialog.setProxyModel(new FileListInProgramLanguage(&dialog));
    dialog.setNameFilters({QStringLiteral("报告(*.txt)"), QStringLiteral("所有文件(*)")});
    dialog.setWindowModality(Qt::WindowModal);
    return chosenFile(dialog);
}

std::optional<QString> askReportFile(QWidget* parent) {
    platform::keepNoDialogSettings();
    ReportFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CDg"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog, !platform::useNativeFileDialogs());
    dialog.setProxyModel(new FileListInProgramLanguage(&dialog));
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
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    // Qt greys Save as the name grows too long (its own reaction runs first); it stays
    // pressable, so that the user learns why the name cannot be saved.
    if (name && buttons)
        QObject::connect(name, &QLineEdit::textChanged, &dialog, [&dialog, buttons] {
            QPushButton* save = buttons->button(QDialogButtonBox::Save);
            if (save && platform::nameTooLong(dialog.selectedFiles().value(0)))
                save->setEnabled(true);
        });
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
    return chosenFile(dialog);
}

} // namespace bearing::ui
