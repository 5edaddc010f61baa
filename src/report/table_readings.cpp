#include "table_readings.h"

#include "field_values.h"
#include "module1.h"
#include "numbers.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace bearing::report {

namespace {

using reference::CoefficientTable;

QList<double> numbersOf(const QStringList& texts) {
    QList<double> values;
    for (const QString& text : texts)
        values.append(ReadNumber(text));
    return values;
}

// The straight line through two table entries, as the interpolation panels draw it.
std::optional<QString> interpolated(double x, double x1, double x2, double y1, double y2) {
    Module1 m;
    m.InterpX = float(x);
    m.InterpX1 = float(x1);
    m.InterpX2 = float(x2);
    m.InterpY1 = float(y1);
    m.InterpY2 = float(y2);
    if (!Interpolate(m))
        return std::nullopt;
    return FormatNumber(double(m.InterpY), Mask::Decimals3);
}

// The row of the table printed for this width ratio, or a sentence on why there is none.
struct Row {
    int index = -1;
    QString why;
};

Row rowOf(const CoefficientTable& table, const QString& tableName, double widthRatio) {
    const QList<double> ratios = numbersOf(table.rows);
    const qsizetype at = ratios.indexOf(widthRatio);
    if (at >= 0)
        return {int(at), {}};
    const QString shown = FormatNumber(widthRatio);
    for (qsizetype i = 0; i + 1 < ratios.size(); ++i) {
        if (ratios.at(i) < widthRatio && widthRatio < ratios.at(i + 1))
            return {-1, u"%1无 B/d=%2 一行（介于 %3 与 %4 两行之间）"_s.arg(
                            tableName, shown, table.rows.at(i), table.rows.at(i + 1))};
    }
    return {-1, u"%1无 B/d=%2 一行（表列 B/d 为 %3～%4）"_s.arg(
                    tableName, shown, table.rows.first(), table.rows.last())};
}

// Where `x` lies among the entries `along` (rising), with what stands beside them in `other`,
// and the value a straight line between the neighbours gives.
struct Place {
    enum class Kind { Outside, Exact, Between } kind = Kind::Outside;
    qsizetype lower = 0;
    std::optional<QString> value; // Between: the interpolated value of `other`
};

Place placeOf(double x, const QList<double>& along, const QList<double>& other) {
    for (qsizetype i = 0; i < along.size(); ++i) {
        if (x == along.at(i))
            return {Place::Kind::Exact, i, {}};
    }
    for (qsizetype i = 0; i + 1 < along.size(); ++i) {
        if (along.at(i) < x && x < along.at(i + 1))
            return {Place::Kind::Between, i,
                    interpolated(x, along.at(i), along.at(i + 1), other.at(i), other.at(i + 1))};
    }
    return {};
}

} // namespace

QString eccentricityReading(const QString& widthRatio, const QString& loadCoefficient) {
    if (!holdsNumber(widthRatio) || !holdsNumber(loadCoefficient))
        return {};
    const CoefficientTable table = reference::loadCoefficients();
    const QString tableName = u"表五"_s;
    const Row row = rowOf(table, tableName, ReadNumber(widthRatio));
    if (row.index < 0)
        return row.why;
    const QStringList& cells = table.cells.at(row.index);
    const QString rowName = u"%1 B/d=%2 行"_s.arg(tableName, table.rows.at(row.index));
    const double cf = readShownNumber(loadCoefficient);
    // The summary beside the table shows CF with four decimals; so does the sheet.
    const QString cfShown = FormatNumber(cf, Mask::Decimals4);
    const Place place = placeOf(cf, numbersOf(cells), numbersOf(table.columns));
    switch (place.kind) {
    case Place::Kind::Exact:
        return u"%1：ε=%2 时 CF=%3，即所求"_s.arg(rowName, table.columns.at(place.lower),
                                                  cells.at(place.lower));
    case Place::Kind::Between: {
        const qsizetype i = place.lower;
        QString text = u"%1：ε=%2 时 CF=%3，ε=%4 时 CF=%5"_s.arg(
            rowName, table.columns.at(i), cells.at(i), table.columns.at(i + 1), cells.at(i + 1));
        if (place.value)
            text += u"；按 CF=%1 线性插值得 ε=%2"_s.arg(cfShown, *place.value);
        return text;
    }
    case Place::Kind::Outside:
        break;
    }
    return u"%1：CF=%2 超出表列范围（%3～%4）"_s.arg(rowName, cfShown, cells.first(), cells.last());
}

QString coefficientReading(const CoefficientTable& table, const QString& tableName,
                           const QString& symbol, const QString& widthRatio,
                           const QString& eccentricity) {
    if (!holdsNumber(widthRatio) || !holdsNumber(eccentricity))
        return {};
    const Row row = rowOf(table, tableName, ReadNumber(widthRatio));
    if (row.index < 0)
        return row.why;
    const QStringList& cells = table.cells.at(row.index);
    const QString rowName = u"%1 B/d=%2 行"_s.arg(tableName, table.rows.at(row.index));
    const double eps = ReadNumber(eccentricity);
    const QString epsShown = FormatNumber(eps);
    const Place place = placeOf(eps, numbersOf(table.columns), numbersOf(cells));
    switch (place.kind) {
    case Place::Kind::Exact:
        return u"%1、ε=%2 列：%3=%4"_s.arg(rowName, table.columns.at(place.lower), symbol,
                                           cells.at(place.lower));
    case Place::Kind::Between: {
        const qsizetype i = place.lower;
        QString text = u"%1：ε=%2 时 %3=%4，ε=%5 时 %3=%6"_s.arg(
            rowName, table.columns.at(i), symbol, cells.at(i), table.columns.at(i + 1),
            cells.at(i + 1));
        if (place.value)
            text += u"；按 ε=%1 线性插值得 %2=%3"_s.arg(epsShown, symbol, *place.value);
        return text;
    }
    case Place::Kind::Outside:
        break;
    }
    return u"%1：ε=%2 超出表列范围（%3～%4）"_s.arg(rowName, epsShown, table.columns.first(),
                                                    table.columns.last());
}

} // namespace bearing::report
