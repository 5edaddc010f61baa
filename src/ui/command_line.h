#pragma once

#include <QString>
#include <QStringList>

namespace bearing::ui {

// The exit status where what the program had to print could not be written.
inline constexpr int outputLostStatus = 4;

// What the command line asks of the program: a start, or an answer given at once and an
// exit status (help, version, or the refusal of what it does not understand).
struct CommandLineAnswer {
    bool start = true;
    int exitStatus = 0;
    QString standardOutput;
    QString standardError;
};

// Reads the arguments (the program's own name first) before any window, display or lock.
// Qt's own options (-platform, -style, -display …) are left to Qt: with nothing else they
// mean a plain start.
CommandLineAnswer readCommandLine(const QStringList& arguments);

} // namespace bearing::ui
