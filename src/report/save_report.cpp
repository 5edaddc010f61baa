#include "save_report.h"

#include "report_file.h"
#include "report_lines.h"

namespace bearing::report {

void attach(Design& design) {
    design.form2.on(Form2Id::Command5, Event::Pressed, [&design] {
        if (!design.desktop)
            return;
        const std::optional<QString> fileName = design.desktop->askReportFileName();
        if (!fileName)
            return;
        // Saving computes the journal speed afresh, into the shared value as every speed does.
        ComputeSpeed(design.form1, design.module1);
        const QStringList lines = reportLines(design);
        if (const std::optional<ReportError> error = writeReport(*fileName, lines))
            design.desktop->reportSaveFailed(*fileName, error->reason);
    });
}

} // namespace bearing::report
