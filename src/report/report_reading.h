#pragma once

#include "field_store.h"
#include "report_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <variant>

// Reading a saved report back: the file's bytes, its 34 lines and the texts of the fields they
// copy. What cannot be read is told in words for the user; nothing here writes a file.
namespace bearing::report {

// A report is a few kilobytes; anything larger is refused before a byte of it is read.
inline constexpr qint64 largestReportBytes = 1024 * 1024;

// The bytes of the file at path: a regular file no larger than largestReportBytes, opened so
// that a pipe or a device cannot keep the reader waiting.
std::variant<QByteArray, ReportError> readReportBytes(const QString& path);

// The report's lines: GBK as the program writes it, or UTF-8 (with or without its mark),
// lines ended by CR LF or LF, a trailing blank line allowed; exactly 34 of them.
std::variant<QStringList, ReportError> decodeReport(const QByteArray& bytes);

// What the lines hold for each field they copy, and the lines that do not read as the report
// writes them.
struct ReportTexts {
    std::array<std::optional<QString>, size_t(Form1Id::Count)> form1;
    std::array<std::optional<QString>, size_t(Form2Id::Count)> form2;
    QStringList lines;      // as the file holds them
    QList<int> unreadLines; // their numbers, from 1

    const std::optional<QString>& text(Form1Id id) const { return form1[size_t(id)]; }
    const std::optional<QString>& text(Form2Id id) const { return form2[size_t(id)]; }
};
ReportTexts textsOf(const QStringList& lines);

// Lines 11's text, the family's and the grade's lists joined, apart again: by the catalogue
// where an entry (or a list's prompt) explains it, otherwise all of it the family's as typed.
std::pair<QString, QString> splitMaterial(const QString& joined);

// The whole way from a file to the texts; a file with too few readable lines is no report.
std::variant<ReportTexts, ReportError> readReport(const QString& path);
std::variant<ReportTexts, ReportError> readReport(const QByteArray& bytes);

} // namespace bearing::report
