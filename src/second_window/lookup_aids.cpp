#include "lookup_aids.h"

#include "interpolation.h"
#include "numbers.h"

#include <cmath>
#include <limits>
#include <optional>

namespace bearing::second_window {

namespace {

// The shared interpolation values are single precision. A number beyond that range has no
// single-precision value, so it counts as a fault rather than becoming an infinity.
std::optional<float> toSingle(double value) {
    if (!(std::fabs(value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(value);
}

void interpolatePanel(Design& design, const LookupPanel& panel) {
    const Form2Fields& form2 = design.form2;
    const auto read = [&form2](Form2Id id) { return toSingle(form2.number(id)); };
    const std::optional<float> x = read(panel.known);
    const std::optional<float> x1 = read(panel.lowerArg);
    const std::optional<float> x2 = read(panel.upperArg);
    const std::optional<float> y1 = read(panel.lowerValue);
    const std::optional<float> y2 = read(panel.upperValue);
    if (!x || !x1 || !x2 || !y1 || !y2)
        return;

    Module1& m = design.module1;
    m.InterpX = *x;
    m.InterpX1 = *x1;
    m.InterpX2 = *x2;
    m.InterpY1 = *y1;
    m.InterpY2 = *y2;
    // Equal bounds (also both still empty) give no line to follow: the result stays as it was.
    if (!Interpolate(m))
        return;
    design.form2.setText(panel.result, FormatNumber(m.InterpY, maskOf(panel.result)));
}

void attachPanel(Design& design, const LookupPanel& panel) {
    Form2Fields& form2 = design.form2;
    const std::array<Form2Id, 5> entryOrder{panel.known, panel.lowerArg, panel.upperArg,
                                            panel.lowerValue, panel.upperValue};
    for (size_t i = 0; i + 1 < entryOrder.size(); ++i) {
        const Form2Id next = entryOrder[i + 1];
        form2.on(entryOrder[i], Event::TextChanged, [&form2, next] { form2.unlock(next); });
    }
    form2.on(panel.upperValue, Event::TextChanged,
             [&design, panel] { interpolatePanel(design, panel); });
}

} // namespace

const std::array<LookupPanel, 3>& lookupPanels() {
    using namespace form2;
    static const std::array<LookupPanel, 3> panels{{
        {epsilonPanelKnown, epsilonPanelLowerArgument, epsilonPanelUpperArgument,
         epsilonPanelLowerValue, epsilonPanelUpperValue, epsilonPanelResult},
        {frictionPanelKnown, frictionPanelLowerArgument, frictionPanelUpperArgument,
         frictionPanelLowerValue, frictionPanelUpperValue, frictionPanelResult},
        {flowPanelKnown, flowPanelLowerArgument, flowPanelUpperArgument, flowPanelLowerValue,
         flowPanelUpperValue, flowPanelResult},
    }};
    return panels;
}

void attachLookupAids(Design& design) {
    for (const LookupPanel& panel : lookupPanels())
        attachPanel(design, panel);
}

} // namespace bearing::second_window
