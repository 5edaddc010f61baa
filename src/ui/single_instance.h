#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace bearing::ui {

// One running copy per user. On Windows the lock lives in the user's local application data.
// On Linux it lives in a folder of the user's own under /tmp, named
// after the user's id: the same place whatever the environment of the start (a desktop start
// has XDG_RUNTIME_DIR and often its own TMPDIR; su, ssh or cron may have neither). The folder
// is a real folder of this user's that nobody else may write into, so that another user who
// made it first, or put a link in its place, can neither block nor redirect the lock. Where
// that place cannot hold a lock, the user's runtime folder takes it.
//
// Only a live copy of this program holding a lock keeps another from starting, or one that
// is still starting: a lock file whose holder has not yet written its details counts as held
// for a few seconds after it was made, and is taken over after that. A copy that crashed or
// was killed leaves a lock whose holder no longer runs, and the next start takes it over.
// Where no lock can be made at all the program starts unguarded and says so on standard error.
class SingleInstance {
public:
    explicit SingleInstance(const QStringList& lockPaths = defaultLockPaths());
    explicit SingleInstance(const QString& lockPath) : SingleInstance(QStringList{lockPath}) {}
    ~SingleInstance();

    bool isFirst() const { return first_; }
    // Whether this copy holds a lock, so that a second one will be refused.
    bool isGuarded() const { return lock_ != nullptr; }
    // The places in the order they are tried; `sharedFolder` stands for /tmp (on Windows,
    // the user's local application data).
    static QStringList defaultLockPaths(const QString& sharedFolder);
    static QStringList defaultLockPaths();

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = true;
};

} // namespace bearing::ui
