/*
 * Builds the user-facing reasons a file is refused as a report, shared by the POSIX and Windows
 * readers, each wrapped into a ReportError by because().
 */
#pragma once

#include "report_file.h"

#include <QString>

// Why a file cannot be read as a report, in the same words on every system.
namespace bearing::report::refusals {

inline ReportError because(const QString& reason) {
    return ReportError{reason};
}
inline QString noName() {
    return QStringLiteral("没有给出文件名。");
}
inline QString missing() {
    return QStringLiteral("文件不存在。");
}
inline QString noPermission() {
    return QStringLiteral("没有读取这个文件的权限。");
}
inline QString nameTooLong() {
    return QStringLiteral("文件名或路径太长。");
}
// Takes qint64 so both an errno int and a Windows DWORD fit; the number goes into the %1 place.
inline QString cannotOpen(qint64 error) {
    return QStringLiteral("无法打开文件（错误号 %1）。").arg(error);
}
inline QString folder() {
    return QStringLiteral("这是一个文件夹，不是报告文件。");
}
inline QString notAFile() {
    return QStringLiteral("这个名称指向的不是普通文件（是设备、管道或套接字），不能作为报告读取。");
}
inline QString tooLarge() {
    return QStringLiteral("文件太大（超过 1 MB），不是本程序保存的报告。");
}
inline QString readFailed(qint64 error) {
    return QStringLiteral("读取文件时出错（错误号 %1）。").arg(error);
}

} // namespace bearing::report::refusals
