/*
 * Reads a whole report file into memory on Windows, with the same refusals and size limit as the
 * POSIX reader. A reserved device name is turned away before any system call. The name is made
 * absolute and passed through windowsLongPath, and its attributes tell a folder from a file before
 * anything is opened. The file is then opened for reading, shared every way, and must be a disk
 * file before its bytes are read in chunks.
 */
#include "report_reading.h"

#include "report_bytes_refusals.h"

#include "windows_file_names.h"

#include <QFileInfo>

#include <string>
#include <windows.h>

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

// A sharing or lock violation gets wording of its own; an unlisted error keeps its number through
// cannotOpen.
QString openFailure(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        return refusals::missing();
    case ERROR_ACCESS_DENIED:
        return refusals::noPermission();
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return u"文件正被另一个程序独占打开，无法读取。"_s;
    case ERROR_FILENAME_EXCED_RANGE:
        return refusals::nameTooLong();
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return u"文件名不符合 Windows 的命名规则。"_s;
    default:
        return refusals::cannotOpen(error);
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
        return refusals::because(refusals::noName());
    // A device name would open the device (CON would wait for the keyboard).
    if (windowsNameFault(path) == WriteFault::ReservedName)
        return refusals::because(refusals::notAFile());
    const std::wstring name = windowsLongPath(QFileInfo(path).absoluteFilePath()).toStdWString();
    const DWORD attributes = GetFileAttributesW(name.c_str());
    // GetLastError is read straight away, before any other call can change it.
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return refusals::because(openFailure(GetLastError()));
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return refusals::because(refusals::folder());
    Handle file;
    // Shared every way: a report open in an editor still reads.
    file.handle = CreateFileW(name.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file.handle == INVALID_HANDLE_VALUE)
        return refusals::because(openFailure(GetLastError()));
    // A name that still leads to a console, pipe or other non-disk object is refused before any
    // read.
    if (GetFileType(file.handle) != FILE_TYPE_DISK)
        return refusals::because(refusals::notAFile());
    LARGE_INTEGER size{};
    // If the size cannot be had, this check is skipped; the limit inside the loop still holds.
    if (GetFileSizeEx(file.handle, &size) && size.QuadPart > largestReportBytes)
        return refusals::because(refusals::tooLarge());
    QByteArray bytes;
    char buffer[16384];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.handle, buffer, sizeof buffer, &got, nullptr))
            return refusals::because(refusals::readFailed(GetLastError()));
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
