#pragma once

#include "design_sheet.h"
#include "fonts.h"

#include <QString>
#include <QWidget>

#include <initializer_list>

namespace bearing::ui {

// How a widget of a layout looks beyond its place and font: a frame, a caption on one line
// (sized to it), or a caption that wraps in its box. A field of the design sheet is the kind
// of widget the sheet says.
enum class Look { Plain, Frame, Wrapped };

// One row of a window's layout table: positions in twips from the container's corner.
struct WidgetRow {
    const char* name;
    const char* text; // UTF-8
    int left;
    int top;
    int width;
    int height;
    FontRole font = FontRole::Default;
    Look look = Look::Plain;
};

// Creates the widgets of one container, named after the rows. Their children come from
// further calls with the frame or page as parent.
void buildWidgets(QWidget* parent, const Sheet& sheet, std::initializer_list<WidgetRow> rows);

template <typename T = QWidget> T* child(QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}

} // namespace bearing::ui
