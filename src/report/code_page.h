#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

namespace bearing::report {

// Code page 936 (GBK) as the system converts it: iconv on Linux, the code page API on Windows.
// Strict both ways: a character the code page lacks, or bytes that are no GBK, give nothing
// rather than a replacement mark or a best-fit look-alike.
std::optional<QByteArray> encodeWithSystem(QStringView text);
std::optional<QString> decodeWithSystem(const QByteArray& bytes);

} // namespace bearing::report
