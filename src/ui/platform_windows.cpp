#include "platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cstdio>
#include <io.h>
#include <windows.h>

namespace bearing::ui::platform {

namespace {

struct ProcessHandle {
    HANDLE handle = nullptr;
    ~ProcessHandle() {
        if (handle)
            CloseHandle(handle);
    }
};

bool isConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

bool writeTo(DWORD which, const QString& text) {
    const HANDLE handle = GetStdHandle(which);
    if (!handle || handle == INVALID_HANDLE_VALUE)
        return text.isEmpty();
    if (isConsole(handle)) {
        // Wide characters: the console shows Chinese whatever its code page.
        const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
        qsizetype done = 0;
        while (done < text.size()) {
            DWORD written = 0;
            const DWORD chunk = DWORD(qMin<qsizetype>(text.size() - done, 8192));
            if (!WriteConsoleW(handle, wide + done, chunk, &written, nullptr) || written == 0)
                return false;
            done += written;
        }
        return true;
    }
    // A file or a pipe gets the same UTF-8 bytes as on Linux.
    const QByteArray bytes = text.toUtf8();
    qsizetype done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        if (!WriteFile(handle, bytes.constData() + done, DWORD(bytes.size() - done), &written,
                       nullptr) ||
            written == 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

bool isRunning(qint64 pid) {
    if (pid <= 0)
        return false;
    ProcessHandle process;
    process.handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process.handle)
        return GetLastError() == ERROR_ACCESS_DENIED;
    DWORD code = 0;
    return GetExitCodeProcess(process.handle, &code) && code == STILL_ACTIVE;
}

QString programOf(qint64 pid) {
    ProcessHandle process;
    process.handle = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process.handle)
        return {};
    wchar_t name[32768];
    DWORD size = DWORD(std::size(name));
    if (!QueryFullProcessImageNameW(process.handle, 0, name, &size))
        return {};
    return QFileInfo(QString::fromWCharArray(name, int(size))).fileName();
}

// The user's local application data is the user's alone; a folder in it is taken as it is.
bool isOwnFolder(const QString& folder, bool make) {
    if (make)
        QDir().mkpath(folder);
    const QFileInfo info(folder);
    return info.isDir() && !info.isSymLink();
}

QString machineName() {
    return qEnvironmentVariable("COMPUTERNAME");
}

QString defaultSharedFolder() {
    const QString local = qEnvironmentVariable("LOCALAPPDATA");
    return local.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                           : QDir::fromNativeSeparators(local);
}

QStringList lockPaths(const QString& sharedFolder) {
    return {QDir(sharedFolder).filePath(QStringLiteral("bearing-design/bearing-design.lock"))};
}

bool nameTooLong(const QString& path) {
    const QFileInfo file(path);
    // The folder's volume tells how long a name may be (255 UTF-16 units on NTFS and FAT).
    DWORD most = 255;
    const QString root = QDir::toNativeSeparators(file.absolutePath().left(3));
    GetVolumeInformationW(reinterpret_cast<const wchar_t*>(root.utf16()), nullptr, 0, nullptr,
                          &most, nullptr, nullptr, 0);
    return file.fileName().size() > qsizetype(most);
}

void keepNoDialogSettings() {}

bool useNativeFileDialogs() {
    return true;
}

void useWindowlessGui() {}

void useStartersConsole() {
    // Output already led somewhere (a file, a pipe, the console twin's own console) stays.
    const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out && out != INVALID_HANDLE_VALUE && GetFileType(out) != FILE_TYPE_UNKNOWN)
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // Attaching sets no standard handles of a window program: they are given the console's.
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE)
        return;
    SetStdHandle(STD_OUTPUT_HANDLE, console);
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (!error || error == INVALID_HANDLE_VALUE || GetFileType(error) == FILE_TYPE_UNKNOWN)
        SetStdHandle(STD_ERROR_HANDLE, console);
    // The C library's streams too, for what Qt writes through them.
    FILE* stream = nullptr;
    freopen_s(&stream, "CONOUT$", "w", stdout);
    freopen_s(&stream, "CONOUT$", "w", stderr);
}

bool writeStandardOutput(const QString& text) {
    std::fflush(stdout);
    return writeTo(STD_OUTPUT_HANDLE, text);
}

void writeStandardError(const QString& text) {
    std::fflush(stderr);
    writeTo(STD_ERROR_HANDLE, text);
}

} // namespace bearing::ui::platform
