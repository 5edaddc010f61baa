#include "accessible_description.h"

#include <QEvent>
#include <QPointer>
#include <QVariant>

namespace bearing::ui {

namespace {

const char* const keptDescription = "bearingKeptDescription";
const char* const watched = "bearingDescriptionsOnShow";

// Sets the descriptions its window's widgets kept while the window was hidden.
class DescriptionsOnShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* window = static_cast<QWidget*>(object);
            QList<QWidget*> widgets = window->findChildren<QWidget*>();
            widgets.prepend(window);
            for (QWidget* widget : std::as_const(widgets)) {
                const QVariant kept = widget->property(keptDescription);
                if (!kept.isValid())
                    continue;
                widget->setProperty(keptDescription, QVariant());
                if (widget->accessibleDescription() != kept.toString())
                    widget->setAccessibleDescription(kept.toString());
            }
        }
        return false;
    }
};

} // namespace

void describe(QWidget* widget, const QString& text) {
    QWidget* window = widget->window();
    if (!window->isVisible()) {
        if (widget->accessibleDescription() == text)
            widget->setProperty(keptDescription, QVariant());
        else
            widget->setProperty(keptDescription, text);
        if (!window->property(watched).toBool()) {
            window->setProperty(watched, true);
            window->installEventFilter(new DescriptionsOnShow(window));
        }
        return;
    }
    widget->setProperty(keptDescription, QVariant());
    if (widget->accessibleDescription() != text)
        widget->setAccessibleDescription(text);
}

} // namespace bearing::ui
