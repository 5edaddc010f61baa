#include "save_report.h"

#include "calculation_sheet.h"
#include "report_file.h"
#include "report_lines.h"
#include "sheet_pdf.h"
#include "speed_and_pressure.h"

#include <QDate>

namespace bearing::report {

namespace {

// The name the user gave chooses the kind of file, whichever file type the dialog showed.
bool asksForCalculationSheet(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

std::optional<ReportError> writeCalculationSheet(const QString& fileName, const Design& design) {
    const std::optional<QByteArray> pdf =
        calculationSheetPdf(calculationSheet(design, QDate::currentDate()));
    if (!pdf)
        return ReportError{QStringLiteral("本系统无法生成PDF文件。")};
    return writeFile(fileName, *pdf, Document::CalculationSheet);
}

} // namespace

void attach(Design& design) {
    design.form2.on(form2::saveReport, Event::Pressed, [&design] {
        if (!design.desktop)
            return;
        const std::optional<QString> fileName = design.desktop->askReportFileName();
        if (!fileName)
            return;
        // Saving computes the journal speed afresh, into the shared value as every speed does.
        ComputeSpeed(design.form1, design.module1);
        const std::optional<ReportError> error = asksForCalculationSheet(*fileName)
                                                     ? writeCalculationSheet(*fileName, design)
                                                     : writeReport(*fileName, reportLines(design));
        if (error)
            design.desktop->reportSaveFailed(*fileName, error->reason);
    });
}

} // namespace bearing::report
