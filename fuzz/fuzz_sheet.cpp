// A design driven by arbitrary sequences of edits, program writes, list choices and button
// presses: no field may ever show a NaN or an infinity, and the report and the calculation
// sheet must always be made.
#include "calculation_sheet.h"
#include "design.h"
#include "engine_inputs.h"
#include "first_window.h"
#include "fit_choice.h"
#include "fuzz_input.h"
#include "report_file.h"
#include "report_lines.h"
#include "save_report.h"
#include "second_window.h"

#include <QDate>
#include <QStringList>

#include <variant>

using namespace bearing;
using namespace Qt::StringLiterals;

namespace {

// Texts that have tripped number reading and formatting before or lie on their borders, and
// the values of the worked design, which open the later stages of both windows.
const QStringList& dictionary() {
    static const QStringList texts = [] {
        // '|' separates; the first entry is the empty text.
        QStringList t =
            u"|0|0.|.|1e5|8E-05|-3|1.2.3|abc|０|-0| 5|+2|1E+15|-1E+15|"
            u"9.99999999999999E+14|1E400|4.94065645841247E-324|"
            u"1.79769313486232E+308|0.0000001|1.19|0.6|10000|1000|100|1|"
            u"0.0015|900|1900|50|20|3|0.1|2|3.2|6.3|25|80|40|0.8|1.0|1.5|0.7"_s.split(u'|');
        t << QString(400, u'9') << QString(400, u'1') + u".5"_s
          << u"0."_s + QString(199, u'0') + u'1' << u"0."_s + QString(400, u'0') + u'1';
        return t;
    }();
    return texts;
}

QString textFrom(fuzz::Input& in) {
    const uint8_t choice = in.byte();
    if (choice < dictionary().size())
        return dictionary().at(choice);
    const uint8_t length = in.byte() % 48;
    QByteArray bytes;
    for (uint8_t i = 0; i < length; ++i)
        bytes += static_cast<char>(in.byte());
    return QString::fromUtf8(bytes);
}

const Form1Id form1Commands[] = {Form1Id::Command1, Form1Id::Command2, Form1Id::Command3};
const Form2Id form2Commands[] = {Form2Id::Command1, Form2Id::Command2, Form2Id::Command3,
                                 Form2Id::Command4, Form2Id::Command5, Form2Id::Command6,
                                 Form2Id::Command7};
const Form1Id lists[] = {Form1Id::Cmb1, Form1Id::Cmb2, Form1Id::Cmb3, Form1Id::Cmb4, Form1Id::Cmb5};

void checkSheet(const FieldStore& sheet, const char* window) {
    for (int id = 0; id < sheet.count(); ++id) {
        const Field& f = sheet.fieldAt(id);
        if (fuzz::hasNonFinite(f.text) || fuzz::hasNonFinite(f.entries.join(u'|')))
            fuzz::fail("a field shows a NaN or an infinity",
                       QStringLiteral("%1 field %2: \"%3\"").arg(window).arg(id).arg(f.text));
    }
}

// p, v and pv: the lines the report computes itself; the others repeat field texts, which
// checkSheet has seen.
void checkComputedReportLines(const QStringList& lines) {
    if (lines.size() != 34)
        fuzz::fail("the report has not 34 lines", QString::number(lines.size()));
    for (int i = 7; i <= 9; ++i)
        if (fuzz::hasNonFinite(lines.at(i)))
            fuzz::fail("a computed report line shows a NaN or an infinity", lines.at(i));
}

void checkReport(const Design& design) {
    const QStringList lines = report::reportLines(design);
    checkComputedReportLines(lines);
    const auto encoded = report::encodeReport(lines);
    if (const auto* bytes = std::get_if<QByteArray>(&encoded); bytes && !bytes->endsWith("\r\n"))
        fuzz::fail("the report does not end with CR LF", QString());
    if (const auto* error = std::get_if<report::ReportError>(&encoded);
        error && error->reason.isEmpty())
        fuzz::fail("a refused report without a reason", QString());
}

// The sheet repeats field texts and works out values of its own: none of them may be a NaN or
// an infinity, and every line of a section has a name.
void checkCalculationSheet(const Design& design) {
    // From coarse studies, as fuzz_typeset sets the sheet: the full ones work the design out
    // some ten thousand times, most of a run in the sanitizers' build, and the sheet writes
    // their findings the same way at any count of points.
    const report::CalculationSheet sheet = report::calculationSheet(
        design, QDate(2024, 9, 1),
        report::sheetStudiesOf(
            design,
            engine::studyClearance(inputsOf(design), design.form1.text(form1::oilGrade), 32, 32),
            32, 16, 16));
    for (const QString& line : report::plainText(sheet))
        if (fuzz::hasNonFinite(line))
            fuzz::fail("the calculation sheet shows a NaN or an infinity", line);
    for (const report::SheetSection& section : sheet.sections)
        for (const report::SheetLine& line : section.lines)
            if (line.name.isEmpty())
                fuzz::fail("a line of the calculation sheet without a name", section.title);
}

// One operation; the fuzzer's own texts never spell a NaN or an infinity, so that any such
// text in a field was written by the program.
void step(Design& design, fuzz::Input& in) {
    const uint8_t operation = in.byte();
    switch (operation % 5) {
    case 0:
    case 1: {
        const uint8_t field = in.byte();
        const QString text = textFrom(in);
        if (fuzz::hasNonFinite(text))
            return;
        FieldStore& sheet = field & 0x80 ? static_cast<FieldStore&>(design.form2) : design.form1;
        const int id = (field & 0x7F) % sheet.count();
        if (operation % 5 == 0)
            sheet.editTextAt(id, text);
        else
            sheet.setTextAt(id, text);
        break;
    }
    case 2:
        design.form1.choose(lists[in.byte() % std::size(lists)], static_cast<int8_t>(in.byte()));
        break;
    case 3: {
        const uint8_t button = in.byte() % (std::size(form1Commands) + std::size(form2Commands));
        if (button < std::size(form1Commands))
            design.form1.fire(form1Commands[button], Event::Pressed);
        else
            design.form2.fire(form2Commands[button - std::size(form1Commands)], Event::Pressed);
        break;
    }
    default:
        design.form2.fire(Form2Id::Textybsl, Event::FocusLeft);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Design design;
    SilentDesktop desktop;
    design.desktop = &desktop;
    first_window::attach(design);
    second_window::attach(design);
    report::attach(design);

    fuzz::Input in(data, size);
    while (!in.atEnd()) {
        step(design, in);
        checkSheet(design.form1, "Form1");
        checkSheet(design.form2, "Form2");
        checkComputedReportLines(report::reportLines(design));
    }
    // Once a run, on the design as the run leaves it: encoding the report and making the
    // sheet take longer than a step, and runs of thousands of steps are what reach deep.
    checkReport(design);
    checkCalculationSheet(design);
    return 0;
}
