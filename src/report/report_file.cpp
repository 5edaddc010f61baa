/*
 * Turns the report's lines into GBK bytes and puts them in a file, turning every failure into a
 * sentence for the user. encodeReport ends each line with CR LF, then encodes with Qt's GBK codec
 * if this Qt build has one and with the system's converter otherwise. encodeGbk refuses text with
 * Private Use characters or text the converter flags; on a refusal it tests one character at a
 * time to name the first that fails, with its code point. writeReport encodes before it writes, so
 * a text that cannot be encoded never reaches replaceFile.
 */
#include "report_file.h"

#include "code_page.h"
#include "file_write.h"

#include <QStringEncoder>

#include <algorithm>

namespace bearing::report {

namespace {

std::optional<QByteArray> encodeWithQt(QStringView text) {
    // Stateless: each call starts without state left by an earlier one, so a character is judged
    // on its own.
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    // Qt puts "?" in place of a character it cannot encode and only flags the fault.
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> encodeWith(QStringView text, Converter converter) {
    // This check runs before either converter, so both converters refuse the same texts however
    // they would map these characters.
    if (hasPrivateUse(text))
        return std::nullopt;
    return converter == Converter::Qt ? encodeWithQt(text) : encodeWithSystem(text);
}

bool qtHasGbk() {
    // The local static is set once, on the first call, so the codec lookup is not repeated for
    // each report.
    static const bool valid = QStringEncoder("GBK").isValid();
    return valid;
}

// The first character (whole code point) that the converter cannot take, for the message.
QString firstUnencodable(QStringView text, Converter converter) {
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is taken whole, so a character beyond the BMP is tested and named as
        // one; for "a😀", i=0 takes "a" and i=1 takes both halves of the emoji. A high surrogate at
        // the very end is taken alone.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = text.sliced(i, length);
        if (!encodeWith(character, converter))
            return character.toString();
        i += length;
    }
    return {};
}

} // namespace

bool hasPrivateUse(QStringView text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0xE000 && c.unicode() <= 0xF8FF; });
}

std::variant<QByteArray, ReportError> encodeGbk(QStringView text, Converter converter) {
    if (std::optional<QByteArray> bytes = encodeWith(text, converter))
        return *std::move(bytes);
    // This is empty when no single character fails on its own, that is, only the whole text fails.
    // The message then names no character.
    const QString character = firstUnencodable(text, converter);
    if (character.isEmpty())
        return ReportError{QStringLiteral("本系统无法将文本转换为GBK编码。")};
    const QString codePoint =
        QString::number(character.toUcs4().value(0), 16).toUpper().rightJustified(4, u'0');
    return ReportError{
        QStringLiteral("字符“%1”（U+%2）无法用GBK编码保存。").arg(character, codePoint)};
}

std::variant<QByteArray, ReportError> encodeReport(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return encodeGbk(text, qtHasGbk() ? Converter::Qt : Converter::System);
}

namespace {

// The reason in the user's words.
QString describe(const WriteFailure& failure, Document document) {
    switch (failure.fault) {
    case WriteFault::NotARegularFile:
        return QStringLiteral("这个名称指向的不是普通文件（是设备、管道或套接字），不能写入%1。")
            .arg(document == Document::CalculationSheet ? QStringLiteral("计算说明书")
                                                        : QStringLiteral("报告"));
    case WriteFault::LinkLoop:
        return QStringLiteral("这个名称是一个指向自身或形成循环的链接。");
    case WriteFault::NoPermission:
        return QStringLiteral("没有写入这个文件或文件夹的权限。");
    case WriteFault::DiskFull:
        return QStringLiteral("磁盘已满。");
    case WriteFault::FileTooLarge:
        return QStringLiteral("文件超过了允许写入的大小。");
    case WriteFault::IsAFolder:
        return QStringLiteral("已有一个同名的文件夹。");
    case WriteFault::NoFolder:
        return QStringLiteral("文件夹不存在。");
    case WriteFault::NameTooLong:
        return QStringLiteral("文件名或路径太长。");
    case WriteFault::NameNotEncodable:
        return QStringLiteral("文件名中有系统编码无法表示的字符。");
    case WriteFault::ReadOnlyFileSystem:
        return QStringLiteral("磁盘是只读的。");
    case WriteFault::ReservedName:
        return QStringLiteral(
            "这个文件名是 Windows 保留的设备名（如 CON、NUL、COM1），不能用作文件名。");
    case WriteFault::NameEndsBadly:
        return QStringLiteral("Windows 的文件名不能以点或空格结尾。");
    case WriteFault::BadCharacter:
        return QStringLiteral("文件名中有 Windows 不允许的字符（< > : \" | ? * 或控制字符）。");
    case WriteFault::HeldOpen:
        return QStringLiteral("文件正被另一个程序打开，无法替换；请在那个程序中关闭它后再保存。");
    case WriteFault::Other:
        break;
    }
    // WriteFault::Other, and any fault the switch does not name, ends here with the failure's
    // error number.
    return QStringLiteral("系统报告了错误（错误号 %1）。").arg(failure.error);
}

} // namespace

std::optional<ReportError> writeFile(const QString& fileName, const QByteArray& bytes,
                                     Document document) {
    // Only the fault is turned into words; what happens to the file on failure is up to
    // replaceFile.
    if (const std::optional<WriteFailure> failure = replaceFile(fileName, bytes))
        return ReportError{describe(*failure, document)};
    return std::nullopt;
}

std::optional<ReportError> writeReport(const QString& fileName, const QStringList& lines) {
    std::variant<QByteArray, ReportError> encoded = encodeReport(lines);
    // An encoding error returns before writeFile, so the file is not touched.
    if (const ReportError* error = std::get_if<ReportError>(&encoded))
        return *error;
    return writeFile(fileName, std::get<QByteArray>(encoded), Document::Report);
}

} // namespace bearing::report
