#include "report_reading.h"

#include "windows_file_names.h"

#include <QFileInfo>

#include <string>
#include <windows.h>

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

ReportError refused(const QString& reason) {
    return ReportError{reason};
}

QString openFailure(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return u"文件不存在。"_s;
    case ERROR_ACCESS_DENIED:
        return u"没有读取这个文件的权限。"_s;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return u"文件正被另一个程序独占打开，无法读取。"_s;
    case ERROR_FILENAME_EXCED_RANGE:
        return u"文件名或路径太长。"_s;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return u"文件名不符合 Windows 的命名规则。"_s;
    default:
        return u"无法打开文件（错误号 %1）。"_s.arg(error);
    }
}

struct Handle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~Handle() {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
};

} // namespace

std::variant<QByteArray, ReportError> readReportBytes(const QString& path) {
    if (path.isEmpty())
        return refused(u"没有给出文件名。"_s);
    const QString notAFile =
        u"这个名称指向的不是普通文件（是设备、管道或套接字），不能作为报告读取。"_s;
    // A device name would open the device (CON would wait for the keyboard).
    if (windowsNameFault(path) == WriteFault::ReservedName)
        return refused(notAFile);
    const std::wstring name = windowsLongPath(QFileInfo(path).absoluteFilePath()).toStdWString();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return refused(openFailure(GetLastError()));
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return refused(u"这是一个文件夹，不是报告文件。"_s);
    Handle file;
    // Shared every way: a report open in an editor still reads.
    file.handle = CreateFileW(name.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file.handle == INVALID_HANDLE_VALUE)
        return refused(openFailure(GetLastError()));
    if (GetFileType(file.handle) != FILE_TYPE_DISK)
        return refused(notAFile);
    LARGE_INTEGER size{};
    if (GetFileSizeEx(file.handle, &size) && size.QuadPart > largestReportBytes)
        return refused(u"文件太大（超过 1 MB），不是本程序保存的报告。"_s);
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.handle, buffer, sizeof buffer, &got, nullptr))
            return refused(u"读取文件时出错（错误号 %1）。"_s.arg(GetLastError()));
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
