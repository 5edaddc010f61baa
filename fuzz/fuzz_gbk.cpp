// The report's GBK encoding: Qt's codec and iconv must agree on every text, in what they
// accept and in the bytes, and the bytes must decode back to the text.
#include "fuzz_input.h"
#include "report_file.h"

#include <QStringDecoder>

#include <algorithm>
#include <variant>

using bearing::report::Converter;
using bearing::report::ReportError;

namespace {

QString show(const QString& text) {
    QString units;
    for (QChar c : text)
        units += QStringLiteral(" %1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return QStringLiteral("UTF-16:") + units;
}

void checkRoundTrip(const QString& text, const QByteArray& bytes) {
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    const QString back = decoder.decode(bytes);
    if (decoder.hasError() || back != text)
        fuzz::fail("the bytes do not decode back to the text",
                   show(text) + QStringLiteral("\n  back ") + show(back));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    QString text;
    if (in.byte() % 2 == 0) {
        // Pairs of bytes as UTF-16 units reach every unit, lone surrogates too.
        while (!in.atEnd())
            text += QChar(in.value<char16_t>());
    } else {
        // UTF-8 reaches the characters beyond the BMP easily; malformed bytes become U+FFFD.
        // The mode byte was there, so size is at least 1.
        text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                 static_cast<qsizetype>(size) - 1);
    }

    const auto viaQt = bearing::report::encodeGbk(text, Converter::Qt);
    const auto viaSystem = bearing::report::encodeGbk(text, Converter::System);
    const QByteArray* qtBytes = std::get_if<QByteArray>(&viaQt);
    const QByteArray* iconvBytes = std::get_if<QByteArray>(&viaSystem);
    if (!qtBytes != !iconvBytes)
        fuzz::fail(qtBytes ? "only iconv refused the text" : "only Qt refused the text",
                   show(text));
    if (!qtBytes) {
        if (std::get<ReportError>(viaQt).reason.isEmpty() ||
            std::get<ReportError>(viaSystem).reason.isEmpty())
            fuzz::fail("a refusal without a reason", show(text));
        return 0;
    }
    if (*qtBytes != *iconvBytes)
        fuzz::fail("Qt and iconv wrote different bytes",
                   show(text) + QStringLiteral("\n  Qt %1 iconv %2")
                                    .arg(QString::fromLatin1(qtBytes->toHex(' ')),
                                         QString::fromLatin1(iconvBytes->toHex(' '))));
    checkRoundTrip(text, *qtBytes);
    return 0;
}
