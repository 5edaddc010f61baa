#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the program needs from the system it runs on, in the few places where Linux and
// Windows differ; one implementation per system (platform_posix.cpp, platform_windows.cpp).
namespace bearing::ui::platform {

// Whether a process with this id runs; one of another user's, that cannot be looked into,
// counts as running.
bool isRunning(qint64 pid);

// The file name of the program the process runs ("bearing-design"), or empty where it
// cannot be told.
QString programOf(qint64 pid);

// This machine's name as Qt's lock files write it (Windows: COMPUTERNAME, not the host name).
QString machineName();

// Whether the folder is fit to hold the single-copy lock: a folder of this user's that
// nobody else may put a file or a link into. A missing one is made so where `make` allows.
bool isOwnFolder(const QString& folder, bool make);

// The places of the single-copy lock, in the order they are tried. On Linux a folder named
// by the user's id under `sharedFolder` (/tmp), then the runtime folder; on Windows the
// user's local application data, which is the user's alone (`sharedFolder` names it in tests).
QStringList lockPaths(const QString& sharedFolder);
QString defaultSharedFolder();

// Whether the file's name is longer than its folder's file system takes.
bool nameTooLong(const QString& path);

// Keeps Qt's file dialogs from writing their state into the user's settings, where the
// system lets it be kept from it (Linux; on Windows Qt keeps it in the registry, as every
// Qt program does).
void keepNoDialogSettings();

// Whether the file dialogs are the system's own (Windows' users expect them); Qt's own
// dialog otherwise, and wherever the platform has no native one (tests run offscreen).
bool useNativeFileDialogs();

// A GUI application that opens no window (the calculation sheet needs fonts, no display).
// On Linux the offscreen platform; Windows' own platform needs no display and knows the
// system's fonts, where Qt's offscreen one knows none.
void useWindowlessGui();

// A program started from a console writes its answers there. Windows gives a window program
// no console: this borrows the one it was started from, where its output is not redirected.
void useStartersConsole();

// The text on standard output or error: UTF-8 into a file or pipe; on a Windows console in
// its own wide characters, which show Chinese whatever the console's code page. False where
// the text was lost (a full disk, a closed pipe).
bool writeStandardOutput(const QString& text);
void writeStandardError(const QString& text);

} // namespace bearing::ui::platform
