#include "design.h"

#include "catalogues.h"

namespace bearing {

Design::Design() {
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
