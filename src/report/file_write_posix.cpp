#include "file_write.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>

namespace bearing::report {

namespace {

WriteFault faultOf(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return WriteFault::NoPermission;
    case ENOSPC:
    case EDQUOT:
        return WriteFault::DiskFull;
    case EFBIG:
        return WriteFault::FileTooLarge;
    case EISDIR:
        return WriteFault::IsAFolder;
    case ENOENT:
    case ENOTDIR:
        return WriteFault::NoFolder;
    case ENAMETOOLONG:
        return WriteFault::NameTooLong;
    case ELOOP:
        return WriteFault::LinkLoop;
    case EROFS:
        return WriteFault::ReadOnlyFileSystem;
    case EILSEQ:
        return WriteFault::NameNotEncodable;
    default:
        return WriteFault::Other;
    }
}

WriteFailure failure(int error) {
    return {faultOf(error), error};
}

// 0 when every byte went out, else the system's error number.
int writeAll(int fd, const QByteArray& bytes, off_t offset) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done),
                                   offset + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return 0;
}

int readAll(int fd, QByteArray& bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        bytes.append(buffer, n);
    }
}

// What a close reports matters: on some file systems a full disk shows only there.
int closeChecked(int fd) {
    return ::close(fd) == 0 ? 0 : errno;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

// The file a path leads to once its links are followed, or the path itself where nothing
// stands yet (the file will be made there).
std::variant<QByteArray, WriteFailure> followLinks(QByteArray path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0)
            return errno == ENOENT ? std::variant<QByteArray, WriteFailure>(path) : failure(errno);
        if (!S_ISLNK(status.st_mode))
            return path;
        QByteArray target(PATH_MAX, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n < 0)
            return failure(errno);
        if (n == target.size())
            return failure(ENAMETOOLONG);
        target.truncate(n);
        path = target.startsWith('/') ? target : folderOf(path) + '/' + target;
    }
    return failure(ELOOP);
}

std::optional<WriteFailure> writeNewFile(const QByteArray& target, const QByteArray& bytes) {
    const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return failure(errno);
    int error = writeAll(fd, bytes, 0);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    const int closeError = closeChecked(fd);
    if (error == 0)
        error = closeError;
    if (error == 0)
        return std::nullopt;
    ::unlink(target.constData());
    return failure(error);
}

// Rewrites an existing file where it stands: the new bytes over the old, the length cut to
// theirs. The old bytes are kept to be put back, so that a failure leaves the file as it
// was; a file that cannot be read could not be put back, and is not touched.
std::optional<WriteFailure> rewriteInPlace(const QByteArray& target, const QByteArray& bytes) {
    const int fd = ::open(target.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return failure(errno);
    QByteArray old;
    if (const int error = readAll(fd, old)) {
        ::close(fd);
        return failure(error);
    }
    int error = writeAll(fd, bytes, 0);
    if (error == 0 && ::ftruncate(fd, off_t(bytes.size())) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (error != 0) {
        // The old bytes took no more room than the file already has.
        // Best effort: the reason told is the first failure's.
        if (writeAll(fd, old, 0) == 0 && ::ftruncate(fd, off_t(old.size())) == 0)
            ::fsync(fd);
        ::close(fd);
        return failure(error);
    }
    if (const int closeError = closeChecked(fd))
        return failure(closeError);
    return std::nullopt;
}

struct Attempt {
    bool madeFile = false; // whether a new file could be made beside the target at all
    std::optional<WriteFailure> failure;
};

// The bytes into a new file in the target's folder, which then takes the target's place in
// one step.
Attempt replaceThroughNewFile(const QByteArray& target, const struct stat* existing,
                              const QByteArray& bytes) {
    // A short name of its own: the target's name may already be as long as names can be.
    QByteArray temporary = folderOf(target) + "/.cs-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return {};
    mode_t mode = 0666;
    if (existing) {
        mode = existing->st_mode & 07777;
        // Where the user may (root), the file keeps its owner; elsewhere it is the user's.
        // A refusal is no failure.
        if (::fchown(fd, existing->st_uid, existing->st_gid) != 0)
            errno = 0;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
    if (error == 0)
        error = writeAll(fd, bytes, 0);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    const int closeError = closeChecked(fd);
    if (error == 0)
        error = closeError;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error == 0)
        return {true, std::nullopt};
    ::unlink(temporary.constData());
    return {true, failure(error)};
}

} // namespace

std::optional<WriteFailure> replaceFile(const QString& path, const QByteArray& bytes) {
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty() || encoded.contains('\0') || QFile::decodeName(encoded) != path)
        return WriteFailure{WriteFault::NameNotEncodable, 0};
    std::variant<QByteArray, WriteFailure> followed = followLinks(encoded);
    if (const WriteFailure* failed = std::get_if<WriteFailure>(&followed))
        return *failed;
    const QByteArray target = std::get<QByteArray>(std::move(followed));

    struct stat status {};
    const bool exists = ::stat(target.constData(), &status) == 0;
    if (!exists && errno != ENOENT)
        return failure(errno);
    if (exists && S_ISDIR(status.st_mode))
        return failure(EISDIR);
    // A device, pipe or socket is never replaced by a file, nor written to.
    if (exists && !S_ISREG(status.st_mode))
        return WriteFailure{WriteFault::NotARegularFile, 0};
    // A file the user may not write stays, even where its folder would let it be replaced.
    if (exists && ::access(target.constData(), W_OK) != 0)
        return failure(errno);

    const Attempt attempt = replaceThroughNewFile(target, exists ? &status : nullptr, bytes);
    if (attempt.madeFile)
        return attempt.failure;
    // No file can be made beside the target (a folder the user may not write to, say).
    return exists ? rewriteInPlace(target, bytes) : writeNewFile(target, bytes);
}

} // namespace bearing::report
