#pragma once

#include "file_write.h"

#include <QString>

#include <optional>

namespace bearing::report {

// What Windows makes of a file's name, checked before a file is made: a device name (CON,
// NUL, COM1 …) opens the device, a dot or a blank at the end is dropped silently, a colon
// names a hidden stream of another file. Such names are refused, not written somewhere the
// user did not mean. Only the last part of the path is looked at: the folders already exist.
std::optional<WriteFault> windowsNameFault(const QString& path);

// The long form of an absolute path ("\\?\C:\…", "\\?\UNC\server\share\…"), which Windows
// takes beyond its old 260-character limit; "." and ".." are resolved first, since the long
// form takes every part literally.
QString windowsLongPath(const QString& absolutePath);

} // namespace bearing::report
