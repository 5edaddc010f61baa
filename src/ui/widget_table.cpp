#include "widget_table.h"

#include "list_combo.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace bearing::ui {

namespace {

QWidget* make(WidgetKind kind, const QString& text, QWidget* parent) {
    switch (kind) {
    case WidgetKind::Frame:
        return new QGroupBox(text, parent);
    case WidgetKind::Label: {
        auto* label = new QLabel(text, parent);
        label->setProperty("sizedToText", true);
        return label;
    }
    case WidgetKind::WrapLabel: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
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
        if (row.kind == WidgetKind::Label)
            fitLabelToText(w);
    }
}

void fitLabelToText(QWidget* w) {
    auto* label = qobject_cast<QLabel*>(w);
    if (!label || !label->property("sizedToText").toBool())
        return;
    const int width = label->text().isEmpty() ? 1 : label->sizeHint().width();
    label->resize(width, label->height());
}

} // namespace bearing::ui
