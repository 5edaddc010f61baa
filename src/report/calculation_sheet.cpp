#include "calculation_sheet.h"

#include "sheet_conclusion.h"
#include "sheet_running.h"
#include "sheet_sections.h"
#include "sheet_steps.h"

#include "engine_inputs.h"

#include <cstring>
#include <mutex>
#include <optional>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace bearing::report {

using Kind = SheetLine::Kind;

namespace {

// The studies of the design whose sheet was set last. They depend on its inputs and its oil
// alone, and the design map among them is 9,600 designs: the same design's sheet set again
// (saved once more, under another name) finds them made.
struct LastStudies {
    engine::Inputs inputs;
    QString oil;
    SheetStudies studies;

    // To the bit: -0 is not 0 to a study, and an input left as no number (S, Rz1, Rz2 not
    // given) matches only the same.
    bool holds(const engine::Inputs& other, const QString& otherOil) const {
        static_assert(std::is_trivially_copyable_v<engine::Inputs>);
        return oil == otherOil && std::memcmp(&inputs, &other, sizeof inputs) == 0;
    }
};

} // namespace

CalculationSheet calculationSheet(const Design& design, QDate date) {
    static std::mutex guard;
    static std::optional<LastStudies> last;
    const engine::Inputs inputs = inputsOf(design);
    const QString oil = design.form1.text(form1::oilGrade);
    const std::lock_guard lock(guard);
    if (!last || !last->holds(inputs, oil))
        // The sweep, its band and the fit are worked out once, for the sections and the
        // conclusion alike, as the clearance picture works them out.
        last = LastStudies{inputs, oil, sheetStudiesOf(design, pictures::clearanceStudyOf(design))};
    return calculationSheet(design, date, last->studies);
}

CalculationSheet calculationSheet(const Design& design, QDate date,
                                  const std::optional<engine::ClearanceStudy>& study) {
    return calculationSheet(design, date, sheetStudiesOf(design, study));
}

CalculationSheet calculationSheet(const Design& design, QDate date, const SheetStudies& studies) {
    CalculationSheet sheet;
    sheet.title = u"液体动力润滑径向滑动轴承设计计算说明书"_s;
    sheet.program = u"Varnek设计"_s;
    sheet.date = date;
    // The lines a student fills in by hand, and the day the sheet was made.
    sheet.cover = {{u"设计者"_s, {}},
                   {u"班级"_s, {}},
                   {u"学号"_s, {}},
                   {u"指导教师"_s, {}},
                   {u"日期"_s, date.toString(u"yyyy年M月d日"_s)}};
    // The values read off the pictures are checked once, for the steps and the conclusion.
    const ReadingChecks readChecks = readingChecksOf(design);
    sheet.sections = windowSteps(design, readChecks);
    const qsizetype fitSectionIndex = sheet.sections.size();
    sheet.sections << fitSection(design, studies) << resultsSection(design, studies.clearance);
    const qsizetype runningSectionIndex = sheet.sections.size();
    sheet.sections << runningSection(design, studies);
    conclude(sheet, design, readChecks, fitSectionIndex, runningSectionIndex, studies);
    // The figures are numbered in the order they stand, and so are the tables.
    int figure = 0;
    int table = 0;
    for (SheetSection& section : sheet.sections) {
        for (SheetFigure& f : section.figures)
            f.caption = u"图%1 %2"_s.arg(++figure).arg(f.caption);
        if (section.table)
            section.table->number = ++table;
    }
    return sheet;
}

SheetLine choiceLine(const QString& name, const QString& value, const QString& note) {
    SheetLine line;
    line.kind = Kind::Choice;
    line.name = name;
    line.value = value;
    line.note = note;
    return line;
}

SheetLine checkLine(const QString& name, const QString& condition, SheetVerdict verdict,
                    const QString& value, const QString& note) {
    SheetLine line;
    line.kind = Kind::Check;
    line.name = name;
    line.conditions = {condition};
    line.verdict = verdict;
    line.value = value;
    line.note = note;
    return line;
}

QStringList expressionParts(const SheetLine& line) {
    QStringList parts{line.symbol};
    if (!line.formula.isEmpty())
        parts << line.formula;
    if (!line.numbers.isEmpty())
        parts << line.numbers;
    QString value = line.value;
    if (!line.unit.isEmpty() && value != missingValue)
        value += u' ' + line.unit;
    parts << value;
    return parts;
}

QString expressionOf(const SheetLine& line) {
    switch (line.kind) {
    case Kind::Choice:
    case Kind::Reading:
        return line.value;
    case Kind::Check:
        return line.conditions.join(u"；"_s) + u" → "_s + line.value;
    case Kind::Quantity:
        break;
    }
    return expressionParts(line).join(u" = "_s);
}

QStringList plainText(const CalculationSheet& sheet) {
    QStringList text{sheet.title};
    for (const CoverLine& line : sheet.cover)
        text << line.label + u"："_s + (line.value.isEmpty() ? fillIn : line.value);
    text << u"计算程序：%1"_s.arg(sheet.program);
    QList<SheetSection> sections = sheet.sections;
    sections.append(sheet.conclusion);
    for (const SheetSection& section : sections) {
        if (!section.continuesPrevious)
            text << section.title;
        if (!section.subheading.isEmpty())
            text << section.subheading;
        const auto lineText = [](const SheetLine& line) {
            QString row = line.name + u"："_s + expressionOf(line);
            if (!line.note.isEmpty())
                row += u"（"_s + line.note + u"）"_s;
            return row;
        };
        const qsizetype before = section.linesBeforeTable();
        for (qsizetype i = 0; i < before; ++i)
            text << lineText(section.lines.at(i));
        if (section.table) {
            text << section.table->headings.join(u'｜');
            for (const QStringList& row : section.table->rows)
                text << row.join(u'｜');
        }
        for (qsizetype i = before; i < section.lines.size(); ++i)
            text << lineText(section.lines.at(i));
        for (const SheetFigure& figure : section.figures)
            text << figure.caption;
    }
    return text;
}

} // namespace bearing::report
