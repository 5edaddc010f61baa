/*
 * Reads a saved report back into field texts. decodeReport checks the bytes (not empty, not
 * UTF-16, no NUL), decodes them as UTF-8 or else GBK, and splits them into exactly 34 lines.
 * textsOf matches each line against reportLayout's labels and units to pull out the values, and
 * hands the joined material line to splitMaterial. readReport runs these in order and refuses a
 * file where more than half the lines do not match.
 */
#include "report_reading.h"

#include "catalogues.h"
#include "code_page.h"
#include "report_layout.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

constexpr qsizetype reportLineCount = 34;

ReportError refused(const QString& reason) {
    return ReportError{reason};
}

std::optional<QString> decodeGbk(const QByteArray& bytes) {
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    // If this Qt build has no GBK codec, the system's converter decodes instead.
    if (!decoder.isValid())
        return decodeWithSystem(bytes);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> decodeUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// The line's values, one a part, or none where it does not read as the report writes it.
// Parts with nothing between them (the family and the grade) come back as one value.
std::optional<QStringList> valuesOf(QStringView line, const QList<ReportPart>& parts) {
    QStringList values;
    // The first part's label must open the line; otherwise the line is unread.
    const QString& first = parts.first().label().before;
    if (!line.startsWith(first))
        return std::nullopt;
    QStringView rest = line.sliced(first.size());
    // The text between two values is one part's unit plus the next part's label, and a value ends
    // at its first occurrence. Example: for the roughness line the separator is "μm Rz2为", so
    // "…Rz1为3.2μm Rz2为1.6μm" gives "3.2", then "1.6" once the last unit is chopped.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString between = parts.at(i).label().unit + parts.at(i + 1).label().before;
        // An empty separator adds no value, so those two parts come back as one value and the list
        // is shorter than parts.
        if (between.isEmpty())
            continue;
        const qsizetype at = rest.indexOf(between);
        if (at < 0)
            return std::nullopt;
        values << rest.left(at).toString();
        rest = rest.sliced(at + between.size());
    }
    // An empty last unit matches any ending, so the rest of the line is taken whole.
    const QString& last = parts.last().label().unit;
    if (!rest.endsWith(last))
        return std::nullopt;
    values << rest.chopped(last.size()).toString();
    return values;
}

// Longest first, so that a name that begins another's is tried after it.
QList<std::pair<int, QString>> byLength(const QStringList& names) {
    QList<std::pair<int, QString>> sorted;
    for (int i = 0; i < names.size(); ++i)
        sorted.append({i, names.at(i)});
    // A stable sort keeps catalogue order among names of equal length. The index kept with each
    // name is its place in the list passed in.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.second.size() > b.second.size();
    });
    return sorted;
}

} // namespace

std::variant<QStringList, ReportError> decodeReport(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return refused(u"文件是空的，不是报告。"_s);
    // These UTF-16 byte-order marks are checked before NULs. UTF-16 text of ASCII characters is
    // full of NULs and would otherwise be called binary.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return refused(u"文件是 UTF-16 编码的；报告应为 GBK（或 UTF-8）编码。"_s);
    // No text of the report holds a NUL; a file with one is no text at all.
    if (bytes.contains('\0'))
        return refused(u"这是一个二进制文件，不是文本格式的报告。"_s);
    const QByteArray utf8Mark = "\xEF\xBB\xBF";
    std::optional<QString> text =
        bytes.startsWith(utf8Mark) ? decodeUtf8(bytes.mid(3)) : decodeUtf8(bytes);
    if (!text)
        text = decodeGbk(bytes);
    if (!text) {
        // A file cut off in the middle of a character reads once the broken end is taken off.
        for (qsizetype cut = 1; cut <= 3 && cut < bytes.size(); ++cut)
            if (decodeGbk(bytes.chopped(cut)) || decodeUtf8(bytes.chopped(cut)))
                return refused(u"文件在一个字符的中间结束：文件不完整。"_s);
    }
    if (!text || hasPrivateUse(*text))
        return refused(u"文件既不是 GBK 编码也不是 UTF-8 编码的文本，无法读取。"_s);

    // Splitting on LF and then chopping a trailing CR accepts CR LF, LF, or a mix of the two.
    QStringList lines = text->split(u'\n');
    for (QString& line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // The line end after the last line, then one blank line more, are no lines of the report.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() == reportLineCount + 1 && lines.last().isEmpty())
        lines.removeLast();
    if (lines.size() < reportLineCount)
        return refused(
            u"文件只有 %1 行，报告应有 34 行：文件不完整，或不是本程序保存的报告。"_s.arg(
                lines.size()));
    if (lines.size() > reportLineCount)
        return refused(u"文件有 %1 行，报告应有 34 行：不是本程序保存的报告。"_s.arg(lines.size()));
    return lines;
}

std::pair<QString, QString> splitMaterial(const QString& joined) {
    const QStringList families = catalogue::materialFamilies();
    std::optional<std::pair<QString, QString>> familyOnly;
    // Families are tried longest first. A family is accepted at once when the rest is empty, the
    // grade prompt, or one of its own grades. Otherwise the first family that prefixes the text is
    // kept as a fallback.
    for (const auto& [index, family] : byLength(families)) {
        if (family.isEmpty() || !joined.startsWith(family))
            continue;
        const QString grade = joined.mid(family.size());
        if (grade.isEmpty() || grade == catalogue::gradePrompt ||
            catalogue::gradesOf(index).contains(grade))
            return {family, grade};
        if (!familyOnly)
            familyOnly = std::pair{family, grade};
    }
    if (familyOnly)
        return *familyOnly;
    if (joined.startsWith(catalogue::familyPrompt))
        return {catalogue::familyPrompt, joined.mid(catalogue::familyPrompt.size())};
    if (joined.endsWith(catalogue::gradePrompt))
        return {joined.chopped(catalogue::gradePrompt.size()), catalogue::gradePrompt};
    QStringList grades;
    // Every family's grades go into one list, so a grade can be found whatever the family text is.
    for (int family = 0; family < families.size(); ++family)
        grades << catalogue::gradesOf(family);
    for (const auto& [index, grade] : byLength(grades))
        if (!grade.isEmpty() && joined.endsWith(grade))
            return {joined.chopped(grade.size()), grade};
    // If nothing matches, the whole text is the family's and the grade is empty.
    return {joined, QString()};
}

ReportTexts textsOf(const QStringList& lines) {
    ReportTexts texts;
    texts.lines = lines;
    const QList<QList<ReportPart>>& layout = reportLayout();
    // Both bounds are checked, so a list with more or fewer lines than the layout reads only the
    // lines they share.
    for (qsizetype i = 0; i < layout.size() && i < lines.size(); ++i) {
        const QList<ReportPart>& parts = layout.at(i);
        std::optional<QStringList> values = valuesOf(lines.at(i), parts);
        if (!values) {
            // Line numbers are counted from 1, as the messages show them.
            texts.unreadLines << int(i) + 1;
            continue;
        }
        if (values->size() < parts.size()) {
            // The family and the grade: their labels leave nothing between them.
            const auto [family, grade] = splitMaterial(values->constFirst());
            *values = {family, grade};
        }
        // Parts with a QuantityId source (p, v, pv) match neither branch, so their values are
        // checked by position but not stored.
        for (qsizetype part = 0; part < parts.size(); ++part) {
            if (const std::optional<Form1Id> field = parts.at(part).form1Field())
                texts.form1[size_t(*field)] = values->at(part);
            else if (const std::optional<Form2Id> field = parts.at(part).form2Field())
                texts.form2[size_t(*field)] = values->at(part);
        }
    }
    return texts;
}

std::variant<ReportTexts, ReportError> readReport(const QByteArray& bytes) {
    std::variant<QStringList, ReportError> lines = decodeReport(bytes);
    if (ReportError* error = std::get_if<ReportError>(&lines))
        return *error;
    ReportTexts texts = textsOf(std::get<QStringList>(lines));
    // A report read in part is still worth opening; a file that reads nowhere as one is not.
    if (texts.unreadLines.size() * 2 > reportLineCount)
        return refused(u"文件中有 %1 行不是报告的格式：不是本程序保存的报告。"_s.arg(
            texts.unreadLines.size()));
    return texts;
}

std::variant<ReportTexts, ReportError> readReport(const QString& path) {
    std::variant<QByteArray, ReportError> bytes = readReportBytes(path);
    if (ReportError* error = std::get_if<ReportError>(&bytes))
        return *error;
    return readReport(std::get<QByteArray>(bytes));
}

} // namespace bearing::report
