/*
 * Checks that the texts a user meets read in Chinese: the OK button of a program message box, a
 * text field's standard context menu, the save dialog's own labels, buttons and replace question,
 * and the box that reports a failed save. Each test builds a UiFixture and sets up a ModalAnswerer
 * before the call that opens a modal. The answerer records the modal's texts and dismisses it.
 * Once the call returns, the recorded texts are checked with readsChinese or hasChinese.
 */
#include "report_file.h"
#include "startup.h"
#include "window_fixture.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

using namespace bearing;

namespace {

// True as soon as one UTF-16 unit lies in U+4E00..U+9FFF, the CJK Unified Ideographs block. "确定"
// passes, while "OK", an empty string and fullwidth punctuation alone do not.
bool hasChinese(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

// A caption without its shortcut key ("保存(&S)") or key names after a tab: what is left must
// be Chinese.
bool readsChinese(QString text) {
    // Keeps what comes before the first tab, so "保存\tCtrl+S" becomes "保存". A text without a tab is
    // kept whole.
    text = text.section(u'\t', 0, 0);
    // At each position the "(&X)" form is tried before a lone '&', so "复制(&C)" becomes "复制" and
    // "&Open" becomes "Open". The check then needs only one Chinese character in what is left.
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)|&")));
    return hasChinese(text);
}

} // namespace

class TestChineseTexts : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test slot.
    void initTestCase() { ui::setUpApplication(); }

    void boxesAnswerInChinese() {
        UiFixture x;
        x.desktop.showWindow(Window::Form2);
        QString okText;
        // Set up before warnClearance so that the box it shows is read and answered. If the box
        // never appears, okText stays empty and the check fails.
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            okText = box->button(QMessageBox::Ok)->text();
            pressOk(modal);
        });
        x.desktop.warnClearance();
        QVERIFY2(readsChinese(okText), qPrintable(okText));
    }

    void fieldMenusAreChinese() {
        UiFixture x;
        std::unique_ptr<QMenu> menu(x.f1(Form1Id::Textf)->createStandardContextMenu());
        const auto actions = menu->actions();
        // Guards against the loop below passing with nothing to check.
        QVERIFY(!actions.isEmpty());
        // Separators carry no caption, so they are skipped.
        for (const QAction* action : actions)
            QVERIFY2(action->isSeparator() || readsChinese(action->text()),
                     qPrintable(action->text()));
    }

    // The save dialog's own texts, and its question before it replaces a file.
    void saveDialogIsChinese() {
        UiFixture x;
        x.desktop.showWindow(Window::Form2);
        // An empty cs.txt in the dialog's folder, so that pressing Save is expected to meet an
        // existing file and ask before replacing it.
        QTemporaryDir dir;
        QFile existing(dir.filePath(QStringLiteral("cs.txt")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        QStringList captions;
        QString question;
        // Held outside the callback because the inner answerer must still exist after the callback
        // sets it up, when the replace question opens on Save.
        std::unique_ptr<ModalAnswerer> asked;
        ModalAnswerer answerer([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            captions << dialog->windowTitle();
            for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
                captions << dialog->findChild<QLabel*>(QString::fromLatin1(name))->text();
            for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons())
                captions << button->text();
            // The type the file list gives a folder.
            captions << QCoreApplication::translate("QAbstractFileIconProvider", "Folder");
            dialog->setDirectory(dir.path());
            asked = std::make_unique<ModalAnswerer>([&](QWidget* confirm) {
                question = qobject_cast<QMessageBox*>(confirm)->text();
                // Answering No leaves the file dialog open, so the callback can go on to close it
                // itself.
                qobject_cast<QMessageBox*>(confirm)->button(QMessageBox::No)->click();
            });
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
            // Spins the event loop until the replace question has been seen and answered.
            QTRY_VERIFY(asked->seen);
            // Closes the dialog without a chosen file, so askReportFileName gives a false result,
            // as the next check expects.
            dialog->reject();
        });
        QVERIFY(!x.desktop.askReportFileName());
        QVERIFY(answerer.seen);
        for (const QString& caption : std::as_const(captions))
            QVERIFY2(readsChinese(caption), qPrintable(caption));
        // The full path is removed before the bare name, because the path contains the name.
        // Removing "cs.txt" first would leave the folder path, with its Latin letters, behind.
        QVERIFY2(readsChinese(question.remove(dir.filePath(QStringLiteral("cs.txt")))
                                  .remove(QStringLiteral("cs.txt"))),
                 qPrintable(question));
    }

    // The box of a failed save: apart from the file's name, every word is Chinese.
    void failedSaveIsToldInChinese() {
        UiFixture x;
        x.desktop.showWindow(Window::Form2);
        QTemporaryDir dir;
        // The "missing" folder is never created, so writing into it has to fail.
        const QString target = dir.filePath(QStringLiteral("missing/cs.txt"));
        QString told;
        ModalAnswerer answerer([&](QWidget* modal) {
            told = qobject_cast<QMessageBox*>(modal)->text();
            pressOk(modal);
        });
        const auto error = report::writeReport(target, {QStringLiteral("工作载荷F为N")});
        QVERIFY(error);
        x.desktop.reportSaveFailed(target, error->reason);
        QVERIFY(answerer.seen);
        QVERIFY2(told.contains(target), qPrintable(told));
        // Works on a copy, because QString::remove changes its string in place and told is still
        // printed on failure.
        const QString words = QString(told).remove(target);
        // Any Latin letter left after the path is removed fails the test, so the reason passed
        // from writeReport must be worded in Chinese too.
        QVERIFY2(!words.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(told));
        QVERIFY(hasChinese(words));
    }
};

QTEST_MAIN(TestChineseTexts)
#include "test_chinese_texts.moc"
