#pragma once

#include "calculation_sheet.h"

#include <QByteArray>
#include <QPageLayout>
#include <QRectF>

#include <optional>

namespace bearing::report {

// The calculation sheet as a PDF file: A4 pages with margins, set in the program's Song face,
// which the file embeds; a running head and the page number on every page. Nothing where no
// page can be painted (a program without a GUI application has no fonts to set it in).
std::optional<QByteArray> calculationSheetPdf(const CalculationSheet& sheet);

// The sheet's paper: A4 with its margins, and the dots per inch its coordinates count in.
QPageLayout sheetPageLayout();
int sheetResolution();
// The part of a page the sheet paints, in those dots, from the top left of the margins.
QRectF sheetPageArea();

// Where the sheet's pages go: the device that measures and paints them, and a fresh page after
// the first. The PDF is one; checks of the typesetting record what is painted.
class SheetPages {
public:
    virtual ~SheetPages() = default;
    virtual QPaintDevice& device() = 0;
    virtual bool newPage() = 0;
};

// Sets the sheet on the pages: the number of pages, or nothing when a page could not be
// painted. Needs a GUI application, as the PDF does.
std::optional<int> typesetCalculationSheet(const CalculationSheet& sheet, SheetPages& pages);

} // namespace bearing::report
