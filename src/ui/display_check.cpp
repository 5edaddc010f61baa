#include "display_check.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace bearing::ui {

namespace {

struct HeldMessage {
    QtMsgType type;
    const char* category; // Qt's categories are static names
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage>* held = nullptr;
QByteArray platformTried;
QByteArray displayTried;

// The value of a Qt option (-platform or --platform, the value the next word), or empty.
QByteArray optionValue(int argc, char** argv, const char* name) {
    for (int i = 1; i + 1 < argc; ++i) {
        QByteArray word(argv[i]);
        if (word == "--")
            break;
        if (word.startsWith("--"))
            word.remove(0, 1);
        if (word == QByteArray("-") + name)
            return QByteArray(argv[i + 1]);
    }
    return {};
}

// The platform as Qt picks it: the option, the environment, or the X server of Debian's Qt;
// without what may follow a colon (its settings).
QByteArray platformOf(int argc, char** argv) {
    QByteArray platform = optionValue(argc, argv, "platform");
    if (platform.isEmpty())
        platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty())
        platform = "xcb";
    const qsizetype colon = platform.indexOf(':');
    return colon < 0 ? platform : platform.left(colon);
}

QByteArray displayOf(int argc, char** argv, const QByteArray& platform) {
    if (platform.startsWith("wayland"))
        return qgetenv("WAYLAND_DISPLAY");
    const QByteArray option = optionValue(argc, argv, "display");
    return option.isEmpty() ? qgetenv("DISPLAY") : option;
}

QString noDisplayLine(bool platformMissing) {
    const QString platform = QString::fromLocal8Bit(platformTried);
    QString why;
    if (platformMissing)
        why = QStringLiteral("找不到图形平台“%1”").arg(platform);
    else if (platform == QStringLiteral("xcb") || platform.startsWith(QStringLiteral("wayland")))
        why = displayTried.isEmpty() ? QStringLiteral("未设置显示（%1 需要 %2）")
                                           .arg(platform, platform == QStringLiteral("xcb")
                                                              ? QStringLiteral("DISPLAY")
                                                              : QStringLiteral("WAYLAND_DISPLAY"))
                                     : QStringLiteral("无法打开显示“%1”（%2）")
                                           .arg(QString::fromLocal8Bit(displayTried), platform);
    else
        why = QStringLiteral("无法在图形平台“%1”上打开显示").arg(platform);
    return QStringLiteral("bearing-design: %1，程序窗口无法打开。\n").arg(why);
}

void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        held->append({type, context.category, text});
        return;
    }
    bool platformMissing = false;
    for (const HeldMessage& message : *held)
        platformMissing = platformMissing ||
                          message.text.contains(QStringLiteral("Could not find the Qt platform"));
    std::fputs(noDisplayLine(platformMissing).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // In the middle of making QApplication: nothing of the program's is there to be ended.
    std::_Exit(noDisplayStatus);
}

} // namespace

DisplayCheck::DisplayCheck(int argc, char** argv) {
    platformTried = platformOf(argc, argv);
    displayTried = displayOf(argc, argv, platformTried);
    held = new QList<HeldMessage>;
    previousHandler = qInstallMessageHandler(holdOrEnd);
}

DisplayCheck::~DisplayCheck() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : *held) {
        const QMessageLogger logger(nullptr, 0, nullptr, message.category);
        switch (message.type) {
        case QtDebugMsg:
            logger.debug("%s", qUtf8Printable(message.text));
            break;
        case QtInfoMsg:
            logger.info("%s", qUtf8Printable(message.text));
            break;
        case QtCriticalMsg:
            logger.critical("%s", qUtf8Printable(message.text));
            break;
        default:
            logger.warning("%s", qUtf8Printable(message.text));
            break;
        }
    }
    delete held;
    held = nullptr;
}

} // namespace bearing::ui
