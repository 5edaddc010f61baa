#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace bearing::ui {

// The exit status where what the program had to print could not be written.
inline constexpr int outputLostStatus = 4;

// What the command line asks of the program: a start, or an answer given at once and an
// exit status (help, version, or the refusal of what it does not understand).
// A task done without a window: saved reports checked, or one set as a calculation sheet.
struct CommandLineAnswer {
    enum class Task { None, CheckReports, WriteSheet };

    bool start = true;
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;

    Task task = Task::None;
    QStringList reports;                // --check's files, or --sheet's one
    bool json = false;                  // --json: the check as JSON
    std::optional<double> safetyFactor; // --safety-factor
    QString sheetFile;                  // -o
};

// Reads the arguments (the program's own name first) before any window, display or lock.
// Qt's own options (-platform, -style, -display …) are left to Qt: with nothing else they
// mean a plain start.
CommandLineAnswer readCommandLine(const QStringList& arguments);

} // namespace bearing::ui
