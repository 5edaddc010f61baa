#include "startup.h"

#include "fonts.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>

#include <csignal>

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

// Gives the application its icon when the first window that shows it comes up: the second
// window, a box or the save dialog. The first window shows an icon of its own, and drawing
// the program's from its SVG would load the SVG module before the first window is up.
class IconOnFirstUse : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && !widget->testAttribute(Qt::WA_SetWindowIcon)) {
                QApplication::setWindowIcon(
                    QIcon(QStringLiteral(":/icons/io.github.varnek.BearingDesign.svg")));
                deleteLater();
                qApp->removeEventFilter(this);
            }
        }
        return false;
    }
};

} // namespace

void letWritesFailBeyondSizeLimit() {
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void setUpApplication() {
    QApplication::setApplicationName(QStringLiteral("bearing-design"));
    // No display name: Qt would append it to every title the window manager shows
    // ("选择参数 — …"), where each title must read exactly as the program gives it.
    QApplication::setDesktopFileName(QStringLiteral("io.github.varnek.BearingDesign"));
    QApplication::setFont(fontFor(FontRole::Default));
    if (QApplication::windowIcon().isNull())
        qApp->installEventFilter(new IconOnFirstUse(qApp));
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
