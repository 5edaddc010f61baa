#include "widget_table.h"

#include "classic_frame.h"
#include "layout_units.h"
#include "list_combo.h"
#include "wrap_label.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace bearing::ui {

namespace {

QWidget* make(WidgetKind kind, const QString& text, QWidget* parent) {
    switch (kind) {
    case WidgetKind::Frame:
        return new ClassicFrame(text, parent);
    case WidgetKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setProperty("sizedToText", true);
        return label;
    }
    case WidgetKind::WrapLabel:
        return new WrapLabel(text, parent);
    case WidgetKind::Entry:
        return new QLineEdit(text, parent);
    case WidgetKind::PickList:
        return new ListCombo(false, parent);
    case WidgetKind::EditableList:
        return new ListCombo(true, parent);
    case WidgetKind::Button:
        return new QPushButton(text, parent);
    }
    return nullptr;
}

} // namespace

void buildWidgets(QWidget* parent, std::initializer_list<WidgetRow> rows) {
    for (const WidgetRow& row : rows) {
        QWidget* w = make(row.kind, QString::fromUtf8(row.text), parent);
        w->setObjectName(QString::fromLatin1(row.name));
        w->setFont(fontFor(row.font));
        w->setGeometry(twipRect(row.left, row.top, row.width, row.height));
        if (row.kind == WidgetKind::Label) {
            w->setProperty("tableWidth", px(row.width));
            fitLabelToText(w);
        }
    }
}

void fitLabelToText(QWidget* w) {
    auto* label = qobject_cast<QLabel*>(w);
    if (!label || !label->property("sizedToText").toBool())
        return;
    // The layout's widths are those of a face whose Latin letters are half as wide as a
    // Chinese character; where our face runs wider, the label is condensed to its width.
    label->setFont(atNaturalWidth(label->font()));
    const int natural = label->text().isEmpty() ? 1 : label->sizeHint().width();
    const int tableWidth = label->property("tableWidth").toInt();
    if (tableWidth > 0 && natural > tableWidth)
        label->setFont(condensed(label->font(), std::max(70, 100 * tableWidth / natural)));
    label->resize(label->text().isEmpty() ? 1 : label->sizeHint().width(), label->height());
}

} // namespace bearing::ui
