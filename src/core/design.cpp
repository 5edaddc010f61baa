#include "design.h"

#include "catalogues.h"

namespace bearing {

namespace {

void setUpForm1(Form1Sheet& s) {
    using enum Form1Id;
    for (Form1Id id : {Cmb1, Cmb2})
        s.define(id, Kind::PickList);
    for (Form1Id id : {Cmb3, Cmb4, Cmb5})
        s.define(id, Kind::EditableList);
    for (Form1Id id : {Label10, Label11, Label17})
        s.define(id, Kind::Label);
    for (Form1Id id : {Command1, Command2, Command3})
        s.define(id, Kind::Button);

    for (Form1Id id : {Textn, Textd, Textb, Textdongn})
        s.lockGrey(id);
    // p, v and pv are shown in disabled fields.
    for (Form1Id id : {Textp, Textv, Textpv1}) {
        s.lockGrey(id);
        s.setEnabled(id, false);
    }
    s.setEnabled(Command2, false);

    s.setEntries(Cmb1, catalogue::bearingTypes());
    s.setEntries(Cmb2, catalogue::structureForms());
    s.setEntries(Cmb3, catalogue::materialFamilies());
    s.setEntries(Cmb5, catalogue::lubricantGrades());
    s.setText(Cmb3, catalogue::familyPrompt);
    s.setText(Cmb4, catalogue::gradePrompt);
    s.setText(Cmb5, catalogue::lubricantPrompt);
}

void setUpForm2(Form2Sheet& s) {
    using enum Form2Id;
    for (Form2Id id : {Label10, Label15, Label26, Label48, Label49})
        s.define(id, Kind::Label);
    for (Form2Id id : {Command1, Command2, Command3, Command4, Command5, Command6, Command7})
        s.define(id, Kind::Button);
    for (Form2Id id :
         {Textcf,    Texthmin,  Textcq,   Textdt,   Textt1,   Textmc,   Textgh,   Textqv,  Textzjjx,
          Textmin,   Textmax,   Textccf1, Textccf2, Texty1,   Texty2,   Texty,    Textyy1, Textyy2,
          Textccff1, Textccff2, Textccff, Textyyy1, Textyyy2, Textccq1, Textccq2, Textccq})
        s.lockGrey(id);
}

} // namespace

Design::Design() {
    setUpForm1(form1);
    setUpForm2(form2);
}

} // namespace bearing
