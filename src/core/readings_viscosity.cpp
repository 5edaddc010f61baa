/*
 * Reads figure 4. linesOf finds the chart lines for an oil, by its own grade name or else by the
 * viscosity class in the grade's trailing number. viscosityFor reads ν on each of those lines at a
 * temperature and keeps the lowest and highest. viscositySpanFor gives the temperatures every one
 * of those lines covers, and the ViscosityReading methods judge and print the result.
 */
#include "readings.h"

#include "catalogues.h"
#include "numbers.h"
#include "viscosity_lines.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

// Figure 4: ν of an oil at a temperature.
namespace bearing::readings {

// Widens the span by a tenth at each end: for [21, 22.1], typed values from 18.9 to 24.31 agree.
bool ViscosityReading::agrees(double typed) const {
    return onTable() && typed >= value.low * (1 - relativeTolerance) &&
           typed <= value.high * (1 + relativeTolerance);
}

QString ViscosityReading::asRead() const {
    // A chart is read to three figures.
    const QString low = formatSignificant(value.low, 3);
    const QString high = formatSignificant(value.high, 3);
    return low == high ? low : low + u'～' + high;
}

namespace {

// Grade names match without regard to case.
QList<reference::ViscosityLine> linesOf(const QString& name) {
    const QList<reference::ViscosityLine> all = reference::viscosityLines();
    QList<reference::ViscosityLine> lines;
    for (const reference::ViscosityLine& line : all)
        if (line.grade.compare(name, Qt::CaseInsensitive) == 0)
            lines << line;
    if (!lines.isEmpty())
        return lines;
    // The grade's number is its viscosity class: ν at 40 ℃.
    static const QRegularExpression number(u"(\\d+)\\s*$"_s);
    const QRegularExpressionMatch match = number.match(name);
    if (match.hasMatch()) {
        const double classOf = match.captured(1).toDouble();
        for (const reference::ViscosityLine& line : all)
            if (line.at40 == classOf)
                lines << line;
    }
    return lines;
}

} // namespace

QStringList viscosityLinesFor(const QString& grade) {
    QStringList names;
    if (catalogue::chosen(grade, catalogue::lubricantPrompt))
        for (const reference::ViscosityLine& line : linesOf(grade.trimmed()))
            names << line.grade;
    return names;
}

std::optional<Range> viscositySpanFor(const QString& grade) {
    const QString name = grade.trimmed();
    if (!catalogue::chosen(name, catalogue::lubricantPrompt))
        return std::nullopt;
    const QList<reference::ViscosityLine> lines = linesOf(name);
    if (lines.isEmpty())
        return std::nullopt;
    // Starts unbounded and narrows to the overlap of the temperature ranges of all the lines.
    Range span{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    for (const reference::ViscosityLine& line : lines) {
        span.low = std::max(span.low, reference::lineStartC(line));
        span.high = std::min(span.high, reference::lineEndC(line));
    }
    // Lines with no common stretch give none; a NaN end also fails this test.
    if (!(span.high > span.low))
        return std::nullopt;
    return span;
}

ViscosityReading viscosityFor(const QString& grade, double celsius) {
    ViscosityReading reading;
    const QString name = grade.trimmed();
    if (!catalogue::chosen(name, catalogue::lubricantPrompt)) {
        reading.offTable = u"尚未选择油品牌号"_s;
        return reading;
    }
    const QList<reference::ViscosityLine> lines = linesOf(name);
    if (lines.isEmpty()) {
        reading.offTable = u"图四中没有 %1 或同一粘度等级的曲线"_s.arg(name);
        return reading;
    }
    const QString temperature = FormatNumber(celsius);
    bool first = true;
    for (const reference::ViscosityLine& line : lines) {
        // The line is added before its range is checked, so the lines list names every line read
        // up to and including the one that failed.
        reading.lines << line.grade;
        const double from = reference::lineStartC(line);
        const double to = reference::lineEndC(line);
        // The first line that does not cover the temperature makes the reading off-table, even if
        // earlier lines already gave ν.
        if (!allFinite({celsius}) || celsius < from || celsius > to) {
            reading.offTable = u"tm=%1℃ 不在图四 %2 曲线的温度范围 %3～%4℃ 内"_s.arg(
                temperature, line.grade, FormatNumber(from), formatRounded(to, Mask::Decimals2));
            return reading;
        }
        const double nu = reference::viscosityOn(line, celsius);
        // first keeps the default [0, 0] out of the min and max.
        reading.value =
            first ? Range{nu, nu}
                  : Range{std::min(reading.value.low, nu), std::max(reading.value.high, nu)};
        first = false;
    }
    return reading;
}

// ---------------------------------------------------------------------------------------------

} // namespace bearing::readings
