#include "code_page.h"

#include <iconv.h>

namespace bearing::report {

std::optional<QByteArray> encodeWithSystem(QStringView text) {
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

std::optional<QString> decodeWithSystem(const QByteArray& bytes) {
    const iconv_t cd = iconv_open("UTF-8", "CP936");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    QByteArray in = bytes;
    // Every GBK character takes at most three bytes in UTF-8 for each of its one or two.
    QByteArray out(3 * in.size() + 4, Qt::Uninitialized);
    char* inPtr = in.data();
    size_t inLeft = size_t(in.size());
    char* outPtr = out.data();
    size_t outLeft = size_t(out.size());
    const bool converted = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1);
    iconv_close(cd);
    if (!converted || inLeft != 0)
        return std::nullopt;
    out.truncate(out.size() - qsizetype(outLeft));
    return QString::fromUtf8(out);
}

} // namespace bearing::report
