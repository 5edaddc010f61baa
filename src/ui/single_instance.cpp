#include "single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace bearing::ui {

SingleInstance::SingleInstance(const QString& lockPath)
    : lock_(std::make_unique<QLockFile>(lockPath)) {
    // Stale time 0: a lock is only ever stale because its holder is gone.
    lock_->setStaleLockTime(0);
    first_ = lock_->tryLock(0);
}

QString SingleInstance::defaultLockPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("bearing-design.lock"));
}

} // namespace bearing::ui
