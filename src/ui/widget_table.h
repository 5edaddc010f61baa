#pragma once

#include "field_store.h"
#include "fonts.h"
#include "layout_names.h"

#include <QString>
#include <QWidget>

#include <initializer_list>

namespace bearing::ui {

// How a widget of a layout looks beyond its place and font: a frame, a caption on one line
// (sized to it), or a caption that wraps in its box. A field of the design sheet is the kind
// of widget the sheet says.
enum class Look { Plain, Frame, Wrapped };

// The windows' two 9-point faces, as the layout tables name them.
inline constexpr auto bold9 = FontRole::SmallBold;
inline constexpr auto small9 = FontRole::Small;

// One row of a window's layout table: positions in twips from the container's corner.
template <typename Name> struct WidgetRow {
    Name name;
    const char* text; // UTF-8
    int left;
    int top;
    int width;
    int height;
    FontRole font = FontRole::Default;
    Look look = Look::Plain;
};

using Form1Row = WidgetRow<Form1Name>;
using Form2Row = WidgetRow<Form2Name>;

// Creates one widget of a container, named after its row: a field of the sheet as its kind
// says, or a caption.
QWidget* buildWidget(QWidget* parent, const FieldStore& sheet, std::optional<int> field,
                     const WidgetRow<const char*>& row);

// Creates the widgets of one container, named after the rows. Their children come from
// further calls with the frame or page as parent.
template <typename Name>
void buildWidgets(QWidget* parent, const FieldStore& sheet,
                  std::initializer_list<WidgetRow<Name>> rows) {
    for (const WidgetRow<Name>& row : rows)
        buildWidget(parent, sheet, row.name.field(),
                    {row.name.name(), row.text, row.left, row.top, row.width, row.height, row.font,
                     row.look});
}

inline void buildWidgets(QWidget* parent, const Form1Fields& sheet,
                         std::initializer_list<Form1Row> rows) {
    buildWidgets<Form1Name>(parent, sheet, rows);
}
inline void buildWidgets(QWidget* parent, const Form2Fields& sheet,
                         std::initializer_list<Form2Row> rows) {
    buildWidgets<Form2Name>(parent, sheet, rows);
}

template <typename T = QWidget> T* child(QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}
template <typename T = QWidget> T* child(QWidget* root, Form1Caption id) {
    return child<T>(root, nameOf(id));
}
template <typename T = QWidget> T* child(QWidget* root, Form2Caption id) {
    return child<T>(root, nameOf(id));
}

} // namespace bearing::ui
