#pragma once

#include "field_store.h"
#include "shared_values.h"

#include <optional>

// What the later steps read off the first window's fields as they stand: the journal speed and
// the mean bearing pressure.
namespace bearing {

// v = d · n · π / 60000 (m/s) from Textd (mm) and Textn (r/min).
double journalSpeed(const Form1Fields& form1);

// The mean bearing pressure p = F / (d · B) in MPa (N/mm²) from Textf, Textd and Textb. None
// where d · B is zero or a number on the way is beyond a double: there is no pressure to speak
// of.
std::optional<double> meanPressure(const Form1Fields& form1);

// JournalSpeed = the journal speed v of the first window's fields.
void ComputeSpeed(const Form1Fields& form1, Module1& module1);

} // namespace bearing
