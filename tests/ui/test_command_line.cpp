/*
 * Checks how the program reads its command line in two ways: by calling readCommandLine in-process
 * on lists of words, and by running the built program, whose path is BEARING_DESIGN, as a child
 * process. The in-process answers are the expected results for the child runs, so both must agree
 * on exit status, standard output and standard error. Each child runs inside a Surroundings, which
 * gives it private runtime and temporary folders and no display variables. The lock file's time
 * shows whether a run went on to start, while the empty folders show that answering needed no
 * display and left no files behind.
 */
#include "command_line.h"
#include "files.h"
#include "single_instance.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using bearing::ui::CommandLineAnswer;
using bearing::ui::readCommandLine;

namespace {

// Passed as argv[0]. Every expected text below begins with this name.
const QString program = QStringLiteral("bearing-design");
// PROJECT_VERSION is a compile definition, so the expected line follows whatever the build sets,
// newline included.
const QString versionOut =
    QStringLiteral("bearing-design %1\n").arg(QStringLiteral(PROJECT_VERSION));
// These two lines close every refusal.
const QString usageHint = QStringLiteral("用法：bearing-design [选项]\n"
                                         "输入 bearing-design --help 查看全部选项。\n");

// A refusal is the name, a colon, the reason and a newline, then the usage hint. For example,
// refused("未知选项：-x") gives "bearing-design: 未知选项：-x\n" followed by the hint.
QString refused(const QString& reason) {
    return QStringLiteral("bearing-design: ") + reason + u'\n' + usageHint;
}

// The words of a line as a shell splits them; '' stands for an empty word.
QStringList words(const QString& line) {
    // QProcess::splitCommand groups words only by double quotes, so '' comes back as a
    // two-character word. The loop below turns it into an empty word, which the "an empty word"
    // row relies on. An empty line gives no words at all.
    QStringList split = QProcess::splitCommand(line);
    for (QString& word : split)
        if (word == QStringLiteral("''"))
            word.clear();
    return split;
}

// The lock a copy of the program takes first: one place per user, whatever the environment.
QString userLock() {
    return bearing::ui::SingleInstance::defaultLockPaths().first();
}

// When the user's lock was last written; invalid where there is none.
QDateTime lockWritten() {
    const QFileInfo lock(userLock());
    // An invalid time where no lock exists means that a lock created during a run also differs
    // from the earlier reading.
    return lock.exists() ? lock.lastModified() : QDateTime();
}

// A runtime folder and a temporary folder of the test's own, where the program might put
// files, and an environment without any display.
struct Surroundings {
    Surroundings() {
        QDir(dir.path()).mkdir(QStringLiteral("runtime"));
        // Owner-only access, as the XDG base directory rules ask of XDG_RUNTIME_DIR.
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir(dir.path()).mkdir(QStringLiteral("tmp"));
        // Both display variables are removed, so a run that tried to open a window would meet no
        // display.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // Set to empty so that a platform chosen in the test's own environment does not carry over
        // to the child.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString());
        // Runtime and temporary files are sent into the test's folder, where untouched() can see
        // anything written.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        environment.insert(QStringLiteral("TMPDIR"), tmp());
    }
    QString runtime() const { return dir.filePath(QStringLiteral("runtime")); }
    QString tmp() const { return dir.filePath(QStringLiteral("tmp")); }
    // True only if both folders still have no entries after the run.
    bool untouched() const { return entriesOf(runtime()).isEmpty() && entriesOf(tmp()).isEmpty(); }

    // The QTemporaryDir deletes both folders and their contents when the Surroundings goes out of
    // scope.
    QTemporaryDir dir;
    // Starts from the test's own environment, so variables such as PATH pass through unchanged.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void answers_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        // Help is taken from readCommandLine itself, so these rows check only that every way of
        // asking for help gives that same text, with status 0.
        const QString help = readCommandLine({program, QStringLiteral("--help")}).standardOutput;
        // clang-format off
        QTest::newRow("nothing") << "" << true << 0 << "" << "";
        // Qt's own options, each with its value, let the program start with nothing printed.
        QTest::newRow("-platform") << "-platform xcb" << true << 0 << "" << "";
        QTest::newRow("--platform") << "--platform offscreen" << true << 0 << "" << "";
        // A Qt value joined by '=' is accepted for -stylesheet and -qmljsdebugger, unlike the
        // platform and display cases at the end.
        QTest::newRow("style and sheet") << "-style fusion -stylesheet=a.qss" << true << 0 << "" << "";
        QTest::newRow("X11's") << "-display :0 -name other -geometry 800x600 -nograb" << true << 0 << "" << "";
        QTest::newRow("window and session") << "-qwindowtitle t -session 1a2b -reverse" << true << 0 << "" << "";
        QTest::newRow("QML debugger") << "-qmljsdebugger=port:1234" << true << 0 << "" << "";
        QTest::newRow("end of options") << "--" << true << 0 << "" << "";
        QTest::newRow("--help") << "--help" << false << 0 << help << "";
        QTest::newRow("-h") << "-h" << false << 0 << help << "";
        QTest::newRow("-help") << "-help" << false << 0 << help << "";
        QTest::newRow("help beside Qt's") << "-platform xcb --help" << false << 0 << help << "";
        // Help wins over version whatever their order.
        QTest::newRow("help before version") << "--version --help" << false << 0 << help << "";
        QTest::newRow("--version") << "--version" << false << 0 << versionOut << "";
        QTest::newRow("-v") << "-v" << false << 0 << versionOut << "";
        QTest::newRow("unknown long") << "--foo" << false << 2 << "" << refused("未知选项：--foo");
        QTest::newRow("unknown short") << "-x" << false << 2 << "" << refused("未知选项：-x");
        QTest::newRow("unknown with value") << "--foo=1" << false << 2 << "" << refused("未知选项：--foo=1");
        // An unknown option outweighs help, even when help comes first.
        QTest::newRow("unknown beside help") << "--help --foo" << false << 2 << "" << refused("未知选项：--foo");
        // Only the first unknown word is named.
        QTest::newRow("first unknown") << "-platform xcb --bar --foo" << false << 2 << "" << refused("未知选项：--bar");
        QTest::newRow("value missing") << "-platform" << false << 2 << "" << refused("选项缺少值：-platform");
        QTest::newRow("value not taken") << "--version=2" << false << 2 << "" << refused("选项不带值：--version=2");
        QTest::newRow("a file") << "design.txt" << false << 2 << "" << refused("多余的参数：design.txt");
        QTest::newRow("after the end") << "-- --help" << false << 2 << "" << refused("多余的参数：--help");
        // The empty word is shown between Chinese quotation marks, so it is still visible.
        QTest::newRow("an empty word") << "''" << false << 2 << "" << refused("多余的参数：“”");
        QTest::newRow("platform with =") << "--platform=bogus" << false << 2 << ""
            << refused("选项的值须另写作一个参数：--platform=bogus（应写作 --platform bogus）");
        // The first offending word is reported: -display=:1 is named, and -style=fusion after it
        // is not.
        QTest::newRow("display with =") << "-display=:1 -style=fusion" << false << 2 << ""
            << refused("选项的值须另写作一个参数：-display=:1（应写作 -display :1）");
        // clang-format on
    }
    void answers() {
        QFETCH(QString, line);
        QFETCH(bool, start);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        // The program name goes in front as argv[0], as a real start would give it.
        const CommandLineAnswer answer = readCommandLine(QStringList{program} + words(line));
        QCOMPARE(answer.start, start);
        QCOMPARE(answer.exitStatus, status);
        QCOMPARE(answer.standardOutput, out);
        QCOMPARE(answer.standardError, err);
    }

    void helpNamesEveryOption() {
        // Checks the shape of the help, not its whole wording.
        const QString help = readCommandLine({program, QStringLiteral("--help")}).standardOutput;
        QVERIFY(help.startsWith(QStringLiteral("用法：bearing-design [选项]\n")));
        QVERIFY(help.contains(QStringLiteral("-h, --help")));
        QVERIFY(help.contains(QStringLiteral("-v, --version")));
        QVERIFY(help.endsWith(u'\n'));
    }

    // The program itself, where no display is and with a runtime folder of its own: the
    // answers come on the right stream with the right status, no window was tried (Qt would
    // end the program for want of a display) and no lock was made.
    void programAnswersWithoutDisplayOrLock_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("--version") << "--version";
        QTest::newRow("-v") << "-v";
        QTest::newRow("--help") << "--help";
        QTest::newRow("unknown option") << "--foo";
        QTest::newRow("a file") << "design.txt";
    }
    void programAnswersWithoutDisplayOrLock() {
        QFETCH(QString, line);
        // Worked out in-process first, so the child's output is compared with what the same code
        // answers here.
        const CommandLineAnswer expected = readCommandLine(QStringList{program} + words(line));
        Surroundings around;
        // Read before the run, so any write of the lock during the run changes the time compared
        // afterwards.
        const QDateTime lockBefore = lockWritten();
        QProcess run;
        run.setProcessEnvironment(around.environment);
        run.start(QStringLiteral(BEARING_DESIGN), words(line));
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(lockWritten(), lockBefore);
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), expected.exitStatus);
        QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()), expected.standardOutput);
        QCOMPARE(QString::fromUtf8(run.readAllStandardError()), expected.standardError);
        // No files were put in the private runtime or temporary folders.
        QVERIFY(around.untouched());
    }

    // Where no display can be opened, the program says which it tried, in one Chinese line,
    // and ends with its own status instead of Qt's abort.
    void noDisplayIsSaidPlainly_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("said");
        // clang-format off
        QTest::newRow("none set") << "" << "" << "未设置显示（xcb 需要 DISPLAY）";
        QTest::newRow("none answers") << "" << ":987" << "无法打开显示“:987”（xcb）";
        QTest::newRow("no such platform") << "-platform bogus" << "" << "找不到图形平台“bogus”";
        // clang-format on
    }
    void noDisplayIsSaidPlainly() {
        QFETCH(QString, line);
        QFETCH(QString, display);
        QFETCH(QString, said);
        Surroundings around;
        // Removed as well, so the session type of the test's own desktop does not reach the child.
        around.environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
        // Only the "none answers" row sets DISPLAY, to ":987", which no display is expected to
        // answer.
        if (!display.isEmpty())
            around.environment.insert(QStringLiteral("DISPLAY"), display);
        QProcess run;
        run.setProcessEnvironment(around.environment);
        run.start(QStringLiteral(BEARING_DESIGN), words(line));
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        // Status 3 tells a missing display apart from a refused command line (2) and lost output
        // (4).
        QCOMPARE(run.exitCode(), 3);
        QCOMPARE(QString::fromUtf8(run.readAllStandardError()),
                 QStringLiteral("bearing-design: %1，程序窗口无法打开。\n").arg(said));
        QVERIFY(run.readAllStandardOutput().isEmpty());
    }

    // Help that could not be written is no success.
    void lostOutputFails() {
        Surroundings around;
        QProcess run;
        run.setProcessEnvironment(around.environment);
        // Every write to /dev/full fails with "no space left on device", so the help cannot be
        // written.
        run.setStandardOutputFile(QStringLiteral("/dev/full"));
        run.start(QStringLiteral(BEARING_DESIGN), {QStringLiteral("--help")});
        QVERIFY(run.waitForFinished(30000));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 4);
        QCOMPARE(QString::fromUtf8(run.readAllStandardError()),
                 QStringLiteral("bearing-design: 无法写出标准输出。\n"));
    }

    // Qt's own options still start the program: it goes on to take its lock.
    void programStartsWithQtOptions_data() {
        QTest::addColumn<QString>("line");
        QTest::newRow("platform") << "-platform offscreen";
        QTest::newRow("platform and style") << "--platform offscreen -style fusion";
    }
    void programStartsWithQtOptions() {
        QFETCH(QString, line);
        Surroundings around;
        // A second early enough for file times kept in whole seconds.
        const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
        QProcess run;
        run.setProcessEnvironment(around.environment);
        run.start(QStringLiteral(BEARING_DESIGN), words(line));
        QVERIFY(run.waitForStarted());
        // Waits up to 30 seconds until the lock has been written since the start, which shows the
        // program got past reading its line.
        QTRY_VERIFY_WITH_TIMEOUT(lockWritten().isValid() && lockWritten() >= started, 30000);
        QCOMPARE(run.state(), QProcess::Running);
        // Once started, the program keeps running with its offscreen window, so it is killed and
        // then reaped.
        run.kill();
        run.waitForFinished();
    }
};

// Runs without a GUI application object: the checks call readCommandLine and start child
// processes, and none of them opens a window.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
