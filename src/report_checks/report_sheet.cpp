#include "report_sheet.h"

#include "calculation_sheet.h"
#include "first_window.h"
#include "numbers.h"
#include "report_check.h"
#include "report_file.h"
#include "report_replay.h"
#include "second_window.h"
#include "sheet_pdf.h"

#include <QDate>
#include <QFile>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace bearing::report_checks {

namespace {

std::filesystem::path pathOf(const QString& name) {
#ifdef Q_OS_WIN
    return std::filesystem::path(name.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

// Whether two names lead to one file, by whatever path or link: writing the sheet over the
// report would destroy what the user asked to read.
bool sameFile(const QString& one, const QString& other) {
    std::error_code error;
    return std::filesystem::equivalent(pathOf(one), pathOf(other), error) && !error;
}

} // namespace

std::optional<SheetFailure> writeSheetOfReport(const QString& reportPath, const QString& out,
                                               std::optional<double> safetyFactor) {
    if (sameFile(out, reportPath))
        return SheetFailure{false,
                            u"不能把说明书写到报告 %1 上：-o 须给出另一个文件。"_s.arg(reportPath)};
    std::variant<report::ReportTexts, report::ReportError> read = report::readReport(reportPath);
    if (const report::ReportError* error = std::get_if<report::ReportError>(&read))
        return SheetFailure{true, u"无法读取报告 %1：%2"_s.arg(reportPath, error->reason)};
    Design design;
    SilentDesktop desktop;
    design.desktop = &desktop;
    first_window::attach(design);
    second_window::attach(design);
    report::enterReport(design, std::get<report::ReportTexts>(read));
    // No window is behind this sheet: its checks are pressed here, as --check presses them.
    pressChecks(design, desktop, safetyFactor);
    const std::optional<QByteArray> pdf =
        report::calculationSheetPdf(report::calculationSheet(design, QDate::currentDate()));
    if (!pdf)
        return SheetFailure{false, u"本系统无法生成PDF文件。"_s};
    if (const std::optional<report::ReportError> error =
            report::writeFile(out, *pdf, report::Document::CalculationSheet))
        return SheetFailure{false, u"无法写入 %1：%2"_s.arg(out, error->reason)};
    return std::nullopt;
}

} // namespace bearing::report_checks
