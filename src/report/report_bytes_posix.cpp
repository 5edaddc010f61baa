#include "report_reading.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

ReportError refused(const QString& reason) {
    return ReportError{reason};
}

QString openFailure(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return u"文件不存在。"_s;
    case EACCES:
    case EPERM:
        return u"没有读取这个文件的权限。"_s;
    case ELOOP:
        return u"这个名称是一个指向自身或形成循环的链接。"_s;
    case ENAMETOOLONG:
        return u"文件名或路径太长。"_s;
    default:
        return u"无法打开文件（错误号 %1）。"_s.arg(error);
    }
}

// Closes the descriptor on every way out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::variant<QByteArray, ReportError> readReportBytes(const QString& path) {
    if (path.isEmpty())
        return refused(u"没有给出文件名。"_s);
    const QByteArray name = QFile::encodeName(path);
    Descriptor file;
    // Non-blocking: opening a pipe with no writer, or a device, must not wait.
    file.fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (file.fd < 0)
        return refused(openFailure(errno));
    struct stat status {};
    if (::fstat(file.fd, &status) != 0)
        return refused(openFailure(errno));
    if (S_ISDIR(status.st_mode))
        return refused(u"这是一个文件夹，不是报告文件。"_s);
    if (!S_ISREG(status.st_mode))
        return refused(u"这个名称指向的不是普通文件（是设备、管道或套接字），不能作为报告读取。"_s);
    if (status.st_size > largestReportBytes)
        return refused(u"文件太大（超过 1 MB），不是本程序保存的报告。"_s);
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refused(u"读取文件时出错（错误号 %1）。"_s.arg(errno));
        if (got == 0)
            break;
        bytes.append(buffer, got);
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > largestReportBytes)
            return refused(u"文件太大（超过 1 MB），不是本程序保存的报告。"_s);
    }
    return bytes;
}

} // namespace bearing::report
