#pragma once

#include "field_table.h"
#include "numbers.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace bearing {

#define BEARING_ENUMERATOR(name, ...) name,
enum class Form1Id { BEARING_FORM1_FIELDS(BEARING_ENUMERATOR) Count };
enum class Form2Id { BEARING_FORM2_FIELDS(BEARING_ENUMERATOR) Count };
#undef BEARING_ENUMERATOR

// The fields by what they hold, for code away from the windows: form1::load is Textf.
#define BEARING_ALIAS(window, name, kind, typing, start, meaning, written, quantity)               \
    inline constexpr window##Id meaning = window##Id::name;
#define BEARING_FORM1_ALIAS(...) BEARING_ALIAS(Form1, __VA_ARGS__)
#define BEARING_FORM2_ALIAS(...) BEARING_ALIAS(Form2, __VA_ARGS__)
namespace form1 {
BEARING_FORM1_FIELDS(BEARING_FORM1_ALIAS)
} // namespace form1
namespace form2 {
BEARING_FORM2_FIELDS(BEARING_FORM2_ALIAS)
} // namespace form2
#undef BEARING_FORM2_ALIAS
#undef BEARING_FORM1_ALIAS
#undef BEARING_ALIAS

const char* nameOf(Form1Id id);
const char* nameOf(Form2Id id);
// What the field holds, by the name code away from the windows uses ("load" for Textf): the
// readable name files written for other programs give it.
const char* meaningOf(Form1Id id);
const char* meaningOf(Form2Id id);

// The mask a result is written with, as the field table gives it: the engine rounds by it, the
// reaction writes by it, the calculation sheet prints by it. Only for a field written through
// a mask; any other asks for a fault.
Mask maskOf(Form1Id id);
Mask maskOf(Form2Id id);

enum class Background {
    Window,       // the normal entry background
    ReadOnlyGrey, // the read-only grey of locked fields
};

enum class Kind { Entry, PickList, EditableList, Label, Button };

// How the user's keystrokes reach an entry field: through the numeric filter, or as typed.
// Fields that only the program writes take none.
enum class Typing { None, Numeric, Free };

enum class Start { Open, Locked, Disabled };

// How the program writes a result into the field: through one of the masks, in the general
// format (15 significant digits), or not at all.
enum class Written { Typed, General, Decimals2, Decimals3, Decimals4, Decimals6, Scientific };

// A line of the field table.
struct FieldSpec {
    const char* name;
    Kind kind;
    Typing typing;
    Start start;
    Written written;
};

enum class Event { TextChanged, FocusLeft, Chosen, Pressed };

// What one widget holds of a design. Lists keep their entries and chosen index; an editable
// list's text may also be typed; a label's caption is its text.
struct Field {
    Kind kind = Kind::Entry;
    Typing typing = Typing::None;
    QString text;
    bool writtenByProgram = false; // the text is a result, not what the user typed
    bool readOnly = false;
    Background background = Background::Window;
    bool enabled = true;
    QStringList entries;
    int chosen = -1;
};

// The fields of one window and the reactions registered on them. Writing a text runs the
// field's change reaction at once, to completion, before the writer continues; that is how
// the cascades of a design run. Every write is a change, also of the same text: a result
// written again from other inputs must still pass itself on.
class FieldStore : public QObject {
    Q_OBJECT

public:
    using Reaction = std::function<void()>;

    // The fields as the table lists them, each in its starting state.
    explicit FieldStore(std::span<const FieldSpec> table, QObject* parent = nullptr);

    const Field& fieldAt(int id) const { return fields_.at(static_cast<size_t>(id)); }
    int count() const { return static_cast<int>(fields_.size()); }
    const char* nameAt(int id) const { return table_[static_cast<size_t>(id)].name; }
    // The field of that widget name, or -1.
    int find(const QString& name) const;

    // A text the program writes: a result, read back as it is shown.
    void setTextAt(int id, const QString& text);
    // A text the user typed, pasted or chose, read by the leading-number rule.
    void editTextAt(int id, const QString& text);
    // The field's value: a result as it is shown (its exponent too), a typed text by its
    // leading number.
    double numberAt(int id) const;
    void setReadOnlyAt(int id, bool readOnly);
    void setBackgroundAt(int id, Background background);
    void setEnabledAt(int id, bool enabled);
    void setEntriesAt(int id, const QStringList& entries);
    // A pick from the list by the user: the entry becomes the text, then the choice reaction.
    void chooseAt(int id, int index);
    void onAt(int id, Event event, Reaction reaction);
    void fireAt(int id, Event event);
    // Every field back in its starting state, as at a fresh start; the reactions stay.
    void restart();

signals:
    // Any part of the field changed (text, state or entries); the windows follow it.
    void fieldChanged(int id);

private:
    Field& mutableAt(int id) { return fields_.at(static_cast<size_t>(id)); }
    void writeText(int id, const QString& text, bool byProgram);
    template <typename T> void update(int id, T Field::*part, T value);

    std::span<const FieldSpec> table_;
    std::vector<Field> fields_;
    std::vector<std::array<std::vector<Reaction>, 4>> reactions_;
};

const std::span<const FieldSpec> form1Table();
const std::span<const FieldSpec> form2Table();

// The sheet of one window, addressed by the widget names of that window.
template <typename Id> class FormFields : public FieldStore {
public:
    FormFields();

    const Field& field(Id id) const { return fieldAt(index(id)); }
    const QString& text(Id id) const { return field(id).text; }
    double number(Id id) const { return numberAt(index(id)); }
    // The field's number where the user has given one: none for a field that holds no number
    // (an empty one above all) or one beyond a double's range.
    std::optional<double> given(Id id) const {
        if (!holdsNumber(text(id)))
            return std::nullopt;
        const double value = number(id);
        return allFinite({value}) ? std::optional(value) : std::nullopt;
    }
    void setText(Id id, const QString& text) { setTextAt(index(id), text); }
    void edit(Id id, const QString& text) { editTextAt(index(id), text); }
    void setReadOnly(Id id, bool readOnly) { setReadOnlyAt(index(id), readOnly); }
    void setBackground(Id id, Background background) { setBackgroundAt(index(id), background); }
    void setEnabled(Id id, bool enabled) { setEnabledAt(index(id), enabled); }
    void setEntries(Id id, const QStringList& entries) { setEntriesAt(index(id), entries); }
    void choose(Id id, int entry) { chooseAt(index(id), entry); }
    void on(Id id, Event event, Reaction reaction) { onAt(index(id), event, std::move(reaction)); }
    void fire(Id id, Event event) { fireAt(index(id), event); }
    // Locked fields that the entry order opens: editable from now on, on the entry background.
    void unlock(Id id) {
        setReadOnly(id, false);
        setBackground(id, Background::Window);
    }

    static int index(Id id) { return static_cast<int>(id); }
};

template <> inline FormFields<Form1Id>::FormFields() : FieldStore(form1Table()) {}
template <> inline FormFields<Form2Id>::FormFields() : FieldStore(form2Table()) {}

using Form1Fields = FormFields<Form1Id>;
using Form2Fields = FormFields<Form2Id>;

} // namespace bearing
