#include "files.h"
#include "findings_box.h"
#include "report_bytes.h"
#include "report_replay.h"
#include "unprivileged.h"
#include "window_fixture.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextLayout>

using namespace bearing;
using namespace bearing::ui;
using namespace Qt::StringLiterals;

namespace {

using reports::bytesOf;

QByteArray reportOfSeed(quint32 seed) {
    return reports::ofSeed(seed);
}

QByteArray workedReport() {
    return reports::worked();
}

// Every modal window that comes, answered in turn by what it is; each one remembered.
class ModalSequence : public QObject {
public:
    struct Seen {
        QString kind;
        QString title;
        QString text;
        QString informative;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList nameFilters;
        QString objectName;
        QRect frame;    // the box on its screen, with the window manager's frame
        QRect room;     // what the screen leaves to windows
        QRect okButton; // on the screen
    };

    ModalSequence(std::function<void(QFileDialog*)> onDialog,
                  QMessageBox::StandardButton onQuestion = QMessageBox::Open)
        : onDialog_(std::move(onDialog)), onQuestion_(onQuestion) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_)
                return;
            last_ = modal;
            Seen one;
            one.kind = QString::fromLatin1(modal->metaObject()->className());
            one.title = modal->windowTitle();
            one.objectName = modal->objectName();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                one.nameFilters = dialog->nameFilters();
                seen << one;
                onDialog_(dialog);
                if (dialog->isVisible())
                    QMetaObject::invokeMethod(dialog, &QDialog::reject);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                one.text = box->text();
                one.informative = box->informativeText();
                one.icon = box->icon();
                one.frame = box->frameGeometry();
                one.room = box->screen()->availableGeometry();
                if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                    one.okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
                seen << one;
                QAbstractButton* button = box->button(onQuestion_);
                if (!button)
                    button = box->button(QMessageBox::Ok);
                if (button)
                    button->click();
                else
                    box->close();
            } else {
                seen << one;
                modal->close();
            }
        });
        timer_.start();
    }

    QList<Seen> seen;

private:
    std::function<void(QFileDialog*)> onDialog_;
    QMessageBox::StandardButton onQuestion_;
    QTimer timer_;
    QWidget* last_ = nullptr;
};

// Goes to the file as the user does: the name typed into the dialog, then "打开" (or "保存").
std::function<void(QFileDialog*)> chooseFile(const QString& path) {
    return [path](QFileDialog* dialog) {
        dialog->setDirectory(QFileInfo(path).absolutePath());
        auto* edit = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        QVERIFY(edit);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QFileInfo(path).fileName());
        auto* box = dialog->findChild<QDialogButtonBox*>();
        QVERIFY(box);
        QPushButton* accept = box->button(QDialogButtonBox::Open);
        if (!accept)
            accept = box->button(QDialogButtonBox::Save);
        QVERIFY(accept);
        accept->click();
    };
}

void pressCtrlO(UiFixture& x) {
    x.desktop.form1()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(x.desktop.form1()));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_O, Qt::ControlModifier);
}

// What a user can see and reach of both windows: every field's text, state and choice, the
// focus and the caret.
QStringList snapshot(UiFixture& x) {
    QStringList state;
    const auto add = [&state](const char* name, const Field& f) {
        state << u"%1|%2|%3|%4|%5|%6"_s.arg(QLatin1String(name), f.text)
                     .arg(f.readOnly)
                     .arg(f.enabled)
                     .arg(f.chosen)
                     .arg(int(f.background));
    };
    for (int id = 0; id < x.design.form1.count(); ++id)
        add(x.design.form1.nameAt(id), x.design.form1.fieldAt(id));
    for (int id = 0; id < x.design.form2.count(); ++id)
        add(x.design.form2.nameAt(id), x.design.form2.fieldAt(id));
    QWidget* focus = QApplication::focusWidget();
    state << (focus ? focus->objectName() : u"(none)"_s);
    if (auto* edit = qobject_cast<QLineEdit*>(focus))
        state << QString::number(edit->cursorPosition()) + u'|' + edit->text();
    return state;
}

} // namespace

class TestOpenReport : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+O, the dialog answered, and the fields hold what the report gave them; saved again,
    // the report keeps every byte.
    void ctrlOOpensTheReport() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cs.txt"_s);
        QVERIFY(writeAll(path, workedReport()));
        UiFixture x;
        ModalSequence modals(chooseFile(path));
        pressCtrlO(x);
        QTRY_COMPARE(modals.seen.size(), 2);

        QCOMPARE(modals.seen.at(0).objectName, u"openReportDialog"_s);
        QCOMPARE(modals.seen.at(0).title, u"打开报告"_s);
        QCOMPARE(modals.seen.at(0).nameFilters, (QStringList{u"报告(*.txt)"_s, u"所有文件(*)"_s}));
        QCOMPARE(modals.seen.at(1).title, u"打开报告"_s);
        QVERIFY(modals.seen.at(1).text.startsWith(u"已打开报告“cs.txt”"_s));
        // The worked design's table readings are the program's rounded, and S is to be typed.
        QVERIFY(!modals.seen.at(1).informative.contains(u"不符"_s));
        QVERIFY(modals.seen.at(1).informative.contains(u"安全系数S"_s));

        using enum Form1Id;
        QCOMPARE(x.f1(Textf)->text(), u"10000"_s);
        QCOMPARE(x.f1(Textb)->text(), u"100"_s);
        QCOMPARE(x.f1<QComboBox>(Cmb2)->currentText(), u"剖分式"_s);
        QCOMPARE(x.f1<QComboBox>(Cmb4)->currentText(), u"ZSnSb11Cu6"_s);
        QCOMPARE(x.f1(Textdongn)->text(), u"0.018"_s);
        QVERIFY(x.f1<QAbstractButton>(Command2)->isEnabled());
        QCOMPARE(x.f2(Form2Id::Textcf)->text(), u"1.19274809160305"_s);
        QCOMPARE(x.f2(Form2Id::Textmax)->text(), u"0.2528"_s);
        QCOMPARE(x.f2(Form2Id::Texts)->text(), QString());
        QCOMPARE(bytesOf(x.design), readAll(path));
        QCOMPARE(readAll(path), workedReport());
    }

    // Saved, opened in a fresh start through the windows, and saved again with the save
    // button: the same bytes.
    void roundTripThroughTheWindows_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1001u, 1006u, 1014u, 1023u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void roundTripThroughTheWindows() {
        QFETCH(quint32, seed);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"first.txt"_s);
        const QByteArray first = reportOfSeed(seed);
        QVERIFY(writeAll(path, first));
        UiFixture x;
        {
            ModalSequence modals(chooseFile(path));
            QTest::mouseClick(x.desktop.form1()->findChild<QPushButton*>(u"openReportButton"_s),
                              Qt::LeftButton);
            QTRY_COMPARE(modals.seen.size(), 2);
        }
        Form2Window* second = clickNextStep(x);
        QVERIFY(second && second->isVisible());
        const QString again = dir.filePath(u"again.txt"_s);
        ModalSequence save([&](QFileDialog* dialog) { chooseFile(again)(dialog); });
        QTest::mouseClick(x.f2<QAbstractButton>(Form2Id::Command5), Qt::LeftButton);
        QTRY_COMPARE(save.seen.size(), 1);
        QCOMPARE(readAll(again), first);
    }

    // Whatever the file is, a clear message, and both windows exactly as they were: texts,
    // states, choices, focus and caret.
    void badFilesLeaveTheWindowsAsTheyWere_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not a report") << u"text"_s << u"不是本程序保存的报告"_s;
        QTest::newRow("truncated") << u"truncated"_s << u"不完整"_s;
        QTest::newRow("wrong encoding") << u"latin"_s << u"编码"_s;
        QTest::newRow("binary") << u"binary"_s << u"二进制"_s;
        QTest::newRow("huge") << u"huge"_s << u"太大"_s;
        QTest::newRow("folder") << u"folder"_s << u"文件夹"_s;
        QTest::newRow("FIFO") << u"fifo"_s << u"不是普通文件"_s;
        QTest::newRow("no read permission") << u"unreadable"_s << u"权限"_s;
    }
    void badFilesLeaveTheWindowsAsTheyWere() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        if (kind == u"unreadable"_s)
            UNPRIVILEGED_OR_SKIP();
        QTemporaryDir dir;
        const QString path = reports::makeNonReport(kind, dir.filePath(u"bad.txt"_s));
        QVERIFY(!path.isEmpty());

        UiFixture x;
        typeWorkedConditions(x);
        x.f1(Form1Id::Textjx)->setFocus();
        x.f1(Form1Id::Textjx)->setCursorPosition(2);
        const QStringList before = snapshot(x);
        ModalSequence modals([](QFileDialog*) {});
        x.desktop.openReport(path);
        QCOMPARE(modals.seen.size(), 1);
        QCOMPARE(modals.seen.first().icon, QMessageBox::Critical);
        QVERIFY2(modals.seen.first().text.contains(reason), qPrintable(modals.seen.first().text));
        QVERIFY(modals.seen.first().text.startsWith(u"无法打开报告“bad.txt”："_s));
        QCOMPARE(snapshot(x), before);
    }

    // A link that leads back to itself, chosen in the dialog, gets the program's own reason,
    // as on the command line, and the windows stay as they were.
    void linkLoopChosenInTheDialog() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"loop.txt"_s);
        QVERIFY(QFile::link(path, path));
        UiFixture x;
        typeWorkedConditions(x);
        x.f1(Form1Id::Textjx)->setFocus();
        x.f1(Form1Id::Textjx)->setCursorPosition(2);
        const QStringList before = snapshot(x);
        QString qtBox;
        ModalSequence modals([&path, &qtBox](QFileDialog* dialog) {
            dialog->setDirectory(QFileInfo(path).absolutePath());
            auto* edit = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
            QVERIFY(edit);
            edit->setFocus();
            // A box of Qt's own over the dialog is answered here, and remembered.
            auto* answerer = new QTimer(dialog);
            QObject::connect(answerer, &QTimer::timeout, dialog, [&qtBox] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    qtBox = box->text();
                    box->done(QMessageBox::Ok);
                }
            });
            answerer->start(10);
            // Enter: Qt greys "打开" for a name that leads to no file.
            QTest::keyClicks(edit, QFileInfo(path).fileName());
            QTest::keyClick(edit, Qt::Key_Return);
        });
        pressCtrlO(x);
        QTRY_VERIFY(!modals.seen.isEmpty());
        QCOMPARE(qtBox, QString());
        QTRY_COMPARE(modals.seen.size(), 2);
        QCOMPARE(modals.seen.at(1).kind, u"QMessageBox"_s);
        QCOMPARE(modals.seen.at(1).title, u"打开报告"_s);
        QCOMPARE(modals.seen.at(1).text,
                 u"无法打开报告“loop.txt”：这个名称是一个指向自身或形成循环的链接。"_s);
        QCOMPARE(snapshot(x), before);
    }

    // Ctrl+O with nothing opened in the end leaves the focus on the field that had it, the
    // caret where it was: the dialog cancelled, the file refused, or the replacement declined.
    void focusStaysAfterNothingOpened_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("modals");
        QTest::newRow("dialog cancelled") << QString() << 1;
        QTest::newRow("file refused") << u"text"_s << 2;
        QTest::newRow("replacement declined") << u"report"_s << 2;
    }
    void focusStaysAfterNothingOpened() {
        QFETCH(QString, kind);
        QFETCH(int, modals);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"bad.txt"_s);
        if (kind == u"report"_s)
            QVERIFY(writeAll(path, workedReport()));
        else if (!kind.isEmpty())
            QVERIFY(!reports::makeNonReport(kind, path).isEmpty());
        UiFixture x;
        QVERIFY(QTest::qWaitForWindowActive(x.desktop.form1()));
        typeWorkedConditions(x);
        x.f1(Form1Id::Textjx)->setFocus();
        x.f1(Form1Id::Textjx)->setCursorPosition(2);
        const QStringList before = snapshot(x);
        QCOMPARE(before.at(before.size() - 2), u"Textjx"_s);
        ModalSequence answers(kind.isEmpty()
                                  ? std::function<void(QFileDialog*)>([](QFileDialog*) {})
                                  : chooseFile(path),
                              QMessageBox::Cancel);
        pressCtrlO(x);
        QTRY_COMPARE(answers.seen.size(), modals);
        QTRY_COMPARE(snapshot(x), before);
    }

    // The box's quoted names ("“校验hmin”") never break across lines, however narrow the box.
    void quotedNamesStayWhole() {
        const QString said = report::safetyFactorMissing();
        const QString kept = ui::FindingsBox::quotedKeptWhole(said);
        QCOMPARE(QString(kept).remove(QChar(0x2060)), said);
        const qsizetype from = kept.indexOf(u"“"_s);
        const qsizetype to = kept.indexOf(u"”"_s);
        QVERIFY(from >= 0 && to > from);
        const QFont font = QLabel().font();
        for (int width = 40; width < 600; width += 3) {
            QTextLayout layout(kept, font);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                const qsizetype start = line.textStart();
                QVERIFY2(start <= from + 1 || start > to, qPrintable(QString::number(width)));
            }
            layout.endLayout();
        }
    }

    // A report of junk gives many long findings: the box stays within the screen, its button
    // within reach, every finding still in it. Run again on a small screen, where they cannot
    // all show at once. (ε, Cμ and Cq read to their leading numbers, the worked readings
    // rounded, which are no finding.)
    void boxOfManyFindingsFitsTheScreen() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"junk.txt"_s);
        QList<QByteArray> lines = workedReport().split('\n');
        for (int line = 21; line <= 34; ++line)
            lines[line - 1].insert(lines[line - 1].size() - 1, QByteArray(3000, 'x'));
        QVERIFY(writeAll(path, lines.join('\n')));
        UiFixture x;
        ModalSequence modals([](QFileDialog*) {});
        QVERIFY(x.desktop.openReport(path));
        QCOMPARE(modals.seen.size(), 1);
        const auto& box = modals.seen.first();
        QVERIFY2(box.informative.count(u'•') >= 11, qPrintable(box.informative));
        QVERIFY2(box.room.contains(box.frame), qPrintable(u"%1 px tall"_s.arg(box.frame.height())));
        QVERIFY(box.room.contains(box.okButton));
    }

    // A design the user has typed is only replaced when the user says so.
    void typedDesignIsReplacedOnlyWhenConfirmed() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cs.txt"_s);
        QVERIFY(writeAll(path, reportOfSeed(1002)));
        UiFixture x;
        QTest::keyClicks(x.f1(Form1Id::Textf), u"123"_s);
        const QStringList before = snapshot(x);
        {
            ModalSequence modals(chooseFile(path), QMessageBox::Cancel);
            pressCtrlO(x);
            QTRY_COMPARE(modals.seen.size(), 2);
            QCOMPARE(modals.seen.at(1).icon, QMessageBox::Question);
            QVERIFY(modals.seen.at(1).text.contains(u"替换"_s));
        }
        QCOMPARE(snapshot(x), before);
        {
            ModalSequence modals(chooseFile(path), QMessageBox::Open);
            pressCtrlO(x);
            QTRY_COMPARE(modals.seen.size(), 3);
        }
        QCOMPARE(bytesOf(x.design), reportOfSeed(1002));
    }

    // The button takes no focus and no place in the Tab order, and sits clear of the others.
    void buttonStaysOutOfTheWay() {
        UiFixture x;
        auto* button = x.desktop.form1()->findChild<QPushButton*>(u"openReportButton"_s);
        QVERIFY(button);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(x.desktop.form1()->rect().contains(button->geometry()));
        const QRect placed = button->geometry();
        for (QWidget* other : x.desktop.form1()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != button && other->isVisible())
                QVERIFY2(!other->geometry().intersects(placed), qPrintable(other->objectName()));
        QWidget* w = x.f1(Form1Id::Textf);
        for (int i = 0; i < 60; ++i) {
            w = w->nextInFocusChain();
            QVERIFY(w != button);
        }
    }
};

QTEST_MAIN(TestOpenReport)
#include "test_open_report.moc"
