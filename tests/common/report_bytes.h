#pragma once

#include "design.h"
#include "random_designs.h"
#include "report_file.h"
#include "report_lines.h"
#include "worked_design.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <functional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

// Saved reports as the program writes them, and files that are none, for the tests of reading
// reports back.
namespace reports {

inline QByteArray bytesOf(const bearing::Design& design) {
    return std::get<QByteArray>(
        bearing::report::encodeReport(bearing::report::reportLines(design)));
}

// The worked design's report, each check pressed; `change` may alter it before it is saved.
inline QByteArray worked(const std::function<void(bearing::Design&)>& change = {}) {
    bearing::Design design;
    bearing::SilentDesktop desktop;
    design.desktop = &desktop;
    worked::attachReactions(design);
    worked::enterFirstWindow(design);
    worked::enterSecondWindow(design);
    if (change)
        change(design);
    return bytesOf(design);
}

// The report of one of the tests' random designs.
inline QByteArray ofSeed(quint32 seed) {
    bearing::Design design;
    bearing::SilentDesktop desktop;
    design.desktop = &desktop;
    worked::attachReactions(design);
    randomset::enter(design, seed);
    return bytesOf(design);
}

// Makes at path a file that is no report, of the kind named: "text" (34 lines of something
// else), "truncated", "latin" (neither GBK nor UTF-8), "binary", "huge" (sparse, over 1 MB),
// "folder", "fifo", "unreadable" (no read permission). The place to open: path, or a device
// ("device"), or nothing made ("missing"). Empty where the file could not be made.
inline QString makeNonReport(const QString& kind, const QString& path) {
    const QByteArray good = worked();
    const auto write = [&path](const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    bool made = true;
    if (kind == QStringLiteral("text"))
        made = write(QByteArray("hello\r\n").repeated(34));
    else if (kind == QStringLiteral("truncated"))
        made = write(good.left(good.size() / 3));
    else if (kind == QStringLiteral("latin"))
        made = write(QByteArray(good).replace("\xb9\xa4", "\xff\xfe\xfd"));
    else if (kind == QStringLiteral("binary"))
        made = write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + good);
    else if (kind == QStringLiteral("huge")) {
        QFile file(path);
        made = file.open(QIODevice::WriteOnly) && file.resize(2 * 1024 * 1024);
    } else if (kind == QStringLiteral("folder"))
        made = QDir().mkdir(path);
#ifndef Q_OS_WIN
    else if (kind == QStringLiteral("fifo"))
        made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
#endif
    else if (kind == QStringLiteral("unreadable"))
        made = write(good) && QFile::setPermissions(path, QFileDevice::WriteOwner);
    else if (kind == QStringLiteral("device"))
#ifdef Q_OS_WIN
        return QStringLiteral("NUL");
#else
        return QStringLiteral("/dev/zero");
#endif
    return made ? path : QString();
}

} // namespace reports
