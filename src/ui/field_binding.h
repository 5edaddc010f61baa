#pragma once

#include "field_store.h"

#include <QLineEdit>
#include <QObject>
#include <QSet>
#include <QWidget>

#include <functional>

namespace bearing::ui {

// Keeps the widgets of a window and its sheet in step: what the user does goes to the
// sheet (edits, picks, presses, leaving a field), and every change of the sheet goes to
// the widget named after the field. A numeric field's keystrokes pass the entry filter
// before they reach the field.
class FieldBinding : public QObject {
    Q_OBJECT

public:
    // Binds each field of the sheet to the widget of its name under root.
    FieldBinding(FieldStore& sheet, QWidget* root);

    QWidget* widgetFor(int field) const { return widgets_.value(field); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind(int field, QWidget* widget);
    void show(int field);
    void pushText(int field, const QString& text);
    bool filterInputMethod(int field, QWidget* widget, class QInputMethodEvent* event);

    struct CommitOutcome {
        QString accepted;         // what goes into the field
        bool anyAccepted = false; // a character was taken (and so the selection replaced)
        bool lastRefused = true;  // the filter's verdict on the last character
    };
    static CommitOutcome filterCommit(const QLineEdit& edit, const QString& commit);

    void countEdit(int field, QLineEdit* edit);

    FieldStore& sheet_;
    QHash<int, QWidget*> widgets_;
    // Keystrokes and input-method commits taken into each typed field since its undo history
    // was last emptied.
    QHash<int, int> editsSinceUndoCleared_;
    QHash<QObject*, int> fieldOf_;
    int pushing_ = -1; // the field whose widget is reporting a change right now
    int showing_ = -1; // the field whose widget is being given the sheet's text
};

} // namespace bearing::ui
