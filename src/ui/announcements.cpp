#include "announcements.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace bearing::ui {

namespace {

template <typename Name> QLabel* labelOf(QWidget* root, const std::optional<Name>& name) {
    return name ? root->findChild<QLabel*>(QString::fromLatin1(name->name())) : nullptr;
}

template <typename Name> QString textOf(QWidget* root, const std::optional<Name>& name) {
    const QLabel* label = labelOf(root, name);
    return label ? label->text() : QString();
}

template <typename Name>
void announceAll(QWidget* root, std::initializer_list<Announcement<Name>> all) {
    for (const Announcement<Name>& a : all) {
        QWidget* field = root->findChild<QWidget*>(QString::fromLatin1(a.field.name()));
        Q_ASSERT(field);
        QString name = a.name.isEmpty() ? textOf(root, a.label) : a.name;
        if (a.rowLabel)
            name.prepend(textOf(root, a.rowLabel));
        // The label in front takes the user to its field (and names it, for any tool that
        // asks the label); the name itself is given to the field as well.
        if (QLabel* label = labelOf(root, a.label))
            label->setBuddy(field);
        field->setAccessibleName(name);
        // An editable list types into a field of its own, which is what takes the focus.
        if (auto* list = qobject_cast<QComboBox*>(field); list && list->lineEdit())
            list->lineEdit()->setAccessibleName(name);
        const QString unit = a.unit.isEmpty() ? textOf(root, a.unitLabel) : a.unit;
        if (!unit.isEmpty())
            field->setAccessibleDescription(unit);
    }
}

const char* const verdictProperty = "bearingVerdict";

// A verdict label as a screen reader meets it: a notification, said when it shows, whose
// name is the verdict.
class AccessibleVerdict : public QAccessibleWidget {
public:
    explicit AccessibleVerdict(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* verdictFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(verdictProperty).toBool())
        return new AccessibleVerdict(label);
    return nullptr;
}

template <typename Id>
void announceVerdictsOf(QWidget* root, const FormFields<Id>& sheet,
                        std::initializer_list<Id> labels) {
    static const bool installed = [] {
        QAccessible::installFactory(verdictFactory);
        return true;
    }();
    (void)installed;
    for (Id id : labels) {
        QPointer<QLabel> label = root->findChild<QLabel*>(QString::fromLatin1(nameOf(id)));
        Q_ASSERT(label);
        label->setProperty(verdictProperty, true);
        // The binding has written the label by the time this runs: it connected first.
        QObject::connect(&sheet, &FieldStore::fieldChanged, label, [label, id](int changed) {
            if (changed != FormFields<Id>::index(id) || !label || label->text().isEmpty())
                return;
            QAccessibleEvent shown(label.data(), QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        });
    }
}

} // namespace

void announceVerdicts(QWidget* root, const Form1Fields& sheet,
                      std::initializer_list<Form1Id> labels) {
    announceVerdictsOf(root, sheet, labels);
}

void announceVerdicts(QWidget* root, const Form2Fields& sheet,
                      std::initializer_list<Form2Id> labels) {
    announceVerdictsOf(root, sheet, labels);
}

void announce(QWidget* root, std::initializer_list<Announcement<Form1Name>> announcements) {
    announceAll(root, announcements);
}

void announce(QWidget* root, std::initializer_list<Announcement<Form2Name>> announcements) {
    announceAll(root, announcements);
}

} // namespace bearing::ui
