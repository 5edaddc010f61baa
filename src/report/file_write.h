#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace bearing::report {

// Why a file could not be written.
enum class WriteFault {
    NotARegularFile, // a device, pipe, socket or the like stands at the place
    LinkLoop,        // a symbolic link that leads back to itself
    NoPermission,
    DiskFull,
    FileTooLarge, // beyond the size this process may write
    IsAFolder,
    NoFolder, // the folder does not exist, or a part of its path is a file
    NameTooLong,
    NameNotEncodable, // the name has a character the file system's encoding cannot hold
    ReadOnlyFileSystem,
    // Windows' own rules for names, and its locks.
    ReservedName,  // CON, NUL, COM1 … with or without an extension
    NameEndsBadly, // a dot or a blank at the end, which Windows drops without a word
    BadCharacter,  // < > : " | ? * or a control character
    HeldOpen,      // another program has the file open and will not share it
    Other,
};

struct WriteFailure {
    WriteFault fault = WriteFault::Other;
    int error = 0; // the system's error number where there is one
};

// Puts `bytes` into the file at `path`, all or nothing: afterwards the file holds the new
// bytes whole, or exactly what it held before (and where there was no file, there is none).
// Links are followed, so a link keeps pointing at the file it named. Only a regular file is
// ever replaced. The bytes go into a new file beside the target that then takes its place;
// where no file can be made beside it (a folder the user may not write to), the target is
// rewritten in place, its old bytes kept in memory and put back should the write fail.
std::optional<WriteFailure> replaceFile(const QString& path, const QByteArray& bytes);

} // namespace bearing::report
