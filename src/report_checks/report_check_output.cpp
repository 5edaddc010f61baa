// How a checked report is told: in words for a reader, as JSON for a program.
#include "report_check.h"

#include "report_layout.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace bearing::report_checks {

namespace {

const QString indent = u"  "_s;

QString stateName(CheckVerdict::State state) {
    switch (state) {
    case CheckVerdict::State::Passes:
        return u"passes"_s;
    case CheckVerdict::State::Fails:
        return u"fails"_s;
    case CheckVerdict::State::NotMade:
        break;
    }
    return u"notMade"_s;
}

QJsonObject verdictJson(const CheckVerdict& verdict) {
    return {{u"state"_s, stateName(verdict.state)}, {u"text"_s, verdict.text}};
}

QString outcomeName(checks::ReadingCheck::Outcome outcome) {
    switch (outcome) {
    case checks::ReadingCheck::Outcome::Agrees:
        return u"agrees"_s;
    case checks::ReadingCheck::Outcome::Rounded:
        return u"rounded"_s;
    case checks::ReadingCheck::Outcome::Disagrees:
        return u"disagrees"_s;
    case checks::ReadingCheck::Outcome::OffTable:
        break;
    }
    return u"offTable"_s;
}

QJsonObject runningJson(const engine::RunningEnd& end) {
    return {{u"coldMm"_s, end.coldClearanceMm},
            {u"temperature"_s, end.temperature},
            {u"temperatureFrom"_s, end.atBalance ? u"balance"_s : u"assumed"_s},
            {u"runningMm"_s, end.runningClearanceMm},
            {u"clearanceRatio"_s, end.runningRatio},
            {u"passes"_s, end.passes()}};
}

QJsonValue transitionJson(const std::optional<engine::TransitionSpeed>& found) {
    if (!found)
        return QJsonValue();
    const auto orNull = [](const auto& v) { return v ? QJsonValue(*v) : QJsonValue(); };
    QJsonObject object{{u"speed"_s, orNull(found->speed)},
                       {u"ratio"_s, orNull(found->ratio())},
                       {u"enoughMargin"_s, orNull(found->enoughMargin())},
                       {u"temperatureFrom"_s, found->atBalance ? u"balance"_s : u"assumed"_s},
                       {u"speedAtAssumedTemperature"_s, orNull(found->speedAtAssumed)}};
    if (!found->speed)
        object.insert(u"note"_s, found->notFound);
    return object;
}

// The readable names of the fields a line of the report copies.
QJsonArray fieldsOfLine(int line) {
    QJsonArray names;
    const QList<QList<report::ReportPart>>& layout = report::reportLayout();
    if (line < 1 || line > layout.size())
        return names;
    for (const report::ReportPart& part : layout.at(line - 1)) {
        if (const std::optional<Form1Id> field = part.form1Field())
            names << QString::fromLatin1(meaningOf(*field));
        else if (const std::optional<Form2Id> field = part.form2Field())
            names << QString::fromLatin1(meaningOf(*field));
        else
            names << QString::fromLatin1(nameOf(std::get<QuantityId>(part.source)));
    }
    return names;
}

QJsonObject fieldTexts(const report::ReportTexts& texts) {
    QJsonObject fields;
    for (int id = 0; id < int(Form1Id::Count); ++id)
        if (const std::optional<QString>& text = texts.form1[size_t(id)])
            fields.insert(QString::fromLatin1(meaningOf(Form1Id(id))), *text);
    for (int id = 0; id < int(Form2Id::Count); ++id)
        if (const std::optional<QString>& text = texts.form2[size_t(id)])
            fields.insert(QString::fromLatin1(meaningOf(Form2Id(id))), *text);
    return fields;
}

// A file's name on one line: where it holds a line break or another control character, it is
// quoted, each such character (and the backslash) escaped, so that the next line is always the
// report's own.
QString nameOnOneLine(const QString& name) {
    const auto control = [](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    };
    if (std::none_of(name.begin(), name.end(), control))
        return name;
    QString escaped;
    for (QChar c : name) {
        if (c == u'\n')
            escaped += u"\\n"_s;
        else if (c == u'\r')
            escaped += u"\\r"_s;
        else if (c == u'\t')
            escaped += u"\\t"_s;
        else if (c == u'\\')
            escaped += u"\\\\"_s;
        else if (control(c))
            escaped += u"\\u%1"_s.arg(uint(c.unicode()), 4, 16, QLatin1Char('0'));
        else
            escaped += c;
    }
    return u'“' + escaped + u'”';
}

} // namespace

QString checkText(const CheckedReport& checked) {
    QString text = u"报告：%1\n"_s.arg(nameOnOneLine(checked.file));
    if (checked.unreadable)
        return text + indent + u"无法读取：%1\n"_s.arg(*checked.unreadable);
    const QStringList findings = report::findingsOf(checked.opened);
    if (findings.isEmpty())
        text += indent + u"与输入一致：各项结果均由输入得出，读数与图表相符。\n"_s;
    for (const QString& finding : findings)
        text += indent + finding + u'\n';
    text += indent + u"材料校验：%1\n"_s.arg(checked.material.text);
    text += indent + u"hmin校验：%1\n"_s.arg(checked.film.text);
    text += indent + u"t1校验：%1\n"_s.arg(checked.inletTemperature.text);
    text += indent + u"推荐配合：%1\n"_s.arg(checked.fit ? *checked.fit : checked.fitNote);
    text +=
        indent + (checked.passes() ? u"结论：一致，各项校验均满足。\n"_s : u"结论：需要核对。\n"_s);
    return text;
}

QJsonObject checkJson(const CheckedReport& checked) {
    QJsonObject object{{u"file"_s, checked.file}};
    if (checked.unreadable) {
        object.insert(u"readable"_s, false);
        object.insert(u"error"_s, *checked.unreadable);
        return object;
    }
    object.insert(u"readable"_s, true);
    object.insert(u"consistent"_s, checked.opened.consistent());
    object.insert(u"passes"_s, checked.passes());
    object.insert(u"fields"_s, fieldTexts(checked.texts));

    QJsonArray unread;
    for (int line : checked.opened.unreadLines)
        unread << line;
    object.insert(u"unreadLines"_s, unread);
    QJsonArray unchosen;
    for (int line : checked.opened.unchosenLines)
        unchosen << QJsonObject{{u"line"_s, line}, {u"fields"_s, fieldsOfLine(line)}};
    object.insert(u"unchosenLines"_s, unchosen);
    QJsonArray differences;
    for (const report::OpenedReport::Difference& difference : checked.opened.differences)
        differences << QJsonObject{{u"line"_s, difference.line},
                                   {u"fields"_s, fieldsOfLine(difference.line)},
                                   {u"report"_s, difference.inFile},
                                   {u"fromInputs"_s, difference.fromInputs}};
    object.insert(u"differences"_s, differences);
    QJsonArray readings;
    for (const report::OpenedReport::Flag& flag : checked.opened.flags)
        readings << QJsonObject{{u"field"_s, QString::fromLatin1(flag.field)},
                                {u"typed"_s, flag.check.typed},
                                {u"outcome"_s, outcomeName(flag.check.outcome)},
                                {u"reading"_s, flag.check.inFull()}};
    object.insert(u"readings"_s, readings);

    object.insert(QString::fromLatin1(meaningOf(form1::checkMaterial)),
                  verdictJson(checked.material));
    object.insert(QString::fromLatin1(meaningOf(form2::checkFilm)), verdictJson(checked.film));
    object.insert(QString::fromLatin1(meaningOf(form2::checkInletTemperature)),
                  verdictJson(checked.inletTemperature));
    object.insert(u"safetyFactor"_s,
                  checked.safetyFactor ? QJsonValue(*checked.safetyFactor) : QJsonValue());
    object.insert(u"fit"_s, checked.fit ? QJsonValue(*checked.fit) : QJsonValue());
    if (!checked.fit)
        object.insert(u"fitNote"_s, checked.fitNote);
    if (checked.running)
        object.insert(u"runningClearance"_s,
                      QJsonObject{{u"smallest"_s, runningJson(checked.running->first)},
                                  {u"largest"_s, runningJson(checked.running->second)}});
    else
        object.insert(u"runningClearance"_s, QJsonValue());
    if (!checked.running)
        object.insert(u"runningNote"_s, checked.runningNote);
    object.insert(u"transitionSpeed"_s, transitionJson(checked.transition));
    return object;
}

} // namespace bearing::report_checks
