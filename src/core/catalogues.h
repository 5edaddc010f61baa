#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace bearing::catalogue {

// The entries of the drop-down lists of the first window, in list order.
QStringList bearingTypes();       // Cmb1
QStringList structureForms();     // Cmb2
QStringList materialFamilies();   // Cmb3
QStringList gradesOf(int family); // what a family choice puts into Cmb4
QStringList lubricantGrades();    // Cmb5

// Table 1: recommended width ratio B/d by kind of machine.
struct WidthRatioRow {
    QStringList machines;
    QString ratio;
};
QList<WidthRatioRow> widthRatios();

// The texts the editable lists show until the user chooses or types.
inline const QString familyPrompt = QStringLiteral("选择名称");
inline const QString gradePrompt = QStringLiteral("选择代号");
inline const QString lubricantPrompt = QStringLiteral("选择牌号");

// Whether a list's text names a choice: neither blank nor its prompt.
inline bool chosen(const QString& text, const QString& prompt) {
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && trimmed != prompt;
}

} // namespace bearing::catalogue
