/*
 * Reads a whole report file into memory on POSIX systems, refusing anything that is not a regular
 * file within largestReportBytes. The path is opened once, non-blocking, and every later check and
 * read goes through that descriptor, so the file that is checked is the file that is read. Each
 * error becomes one of the shared refusal messages, wrapped by refusals::because.
 */
#include "report_reading.h"

#include "report_bytes_refusals.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

// Picks the wording for an error from open or fstat; an unlisted number still reaches the user
// inside cannotOpen's text.
QString openFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return refusals::missing();
    case EACCES:
    case EPERM:
        return refusals::noPermission();
    case ELOOP:
        return u"这个名称是一个指向自身或形成循环的链接。"_s;
    case ENAMETOOLONG:
        return refusals::nameTooLong();
    default:
        return refusals::cannotOpen(error);
    }
}

// Closes the descriptor on every way out.
struct Descriptor {
    // -1 marks no descriptor, so a failed open leaves nothing to close.
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::variant<QByteArray, ReportError> readReportBytes(const QString& path) {
    if (path.isEmpty())
        return refusals::because(refusals::noName());
    const QByteArray name = QFile::encodeName(path);
    Descriptor file;
    // Non-blocking: opening a pipe with no writer, or a device, must not wait.
    file.fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file.fd < 0)
        return refusals::because(openFailure(errno));
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        return refusals::because(openFailure(errno));
    if (S_ISDIR(status.st_mode))
        return refusals::because(refusals::folder());
    if (!S_ISREG(status.st_mode))
        return refusals::because(refusals::notAFile());
    // Checked before reading, so an oversized file takes no memory; the check in the loop below
    // catches growth.
    if (status.st_size > largestReportBytes)
        return refusals::because(refusals::tooLarge());
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refusals::because(refusals::readFailed(errno));
        if (got == 0)
            break;
        bytes.append(buffer, got);
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > largestReportBytes)
            return refusals::because(refusals::tooLarge());
    }
    return bytes;
}

} // namespace bearing::report
