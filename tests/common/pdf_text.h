#pragma once

#include "paper_numbers.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

// The text of a PDF file as poppler's pdftotext reads it, each page's lines as they stand;
// nothing where pdftotext is missing or fails. Tests that need it skip without it.
namespace pdf {

inline bool canReadText() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

inline const char* missingTool() {
    return "pdftotext is not installed (poppler-utils; tools/setup.sh installs it)";
}

inline std::optional<QString> run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline std::optional<QString> textOf(const QString& path) {
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                             QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

// The text without any blank or line end: a line the sheet breaks reads on unbroken.
inline QString withoutBlanks(const QString& text) {
    QString packed;
    for (const QChar c : text) {
        if (!c.isSpace())
            packed += c;
    }
    return packed;
}

// The first of `fragments` that is not found in `text` after the one before it; none when
// all are there in that order. Blanks count for nothing on either side, and a fragment is
// looked for as print sets it, its minus signs as such.
inline std::optional<QString> firstOutOfOrder(const QString& text, const QStringList& fragments) {
    const QString packed = withoutBlanks(text);
    qsizetype from = 0;
    for (const QString& fragment : fragments) {
        const QString printed = withoutBlanks(bearing::minusSigns(fragment));
        const qsizetype at = packed.indexOf(printed, from);
        if (at < 0)
            return fragment;
        from = at + printed.size();
    }
    return std::nullopt;
}

} // namespace pdf
