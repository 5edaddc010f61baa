#include "file_write.h"

#include "windows_file_names.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <string>
#include <windows.h>

namespace bearing::report {

namespace {

WriteFault faultOf(DWORD error) {
    switch (error) {
    case ERROR_ACCESS_DENIED:
        return WriteFault::NoPermission;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return WriteFault::HeldOpen;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return WriteFault::DiskFull;
    case ERROR_FILE_TOO_LARGE:
        return WriteFault::FileTooLarge;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_DRIVE:
        return WriteFault::NoFolder;
    case ERROR_FILENAME_EXCED_RANGE:
        return WriteFault::NameTooLong;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return WriteFault::BadCharacter;
    case ERROR_DIRECTORY:
        return WriteFault::IsAFolder;
    case ERROR_WRITE_PROTECT:
        return WriteFault::ReadOnlyFileSystem;
    default:
        return WriteFault::Other;
    }
}

WriteFailure failure(DWORD error) {
    return {faultOf(error), int(error)};
}

WriteFailure lastFailure() {
    return failure(GetLastError());
}

// Closes the handle on every way out.
struct Handle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~Handle() {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
    }
    bool valid() const { return handle != INVALID_HANDLE_VALUE; }
};

// 0 when every byte went out and reached the disk, else the system's error.
DWORD writeAll(HANDLE file, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const DWORD chunk = DWORD(qMin<qsizetype>(bytes.size() - done, 1 << 20));
        if (!WriteFile(file, bytes.constData() + done, chunk, &written, nullptr))
            return GetLastError();
        if (written == 0)
            return ERROR_DISK_FULL;
        done += written;
    }
    return FlushFileBuffers(file) ? 0 : GetLastError();
}

std::optional<WriteFailure> writeNewFile(const std::wstring& target, const QByteArray& bytes) {
    Handle file;
    file.handle = CreateFileW(target.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!file.valid())
        return lastFailure();
    if (const DWORD error = writeAll(file.handle, bytes)) {
        CloseHandle(file.handle);
        file.handle = INVALID_HANDLE_VALUE;
        DeleteFileW(target.c_str());
        return failure(error);
    }
    return std::nullopt;
}

// Rewrites an existing file where it stands, keeping its old bytes to put back should the
// write fail: for a folder where no new file can be made beside it.
std::optional<WriteFailure> rewriteInPlace(const std::wstring& target, const QByteArray& bytes) {
    Handle file;
    file.handle = CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (!file.valid())
        return lastFailure();
    QByteArray old;
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.handle, buffer, sizeof buffer, &got, nullptr))
            return lastFailure();
        if (got == 0)
            break;
        old.append(buffer, got);
    }
    const auto rewrite = [&file](const QByteArray& content) -> DWORD {
        LARGE_INTEGER start{};
        if (!SetFilePointerEx(file.handle, start, nullptr, FILE_BEGIN))
            return GetLastError();
        if (const DWORD error = writeAll(file.handle, content))
            return error;
        return SetEndOfFile(file.handle) && FlushFileBuffers(file.handle) ? 0 : GetLastError();
    };
    if (const DWORD error = rewrite(bytes)) {
        // Best effort: the reason told is the first failure's.
        rewrite(old);
        return failure(error);
    }
    return std::nullopt;
}

struct Attempt {
    bool madeFile = false; // whether a new file could be made beside the target at all
    std::optional<WriteFailure> failure;
};

// The bytes into a new file in the target's folder, which then takes the target's place in
// one step.
Attempt replaceThroughNewFile(const std::wstring& target, const QByteArray& bytes) {
    const std::wstring folder = target.substr(0, target.find_last_of(L'\\'));
    std::wstring temporary;
    Handle file;
    for (int attempt = 0; attempt < 16 && !file.valid(); ++attempt) {
        temporary = folder + L"\\.cs-" +
                    QString::number(QRandomGenerator::global()->generate(), 36).toStdWString() +
                    L".tmp";
        file.handle = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (!file.valid() && GetLastError() != ERROR_FILE_EXISTS)
            return {};
    }
    if (!file.valid())
        return {};
    DWORD error = writeAll(file.handle, bytes);
    CloseHandle(file.handle);
    file.handle = INVALID_HANDLE_VALUE;
    if (error == 0) {
        if (!MoveFileExW(temporary.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            error = GetLastError();
    }
    if (error == 0)
        return {true, std::nullopt};
    DeleteFileW(temporary.c_str());
    return {true, failure(error)};
}

} // namespace

std::optional<WriteFailure> replaceFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty() || path.contains(QChar(0)) || !QStringView(path).isValidUtf16())
        return WriteFailure{WriteFault::NameNotEncodable, 0};
    if (const std::optional<WriteFault> fault = windowsNameFault(path))
        return WriteFailure{*fault, 0};
    const QString longPath = windowsLongPath(QFileInfo(path).absoluteFilePath());
    // Beyond these Windows answers only that the folder is missing, which says nothing of why.
    constexpr qsizetype longestPath = 32767;
    constexpr qsizetype longestName = 255;
    if (longPath.size() >= longestPath)
        return failure(ERROR_FILENAME_EXCED_RANGE);
    for (const QStringView part : QStringView(longPath).split(u'\\'))
        if (part.size() > longestName)
            return failure(ERROR_FILENAME_EXCED_RANGE);
    const std::wstring target = longPath.toStdWString();

    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (!exists && GetLastError() != ERROR_FILE_NOT_FOUND)
        return lastFailure();
    if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return failure(ERROR_DIRECTORY);
    // A read-only file stays, even where its folder would let it be replaced.
    if (exists && (attributes & FILE_ATTRIBUTE_READONLY))
        return failure(ERROR_ACCESS_DENIED);
    if (exists) {
        // Another program holding the file (a spreadsheet has it open, say) is told as such,
        // before anything is made beside it.
        Handle probe;
        probe.handle = CreateFileW(target.c_str(), GENERIC_WRITE | DELETE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (!probe.valid())
            return lastFailure();
        // Only a disk file is ever replaced: not a console, a pipe or a printer.
        if (GetFileType(probe.handle) != FILE_TYPE_DISK)
            return WriteFailure{WriteFault::NotARegularFile, 0};
    }

    const Attempt attempt = replaceThroughNewFile(target, bytes);
    if (attempt.madeFile)
        return attempt.failure;
    return exists ? rewriteInPlace(target, bytes) : writeNewFile(target, bytes);
}

} // namespace bearing::report
