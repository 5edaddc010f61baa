/*
 * Compares values the user read off the pictures with the program's own readings. checkReading
 * sends each field to the viscosity, allowable or coefficient check. Each check returns none when
 * the typed value, or what its reading depends on, is missing. Otherwise it asks readings for the
 * table value and builds a ReadingCheck: OffTable when nothing can be read, else Agrees or
 * Disagrees, plus Rounded for the coefficients, whose note comes from running the engine twice.
 * flagText turns the outcome into the flag beside the field.
 */
#include "reading_checks.h"

#include "catalogues.h"
#include "engine_inputs.h"
#include "numbers.h"
#include "paper_numbers.h"
#include "quantities.h"
#include "readings.h"

using namespace Qt::StringLiterals;

namespace bearing::checks {

namespace {

using Outcome = ReadingCheck::Outcome;

// An OffTable check keeps the typed text but has no where and no rounding note; the reason goes
// into reading, which flagText prints.
ReadingCheck offTable(const QString& symbol, const QString& reason, const QString& typed) {
    return {Outcome::OffTable, reason, {}, symbol, typed, {}};
}

// What the reading gives where a rounded value was typed: hmin for ε, t1 for Cμ and Cq, each
// as the engine works it out from the design's values with the one value replaced.
QString roundingEffect(const Design& design, Form2Id field, double readValue,
                       const QString& typed) {
    // The engine runs once on the design as it stands and once with the one coefficient replaced
    // by the reading, so the note compares the two results.
    engine::Inputs in = inputsOf(design);
    const engine::Results asTyped = engine::evaluate(in);
    const bool film = field == Form2Id::Textybsl;
    // Textybsl feeds hmin, while Textmctx and any other field, Textcq in practice, feed t1.
    if (film)
        in.eccentricity = readValue;
    else if (field == Form2Id::Textmctx)
        in.frictionCharacteristic = readValue;
    else
        in.flowCoefficient = readValue;
    const engine::Results asRead = engine::evaluate(in);
    const std::optional<double> before = film ? asTyped.filmThickness : asTyped.inletTemperature;
    const std::optional<double> after = film ? asRead.filmThickness : asRead.inletTemperature;
    // If either run gives no hmin or no t1, the note is empty.
    if (!before || !after)
        return {};
    const QString name = film ? u"hmin"_s : u"t1"_s;
    const QString unit = film ? u"μm"_s : u"℃"_s;
    return u"按读数算得 %1 = %2 %3，输入 %4 时为 %5 %3"_s.arg(name, onPaper(*after), unit, typed,
                                                              onPaper(*before));
}

// What the user typed, as the field holds it (without the blanks around it).
template <typename Id> QString typedIn(const FormFields<Id>& sheet, Id field) {
    return sheet.text(field).trimmed();
}

// The decimals a value was typed to: "0.6" 1, "3" 0, "0.60" 2; none where it was typed with
// an exponent, whose digits say nothing of rounding.
std::optional<int> decimalsTyped(const QString& text) {
    // For example, "0.60" gives 2 and "-3" gives 0. A second point or any other character ends the
    // count, while an e or E met before that gives none.
    qsizetype digits = 0;
    qsizetype point = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'e' || c == u'E')
            return std::nullopt;
        if (c == u'.' && point < 0)
            point = i;
        else if (c.isDigit() && point >= 0)
            ++digits;
        else if (!c.isDigit() && c != u'+' && c != u'-')
            break;
    }
    return int(digits);
}

// Needs the typed value and B/d. ε is read from B/d and CF, while Cμ and Cq are read from B/d and
// the given ε, so if any of these is missing there is no check.
std::optional<ReadingCheck> coefficientCheck(const Design& design, Form2Id field) {
    const std::optional<double> typed = design.form2.given(field);
    const std::optional<double> widthRatio = design.form1.given(Form1Id::Textbd);
    if (!typed || !widthRatio)
        return std::nullopt;
    readings::CoefficientReading reading;
    readings::CoefficientTable table = readings::CoefficientTable::LoadCoefficient;
    if (field == Form2Id::Textybsl) {
        const std::optional<double> cf = design.form2.given(Form2Id::Textcf);
        if (!cf)
            return std::nullopt;
        reading = readings::eccentricityFor(*widthRatio, *cf);
    } else {
        const std::optional<double> epsilon = design.form2.given(Form2Id::Textybsl);
        if (!epsilon)
            return std::nullopt;
        table = field == Form2Id::Textmctx ? readings::CoefficientTable::FrictionCharacteristic
                                           : readings::CoefficientTable::FlowCoefficient;
        reading = readings::coefficientAt(table, *widthRatio, *epsilon);
    }
    const QString symbol = readings::symbolOf(table);
    const QString text = typedIn(design.form2, field);
    if (!reading.onTable())
        return offTable(symbol, reading.offTable, text);
    // The panels show three decimals: a value typed to fewer may be the reading rounded.
    const std::optional<int> decimals = decimalsTyped(text);
    Outcome outcome = Outcome::Disagrees;
    // Rounded is tried only for a value typed to fewer than three decimals, which agreesRounded
    // tests at those decimals; a value typed to three or more decimals must agree outright.
    if (reading.agrees(*typed))
        outcome = Outcome::Agrees;
    else if (decimals && *decimals < 3 && reading.agreesRounded(*typed, *decimals))
        outcome = Outcome::Rounded;
    const QString read =
        u"%1读数 %2 ≈ %3"_s.arg(readings::tableName(table), symbol, reading.asRead());
    return ReadingCheck{outcome,
                        read,
                        {},
                        symbol,
                        text,
                        outcome == Outcome::Rounded
                            ? roundingEffect(design, field, reading.value, text)
                            : QString()};
}

// Runs only when ν and tm are given and catalogue::chosen accepts the grade against
// lubricantPrompt; where names the curves read and the tm used.
std::optional<ReadingCheck> viscosityCheck(const Design& design) {
    const Form1Fields& f1 = design.form1;
    const std::optional<double> typed = f1.given(Form1Id::Textyunn);
    const std::optional<double> tm = f1.given(Form1Id::Texttm);
    const QString grade = f1.text(Form1Id::Cmb5);
    if (!typed || !tm || !catalogue::chosen(grade, catalogue::lubricantPrompt))
        return std::nullopt;
    const QString symbol = quantity(QuantityId::kinematicViscosity).symbol;
    const readings::ViscosityReading reading = readings::viscosityFor(grade, *tm);
    if (!reading.onTable())
        return offTable(symbol, reading.offTable, typedIn(f1, Form1Id::Textyunn));
    return ReadingCheck{reading.agrees(*typed) ? Outcome::Agrees : Outcome::Disagrees,
                        u"图四读数 ν ≈ %1 mm²/s"_s.arg(reading.asRead()),
                        u"%1 曲线，tm=%2℃"_s.arg(reading.lines.join(u'、'), FormatNumber(*tm)),
                        symbol,
                        typedIn(f1, Form1Id::Textyunn),
                        {}};
}

std::optional<ReadingCheck> allowableCheck(const Design& design, Form1Id field) {
    const Form1Fields& f1 = design.form1;
    const std::optional<double> typed = f1.given(field);
    const QString family = f1.text(Form1Id::Cmb3);
    if (!typed || !catalogue::chosen(family, catalogue::familyPrompt))
        return std::nullopt;
    // Any field other than Textpp and Textvv is taken as [pv]; checkReading passes only Textpp,
    // Textvv and Textpv here.
    const readings::Allowable which = field == Form1Id::Textpp   ? readings::Allowable::Pressure
                                      : field == Form1Id::Textvv ? readings::Allowable::Speed
                                                                 : readings::Allowable::Pv;
    const QString symbol = quantityOf(field).symbol;
    const readings::AllowableReading reading =
        readings::allowablesFor(family, f1.text(Form1Id::Cmb4));
    // An empty offTableFor text means the table gives this allowable for the family and grade;
    // otherwise the text is the reason nothing can be read.
    if (const QString off = reading.offTableFor(which); !off.isEmpty())
        return offTable(symbol, off, typedIn(f1, field));
    return ReadingCheck{reading.agrees(which, *typed) ? Outcome::Agrees : Outcome::Disagrees,
                        u"表二读数 %1 = %2"_s.arg(symbol, reading.printed(which)),
                        reading.material,
                        symbol,
                        typedIn(f1, field),
                        {}};
}

} // namespace

// Agrees and Rounded break out to the empty return, so a value that stands raises no flag.
QString ReadingCheck::flagText() const {
    switch (outcome) {
    case Outcome::Agrees:
    case Outcome::Rounded:
        break;
    case Outcome::Disagrees: {
        // No blank after a full-width bracket.
        const QString read = inFull();
        // A blank goes before the closing words only when inFull does not end in a full-width
        // bracket.
        return u"输入值 %1 与%2%3不符"_s.arg(typed, read,
                                             read.endsWith(u'）') ? QString() : u" "_s);
    }
    case Outcome::OffTable:
        return u"无法核对：%1"_s.arg(reading);
    }
    return {};
}

// Only Textyunn and the three allowable fields are checked; any other Form1 field gives none.
std::optional<ReadingCheck> checkReading(const Design& design, Form1Id field) {
    if (field == Form1Id::Textyunn)
        return viscosityCheck(design);
    if (field == Form1Id::Textpp || field == Form1Id::Textvv || field == Form1Id::Textpv)
        return allowableCheck(design, field);
    return std::nullopt;
}

// On the second form, only the ε, Cμ and Cq fields are checked.
std::optional<ReadingCheck> checkReading(const Design& design, Form2Id field) {
    if (field == Form2Id::Textybsl || field == Form2Id::Textmctx || field == Form2Id::Textcq)
        return coefficientCheck(design, field);
    return std::nullopt;
}

} // namespace bearing::checks
