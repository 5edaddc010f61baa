#include "second_window.h"

#include "film_thickness.h"
#include "friction.h"
#include "load_coefficient.h"
#include "lookup_aids.h"
#include "navigation.h"
#include "thermal_balance.h"

namespace bearing::second_window {

void attach(Design& design) {
    attachLoadCoefficient(design);
    attachFilmThickness(design);
    attachLookupAids(design);
    attachThermalBalance(design);
    attachFriction(design);
    attachNavigation(design);
}

} // namespace bearing::second_window
