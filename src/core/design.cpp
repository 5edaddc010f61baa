#include "design.h"

#include "catalogues.h"

namespace bearing {

Design::Design() {
    setUpLists();
}

void Design::restart() {
    form1.restart();
    form2.restart();
    module1 = {};
    setUpLists();
}

namespace {

bool holdsInput(const FieldStore& fields, const FieldStore& fresh) {
    for (int id = 0; id < fields.count(); ++id) {
        const Field& field = fields.fieldAt(id);
        const bool typedOrChosen = (field.kind == Kind::Entry && field.typing != Typing::None) ||
                                   field.kind == Kind::PickList || field.kind == Kind::EditableList;
        if (typedOrChosen && field.text != fresh.fieldAt(id).text)
            return true;
    }
    return false;
}

} // namespace

bool Design::holdsInput() const {
    static const Design fresh;
    return bearing::holdsInput(form1, fresh.form1) || bearing::holdsInput(form2, fresh.form2);
}

// No reaction follows a list's text, only its choice: the prompts are written alike before
// and after the reactions are attached.
void Design::setUpLists() {
    // The lists' entries and prompts; every field's state comes from the field table.
    form1.setEntries(Form1Id::Cmb1, catalogue::bearingTypes());
    form1.setEntries(Form1Id::Cmb2, catalogue::structureForms());
    form1.setEntries(Form1Id::Cmb3, catalogue::materialFamilies());
    form1.setEntries(Form1Id::Cmb5, catalogue::lubricantGrades());
    form1.setText(Form1Id::Cmb3, catalogue::familyPrompt);
    form1.setText(Form1Id::Cmb4, catalogue::gradePrompt);
    form1.setText(Form1Id::Cmb5, catalogue::lubricantPrompt);
}

} // namespace bearing
