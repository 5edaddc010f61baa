#include "paper_numbers.h"

#include "numbers.h"

namespace bearing {

QString superscript(int value) {
    static const QString digits = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹");
    const QString plain = QString::number(value);
    QString raised;
    for (QChar c : plain)
        raised += c == u'-' ? QChar(u'⁻') : digits.at(c.digitValue());
    return raised;
}

QString onPaper(double value) {
    const QString text = formatSignificant(value, paperFigures);
    const qsizetype e = text.indexOf(u'E');
    if (e < 0)
        return text;
    return text.left(e) + QStringLiteral("×10") + superscript(text.mid(e + 1).toInt());
}

} // namespace bearing
