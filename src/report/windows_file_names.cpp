#include "windows_file_names.h"

#include <QDir>

namespace bearing::report {

namespace {

bool isSeparator(QChar c) {
    return c == u'/' || c == u'\\';
}

bool isReservedDevice(QStringView name) {
    // The device is named by the part before the first dot, blanks at its end ignored.
    const qsizetype dot = name.indexOf(u'.');
    QStringView base = dot < 0 ? name : name.first(dot);
    while (base.endsWith(u' '))
        base.chop(1);
    static const QStringList plain = {QStringLiteral("CON"),    QStringLiteral("PRN"),
                                      QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                      QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    for (const QString& device : plain)
        if (base.compare(device, Qt::CaseInsensitive) == 0)
            return true;
    if (base.size() != 4)
        return false;
    const QStringView prefix = base.first(3);
    if (prefix.compare(u"COM", Qt::CaseInsensitive) != 0 &&
        prefix.compare(u"LPT", Qt::CaseInsensitive) != 0)
        return false;
    // COM1–COM9, and the superscript digits Windows also takes as 1, 2 and 3.
    const char16_t digit = base.at(3).unicode();
    return (digit >= u'1' && digit <= u'9') || digit == u'¹' || digit == u'²' || digit == u'³';
}

} // namespace

std::optional<WriteFault> windowsNameFault(const QString& path) {
    // "\\.\" and "\\?\GLOBALROOT" lead to devices, not files.
    if (path.startsWith(QStringLiteral("\\\\.\\")) || path.startsWith(QStringLiteral("//./")))
        return WriteFault::ReservedName;
    qsizetype start = path.size();
    while (start > 0 && !isSeparator(path.at(start - 1)))
        --start;
    QStringView name = QStringView(path).sliced(start);
    // "C:name" is the file "name" in drive C's current folder.
    if (start == 0 && name.size() >= 2 && name.at(1) == u':' && name.at(0).isLetter())
        name = name.sliced(2);
    if (name.isEmpty() || name == u"." || name == u"..")
        return std::nullopt;
    for (const QChar c : name)
        if (c.unicode() < 0x20 || QStringView(u"<>:\"|?*").contains(c))
            return WriteFault::BadCharacter;
    if (name.endsWith(u'.') || name.endsWith(u' '))
        return WriteFault::NameEndsBadly;
    if (isReservedDevice(name))
        return WriteFault::ReservedName;
    return std::nullopt;
}

QString windowsLongPath(const QString& absolutePath) {
    QString path = absolutePath;
    path.replace(u'\\', u'/');
    if (path.startsWith(QStringLiteral("//?/")))
        return path.replace(u'/', u'\\');
    const bool unc = path.startsWith(QStringLiteral("//"));
    // cleanPath would fold the UNC's leading pair into one slash.
    QString cleaned = QDir::cleanPath(unc ? path.mid(1) : path);
    cleaned.replace(u'/', u'\\');
    return (unc ? QStringLiteral("\\\\?\\UNC") : QStringLiteral("\\\\?\\")) + cleaned;
}

} // namespace bearing::report
