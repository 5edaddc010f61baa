#pragma once

#include "fonts.h"

#include <QString>
#include <QWidget>

#include <initializer_list>

namespace bearing::ui {

enum class WidgetKind {
    Frame,     // group box with a caption
    Label,     // sized to its text on one line
    WrapLabel, // keeps its box and wraps inside it
    Entry,
    PickList,
    EditableList,
    Button,
};

// One row of a window's layout table: positions in twips from the container's corner.
struct WidgetRow {
    const char* name;
    WidgetKind kind;
    const char* text; // UTF-8
    int left;
    int top;
    int width;
    int height;
    FontRole font = FontRole::Default;
};

// Creates the widgets of one container, named after the rows. Frames' captions use
// frameFont; their children come from further calls with the frame as parent.
void buildWidgets(QWidget* parent, std::initializer_list<WidgetRow> rows);

// Resizes a sized-to-text label to its caption; the label keeps its position and height.
void fitLabelToText(QWidget* label);

template <typename T = QWidget> T* child(QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}

} // namespace bearing::ui
