#pragma once

#include "field_store.h"
#include "layout_names.h"

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <optional>

namespace bearing::ui {

// How a screen reader announces a field: by the label in front of it (and, in the look-up
// panels, the caption of its row before its own), or by a name of its own where no label
// names it alone; then the unit or hint that follows it.
template <typename Name> struct Announcement {
    Name field;
    std::optional<Name> label = {};    // the label in front of the field
    std::optional<Name> rowLabel = {}; // the caption of the field's row, said first
    QString name = {};                 // where no label names the field alone
    std::optional<Name> unitLabel = {};
    QString unit = {}; // where the unit stands in another field's label
};

// Pairs each field under root with its label (QLabel::setBuddy) and gives it its accessible
// name and, where one follows it, its unit as the accessible description. Buttons announce
// their own captions.
void announce(QWidget* root, std::initializer_list<Announcement<Form1Name>> announcements);
void announce(QWidget* root, std::initializer_list<Announcement<Form2Name>> announcements);

// Verdict labels: a screen reader hears each new verdict as it is shown, whichever control has
// the focus then (a failed check moves the focus elsewhere). The label is a notification to
// it, and shows itself anew whenever the check writes it.
void announceVerdicts(QWidget* root, const Form1Fields& sheet,
                      std::initializer_list<Form1Id> labels);
void announceVerdicts(QWidget* root, const Form2Fields& sheet,
                      std::initializer_list<Form2Id> labels);

} // namespace bearing::ui
