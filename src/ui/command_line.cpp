#include "command_line.h"

#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>

namespace bearing::ui {

namespace {

const QString programName = QStringLiteral("bearing-design");

// The options QApplication and the xcb platform of Qt 6.4 take off the command line (checked
// against QCoreApplication::arguments() after constructing a QApplication): known here, so
// that a plain start with them is not refused, and otherwise left to Qt.
// clang-format off
const QStringList qtOptionsWithValue = {
    QStringLiteral("platform"), QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
    QStringLiteral("qwindowtitle"), QStringLiteral("title"),
    QStringLiteral("qwindowicon"), QStringLiteral("icon"),
    QStringLiteral("session"), QStringLiteral("style"), QStringLiteral("stylesheet"),
    QStringLiteral("display"), QStringLiteral("name"), QStringLiteral("visual"),
    QStringLiteral("qmljsdebugger"),
};
const QStringList qtFlags = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("testability"),
    QStringLiteral("nograb"), QStringLiteral("dograb"),
};
// clang-format on
// The few that Qt also reads as "-name=value"; it reads the rest only as two words.
const QStringList qtOptionsWithEquals = {QStringLiteral("style"), QStringLiteral("stylesheet"),
                                         QStringLiteral("qmljsdebugger")};

QString usageLine() {
    return QStringLiteral("用法：%1 [选项]\n").arg(programName);
}

QString helpText() {
    return usageLine() +
           QStringLiteral("\n"
                          "Varnek设计：液体动力润滑径向滑动轴承设计计算。"
                          "不带选项时打开程序窗口。\n"
                          "\n"
                          "选项：\n"
                          "  -h, --help     显示本帮助后退出\n"
                          "  -v, --version  显示版本号后退出\n"
                          "\n"
                          "Qt 的通用选项（如 -platform、-style、-display）照常有效。\n");
}

CommandLineAnswer refusal(const QString& reason) {
    CommandLineAnswer answer;
    answer.start = false;
    answer.exitStatus = 2;
    answer.standardError = QStringLiteral("%1: %2\n").arg(programName, reason) + usageLine() +
                           QStringLiteral("输入 %1 --help 查看全部选项。\n").arg(programName);
    return answer;
}

// The option's name as the parser reads it: without its dashes and without "=value".
QString optionName(const QString& argument) {
    qsizetype start = 0;
    while (start < argument.size() && argument.at(start) == u'-')
        ++start;
    const qsizetype equals = argument.indexOf(u'=', start);
    return argument.mid(start, equals < 0 ? -1 : equals - start);
}

// Whether a word names an option. Both callers stop at "--", which ends the options.
bool isOption(const QString& argument) {
    return argument.size() > 1 && argument.startsWith(u'-');
}

// Why the parser refused the arguments, in the program's words. Its own texts are English
// and name the option without the dashes the user typed.
CommandLineAnswer refusalOf(const QCommandLineParser& parser, const QStringList& arguments) {
    const QStringList given = arguments.mid(1);
    const QStringList unknown = parser.unknownOptionNames();
    for (const QString& argument : given) {
        if (argument == QStringLiteral("--"))
            break;
        if (isOption(argument) && unknown.contains(optionName(argument)))
            return refusal(QStringLiteral("未知选项：%1").arg(argument));
    }
    // The parser stops at the first fault: an option that wants a value and is the last word,
    // or one that takes none and was given one.
    for (const QString& argument : given) {
        if (argument == QStringLiteral("--"))
            break;
        if (isOption(argument) && argument.contains(u'=') &&
            !qtOptionsWithValue.contains(optionName(argument)))
            return refusal(QStringLiteral("选项不带值：%1").arg(argument));
    }
    return refusal(
        QStringLiteral("选项缺少值：%1").arg(given.isEmpty() ? QString() : given.last()));
}

// A Qt option written "--platform=bogus", which the parser takes but Qt would quietly pass
// over, starting on its default platform instead; none where every option is as Qt reads it.
std::optional<CommandLineAnswer> equalsFormRefused(const QStringList& arguments) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QStringLiteral("--"))
            break;
        const QString name = optionName(argument);
        if (isOption(argument) && argument.contains(u'=') && qtOptionsWithValue.contains(name) &&
            !qtOptionsWithEquals.contains(name)) {
            const qsizetype equals = argument.indexOf(u'=');
            return refusal(QStringLiteral("选项的值须另写作一个参数：%1（应写作 %2 %3）")
                               .arg(argument, argument.left(equals), argument.mid(equals + 1)));
        }
    }
    return std::nullopt;
}

// An argument as the user typed it, an empty one visibly so.
QString shown(const QString& argument) {
    return argument.isEmpty() ? QStringLiteral("“”") : argument;
}
// The line --version prints: the program's name and version.
QString versionLine() {
    return QStringLiteral("%1 %2\n").arg(programName, QLatin1String(programVersion));
}

} // namespace

CommandLineAnswer readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single words after one dash (-platform), never bundled letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const QString& name : qtOptionsWithValue)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    for (const QString& name : qtFlags)
        parser.addOption(QCommandLineOption(name));

    if (!parser.parse(arguments))
        return refusalOf(parser, arguments);
    if (!parser.positionalArguments().isEmpty())
        return refusal(
            QStringLiteral("多余的参数：%1").arg(shown(parser.positionalArguments().first())));
    if (std::optional<CommandLineAnswer> refused = equalsFormRefused(arguments))
        return *refused;

    CommandLineAnswer answer;
    if (parser.isSet(help)) {
        answer.start = false;
        answer.standardOutput = helpText();
    } else if (parser.isSet(version)) {
        answer.start = false;
        answer.standardOutput = versionLine();
    }
    return answer;
}

} // namespace bearing::ui
