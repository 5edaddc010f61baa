#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <variant>

namespace bearing::report {

// Why a report could not be encoded or written, in words for the user.
struct ReportError {
    QString reason;
};

// The two ways to reach code page 936: Qt's own codec where the Qt build has one (Debian's,
// with ICU), the system's otherwise (iconv; on Windows the code page API). Both are exposed
// so that each can be checked.
enum class Converter { Qt, System };

// GBK's user-defined areas hold no character of any standard: Qt's codec maps the Private Use
// Area into them, iconv does not. A report must read the same everywhere, so neither the writer
// nor the reader takes such a character.
bool hasPrivateUse(QStringView text);

// The text in GBK. A character that GBK lacks is an error, never a replacement mark.
std::variant<QByteArray, ReportError> encodeGbk(QStringView text, Converter converter);

// The lines as the report file holds them: GBK, CR LF after every line (the last too).
std::variant<QByteArray, ReportError> encodeReport(const QStringList& lines);

// What a file written holds, so that a failure can name it.
enum class Document { Report, CalculationSheet };

// Puts the bytes into fileName all or nothing: the file holds them whole, or on any failure
// stays exactly as it was, and the reason is told in words for the user. Nothing on success.
std::optional<ReportError> writeFile(const QString& fileName, const QByteArray& bytes,
                                     Document document);

// Writes the report to fileName: the file is replaced by the whole report, or on any failure
// stays exactly as it was, and the reason is told in words for the user. Nothing on success.
std::optional<ReportError> writeReport(const QString& fileName, const QStringList& lines);

} // namespace bearing::report
