#include "file_size_limit.h"
#include "files.h"
#include "startup.h"
#include "window_fixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QListView>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTreeView>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace bearing;
using bearing::ui::Form2Window;

namespace {

// The user's home and configuration folder for this run, where Qt would keep the dialog's
// state (~/.config/QtProject.conf).
QString userFolders;

Form2Window* openWithWorkedConditions(UiFixture& x) {
    typeWorkedConditions(x);
    Form2Window* w = clickNextStep(x);
    return w && QTest::qWaitForWindowActive(w) ? w : nullptr;
}

// The worked design's second window, open and active, and an empty folder to save into.
struct SaveScene {
    UiFixture x;
    Form2Window* window = openWithWorkedConditions(x);
    QTemporaryDir dir;

    bool ready() const { return window && dir.isValid(); }
};

void pressSave(UiFixture& x) {
    QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command5), Qt::LeftButton);
}

// What the save dialog offered when it came up.
struct DialogSeen {
    QString objectName;
    QStringList nameFilters;
    QString selectedNameFilter;
    QString defaultSuffix;
    QString proposedFile;
    QString typedName;
    bool modal = false;
    QWidget* parent = nullptr;
};

// Answers the save dialog with the user's steps. Whatever the steps leave open is closed, so
// that a failing step fails the test instead of hanging it.
std::function<void(QWidget*)> onSaveDialog(std::function<void(QFileDialog*)> steps) {
    return [steps = std::move(steps)](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) {
            modal->close();
            QTest::qFail("the save dialog was expected", __FILE__, __LINE__);
            return;
        }
        steps(dialog);
        if (dialog->isVisible())
            QMetaObject::invokeMethod(dialog, &QDialog::reject);
    };
}

DialogSeen look(QFileDialog* dialog) {
    DialogSeen seen;
    seen.objectName = dialog->objectName();
    seen.nameFilters = dialog->nameFilters();
    seen.selectedNameFilter = dialog->selectedNameFilter();
    seen.defaultSuffix = dialog->defaultSuffix();
    seen.proposedFile = QFileInfo(dialog->selectedFiles().value(0)).fileName();
    if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        seen.typedName = edit->text();
    seen.modal = dialog->isModal();
    seen.parent = dialog->parentWidget();
    return seen;
}

// Goes to the folder and types the name over the proposed one, as the user does: key by key,
// or (Chinese) committed by an input method.
void typeFileName(QFileDialog* dialog, const QString& folder, const QString& name) {
    dialog->setDirectory(folder);
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(edit);
    edit->setFocus();
    edit->selectAll();
    if (name.toLatin1() == name.toUtf8()) {
        QTest::keyClicks(edit, name);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(name);
        QApplication::sendEvent(edit, &commit);
    }
}

void clickDialogButton(QFileDialog* dialog, QDialogButtonBox::StandardButton which) {
    auto* box = dialog->findChild<QDialogButtonBox*>();
    QVERIFY(box && box->button(which));
    QVERIFY(box->button(which)->isEnabled());
    box->button(which)->click();
}

QList<QByteArray> crlfLines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // after the last line end
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

QString lineText(const QByteArray& bytes, int number) {
    QStringDecoder gbk("GBK");
    return gbk.decode(crlfLines(bytes).value(number - 1));
}

// Steps through the file types with the arrow keys, as the user does: down by a positive
// count, up by a negative one. The type the dialog then shows.
QString stepFileType(QFileDialog* dialog, int steps) {
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (!types)
        return {};
    types->setFocus();
    for (int i = 0; i < std::abs(steps); ++i)
        QTest::keyClick(types, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    return types->currentText();
}

QString typedName(QFileDialog* dialog) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return edit ? edit->text() : QString();
}

} // namespace

class TestReportDialog : public QObject {
    Q_OBJECT

private slots:
    void savesWhereTheDialogSays() {
        SaveScene scene;
        QVERIFY(scene.ready());
        UiFixture& x = scene.x;
        [[maybe_unused]] Form2Window* w = scene.window;
        [[maybe_unused]] QTemporaryDir& dir = scene.dir;
        DialogSeen seen;
        ModalAnswerer answerer(onSaveDialog([&](QFileDialog* dialog) {
            seen = look(dialog);
            // Typed without an extension: the dialog adds .txt.
            typeFileName(dialog, dir.path(), QStringLiteral("design"));
            clickDialogButton(dialog, QDialogButtonBox::Save);
        }));
        pressSave(x);
        QVERIFY(answerer.seen);

        QCOMPARE(seen.objectName, QStringLiteral("CDg"));
        QCOMPARE(seen.nameFilters,
                 QStringList({QStringLiteral("text(*.txt)"), QStringLiteral("allfils(*.*)"),
                              QStringLiteral("PDF(*.pdf)")}));
        QCOMPARE(seen.selectedNameFilter, QStringLiteral("text(*.txt)"));
        QCOMPARE(seen.defaultSuffix, QStringLiteral("txt"));
        QCOMPARE(seen.proposedFile, QStringLiteral("cs.txt"));
        QCOMPARE(seen.typedName, QStringLiteral("cs.txt"));
        QVERIFY(seen.modal);
        QCOMPARE(seen.parent, static_cast<QWidget*>(w));

        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("design.txt")});
        const QByteArray bytes = readAll(dir.filePath(QStringLiteral("design.txt")));
        QCOMPARE(bytes.count("\r\n"), 34);
        QCOMPARE(bytes.count('\n'), 34);
        QCOMPARE(bytes.count('\r'), 34);
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.left(19), QByteArray::fromHex("B9A4D7F7D4D8BAC946CEAA31303030304E0D0A"));
        QCOMPARE(lineText(bytes, 21), QStringLiteral("该温度下油的动力粘度η为0.018Pa·s"));
        QVERIFY(w->isVisible());
    }

    // The all-files entry lists every file, also one without a dot in its name; the text
    // entry only the reports.
    void allFilesEntryListsEveryFile() {
        SaveScene scene;
        QVERIFY(scene.ready());
        UiFixture& x = scene.x;
        [[maybe_unused]] Form2Window* w = scene.window;
        [[maybe_unused]] QTemporaryDir& dir = scene.dir;
        for (const char* name : {"README", "old.txt", "data.dat"}) {
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList underText;
        QStringList underAll;
        QString entryText;
        ModalAnswerer answerer(onSaveDialog([&](QFileDialog* dialog) {
            dialog->setDirectory(dir.path());
            auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QVERIFY(view && types);
            const auto listed = [view] {
                QStringList names;
                const QModelIndex root = view->rootIndex();
                for (int row = 0; row < view->model()->rowCount(root); ++row)
                    names << view->model()->index(row, 0, root).data().toString();
                names.sort();
                return names;
            };
            QTRY_COMPARE(listed(), QStringList{QStringLiteral("old.txt")});
            underText = listed();
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down); // as the user steps to the second entry
            entryText = types->currentText();
            QTRY_COMPARE(listed().size(), 3);
            underAll = listed();
        }));
        pressSave(x);
        QVERIFY(answerer.seen);
        QCOMPARE(entryText, QStringLiteral("allfils(*.*)"));
        QCOMPARE(underText, QStringList{QStringLiteral("old.txt")});
        QCOMPARE(underAll, (QStringList{QStringLiteral("README"), QStringLiteral("data.dat"),
                                        QStringLiteral("old.txt")}));
    }

    void cancelWritesNothing() {
        SaveScene scene;
        QVERIFY(scene.ready());
        UiFixture& x = scene.x;
        [[maybe_unused]] Form2Window* w = scene.window;
        [[maybe_unused]] QTemporaryDir& dir = scene.dir;
        // Anything but the save dialog fails the test at once, also while the press runs.
        UnexpectedModalGuard guard(
            [](QWidget* modal) { return qobject_cast<QFileDialog*>(modal); });
        ModalAnswerer answerer(onSaveDialog([&](QFileDialog* dialog) {
            typeFileName(dialog, dir.path(), QStringLiteral("design"));
            clickDialogButton(dialog, QDialogButtonBox::Cancel);
        }));
        pressSave(x);
        QVERIFY(answerer.seen);
        // The save runs within the press: a box it showed would have met the guard already.
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(w->isVisible());
    }

    // A name in a folder that does not exist: nothing is written and the user is told which
    // file failed. (A folder named like the file cannot fail the write: the dialog steps into
    // it instead of choosing it.)
    void failedWriteIsReported() {
        SaveScene scene;
        QVERIFY(scene.ready());
        UiFixture& x = scene.x;
        [[maybe_unused]] Form2Window* w = scene.window;
        [[maybe_unused]] QTemporaryDir& dir = scene.dir;
        std::unique_ptr<ModalAnswerer> errorAnswerer;
        ModalAnswerer answerer(onSaveDialog([&](QFileDialog* dialog) {
            typeFileName(dialog, dir.path(), QStringLiteral("missing/design"));
            errorAnswerer = std::make_unique<ModalAnswerer>(pressOk);
            clickDialogButton(dialog, QDialogButtonBox::Save);
        }));
        pressSave(x);
        QVERIFY(answerer.seen);
        QVERIFY(errorAnswerer);
        QTRY_VERIFY_WITH_TIMEOUT(errorAnswerer->seen, 2000);
        QCOMPARE(errorAnswerer->kind, QStringLiteral("QMessageBox"));
        QCOMPARE(errorAnswerer->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(errorAnswerer->icon, QMessageBox::Critical);
        QVERIFY2(errorAnswerer->text.contains(dir.filePath(QStringLiteral("missing/design.txt"))),
                 qPrintable(errorAnswerer->text));
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(w->isVisible());
    }

    // Saving again to the same name asks first; only a yes replaces the earlier report.
    void savingAgainToTheSameName_data() {
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("line23");
        QTest::newRow("replaced") << true << QStringLiteral("偏心率ε为0.6");
        QTest::newRow("kept") << false << QStringLiteral("偏心率ε为");
    }
    void savingAgainToTheSameName() {
        QFETCH(bool, replace);
        QFETCH(QString, line23);
        SaveScene scene;
        QVERIFY(scene.ready());
        UiFixture& x = scene.x;
        [[maybe_unused]] Form2Window* w = scene.window;
        [[maybe_unused]] QTemporaryDir& dir = scene.dir;
        const QString report = dir.filePath(QStringLiteral("design.txt"));
        {
            ModalAnswerer answerer(onSaveDialog([&](QFileDialog* dialog) {
                typeFileName(dialog, dir.path(), QStringLiteral("design.txt"));
                clickDialogButton(dialog, QDialogButtonBox::Save);
            }));
            pressSave(x);
            QVERIFY(answerer.seen);
        }
        QCOMPARE(lineText(readAll(report), 23), QStringLiteral("偏心率ε为"));

        QTest::keyClicks(x.f2(Form2Id::Textybsl), QStringLiteral("0.6"));
        std::unique_ptr<ModalAnswerer> confirmAnswerer;
        ModalAnswerer answerer(onSaveDialog([&](QFileDialog* dialog) {
            typeFileName(dialog, dir.path(), QStringLiteral("design.txt"));
            confirmAnswerer = std::make_unique<ModalAnswerer>([replace](QWidget* confirm) {
                auto* box = qobject_cast<QMessageBox*>(confirm);
                if (!box || !box->button(QMessageBox::Yes) || !box->button(QMessageBox::No)) {
                    confirm->close();
                    QTest::qFail("a yes-or-no question was expected", __FILE__, __LINE__);
                    return;
                }
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            clickDialogButton(dialog, QDialogButtonBox::Save);
            // A "no" leaves the dialog open for another name; the user gives up.
            if (dialog->isVisible())
                clickDialogButton(dialog, QDialogButtonBox::Cancel);
        }));
        pressSave(x);
        QVERIFY(answerer.seen);
        QVERIFY(confirmAnswerer && confirmAnswerer->seen);
        const QByteArray bytes = readAll(report);
        QCOMPARE(crlfLines(bytes).size(), 34);
        QCOMPARE(lineText(bytes, 23), line23);
    }

    // The calculation sheet: a name ending in .pdf under any file type, or a name without
    // an extension while the PDF type is chosen. The text type again brings back .txt. An
    // empty `typed` saves under the name the dialog shows.
    void savesTheSheetAsPdf_data() {
        QTest::addColumn<QList<int>>("typeSteps");
        QTest::addColumn<QString>("shownType");
        QTest::addColumn<QString>("proposedName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("a .pdf name under text")
            << QList<int>() << QStringLiteral("text(*.txt)") << QStringLiteral("cs.txt")
            << QStringLiteral("design.pdf") << QStringLiteral("design.pdf") << true;
        QTest::newRow("a .PDF name under all files")
            << QList<int>{1} << QStringLiteral("allfils(*.*)") << QString()
            << QStringLiteral("DESIGN.PDF") << QStringLiteral("DESIGN.PDF") << true;
        QTest::newRow("no extension under PDF")
            << QList<int>{2} << QStringLiteral("PDF(*.pdf)") << QStringLiteral("cs.pdf")
            << QStringLiteral("design") << QStringLiteral("design.pdf") << true;
        QTest::newRow("no extension under text again")
            << QList<int>{2, -2} << QStringLiteral("text(*.txt)") << QStringLiteral("cs.txt")
            << QStringLiteral("design") << QStringLiteral("design.txt") << false;
        // Qt gives the name the extension of the chosen type, which "*.*" has none of.
        QTest::newRow("all files keep the proposed name")
            << QList<int>{1} << QStringLiteral("allfils(*.*)") << QStringLiteral("cs.txt")
            << QString() << QStringLiteral("cs.txt") << false;
        QTest::newRow("all files keep the name PDF gave")
            << QList<int>{2, -1} << QStringLiteral("allfils(*.*)") << QStringLiteral("cs.pdf")
            << QString() << QStringLiteral("cs.pdf") << true;
        QTest::newRow("a .txt name under PDF")
            << QList<int>{2} << QStringLiteral("PDF(*.pdf)") << QStringLiteral("cs.pdf")
            << QStringLiteral("design.txt") << QStringLiteral("design.txt") << false;
    }
    void savesTheSheetAsPdf() {
        QFETCH(QList<int>, typeSteps);
        QFETCH(QString, shownType);
        QFETCH(QString, proposedName);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, sheet);
        SaveScene scene;
        QVERIFY(scene.ready());
        UiFixture& x = scene.x;
        [[maybe_unused]] Form2Window* w = scene.window;
        [[maybe_unused]] QTemporaryDir& dir = scene.dir;
        QString typeSeen;
        QString nameSeen;
        ModalAnswerer answerer(onSaveDialog([&](QFileDialog* dialog) {
            dialog->setDirectory(dir.path());
            typeSeen = dialog->selectedNameFilter();
            for (int steps : typeSteps)
                typeSeen = stepFileType(dialog, steps);
            nameSeen = typedName(dialog);
            if (!typed.isEmpty())
                typeFileName(dialog, dir.path(), typed);
            clickDialogButton(dialog, QDialogButtonBox::Save);
        }));
        pressSave(x);
        QVERIFY(answerer.seen);
        QCOMPARE(typeSeen, shownType);
        if (!proposedName.isNull())
            QCOMPARE(nameSeen, proposedName);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 QStringList{written});
        const QByteArray bytes = readAll(dir.filePath(written));
        QCOMPARE(bytes.startsWith("%PDF-"), sheet);
        QCOMPARE(bytes.count("\r\n") == 34 && bytes.startsWith("\xb9\xa4"), !sheet);
        QVERIFY(w->isVisible());
    }

    // The file list's sizes and dates in the program's language, whatever the desktop's (this
    // run's is C, where Qt would write "17 bytes" and "13 Dec 2024 09:05:00").
    void fileListIsChinese() {
        QVERIFY(QLocale::system().language() != QLocale::Chinese);
        SaveScene scene;
        QVERIFY(scene.ready());
        UiFixture& x = scene.x;
        [[maybe_unused]] Form2Window* w = scene.window;
        [[maybe_unused]] QTemporaryDir& dir = scene.dir;
        const QString file = dir.filePath(QStringLiteral("old.txt"));
        QVERIFY(writeAll(file, "an earlier report"));
        {
            QFile old(file);
            QVERIFY(old.open(QIODevice::ReadWrite));
            QVERIFY(old.setFileTime(QDateTime(QDate(2024, 12, 13), QTime(9, 5)),
                                    QFileDevice::FileModificationTime));
        }
        QStringList shown;
        QString dateHeader;
        ModalAnswerer answerer(onSaveDialog([&](QFileDialog* dialog) {
            dialog->setDirectory(dir.path());
            auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(view);
            const auto rowOf = [view]() -> QStringList {
                const QModelIndex root = view->rootIndex();
                for (int row = 0; row < view->model()->rowCount(root); ++row) {
                    if (view->model()->index(row, 0, root).data().toString() !=
                        QStringLiteral("old.txt"))
                        continue;
                    QStringList texts;
                    for (int column = 0; column < 4; ++column)
                        texts << view->model()->index(row, column, root).data().toString();
                    return texts;
                }
                return {};
            };
            QTRY_VERIFY(!rowOf().isEmpty());
            shown = rowOf();
            dateHeader = view->model()->headerData(3, Qt::Horizontal).toString();
        }));
        pressSave(x);
        QVERIFY(answerer.seen);
        QCOMPARE(dateHeader, QStringLiteral("修改日期"));
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("old.txt"), QStringLiteral("17 字节"),
                              QStringLiteral("纯文本文档"), QStringLiteral("2024/12/13 09:05")}));
    }

    // A name longer than a file system takes (255 bytes) gets the box of every failed save,
    // instead of a Save button that does nothing.
    void tooLongNameIsTold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byEnter");
        const QString latin(300, u'a');
        const QString chinese(100, QChar(0x8F74)); // 轴, three bytes each
        QTest::newRow("300 letters, Save") << latin << false;
        QTest::newRow("300 letters, Enter") << latin << true;
        QTest::newRow("100 Chinese characters (300 bytes), Save") << chinese << false;
    }
    void tooLongNameIsTold() {
        QFETCH(QString, name);
        QFETCH(bool, byEnter);
        SaveScene scene;
        QVERIFY(scene.ready());
        UiFixture& x = scene.x;
        [[maybe_unused]] Form2Window* w = scene.window;
        [[maybe_unused]] QTemporaryDir& dir = scene.dir;
        std::unique_ptr<ModalAnswerer> errorAnswerer;
        ModalAnswerer answerer(onSaveDialog([&](QFileDialog* dialog) {
            typeFileName(dialog, dir.path(), name);
            errorAnswerer = std::make_unique<ModalAnswerer>(pressOk);
            if (byEnter)
                QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")),
                                Qt::Key_Return);
            else
                clickDialogButton(dialog, QDialogButtonBox::Save);
        }));
        pressSave(x);
        QVERIFY(answerer.seen);
        QVERIFY(errorAnswerer);
        QTRY_VERIFY_WITH_TIMEOUT(errorAnswerer->seen, 2000);
        QCOMPARE(errorAnswerer->kind, QStringLiteral("QMessageBox"));
        QCOMPARE(errorAnswerer->icon, QMessageBox::Critical);
        QCOMPARE(errorAnswerer->title, QStringLiteral("保存主要参数"));
        QCOMPARE(errorAnswerer->text, QStringLiteral("无法保存文件“%1”：文件名或路径太长。")
                                          .arg(dir.filePath(name + QStringLiteral(".txt"))));
        QVERIFY(QDir(dir.path()).isEmpty());
        QVERIFY(w->isVisible());
    }

    // Each dialog draws its icons afresh, and Qt's pixmap cache would keep them under keys
    // that die with the dialog, up to its 10 MiB: what was cached while the dialog was up does
    // not outlive it.
    void dialogLeavesNothingInThePixmapCache() {
        UiFixture x;
        QVERIFY(openWithWorkedConditions(x));
        const QString key = QStringLiteral("drawn while the dialog was up");
        ModalAnswerer answerer(onSaveDialog([&key](QFileDialog*) {
            QPixmap drawn(16, 16);
            drawn.fill(Qt::blue);
            QVERIFY(QPixmapCache::insert(key, drawn));
        }));
        pressSave(x);
        QVERIFY(answerer.seen);
        QPixmap kept;
        QVERIFY(!QPixmapCache::find(key, &kept));
    }

    // The program keeps no settings, and Qt's dialog keeps none of its own either: nothing
    // appears in the user's home or configuration folder after a save.
    void dialogKeepsNoStateOfItsOwn() {
        QVERIFY(!userFolders.isEmpty());
        SaveScene scene;
        QVERIFY(scene.ready());
        UiFixture& x = scene.x;
        [[maybe_unused]] Form2Window* w = scene.window;
        [[maybe_unused]] QTemporaryDir& dir = scene.dir;
        ModalAnswerer answerer(onSaveDialog([&](QFileDialog* dialog) {
            typeFileName(dialog, dir.path(), QStringLiteral("design"));
            clickDialogButton(dialog, QDialogButtonBox::Save);
        }));
        pressSave(x);
        QVERIFY(answerer.seen);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("design.txt"))));
        QStringList written;
        QDirIterator files(userFolders, QDir::Files | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            written << files.next();
        QCOMPARE(written, QStringList());
    }

    // A sheet that cannot be written whole leaves the file it was to replace byte for byte;
    // the box names the file and says why.
    void failedSheetKeepsTheOldFile() {
        SaveScene scene;
        QVERIFY(scene.ready());
        UiFixture& x = scene.x;
        [[maybe_unused]] Form2Window* w = scene.window;
        [[maybe_unused]] QTemporaryDir& dir = scene.dir;
        const QString sheet = dir.filePath(QStringLiteral("design.pdf"));
        const QByteArray old = "%PDF-1.4 an earlier sheet\n";
        QVERIFY(writeAll(sheet, old));
        std::unique_ptr<ModalAnswerer> confirmAnswerer;
        std::unique_ptr<ModalAnswerer> errorAnswerer;
        ModalAnswerer answerer(onSaveDialog([&](QFileDialog* dialog) {
            typeFileName(dialog, dir.path(), QStringLiteral("design.pdf"));
            confirmAnswerer = std::make_unique<ModalAnswerer>([&](QWidget* confirm) {
                auto* box = qobject_cast<QMessageBox*>(confirm);
                if (!box || !box->button(QMessageBox::Yes)) {
                    confirm->close();
                    QTest::qFail("the question to replace was expected", __FILE__, __LINE__);
                    return;
                }
                box->button(QMessageBox::Yes)->click();
                errorAnswerer = std::make_unique<ModalAnswerer>(pressOk);
            });
            clickDialogButton(dialog, QDialogButtonBox::Save);
        }));
        {
            // The sheet is far larger than this; the old file is not.
            FileSizeLimit limit(4096);
            pressSave(x);
        }
        QVERIFY(answerer.seen);
        QVERIFY(confirmAnswerer && confirmAnswerer->seen);
        QVERIFY(errorAnswerer);
        QTRY_VERIFY_WITH_TIMEOUT(errorAnswerer->seen, 2000);
        QCOMPARE(readAll(sheet), old);
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("design.pdf")});
        QCOMPARE(errorAnswerer->kind, QStringLiteral("QMessageBox"));
        QCOMPARE(errorAnswerer->icon, QMessageBox::Critical);
        QCOMPARE(errorAnswerer->text,
                 QStringLiteral("无法保存文件“%1”：文件超过了允许写入的大小。").arg(sheet));
        QVERIFY(w->isVisible());
    }
};

int main(int argc, char** argv) {
    // A desktop whose language is not Chinese, and a home and configuration folder of this
    // run's own.
    qputenv("LC_ALL", "C.UTF-8");
    QTemporaryDir folders;
    userFolders = folders.path();
    QDir(userFolders).mkpath(QStringLiteral("home"));
    QDir(userFolders).mkpath(QStringLiteral("config"));
    qputenv("HOME", QFile::encodeName(folders.filePath(QStringLiteral("home"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folders.filePath(QStringLiteral("config"))));
    QApplication app(argc, argv);
    // As the program starts: Qt's own texts and the default locale in Chinese.
    bearing::ui::setUpApplication();
    TestReportDialog test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_report_dialog.moc"
