#include "app_desktop.h"
#include "command_line.h"
#include "command_line_tasks.h"
#include "design.h"
#include "display_check.h"
#include "first_window.h"
#include "form1_window.h"
#include "platform.h"
#include "save_report.h"
#include "second_window.h"
#include "startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSessionManager>

#include <memory>
#include <optional>

namespace {

// Answers --help and --version, and refuses what it does not understand, before Qt opens a
// display or the single-instance lock is looked at: both work where no desktop runs, and
// beside a running copy. Nothing when the program is to start.
std::optional<int> answerCommandLine(int& argc, char** argv) {
    // A start from the menu has no arguments: nothing to read, and nothing added to its start.
    if (argc <= 1)
        return std::nullopt;
    bearing::ui::platform::useStartersConsole();
    auto reader = std::make_unique<QCoreApplication>(argc, argv);
    bearing::ui::CommandLineAnswer answer =
        bearing::ui::readCommandLine(QCoreApplication::arguments());
    if (answer.start)
        return std::nullopt;
    if (answer.task != bearing::ui::CommandLineAnswer::Task::None) {
        reader.reset();
        bearing::ui::doTask(answer, argc, argv);
    }
    // Lost output (a full disk, a closed pipe) is no success.
    const bool written = bearing::ui::platform::writeStandardOutput(answer.standardOutput);
    bearing::ui::platform::writeStandardError(answer.standardError);
    if (!written) {
        bearing::ui::platform::writeStandardError(
            QStringLiteral("bearing-design: 无法写出标准输出。\n"));
        return bearing::ui::outputLostStatus;
    }
    return answer.exitStatus;
}

} // namespace

int main(int argc, char** argv) {
    bearing::ui::letWritesFailBeyondSizeLimit();
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;

    auto displayCheck = std::make_unique<bearing::ui::DisplayCheck>(argc, argv);
    QApplication app(argc, argv);
    displayCheck.reset();
    bearing::ui::setUpApplication();

    const bearing::ui::SingleInstance instance;
    if (!bearing::ui::admitThisCopy(instance))
        return 0;

    bearing::Design design;
    bearing::first_window::attach(design);
    bearing::second_window::attach(design);
    bearing::report::attach(design);
    bearing::ui::AppDesktop desktop(design);
    // The windows refuse to close, but the end of the desktop session still ends the run.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &desktop,
                     [&desktop](QSessionManager&) { desktop.allowClosing(); });
    desktop.form1()->show();
    return QApplication::exec();
}
