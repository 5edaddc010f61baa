#pragma once

#include "calculation_sheet.h"

#include <QByteArray>

#include <optional>

namespace bearing::report {

// The calculation sheet as a PDF file: A4 pages with margins, set in the program's Song face,
// which the file embeds; a running head and the page number on every page. Nothing where no
// page can be painted (a program without a GUI application has no fonts to set it in).
std::optional<QByteArray> calculationSheetPdf(const CalculationSheet& sheet);

} // namespace bearing::report
