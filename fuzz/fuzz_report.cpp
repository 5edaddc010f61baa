// Any bytes read as a saved report. What reads must open without a fault, and opening is a fixed
// point: the report a design opened from the bytes writes opens again into the same report,
// with nothing found in it. A report read in part is entered in part; bytes that are no report
// are refused with a reason.
#include "design.h"
#include "first_window.h"
#include "fuzz_input.h"
#include "report_lines.h"
#include "report_reading.h"
#include "report_replay.h"
#include "second_window.h"

#include <QByteArray>

using namespace bearing;

namespace {

QStringList opened(const report::ReportTexts& texts, report::OpenedReport* found = nullptr) {
    Design design;
    SilentDesktop desktop;
    design.desktop = &desktop;
    first_window::attach(design);
    second_window::attach(design);
    const report::OpenedReport result = report::enterReport(design, texts);
    // Every finding can be told.
    for (const QString& finding : report::findingsOf(result))
        if (finding.isEmpty())
            fuzz::fail("an empty finding", QString());
    if (found)
        *found = result;
    return report::reportLines(design);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    std::variant<report::ReportTexts, report::ReportError> read = report::readReport(bytes);
    if (const auto* error = std::get_if<report::ReportError>(&read)) {
        if (error->reason.isEmpty())
            fuzz::fail("a refusal without a reason", QString());
        return 0;
    }
    const report::ReportTexts& texts = std::get<report::ReportTexts>(read);
    if (texts.lines.size() != 34)
        fuzz::fail("a report read with other than 34 lines", texts.lines.join(u'\n'));

    const QStringList first = opened(texts);
    report::OpenedReport again;
    const QStringList second = opened(report::textsOf(first), &again);
    if (second != first)
        fuzz::fail("opening the program's own report changed it",
                   first.join(u'\n') + QStringLiteral("\n----\n") + second.join(u'\n'));
    if (!again.unreadLines.isEmpty() || !again.differences.isEmpty() ||
        !again.unchosenLines.isEmpty())
        fuzz::fail("the program's own report reads with findings", first.join(u'\n'));
    return 0;
}
