#include "code_page.h"

#include <windows.h>

namespace bearing::report {

namespace {

constexpr UINT gbk = 936;

} // namespace

std::optional<QByteArray> encodeWithSystem(QStringView text) {
    if (!text.isValidUtf16())
        return std::nullopt;
    if (text.isEmpty())
        return QByteArray();
    const auto* wide = reinterpret_cast<const wchar_t*>(text.utf16());
    const int length = int(text.size());
    // No best fit: Windows would otherwise write "a" for "ä" and call it a success. The
    // default character's use is the only sign of a character the code page lacks.
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(gbk, WC_NO_BEST_FIT_CHARS, wide, length, nullptr, 0,
                                         nullptr, &usedDefault);
    if (size <= 0 || usedDefault)
        return std::nullopt;
    QByteArray out(size, Qt::Uninitialized);
    if (WideCharToMultiByte(gbk, WC_NO_BEST_FIT_CHARS, wide, length, out.data(), size, nullptr,
                            &usedDefault) != size ||
        usedDefault)
        return std::nullopt;
    // A best-fit mapping can still slip through for characters outside the table; a round trip
    // tells them apart from the characters GBK really holds.
    QString back(qsizetype(size), Qt::Uninitialized);
    const int backLength =
        MultiByteToWideChar(gbk, MB_ERR_INVALID_CHARS, out.constData(), size,
                            reinterpret_cast<wchar_t*>(back.data()), int(back.size()));
    if (backLength <= 0 || QStringView(back).first(backLength) != text)
        return std::nullopt;
    return out;
}

std::optional<QString> decodeWithSystem(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return QString();
    const int length = MultiByteToWideChar(gbk, MB_ERR_INVALID_CHARS, bytes.constData(),
                                           int(bytes.size()), nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    QString text(qsizetype(length), Qt::Uninitialized);
    if (MultiByteToWideChar(gbk, MB_ERR_INVALID_CHARS, bytes.constData(), int(bytes.size()),
                            reinterpret_cast<wchar_t*>(text.data()), length) != length)
        return std::nullopt;
    return text;
}

} // namespace bearing::report
