#include "single_instance.h"

#include "platform.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace bearing::ui {

namespace {

// How long a lock file may stay without its holder's details: the holder makes the file and
// writes them at once, so a file still without them after this long was left by a start
// that died in between.
constexpr qint64 startingGraceMs = 3000;

// How long a start keeps trying to take over a lock whose holder is dead, and how often.
constexpr qint64 retakeWaitMs = 1000;
constexpr unsigned long retakePauseMs = 10;

enum class Holder {
    LiveCopy,  // a copy of this program that runs
    Starting,  // a holder that has not yet written its details
    Abandoned, // a file without details, older than a start takes
    Stale,     // of this machine, and no copy of ours runs under the holder's id any more
    Gone,      // the holder let go in the meantime
    Other,     // no copy of ours: of another program or machine, or unreadable
};

// Who holds a lock whose holder wrote its details. A lock of another machine is no copy of
// ours, and cannot be told stale; one of this machine whose holder has ended (its id now
// unused, or used again by another program) is stale, for Qt to take over.
Holder holderByDetails(const QLockFile& lock) {
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return Holder::Other;
    if (host != platform::machineName())
        return Holder::Other;
    if (!platform::isRunning(pid))
        return Holder::Stale;
    // Qt names the holder by its program file.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (application != program && application != QCoreApplication::applicationName())
        return Holder::Stale;
    // A process id is used again once its process has ended: the one now running under it
    // must be this program. Another user's process cannot be looked into, and counts.
    const QString running = platform::programOf(pid);
    return running.isEmpty() || running == program ? Holder::LiveCopy : Holder::Stale;
}

// Who holds a lock that could not be taken. Its holder writes its id, program and machine as
// the first three lines; a file with fewer lines is still being written, or was left so.
Holder holderOf(const QLockFile& lock) {
    QFile file(lock.fileName());
    if (!file.open(QIODevice::ReadOnly))
        return file.exists() ? Holder::Other : Holder::Gone;
    const QByteArray details = file.read(4096);
    if (details.count('\n') >= 3)
        return holderByDetails(lock);
    const QDateTime made = QFileInfo(file).lastModified();
    // Either way round: a clock set back must not keep a left file for ever.
    const qint64 age = std::abs(made.msecsTo(QDateTime::currentDateTime()));
    return age < startingGraceMs ? Holder::Starting : Holder::Abandoned;
}

enum class Outcome { Taken, HeldByCopy, Elsewhere };

// Takes the lock at one place, or tells why not: a copy of ours holds it, or the place is of
// no use (it cannot hold a lock, or something else holds it) and the next one is tried.
Outcome take(QLockFile& lock) {
    if (!platform::isOwnFolder(QFileInfo(lock.fileName()).path(), true))
        return Outcome::Elsewhere;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (lock.tryLock(0))
            return Outcome::Taken;
        // Only a lock that exists says anything about another copy; a file that cannot be
        // made or a stale one that cannot be removed just make the place useless.
        if (lock.error() != QLockFile::LockFailedError)
            return Outcome::Elsewhere;
        switch (holderOf(lock)) {
        case Holder::LiveCopy:
        case Holder::Starting:
            return Outcome::HeldByCopy;
        case Holder::Other:
            return Outcome::Elsewhere;
        case Holder::Gone:
            break;
        case Holder::Stale:
            // Qt takes a stale lock over at once, unless another start is doing just that (it
            // holds the lock's ".rmlock" meanwhile): that start will hold the lock in a moment,
            // so look again instead of taking the place for useless.
            QThread::msleep(retakePauseMs);
            break;
        case Holder::Abandoned:
            // Qt refuses to remove it while a live process holds the file (an flock).
            if (!lock.removeStaleLockFile())
                return Outcome::Elsewhere;
            break;
        }
        if (waited.elapsed() > retakeWaitMs)
            return Outcome::Elsewhere;
    }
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
        switch (take(*lock)) {
        case Outcome::Taken:
            lock_ = std::move(lock);
            held = i;
            break;
        case Outcome::HeldByCopy:
            first_ = false;
            return;
        case Outcome::Elsewhere:
            break;
        }
    }
    if (held < 0) {
        warnUnguarded(lockPaths);
        return;
    }
    // A copy that started while the places before were unusable holds a later one.
    for (qsizetype i = held + 1; i < lockPaths.size(); ++i) {
        const QString& path = lockPaths.at(i);
        if (!platform::isOwnFolder(QFileInfo(path).path(), false))
            continue;
        const QLockFile other(path);
        const Holder holder = holderOf(other);
        if (holder == Holder::LiveCopy || holder == Holder::Starting) {
            lock_.reset();
            first_ = false;
            return;
        }
    }
}

SingleInstance::~SingleInstance() = default;

QStringList SingleInstance::defaultLockPaths(const QString& sharedFolder) {
    return platform::lockPaths(sharedFolder);
}

QStringList SingleInstance::defaultLockPaths() {
    return platform::lockPaths(platform::defaultSharedFolder());
}

} // namespace bearing::ui
