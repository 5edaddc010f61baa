#include "platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace bearing::ui::platform {

bool isRunning(qint64 pid) {
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

QString programOf(qint64 pid) {
    const QString executable = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return executable.isEmpty() ? QString() : QFileInfo(executable).fileName();
}

// In /tmp, whose sticky bit keeps others from removing or renaming what is ours, such a
// folder stays ours once checked.
bool isOwnFolder(const QString& folder, bool make) {
    const QByteArray path = QFile::encodeName(folder);
    if (make && ::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0)
        return false;
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString machineName() {
    return QSysInfo::machineHostName();
}

QString defaultSharedFolder() {
    return QStringLiteral("/tmp");
}

QStringList lockPaths(const QString& sharedFolder) {
    // Named by the user's id alone: TMPDIR and XDG_RUNTIME_DIR differ between a start from
    // the desktop and one from su, ssh or cron, and must not give each its own lock.
    QStringList paths{
        QDir(sharedFolder)
            .filePath(QStringLiteral("bearing-design-%1/bearing-design.lock").arg(::getuid()))};
    // Without XDG_RUNTIME_DIR Qt would make up a runtime folder in the temporary folder, which
    // the place above already covers.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty())
            paths << QDir(runtime).filePath(QStringLiteral("bearing-design.lock"));
    }
    return paths;
}

bool nameTooLong(const QString& path) {
    const QFileInfo file(path);
    const long most = ::pathconf(QFile::encodeName(file.path()).constData(), _PC_NAME_MAX);
    return most >= 0 && QFile::encodeName(file.fileName()).size() > most;
}

// Qt's dialog writes its state (folder, history, view) into the user's QtProject.conf when
// it closes, with no way to tell it not to. The program keeps no settings, so the user's
// settings are pointed where no file can be made: the dialog starts afresh every time.
void keepNoDialogSettings() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

bool useNativeFileDialogs() {
    // Qt's own dialog: its file-type texts are shown as given, and tests answer it like any
    // other modal window.
    return false;
}

void useWindowlessGui() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

void useStartersConsole() {}

bool writeStandardOutput(const QString& text) {
    const QByteArray out = text.toUtf8();
    return std::fwrite(out.constData(), 1, size_t(out.size()), stdout) == size_t(out.size()) &&
           std::fflush(stdout) == 0;
}

void writeStandardError(const QString& text) {
    std::fputs(text.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

} // namespace bearing::ui::platform
