#include "command_line_tasks.h"

#include "platform.h"

#include "report_check.h"
#include "report_sheet.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

namespace bearing::ui {

namespace {

void checkReports(CommandLineAnswer& answer, int& argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QList<report_checks::CheckedReport> checked;
    QJsonArray objects;
    QStringList texts;
    for (const QString& file : std::as_const(answer.reports)) {
        checked << report_checks::checkReport(file, answer.safetyFactor);
        if (answer.json)
            objects << report_checks::checkJson(checked.last());
        else
            texts << report_checks::checkText(checked.last());
    }
    answer.standardOutput = answer.json ? QString::fromUtf8(QJsonDocument(objects).toJson())
                                        : texts.join(QLatin1Char('\n'));
    answer.exitStatus = report_checks::exitStatusOf(checked);
}

void writeSheet(CommandLineAnswer& answer, int& argc, char** argv) {
    // The sheet is set in fonts, which only a GUI application has; it needs no display.
    platform::useWindowlessGui();
    const QGuiApplication application(argc, argv);
    if (const std::optional<report_checks::SheetFailure> failure =
            report_checks::writeSheetOfReport(answer.reports.value(0), answer.sheetFile,
                                              answer.safetyFactor)) {
        answer.standardError = QStringLiteral("bearing-design: %1\n").arg(failure->reason);
        answer.exitStatus = failure->reportUnreadable ? 2 : 1;
    }
}

} // namespace

void doTask(CommandLineAnswer& answer, int& argc, char** argv) {
    // The terminal shows the program's own words only: Qt's notes on what the platform lacks
    // (no runtime folder, no display) say nothing about the reports.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    switch (answer.task) {
    case CommandLineAnswer::Task::CheckReports:
        checkReports(answer, argc, argv);
        break;
    case CommandLineAnswer::Task::WriteSheet:
        writeSheet(answer, argc, argv);
        break;
    case CommandLineAnswer::Task::None:
        break;
    }
}

} // namespace bearing::ui
