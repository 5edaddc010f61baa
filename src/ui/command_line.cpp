#include "command_line.h"

#include "version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cmath>
#include <optional>
#include <variant>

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
                          "  -h, --help                显示本帮助后退出\n"
                          "  -v, --version             显示版本号后退出\n"
                          "  --check 报告…             核对保存的报告（不打开窗口）：读数、结果、\n"
                          "                            各项校验和推荐配合\n"
                          "  --json                    与 --check 同用，以 JSON 输出\n"
                          "  --safety-factor S         hmin 校验和配合选择所用的安全系数S\n"
                          "                            （报告中没有S；不给出则不作这两项）\n"
                          "  --sheet 报告 -o 文件.pdf  把报告的计算说明书写成PDF（不打开窗口）\n"
                          "\n"
                          "--check 的退出状态：0 全部一致且校验均满足，1 有需要核对之处，\n"
                          "2 有文件无法读取。\n"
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

// S as the user gives it: a positive number; why not, where it is none.
std::variant<double, QString> safetyFactorOf(const QString& text) {
    bool ok = false;
    const QString trimmed = text.trimmed();
    const double value = trimmed.toDouble(&ok);
    // Qt reads a number beyond the largest double as infinite, and not ok.
    if (std::isinf(value) && value > 0 && !trimmed.contains(u'i', Qt::CaseInsensitive))
        return QStringLiteral("安全系数S太大：%1").arg(text);
    if (!ok || !std::isfinite(value) || value <= 0)
        return QStringLiteral("安全系数S须为正数：%1").arg(shown(text));
    return value;
}

// The tasks done without a window; none where the arguments ask for none of them.
std::optional<CommandLineAnswer> taskOf(const QCommandLineParser& parser, bool check, bool json,
                                        const QString& sheet, const QString& output,
                                        const QString& safety) {
    const bool sheetAsked =
        parser.isSet(QStringLiteral("sheet")) || parser.isSet(QStringLiteral("o"));
    if (!check && !sheetAsked) {
        if (json)
            return refusal(QStringLiteral("--json 只能与 --check 同用"));
        if (!safety.isEmpty())
            return refusal(QStringLiteral("--safety-factor 只能与 --check 或 --sheet 同用"));
        return std::nullopt;
    }
    CommandLineAnswer answer;
    answer.start = false;
    if (!safety.isEmpty()) {
        std::variant<double, QString> factor = safetyFactorOf(safety);
        if (const QString* why = std::get_if<QString>(&factor))
            return refusal(*why);
        answer.safetyFactor = std::get<double>(factor);
    }
    if (check && sheetAsked)
        return refusal(QStringLiteral("--check 与 --sheet 不能同用"));
    if (check) {
        if (parser.positionalArguments().isEmpty())
            return refusal(QStringLiteral("--check 后须给出报告文件"));
        answer.task = CommandLineAnswer::Task::CheckReports;
        answer.reports = parser.positionalArguments();
        answer.json = json;
        return answer;
    }
    if (json)
        return refusal(QStringLiteral("--json 只能与 --check 同用"));
    if (!parser.isSet(QStringLiteral("sheet")))
        return refusal(QStringLiteral("-o 只能与 --sheet 同用"));
    if (!parser.isSet(QStringLiteral("o")))
        return refusal(QStringLiteral("--sheet 须用 -o 给出PDF文件名"));
    if (output.isEmpty())
        return refusal(QStringLiteral("-o 后未给出文件名"));
    if (!parser.positionalArguments().isEmpty())
        return refusal(
            QStringLiteral("多余的参数：%1").arg(shown(parser.positionalArguments().first())));
    answer.task = CommandLineAnswer::Task::WriteSheet;
    answer.reports = {sheet};
    answer.sheetFile = output;
    return answer;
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
    const QCommandLineOption check(QStringLiteral("check"));
    const QCommandLineOption json(QStringLiteral("json"));
    const QCommandLineOption safety(QStringLiteral("safety-factor"), QString(),
                                    QStringLiteral("S"));
    const QCommandLineOption sheet(QStringLiteral("sheet"), QString(), QStringLiteral("file"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QString(), QStringLiteral("file"));
    parser.addOptions({check, json, safety, sheet, output});
    for (const QString& name : qtOptionsWithValue)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    for (const QString& name : qtFlags)
        parser.addOption(QCommandLineOption(name));

    if (!parser.parse(arguments))
        return refusalOf(parser, arguments);
    if (std::optional<CommandLineAnswer> refused = equalsFormRefused(arguments))
        return *refused;
    if (!parser.isSet(help) && !parser.isSet(version))
        if (std::optional<CommandLineAnswer> task =
                taskOf(parser, parser.isSet(check), parser.isSet(json), parser.value(sheet),
                       parser.value(output), parser.value(safety)))
            return *task;
    if (!parser.positionalArguments().isEmpty())
        return refusal(
            QStringLiteral("多余的参数：%1").arg(shown(parser.positionalArguments().first())));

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
