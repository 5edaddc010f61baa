#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace bearing::ui {

// One running copy per user: a lock file in the user's runtime folder or, where that cannot
// hold one (read-only, full, or blocked by a lock nobody can remove), in the system's
// temporary folder under a name of the user's own. Only a live copy of this program holding
// a lock keeps another from starting: a copy that crashed or was killed leaves a lock whose
// holder no longer runs, and the next start takes it over. Where no lock can be made at all
// the program starts unguarded and says so on standard error.
class SingleInstance {
public:
    explicit SingleInstance(const QStringList& lockPaths = defaultLockPaths());
    explicit SingleInstance(const QString& lockPath) : SingleInstance(QStringList{lockPath}) {}
    ~SingleInstance();

    bool isFirst() const { return first_; }
    // Whether this copy holds a lock, so that a second one will be refused.
    bool isGuarded() const { return lock_ != nullptr; }
    static QStringList defaultLockPaths();

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = true;
};

} // namespace bearing::ui
