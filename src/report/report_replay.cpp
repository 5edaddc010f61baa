/*
 * Enters a read report into a fresh design step by step, the way a user fills both windows. Texts
 * are typed, entries chosen, and buttons and focus changes fired in that order, so the design's
 * reactions produce the results. The design then writes its own report lines, which are compared
 * with the file's. Lines that differ, unread lines, pick lists left unchosen, and readings the
 * checks do not confirm are collected in OpenedReport, which findingsOf turns into one sentence
 * each.
 */
#include "report_replay.h"

#include "catalogues.h"
#include "report_lines.h"

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

constexpr qsizetype longestQuoted = 60;

template <typename Id> bool given(const ReportTexts& texts, Id id) {
    const std::optional<QString>& text = texts.text(id);
    // A text that is missing or empty counts as not given.
    return text && !text->isEmpty();
}

// Types a field's text, as pasting it would. An empty one is left alone unless the report shows
// the result its change gives: a user who typed and cleared it.
template <typename Id>
bool type(FormFields<Id>& fields, Id id, const ReportTexts& texts, bool evenEmpty = false) {
    const std::optional<QString>& text = texts.text(id);
    // If evenEmpty is false, an empty text changes nothing and returns false.
    if (!text || (text->isEmpty() && !evenEmpty))
        return false;
    fields.edit(id, *text);
    return true;
}

// Chooses the entry the text names; a pick-only list takes nothing else, an editable one takes
// the text as typed. A text the list already shows (its prompt) is left as it is.
bool pick(Form1Fields& fields, Form1Id id, const ReportTexts& texts) {
    const std::optional<QString>& text = texts.text(id);
    // A missing text, or one the list already shows, counts as done, so an unchanged prompt does
    // not mark the line.
    if (!text || *text == fields.text(id))
        return true;
    const Field& list = fields.field(id);
    if (const qsizetype entry = list.entries.indexOf(*text); entry >= 0) {
        fields.choose(id, int(entry));
        return true;
    }
    // A pick-only list accepts only its entries. Another text fails unless it is empty.
    if (list.kind == Kind::PickList)
        return text->isEmpty();
    fields.edit(id, *text);
    return true;
}

template <typename Id> bool anyGiven(const ReportTexts& texts, std::initializer_list<Id> ids) {
    return std::any_of(ids.begin(), ids.end(), [&](Id id) { return given(texts, id); });
}

QString quoted(const QString& line) {
    // A line over 60 characters becomes its first 60 and an ellipsis.
    return line.size() > longestQuoted ? line.left(longestQuoted) + u'…' : line;
}

} // namespace

OpenedReport enterReport(Design& design, const ReportTexts& texts) {
    OpenedReport opened;
    // The design starts afresh first, so nothing from an earlier design is left in fields the
    // report does not fill.
    design.restart();
    using enum Form1Id;
    using F2 = Form2Id;
    Form1Fields& f1 = design.form1;
    Form2Fields& f2 = design.form2;

    type(f1, Textf, texts);
    type(f1, Textn, texts);
    type(f1, Textd, texts);
    // 4 and 5 are the layout's lines for Cmb1 and Cmb2. The results for Cmb3 and Cmb4 are not
    // checked.
    if (!pick(f1, Cmb1, texts))
        opened.unchosenLines << 4;
    if (!pick(f1, Cmb2, texts))
        opened.unchosenLines << 5;
    // An empty width ratio is still typed when the width is given, so clearing it has the same
    // effect it had for the user. The viscosity and the eccentricity below follow the same rule.
    type(f1, Textbd, texts, given(texts, Textb));
    pick(f1, Cmb3, texts);
    pick(f1, Cmb4, texts);
    type(f1, Textpp, texts);
    type(f1, Textvv, texts);
    type(f1, Textpv, texts);
    if (anyGiven(texts, {Textpp, Textvv, Textpv}))
        f1.fire(Command1, Event::Pressed);
    type(f1, Textjx, texts);
    pick(f1, Cmb5, texts);
    type(f1, Textmd, texts);
    type(f1, Textcp, texts);
    type(f1, Texttm, texts);
    type(f1, Textyunn, texts, given(texts, Textdongn));

    if (given(texts, F2::Textcf))
        f2.fire(F2::Command1, Event::Pressed);
    if (type(f2, F2::Textybsl, texts, given(texts, F2::Texthmin)))
        f2.fire(F2::Textybsl, Event::FocusLeft);
    type(f2, F2::Textrz1, texts);
    type(f2, F2::Textrz2, texts);
    type(f2, F2::Textmctx, texts);
    type(f2, F2::Textcq, texts);
    if (anyGiven(texts,
                 {F2::Textmc, F2::Textgh, F2::Textqv, F2::Textzjjx, F2::Textmin, F2::Textmax}))
        f2.fire(F2::Command4, Event::Pressed);

    opened.unreadLines = texts.unreadLines;
    for (int line : texts.unreadLines)
        opened.unreadLineTexts << texts.lines.value(line - 1);
    // The lines are written again only after every input and press, so they show the design's
    // final state. Unread and unchosen lines are left out of the comparison.
    const QStringList now = reportLines(design);
    for (qsizetype i = 0; i < now.size() && i < texts.lines.size(); ++i) {
        const int line = int(i) + 1;
        if (texts.unreadLines.contains(line) || opened.unchosenLines.contains(line))
            continue;
        if (now.at(i) != texts.lines.at(i))
            opened.differences << OpenedReport::Difference{line, texts.lines.at(i), now.at(i)};
    }
    const auto flag = [&opened, &design](auto id) {
        const std::optional<checks::ReadingCheck> check = checks::checkReading(design, id);
        // A reading is flagged only when a check exists for it and does not stand.
        if (check && !check->stands())
            opened.flags << OpenedReport::Flag{meaningOf(id), *check};
    };
    for (Form1Id id : checks::form1Readings)
        flag(id);
    for (Form2Id id : checks::form2Readings)
        flag(id);
    return opened;
}

QString safetyFactorMissing() {
    return u"报告中没有安全系数S，hmin 尚未校验：请输入S后按“校验hmin”。"_s;
}

QStringList findingsOf(const OpenedReport& opened) {
    QStringList findings;
    // The unread numbers and texts go in step. value() gives an empty text if the texts list is
    // shorter.
    for (qsizetype i = 0; i < opened.unreadLines.size(); ++i)
        findings << u"第%1行无法读取，未输入：“%2”"_s.arg(opened.unreadLines.at(i))
                        .arg(quoted(opened.unreadLineTexts.value(i)));
    for (int line : opened.unchosenLines)
        findings << u"第%1行的选项不在列表中，未选择。"_s.arg(line);
    for (const OpenedReport::Difference& difference : opened.differences)
        findings << u"第%1行与输入不符：报告中为“%2”，按输入应为“%3”"_s.arg(difference.line)
                        .arg(quoted(difference.inFile), quoted(difference.fromInputs));
    for (const OpenedReport::Flag& flag : opened.flags) {
        // The value typed is the line's whole rest, junk and all.
        checks::ReadingCheck shown = flag.check;
        // Only the copy shown is shortened; the flag keeps its full text.
        shown.typed = quoted(shown.typed);
        findings << shown.symbol + u"："_s + shown.flagText();
    }
    return findings;
}

} // namespace bearing::report
