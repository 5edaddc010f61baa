/*
 * Builds the calculation sheet's eight sections in window order, working the shared basics out
 * once from the design and handing them, with the reading checks, to each section builder.
 */
#include "sheet_steps.h"

#include "sheet_step_lines.h"

namespace bearing::report {

QList<SheetSection> windowSteps(const Design& design, const ReadingChecks& readChecks) {
    using namespace steps;
    const Basics x = basicsOf(design);
    return {
        knownConditions(design),
        bearingForm(design),
        widthSection(design, x),
        materialSection(design, x, readChecks),
        lubricantSection(design, x, readChecks),
        filmSection(design, x, readChecks),
        thermalSection(design, x, readChecks),
        frictionSection(design, x),
    };
}

} // namespace bearing::report
