#pragma once

#include <QWidget>

#include <initializer_list>

namespace bearing::ui {

// How a screen reader announces a field: by the label in front of it (and, in the look-up
// panels, the caption of its row before its own), or by a name of its own where no label
// names it alone; then the unit or hint that follows it.
struct Announcement {
    const char* field;
    const char* label = nullptr;    // the label in front of the field
    const char* rowLabel = nullptr; // the caption of the field's row, said first
    const char* name = nullptr;     // where no label names the field alone (UTF-8)
    const char* unitLabel = nullptr;
    const char* unit = nullptr; // where the unit stands in another field's label (UTF-8)
};

// Pairs each field under root with its label (QLabel::setBuddy) and gives it its accessible
// name and, where one follows it, its unit as the accessible description. Buttons announce
// their own captions.
void announce(QWidget* root, std::initializer_list<Announcement> announcements);

} // namespace bearing::ui
