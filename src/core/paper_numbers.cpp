/*
 * Turns numbers and formula text into their printed form. onPaper rounds through formatSignificant
 * to paperFigures figures and rewrites any exponent as ×10 with superscript digits. minusSigns
 * scans the text one character at a time and decides, for each hyphen, whether it stays a hyphen,
 * becomes a closed-up minus, or becomes a minus with a narrow no-break space on each side.
 */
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
    // For example, "7.85E-06" keeps "7.85" before the E, and the exponent text "-06" reads as -6,
    // which is written as ⁻⁶.
    return text.left(e) + QStringLiteral("×10") + superscript(text.mid(e + 1).toInt());
}

QString minusSigns(const QString& text) {
    const auto latin = [](QChar c) { return c.isLetter() && c.script() == QChar::Script_Latin; };
    // What may end a term: a letter, a figure, a closing bracket, a sub- or superscript.
    const auto endsTerm = [](QChar c) {
        return c.isLetterOrNumber() || c == u')' || c == u'）' || c == u']' || c == u'²' ||
               c == u'³';
    };
    const QChar minus(0x2212);
    const QChar narrow(0x202F);
    QString set;
    set.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar before = i > 0 ? text.at(i - 1) : QChar();
        const QChar after = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c != u'-' || (latin(before) && latin(after))) {
            set += c;
            continue;
        }
        if (before == u' ') {
            // Already spaced as an operation: the blanks kept, and kept from breaking.
            set.back() = narrow;
            set += minus;
            if (after == u' ')
                ++i;
            set += narrow;
            continue;
        }
        if (endsTerm(before) && !after.isSpace() && !after.isNull()) {
            set += narrow;
            set += minus;
            set += narrow;
            continue;
        }
        set += minus;
    }
    return set;
}

} // namespace bearing
