#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace bearing::ui {

// One running copy per user: a lock file in the user's runtime folder. A copy that crashed
// or was killed leaves a lock whose holder no longer runs, and the next start takes it over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath = defaultLockPath());
    bool isFirst() const { return first_; }
    static QString defaultLockPath();

private:
    std::unique_ptr<QLockFile> lock_;
    bool first_ = false;
};

} // namespace bearing::ui
