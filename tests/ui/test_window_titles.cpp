#include "startup.h"
#include "tool_skip.h"
#include "window_fixture.h"

#include <QFileDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace bearing;

namespace {

// The title of a window as the window manager reads it off the X server (_NET_WM_NAME, the
// name it shows), not as the program holds it.
QString titleOnTheServer(QWidget* window) {
    for (int attempt = 0; attempt < 50; ++attempt) {
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), QString::number(window->winId()),
                     QStringLiteral("-notype"), QStringLiteral("-f"),
                     QStringLiteral("_NET_WM_NAME"), QStringLiteral("8u"), QStringLiteral("=$0"),
                     QStringLiteral("_NET_WM_NAME")});
        xprop.waitForFinished(5000);
        const QString out = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
        const qsizetype open = out.indexOf(u'"');
        if (open >= 0 && out.endsWith(u'"'))
            return out.mid(open + 1, out.size() - open - 2);
        QTest::qWait(20);
    }
    return QStringLiteral("(no title)");
}

// Reads the title of the next modal window off the server, then answers it.
struct ModalTitle {
    explicit ModalTitle(std::function<void(QWidget*)> answer = pressOk)
        : answerer([this, answer](QWidget* modal) {
              shown = titleOnTheServer(modal);
              held = modal->windowTitle();
              answer(modal);
          }) {}
    QString shown;
    QString held;
    ModalAnswerer answerer;
};

} // namespace

class TestWindowTitles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            BEARING_SKIP_WITHOUT_TOOL(
                "needs an X server: run under xvfb-run with the xcb platform");
        if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
            BEARING_SKIP_WITHOUT_TOOL("xprop (x11-utils) is not installed");
        ui::setUpApplication();
    }

    void windowsReadTheirOwnTitle() {
        UiFixture x;
        QVERIFY(QTest::qWaitForWindowExposed(x.desktop.form1()));
        QCOMPARE(titleOnTheServer(x.desktop.form1()), QStringLiteral("Varnek设计"));
        x.desktop.showWindow(Window::Form2);
        QVERIFY(QTest::qWaitForWindowExposed(x.desktop.form2()));
        QCOMPARE(titleOnTheServer(x.desktop.form2()), QStringLiteral("Varnek设计"));
    }

    void clearanceWarningReadsItsOwnTitle() {
        UiFixture x;
        x.desktop.showWindow(Window::Form2);
        ModalTitle box;
        x.desktop.warnClearance();
        QCOMPARE(box.shown, QStringLiteral("选择参数"));
    }

    void refusedStartReadsItsOwnTitle() {
        QTemporaryDir dir;
        const QString lock = dir.filePath(QStringLiteral("app.lock"));
        const ui::SingleInstance running(lock);
        const ui::SingleInstance second(lock);
        ModalTitle box;
        QVERIFY(!ui::admitThisCopy(second));
        QCOMPARE(box.shown, QStringLiteral("Varnek设计"));
    }

    // The boxes and the dialog of the report: whatever their title, nothing is added to it.
    void reportWindowsReadTheirOwnTitle() {
        UiFixture x;
        x.desktop.showWindow(Window::Form2);
        {
            ModalTitle box;
            x.desktop.reportSaveFailed(QStringLiteral("/nowhere/cs.txt"), QStringLiteral("x"));
            QVERIFY(!box.held.isEmpty());
            QCOMPARE(box.shown, box.held);
        }
        ModalTitle dialog([](QWidget* modal) { static_cast<QFileDialog*>(modal)->reject(); });
        QVERIFY(!x.desktop.askReportFileName());
        QCOMPARE(dialog.shown, dialog.held);
    }
};

QTEST_MAIN(TestWindowTitles)
#include "test_window_titles.moc"
