#include "grade_refill.h"

#include "catalogues.h"

namespace bearing::first_window {

void refillGrades(Form1Fields& form1, int family) {
    const QStringList grades = catalogue::gradesOf(family);
    // Families 1 and 7 to 11 start the grade afresh; the others only replace the entries and
    // leave whatever grade text is showing until the user picks again.
    const bool clearText = family == 1 || grades.isEmpty();
    form1.setEntries(form1::materialGrade, grades);
    if (clearText)
        form1.setText(form1::materialGrade, QString());
}

} // namespace bearing::first_window
