#include "report_file.h"

#include <QSaveFile>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace bearing::report {

namespace {

std::optional<QByteArray> encodeWithQt(QStringView text) {
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        return std::nullopt;
    QByteArray bytes = encoder.encode(text);
    // Qt puts "?" in place of a character it cannot encode and only flags the fault.
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> encodeWithIconv(QStringView text) {
    // A lone surrogate is no character at all; refuse it before toUtf8() substitutes one.
    if (!text.isValidUtf16())
        return std::nullopt;
    const iconv_t cd = iconv_open("CP936", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    QByteArray in = text.toUtf8();
    // Every character takes at most two bytes in GBK and at least one in UTF-8.
    QByteArray out(2 * in.size(), Qt::Uninitialized);
    char* inPtr = in.data();
    size_t inLeft = static_cast<size_t>(in.size());
    char* outPtr = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    // No translit suffix: a character without a GBK code stops the conversion (EILSEQ).
    const size_t converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    const bool flushed = converted != static_cast<size_t>(-1) &&
                         iconv(cd, nullptr, nullptr, &outPtr, &outLeft) != static_cast<size_t>(-1);
    iconv_close(cd);
    if (!flushed || inLeft != 0)
        return std::nullopt;
    out.truncate(out.size() - static_cast<qsizetype>(outLeft));
    return out;
}

std::optional<QByteArray> encodeWith(QStringView text, Converter converter) {
    return converter == Converter::Qt ? encodeWithQt(text) : encodeWithIconv(text);
}

bool qtHasGbk() {
    static const bool valid = QStringEncoder("GBK").isValid();
    return valid;
}

// The first character (whole code point) that the converter cannot take, for the message.
QString firstUnencodable(QStringView text, Converter converter) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QStringView character = text.sliced(i, length);
        if (!encodeWith(character, converter))
            return character.toString();
        i += length;
    }
    return {};
}

} // namespace

std::variant<QByteArray, ReportError> encodeGbk(QStringView text, Converter converter) {
    if (std::optional<QByteArray> bytes = encodeWith(text, converter))
        return *std::move(bytes);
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
    return encodeGbk(text, qtHasGbk() ? Converter::Qt : Converter::Iconv);
}

std::optional<ReportError> writeReport(const QString& fileName, const QStringList& lines) {
    std::variant<QByteArray, ReportError> encoded = encodeReport(lines);
    if (const ReportError* error = std::get_if<ReportError>(&encoded))
        return *error;
    const QByteArray& bytes = std::get<QByteArray>(encoded);

    // The report goes into a temporary file beside the target, which replaces the target
    // only when it holds the whole report.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return ReportError{QStringLiteral("无法创建文件：%1").arg(file.errorString())};

    // Qt's own text for a failed flush is "Unknown error" although errno holds the cause.
    errno = 0;
    const auto fail = [&file] {
        const int cause = errno;
        const QString detail =
            cause != 0 ? QString::fromLocal8Bit(std::strerror(cause)) : file.errorString();
        file.cancelWriting();
        return ReportError{QStringLiteral("写入文件失败：%1").arg(detail)};
    };
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return fail();
        written += n;
    }
    // commit() has been seen to report success after a failed flush of its own, leaving a
    // truncated file; flushing first makes a full disk show here.
    if (!file.flush())
        return fail();
    if (!file.commit())
        return ReportError{QStringLiteral("无法保存文件：%1").arg(file.errorString())};
    return std::nullopt;
}

} // namespace bearing::report
