#pragma once

#include "design.h"

#include <QObject>

namespace bearing::ui {

// Calls `onChange` on every change of a field of either window, at once, within the write that
// changed it, for as long as `context` lives.
template <typename Callback>
void followDesign(const Design& design, const QObject* context, Callback onChange) {
    QObject::connect(&design.form1, &FieldStore::fieldChanged, context, onChange);
    QObject::connect(&design.form2, &FieldStore::fieldChanged, context, onChange);
}

} // namespace bearing::ui
