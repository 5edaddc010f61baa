#include "startup.h"

#include "fonts.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

namespace bearing::ui {

namespace {

// The few texts of Qt 6.4's file dialog that its Chinese translation still lacks.
class QtTextGaps : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char*,
                      int) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        if (qstrcmp(sourceText, "Folder") == 0)
            return QStringLiteral("文件夹");
        if (qstrcmp(sourceText, "Drive") == 0)
            return QStringLiteral("驱动器");
        if (qstrcmp(sourceText, "File") == 0)
            return QStringLiteral("文件");
        return {};
    }
};

} // namespace

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("bearing-design"));
    // No display name: Qt would append it to every title the window manager shows
    // ("选择参数 — …"), where each title must read exactly as the program gives it.
    QApplication::setDesktopFileName(QStringLiteral("io.github.varnek.BearingDesign"));
    QApplication::setFont(fontFor(FontRole::Default));
    QApplication::setWindowIcon(
        QIcon(QStringLiteral(":/icons/io.github.varnek.BearingDesign.svg")));
    // Qt's own texts (the save dialog, the boxes' buttons, the fields' menus) in Simplified
    // Chinese like the program's, whatever the desktop's language.
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* qtTexts = new QTranslator(qApp);
    if (qtTexts->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    QCoreApplication::installTranslator(new QtTextGaps(qApp));
}

bool admitThisCopy(const SingleInstance& instance) {
    if (instance.isFirst())
        return true;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Varnek设计"),
                    QStringLiteral("程序正在运行，不能重复加载！"), QMessageBox::Ok);
    box.exec();
    return false;
}

} // namespace bearing::ui
