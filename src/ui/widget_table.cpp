#include "widget_table.h"

#include "etched_frame.h"
#include "layout_units.h"
#include "list_combo.h"
#include "sized_label.h"
#include "wrap_label.h"

#include <QLineEdit>
#include <QPushButton>

namespace bearing::ui {

namespace {

QWidget* makeField(Kind kind, const WidgetRow<const char*>& row, const QString& text,
                   QWidget* parent) {
    switch (kind) {
    case Kind::Entry:
        return new QLineEdit(text, parent);
    case Kind::PickList:
        return new ListCombo(false, parent);
    case Kind::EditableList:
        return new ListCombo(true, parent);
    case Kind::Button:
        return new QPushButton(text, parent);
    case Kind::Label:
        break;
    }
    if (row.look == Look::Wrapped)
        return new WrapLabel(text, parent);
    return new SizedLabel(text, px(row.width), parent);
}

QWidget* make(const FieldStore& sheet, std::optional<int> field, const WidgetRow<const char*>& row,
              QWidget* parent) {
    const QString text = QString::fromUtf8(row.text);
    if (field)
        return makeField(sheet.fieldAt(*field).kind, row, text, parent);
    switch (row.look) {
    case Look::Frame:
        return new EtchedFrame(text, parent);
    case Look::Wrapped:
        return new WrapLabel(text, parent);
    case Look::Plain:
        break;
    }
    return new SizedLabel(text, px(row.width), parent);
}

} // namespace

QWidget* buildWidget(QWidget* parent, const FieldStore& sheet, std::optional<int> field,
                     const WidgetRow<const char*>& row) {
    QWidget* w = make(sheet, field, row, parent);
    w->setObjectName(QString::fromLatin1(row.name));
    w->setFont(fontFor(row.font));
    w->setGeometry(twipRect(row.left, row.top, row.width, row.height));
    if (auto* label = qobject_cast<SizedLabel*>(w))
        label->fit();
    return w;
}

} // namespace bearing::ui
