#include "field_store.h"

#include "numbers.h"

namespace bearing {

namespace {

#define BEARING_SPEC(name, kind, typing, start, meaning, written, quantity)                        \
    FieldSpec{#name, Kind::kind, Typing::typing, Start::start, Written::written},
constexpr FieldSpec form1Specs[] = {BEARING_FORM1_FIELDS(BEARING_SPEC)};
constexpr FieldSpec form2Specs[] = {BEARING_FORM2_FIELDS(BEARING_SPEC)};
#undef BEARING_SPEC
#define BEARING_MEANING(name, kind, typing, start, meaning, written, quantity) #meaning,
constexpr const char* form1Meanings[] = {BEARING_FORM1_FIELDS(BEARING_MEANING)};
constexpr const char* form2Meanings[] = {BEARING_FORM2_FIELDS(BEARING_MEANING)};
#undef BEARING_MEANING
static_assert(std::size(form1Specs) == static_cast<size_t>(Form1Id::Count));
static_assert(std::size(form2Specs) == static_cast<size_t>(Form2Id::Count));

Mask maskOfSpec(const FieldSpec& spec) {
    switch (spec.written) {
    case Written::Decimals2:
        return Mask::Decimals2;
    case Written::Decimals3:
        return Mask::Decimals3;
    case Written::Decimals4:
        return Mask::Decimals4;
    case Written::Decimals6:
        return Mask::Decimals6;
    case Written::Scientific:
        return Mask::Scientific;
    case Written::Typed:
    case Written::General:
        break;
    }
    qFatal("%s is not written through a mask", spec.name);
}

Field startingField(const FieldSpec& spec) {
    Field f;
    f.kind = spec.kind;
    f.typing = spec.typing;
    const bool entry = spec.kind == Kind::Entry;
    f.readOnly = entry && spec.start != Start::Open;
    f.background = f.readOnly ? Background::ReadOnlyGrey : Background::Window;
    f.enabled = spec.start != Start::Disabled;
    return f;
}

} // namespace

const std::span<const FieldSpec> form1Table() {
    return form1Specs;
}

const std::span<const FieldSpec> form2Table() {
    return form2Specs;
}

const char* nameOf(Form1Id id) {
    return form1Specs[static_cast<size_t>(id)].name;
}

const char* nameOf(Form2Id id) {
    return form2Specs[static_cast<size_t>(id)].name;
}

const char* meaningOf(Form1Id id) {
    return form1Meanings[static_cast<size_t>(id)];
}

const char* meaningOf(Form2Id id) {
    return form2Meanings[static_cast<size_t>(id)];
}

FieldStore::FieldStore(std::span<const FieldSpec> table, QObject* parent)
    : QObject(parent), table_(table), reactions_(table.size()) {
    fields_.reserve(table.size());
    for (const FieldSpec& spec : table)
        fields_.push_back(startingField(spec));
}

int FieldStore::find(const QString& name) const {
    for (size_t i = 0; i < table_.size(); ++i)
        if (name == QLatin1String(table_[i].name))
            return static_cast<int>(i);
    return -1;
}

void FieldStore::setTextAt(int id, const QString& text) {
    writeText(id, text, true);
}

void FieldStore::editTextAt(int id, const QString& text) {
    writeText(id, text, false);
}

void FieldStore::writeText(int id, const QString& text, bool byProgram) {
    Field& f = mutableAt(id);
    f.text = text;
    f.writtenByProgram = byProgram;
    emit fieldChanged(id);
    fireAt(id, Event::TextChanged);
}

double FieldStore::numberAt(int id) const {
    const Field& f = fieldAt(id);
    return f.writtenByProgram ? readShownNumber(f.text) : ReadNumber(f.text);
}

void FieldStore::setReadOnlyAt(int id, bool readOnly) {
    update(id, &Field::readOnly, readOnly);
}

void FieldStore::setBackgroundAt(int id, Background background) {
    update(id, &Field::background, background);
}

void FieldStore::setEnabledAt(int id, bool enabled) {
    update(id, &Field::enabled, enabled);
}

template <typename T> void FieldStore::update(int id, T Field::*part, T value) {
    Field& f = mutableAt(id);
    // A state set again is no change; only a text is (see writeText).
    if (f.*part == value)
        return;
    f.*part = value;
    emit fieldChanged(id);
}

void FieldStore::setEntriesAt(int id, const QStringList& entries) {
    Field& f = mutableAt(id);
    f.entries = entries;
    if (f.chosen >= entries.size())
        f.chosen = -1;
    emit fieldChanged(id);
}

void FieldStore::chooseAt(int id, int index) {
    Field& f = mutableAt(id);
    if (index < -1 || index >= f.entries.size())
        return;
    f.chosen = index;
    f.text = index >= 0 ? f.entries.at(index) : QString();
    f.writtenByProgram = false;
    emit fieldChanged(id);
    fireAt(id, Event::TextChanged);
    fireAt(id, Event::Chosen);
}

void FieldStore::restart() {
    for (size_t i = 0; i < table_.size(); ++i)
        fields_[i] = startingField(table_[i]);
    for (int id = 0; id < count(); ++id)
        emit fieldChanged(id);
}

void FieldStore::onAt(int id, Event event, Reaction reaction) {
    reactions_.at(static_cast<size_t>(id))[static_cast<size_t>(event)].push_back(
        std::move(reaction));
}

void FieldStore::fireAt(int id, Event event) {
    // Copy: a reaction may register further reactions without invalidating this loop.
    const auto reactions = reactions_.at(static_cast<size_t>(id))[static_cast<size_t>(event)];
    for (const Reaction& reaction : reactions)
        reaction();
}

Mask maskOf(Form1Id id) {
    return maskOfSpec(form1Specs[static_cast<size_t>(id)]);
}

Mask maskOf(Form2Id id) {
    return maskOfSpec(form2Specs[static_cast<size_t>(id)]);
}

} // namespace bearing
