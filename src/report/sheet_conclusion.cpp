#include "sheet_conclusion.h"

#include "reading_checks.h"

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

using Kind = SheetLine::Kind;

// The values typed where the program reads otherwise off the picture, or finds nothing to read:
// each said in full ("ε = 0.5 与表五读数 ε ≈ 0.583 不符"), and their symbols.
struct Disagreements {
    QStringList found;
    QStringList symbols;
};

Disagreements disagreeingReadings(const Design& design, const ReadingChecks& readChecks) {
    QStringList found;
    QStringList symbols;
    const auto note = [&found, &symbols](const std::optional<checks::ReadingCheck>& check,
                                         const QString& typed) {
        if (!check || check->outcome == checks::ReadingCheck::Outcome::Agrees)
            return;
        found << (check->outcome == checks::ReadingCheck::Outcome::Disagrees
                      ? u"%1 = %2 与%3 不符"_s.arg(check->symbol, typed, check->reading)
                      : u"%1 = %2 无法查表核对（%3）"_s.arg(check->symbol, typed, check->reading));
        symbols << check->symbol;
    };
    for (Form1Id id : checks::form1Readings)
        note(readChecks.of(id), design.form1.text(id).trimmed());
    for (Form2Id id : checks::form2Readings)
        note(readChecks.of(id), design.form2.text(id).trimmed());
    return {found, symbols};
}

// The checks of some sections, by how they came out.
struct Outcome {
    QStringList passed;
    QStringList failed;
    QStringList open;

    Verdict verdict() const {
        if (!failed.isEmpty())
            return Verdict::Failed;
        return open.isEmpty() ? Verdict::Passed : Verdict::NotChecked;
    }
};

Verdict worse(Verdict a, Verdict b) {
    if (a == Verdict::Failed || b == Verdict::Failed)
        return Verdict::Failed;
    return a == Verdict::NotChecked || b == Verdict::NotChecked ? Verdict::NotChecked
                                                                : Verdict::Passed;
}

// The design's checks, as the windows make them, decide the first sentence; the checks at the
// fit's extreme clearances get one of their own, since another fit or another ψ mends them.
void concludeWith(CalculationSheet& sheet, qsizetype fitSectionIndex, const QString& fitName,
                  const Disagreements& disagreeing) {
    sheet.conclusion = {u"结论"_s, {}};
    Outcome design;
    Outcome fit;
    for (qsizetype i = 0; i < sheet.sections.size(); ++i) {
        const SheetSection& section = std::as_const(sheet.sections)[i];
        Outcome& outcome = i == fitSectionIndex ? fit : design;
        for (const SheetLine& line : section.lines) {
            if (line.kind != Kind::Check)
                continue;
            SheetLine entry = choiceLine(line.name, line.value);
            entry.verdict = line.verdict;
            sheet.conclusion.lines.append(entry);
            switch (line.verdict) {
            case Verdict::Passed:
                outcome.passed << line.name;
                break;
            case Verdict::Failed:
                outcome.failed << line.name;
                break;
            case Verdict::NotChecked:
                outcome.open << line.name;
                break;
            }
        }
    }
    sheet.overall = worse(design.verdict(), fit.verdict());
    const QString fitSays = u"按配合 %1 的极限间隙验算，"_s.arg(fitName);
    QStringList fitFindings;
    if (!fit.failed.isEmpty())
        fitFindings << u"%1未通过"_s.arg(fit.failed.join(u'、'));
    if (!fit.open.isEmpty())
        fitFindings << u"%1未校验"_s.arg(fit.open.join(u'、'));
    const QString anotherFit =
        fit.failed.isEmpty() ? QString() : u"，应另选配合或重新选择相对间隙ψ"_s;
    switch (design.verdict()) {
    case Verdict::Failed:
        sheet.summary = u"本设计不符合要求：%1未通过。"_s.arg(design.failed.join(u'、'));
        if (!design.open.isEmpty())
            sheet.summary += u"另有%1未校验。"_s.arg(design.open.join(u'、'));
        break;
    case Verdict::NotChecked:
        sheet.summary = u"本设计尚未完成校验：%1未校验。"_s.arg(design.open.join(u'、'));
        break;
    case Verdict::Passed:
        if (fitFindings.isEmpty()) {
            sheet.summary = u"各项校验均符合要求。"_s;
        } else {
            // Said of the design's checks by name, so that it cannot be read as all of them.
            sheet.summary = u"%1均符合要求，但%2%3%4。"_s.arg(design.passed.join(u'、'), fitSays,
                                                              fitFindings.join(u'，'), anotherFit);
            fitFindings.clear();
        }
        break;
    }
    if (!fitFindings.isEmpty())
        sheet.summary += fitSays + fitFindings.join(u'，') + anotherFit + u'。';
    // A check made on a value read wrong proves nothing: say which.
    if (!disagreeing.found.isEmpty()) {
        SheetLine readings = choiceLine(u"读数核对"_s, disagreeing.found.join(u"；"_s));
        readings.verdict = Verdict::Failed;
        sheet.conclusion.lines.append(readings);
        sheet.summary += u"此外，%1 的输入值与查表读数不符，须核对后重新计算。"_s.arg(
            disagreeing.symbols.join(u'、'));
    }
    SheetLine line = choiceLine(u"设计结论"_s, sheet.summary);
    line.verdict = sheet.overall;
    sheet.conclusion.lines.append(line);
}

} // namespace

void conclude(CalculationSheet& sheet, const Design& design, const ReadingChecks& readChecks,
              qsizetype fitSectionIndex, const QString& fitName) {
    concludeWith(sheet, fitSectionIndex, fitName, disagreeingReadings(design, readChecks));
}

} // namespace bearing::report
