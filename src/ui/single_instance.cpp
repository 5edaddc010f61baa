#include "single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace bearing::ui {

namespace {

// Whether a process with this id runs; one of another user's counts as running.
bool isRunning(qint64 pid) {
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

// Whether the lock is held by a copy of this program that runs on this machine. A lock that
// cannot be read, of another machine, of a process that is gone or of another program is no
// copy of ours, even where the lock cannot be taken over.
bool heldByLiveCopy(const QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return false;
    if (host != QSysInfo::machineHostName() || !isRunning(pid))
        return false;
    // Qt names the holder by its program file.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (application != program && application != QCoreApplication::applicationName())
        return false;
    // A process id is used again once its process has ended: the one now running under it
    // must be this program. Another user's process cannot be looked into, and counts.
    const QString executable = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return executable.isEmpty() || QFileInfo(executable).fileName() == program;
}

void warnUnguarded(const QStringList& paths) {
    const QByteArray places = QFile::encodeName(paths.join(QStringLiteral("、")));
    std::fprintf(stderr,
                 "bearing-design: 无法建立单实例锁（%s），本次运行不检查是否已有副本在运行。\n",
                 places.constData());
}

} // namespace

SingleInstance::SingleInstance(const QStringList& lockPaths) {
    qsizetype held = -1;
    for (qsizetype i = 0; i < lockPaths.size() && held < 0; ++i) {
        auto lock = std::make_unique<QLockFile>(lockPaths.at(i));
        // Stale time 0: a lock is only ever stale because its holder is gone.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            held = i;
        } else if (lock->error() == QLockFile::LockFailedError && heldByLiveCopy(*lock)) {
            first_ = false;
            return;
        }
    }
    if (held < 0) {
        warnUnguarded(lockPaths);
        return;
    }
    // A copy that started while the places before were unusable holds a later one.
    for (qsizetype i = held + 1; i < lockPaths.size(); ++i) {
        const QLockFile other(lockPaths.at(i));
        if (heldByLiveCopy(other)) {
            lock_.reset();
            first_ = false;
            return;
        }
    }
}

SingleInstance::~SingleInstance() = default;

QStringList SingleInstance::defaultLockPaths() {
    QStringList paths;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        paths << QDir(runtime).filePath(QStringLiteral("bearing-design.lock"));
    // Shared by all users: the name is the user's own, so that each user runs a copy.
    paths << QDir(QDir::tempPath())
                 .filePath(QStringLiteral("bearing-design-%1.lock").arg(::getuid()));
    return paths;
}

} // namespace bearing::ui
