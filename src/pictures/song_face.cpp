#include "song_face.h"

#include <QFontDatabase>
#include <QStringList>

namespace bearing::pictures {

namespace {

// The Song faces the desktop has, in order of preference. A family it lacks is not free: the
// font database asks fontconfig for its substitutes for every font made from the list, so the
// list holds only those that are there, asked once.
const QStringList& songFamilies() {
    static const QStringList families = [] {
        QStringList present;
        for (const QString& family :
             {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"),
              QStringLiteral("Noto Serif CJK SC")})
            if (QFontDatabase::hasFamily(family))
                present << family;
        return present;
    }();
    return families;
}

} // namespace

QFont songFace(bool bold) {
    QFont font;
    font.setFamilies(songFamilies());
    font.setStyleHint(QFont::Serif);
    font.setBold(bold);
    return font;
}

QFont mixedFace(bool bold) {
    static const QStringList families = [] {
        QStringList present;
        for (const QString& family :
             {QStringLiteral("DejaVu Serif"), QStringLiteral("Times New Roman")})
            if (QFontDatabase::hasFamily(family))
                present << family;
        return present + songFamilies();
    }();
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::Serif);
    font.setBold(bold);
    return font;
}

QFont mixedPixelFont(int pixelSize, bool bold) {
    QFont font = mixedFace(bold);
    font.setPixelSize(pixelSize);
    return font;
}

QFont songPixelFont(int pixelSize, bool bold) {
    QFont font = songFace(bold);
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace bearing::pictures
