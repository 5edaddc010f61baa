#include "files.h"
#include "tool_skip.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The value of a key of the desktop entry's main group.
QString desktopEntryValue(const QString& key) {
    const QString text = QString::fromUtf8(readAll(QStringLiteral(DESKTOP_ENTRY)));
    bool inMainGroup = false;
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(u'['))
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inMainGroup && line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return {};
}

QString run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// WM_CLASS (instance name, then class) of the viewable top-level window that the process
// with this id has mapped on the X server, read as a window manager reads it.
QStringList windowClassOf(qint64 pid) {
    static const QRegularExpression windowId(QStringLiteral("^\\s+(0x[0-9a-f]+) "),
                                             QRegularExpression::MultilineOption);
    static const QRegularExpression property(
        QStringLiteral("_NET_WM_PID = (\\d+)\\s+WM_CLASS = \"([^\"]*)\", \"([^\"]*)\""));
    auto windows = windowId.globalMatch(
        run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")}));
    while (windows.hasNext()) {
        const QString id = windows.next().captured(1);
        const QString props = run(QStringLiteral("xprop"),
                                  {QStringLiteral("-id"), id, QStringLiteral("-notype"),
                                   QStringLiteral("_NET_WM_PID"), QStringLiteral("WM_CLASS")});
        const QRegularExpressionMatch match = property.match(props);
        if (!match.hasMatch() || match.captured(1).toLongLong() != pid)
            continue;
        if (run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
                .contains(QStringLiteral("Map State: IsViewable")))
            return {match.captured(2), match.captured(3)};
    }
    return {};
}

} // namespace

class TestWindowClass : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            BEARING_SKIP_WITHOUT_TOOL("needs an X server: run under xvfb-run");
        for (const char* tool : {"xwininfo", "xprop"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                BEARING_SKIP_WITHOUT_TOOL("xwininfo and xprop (x11-utils) are not installed");
    }

    // The program started as the menu starts it, from the desktop entry's command, on the X
    // server: its window's class is the one the entry names, so that a task bar shows the
    // window with its launcher. The class stays when Qt is given another instance name.
    void windowClassMatchesTheDesktopEntry_data() {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("instance");
        QTest::newRow("the entry's command") << QStringList() << QStringLiteral("bearing-design");
        QTest::newRow("another instance name")
            << QStringList{QStringLiteral("-name"), QStringLiteral("other")}
            << QStringLiteral("other");
    }
    void windowClassMatchesTheDesktopEntry() {
        QFETCH(QStringList, extra);
        QFETCH(QString, instance);
        const QString wmClass = desktopEntryValue(QStringLiteral("StartupWMClass"));
        QVERIFY2(!wmClass.isEmpty(), "the desktop entry names no StartupWMClass");
        QStringList command = QProcess::splitCommand(desktopEntryValue(QStringLiteral("Exec")));
        QVERIFY(!command.isEmpty());
        // The command as installed, found where the build put it.
        const QString program =
            QStandardPaths::findExecutable(command.takeFirst(), {QStringLiteral(BINARY_DIR)});
        QVERIFY(!program.isEmpty());

        QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(program, command + extra);
        QVERIFY(app.waitForStarted());
        QStringList seen;
        QTRY_VERIFY_WITH_TIMEOUT(!(seen = windowClassOf(app.processId())).isEmpty(), 30000);
        app.kill();
        app.waitForFinished();
        QCOMPARE(seen, (QStringList{instance, wmClass}));
    }
};

QTEST_GUILESS_MAIN(TestWindowClass)
#include "test_window_class.moc"
