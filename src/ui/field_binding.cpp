#include "field_binding.h"

#include "key_codes.h"
#include "list_combo.h"
#include "numeric_filter.h"
#include "sized_label.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>

namespace bearing::ui {

namespace {

QColor backgroundColour(Background background) {
    // A mid grey, clearly darker than the window and the frames around a field, so that a
    // locked field stands out.
    const QColor readOnlyGrey(200, 200, 200);
    return background == Background::ReadOnlyGrey ? readOnlyGrey
                                                  : QApplication::palette().color(QPalette::Base);
}

void showEntries(ListCombo* combo, const Field& f) {
    QSignalBlocker block(combo);
    QStringList current;
    for (int i = 0; i < combo->count(); ++i)
        current << combo->itemText(i);
    if (current != f.entries) {
        combo->clear();
        combo->addItems(f.entries);
    }
    combo->setCurrentIndex(f.chosen);
    if (combo->isEditable() && combo->currentText() != f.text)
        combo->setEditText(f.text);
}

// A line edit keeps every edit typed into it for undo until its text is set from code, which
// the program never does to a field the user types into: a field typed into for hours would
// hold its whole history. Past this many edits the history is let go when the user leaves the
// field; an ordinary visit keeps its undo.
constexpr int undoEditsKept = 1000;

// Empties the field's undo history and leaves text, caret and selection as they were.
void forgetUndo(QLineEdit* edit) {
    const int caret = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = int(edit->selectedText().size());
    const QSignalBlocker quiet(edit);
    // The same text again: nothing changes, and Qt starts a new history.
    edit->setText(edit->text());
    if (selectionStart < 0) {
        edit->setCursorPosition(caret);
    } else if (caret == selectionStart) {
        edit->setSelection(selectionStart + selectionLength, -selectionLength);
    } else {
        edit->setSelection(selectionStart, selectionLength);
    }
}

} // namespace

FieldBinding::FieldBinding(FieldStore& sheet, QWidget* root) : QObject(root), sheet_(sheet) {
    for (int id = 0; id < sheet.count(); ++id) {
        QWidget* w = root->findChild<QWidget*>(QString::fromLatin1(sheet.nameAt(id)));
        if (!w)
            continue;
        widgets_.insert(id, w);
        fieldOf_.insert(w, id);
        bind(id, w);
        show(id);
    }
    connect(&sheet, &FieldStore::fieldChanged, this, &FieldBinding::show);
}

void FieldBinding::bind(int field, QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, field](const QString& text) { pushText(field, text); });
        edit->installEventFilter(this);
    } else if (auto* combo = qobject_cast<ListCombo*>(widget)) {
        if (combo->isEditable())
            connect(combo, &QComboBox::editTextChanged, this,
                    [this, field](const QString& text) { pushText(field, text); });
        connect(combo, &ListCombo::picked, this,
                [this, field](int index) { sheet_.chooseAt(field, index); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this,
                [this, field] { sheet_.fireAt(field, Event::Pressed); });
        button->installEventFilter(this);
    }
}

void FieldBinding::pushText(int field, const QString& text) {
    // The widget repeating what the sheet just gave it is no edit of the user's.
    if (field == showing_)
        return;
    const int outer = pushing_;
    pushing_ = field;
    sheet_.editTextAt(field, text);
    pushing_ = outer;
}

void FieldBinding::show(int field) {
    QWidget* w = widgets_.value(field);
    if (!w)
        return;
    const Field& f = sheet_.fieldAt(field);
    w->setEnabled(f.enabled);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // Only when different, so that the caret stays where the user is typing.
        if (edit->text() != f.text) {
            const int outer = showing_;
            showing_ = field;
            edit->setText(f.text);
            showing_ = outer;
            // A written result shows from its start, like a freshly filled field.
            if (!edit->hasFocus())
                edit->setCursorPosition(0);
        }
        edit->setReadOnly(f.readOnly);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, backgroundColour(f.background));
        // A disabled result (p, v, pv) must still be read on the grey: a dark grey text.
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(109, 109, 109));
        edit->setPalette(palette);
    } else if (auto* combo = qobject_cast<ListCombo*>(w)) {
        // While the list itself reports a new text (typed, or stepped to by a key), it
        // already shows it; setting it back would undo the step before it is reported.
        if (field != pushing_)
            showEntries(combo, f);
    } else if (auto* label = qobject_cast<SizedLabel*>(w)) {
        if (label->text() != f.text)
            label->setCaption(f.text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text() != f.text)
            label->setText(f.text);
    }
}

bool FieldBinding::eventFilter(QObject* watched, QEvent* event) {
    const auto it = fieldOf_.constFind(watched);
    if (it == fieldOf_.cend())
        return false;
    const int field = *it;
    // Enter presses the button that has the focus, as Space does: a design by keys alone.
    if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            key->modifiers() & ~Qt::KeypadModifier)
            return false;
        button->click();
        return true;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        countEdit(field, edit);
        if (sheet_.fieldAt(field).typing == Typing::Numeric) {
            if (const auto code = characterCode(*static_cast<QKeyEvent*>(event)))
                FilterNumericKey(sheet_, field, *code);
        }
        break;
    case QEvent::InputMethod:
        countEdit(field, edit);
        if (sheet_.fieldAt(field).typing == Typing::Numeric)
            return filterInputMethod(field, static_cast<QWidget*>(watched),
                                     static_cast<QInputMethodEvent*>(event));
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason)
            sheet_.fireAt(field, Event::FocusLeft);
        // A result the user moves on from shows its start again, where a long number's leading
        // digits are: Tab into it selected the whole text and scrolled it to its end. A field
        // the user types into keeps the caret where it was left, since a failed check puts the
        // focus back there and the next key must land where the user stopped. A menu over the
        // field or another window in front leaves the caret where it was.
        if (sheet_.fieldAt(field).typing == Typing::None && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason) {
            if (edit)
                edit->setCursorPosition(0);
        }
        if (edit && reason != Qt::PopupFocusReason &&
            editsSinceUndoCleared_.value(field) >= undoEditsKept) {
            forgetUndo(edit);
            editsSinceUndoCleared_.remove(field);
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void FieldBinding::countEdit(int field, QLineEdit* edit) {
    if (edit && sheet_.fieldAt(field).typing != Typing::None)
        ++editsSinceUndoCleared_[field];
}

bool FieldBinding::filterInputMethod(int field, QWidget* widget, QInputMethodEvent* event) {
    // An input method commits text without key presses; each committed character counts
    // as one keystroke, so a Chinese input method cannot bypass the filter.
    const QString commit = event->commitString();
    if (commit.isEmpty())
        return false;
    auto* edit = static_cast<QLineEdit*>(widget);
    const CommitOutcome outcome = filterCommit(*edit, commit);
    if (outcome.anyAccepted) {
        sheet_.setReadOnlyAt(field, false);
        edit->insert(outcome.accepted);
    }
    // The state that stays is the last keystroke's.
    sheet_.setReadOnlyAt(field, outcome.lastRefused);
    return true;
}

FieldBinding::CommitOutcome FieldBinding::filterCommit(const QLineEdit& edit,
                                                       const QString& commit) {
    // What typing the characters one after the other would insert, worked out in one pass
    // over the commit: the filter sees the text before each character, and the first
    // character taken replaces the selection. A long commit then costs one insertion, not
    // one per character.
    const QString text = edit.text();
    const int from = edit.hasSelectedText() ? edit.selectionStart() : edit.cursorPosition();
    const int selected = edit.hasSelectedText() ? edit.selectionEnd() - from : 0;
    const QString rest = text.left(from) + text.mid(from + selected);
    const bool textHasPoint = text.contains(u'.');
    const bool restHasPoint = rest.contains(u'.');
    const qsizetype room = std::max<qsizetype>(0, edit.maxLength() - rest.size());
    CommitOutcome outcome;
    bool insertedPoint = false;
    for (const QChar c : commit) {
        const bool afterSelection = outcome.anyAccepted;
        const bool hasPoint = afterSelection ? restHasPoint || insertedPoint : textHasPoint;
        const bool empty =
            afterSelection ? rest.isEmpty() && outcome.accepted.isEmpty() : text.isEmpty();
        outcome.lastRefused = refusesNumericKey(hasPoint, empty, c.unicode());
        if (outcome.lastRefused)
            continue;
        outcome.anyAccepted = true;
        // A full field drops what does not fit, as it would each typed character.
        if (outcome.accepted.size() < room) {
            outcome.accepted += c;
            insertedPoint = insertedPoint || c == u'.';
        }
    }
    return outcome;
}

} // namespace bearing::ui
