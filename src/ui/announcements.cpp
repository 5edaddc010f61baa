#include "announcements.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace bearing::ui {

namespace {

QString textOf(QWidget* root, const char* label) {
    if (!label)
        return {};
    auto* shown = root->findChild<QLabel*>(QString::fromLatin1(label));
    return shown ? shown->text() : QString();
}

} // namespace

void announce(QWidget* root, std::initializer_list<Announcement> announcements) {
    for (const Announcement& a : announcements) {
        QWidget* field = root->findChild<QWidget*>(QString::fromLatin1(a.field));
        if (!field)
            continue;
        QString name = a.name ? QString::fromUtf8(a.name) : textOf(root, a.label);
        if (a.rowLabel)
            name.prepend(textOf(root, a.rowLabel));
        // The label in front takes the user to its field (and names it, for any tool that
        // asks the label); the name itself is given to the field as well.
        if (a.label)
            if (auto* label = root->findChild<QLabel*>(QString::fromLatin1(a.label)))
                label->setBuddy(field);
        field->setAccessibleName(name);
        // An editable list types into a field of its own, which is what takes the focus.
        if (auto* list = qobject_cast<QComboBox*>(field); list && list->lineEdit())
            list->lineEdit()->setAccessibleName(name);
        const QString unit = a.unit ? QString::fromUtf8(a.unit) : textOf(root, a.unitLabel);
        if (!unit.isEmpty())
            field->setAccessibleDescription(unit);
    }
}

} // namespace bearing::ui
