#include "sheet_paper.h"

#include "paper_numbers.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextOption>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace bearing::report::paper {

namespace {

const QStringList& songFamilies() {
    static const QStringList families{u"SimSun"_s, u"宋体"_s, u"AR PL UMing CN"_s,
                                      u"Noto Serif CJK SC"_s};
    return families;
}

// Whether the Song face the sheet is set in has a bold of its own. SimSun and UMing have none:
// their Chinese is set regular on paper (the PDF holds the face's own outlines), and the Latin
// beside it must then be regular too, or a heading's "S" or "hmin" stands out in bold.
bool songHasBold() {
    static const bool hasBold = [] {
        for (const QString& family : songFamilies()) {
            if (!QFontDatabase::hasFamily(family))
                continue;
            const QStringList styles = QFontDatabase::styles(family);
            return std::any_of(styles.begin(), styles.end(), [&family](const QString& style) {
                return QFontDatabase::weight(family, style) >= QFont::Bold;
            });
        }
        return false;
    }();
    return hasBold;
}

} // namespace

QFont songFace(qreal points, bool bold, bool latinSerif) {
    QFont font;
    QStringList families = songFamilies();
    if (latinSerif)
        families.prepend(u"DejaVu Serif"_s);
    font.setFamilies(families);
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(points);
    font.setBold(bold && songHasBold());
    return font;
}

QColor colourOf(SheetVerdict verdict) {
    switch (verdict) {
    case SheetVerdict::Passed:
        return {0x00, 0x5a, 0x00};
    case SheetVerdict::Failed:
        return {0xb0, 0x00, 0x00};
    case SheetVerdict::NotChecked:
        break;
    }
    return {0x7a, 0x4a, 0x00};
}

QString keepTogether(QString text) {
    const auto isRelation = [](QChar c) {
        return c == u'=' || c == u'≈' || c == u'≤' || c == u'≥' || c == u'<' || c == u'>' ||
               c == u'≠';
    };
    // What a unit may start with: a letter, μ, ℃, °, %, or a sign of the units' own.
    const auto startsUnit = [](QChar c) {
        return (c.isLetter() && c.script() != QChar::Script_Han) || c == u'℃' || c == u'°' ||
               c == u'%' || c == u'‰' || c == u'Ω';
    };
    const auto endsNumber = [](QChar c) {
        return c.isDigit() || c == u'.' || c == u'²' || c == u'³' || c == u'⁶';
    };
    for (qsizetype i = 1; i + 1 < text.size(); ++i) {
        if (text.at(i) != u' ')
            continue;
        const QChar before = text.at(i - 1);
        const QChar after = text.at(i + 1);
        if (isRelation(before) || isRelation(after) || (endsNumber(before) && startsUnit(after)))
            text[i] = QChar::Nbsp;
    }
    // A short Chinese word between other signs ("平均", "满足", "最小间隙") stays on one line:
    // Chinese breaks between any two characters, but a word cut in two makes the reader
    // stumble. Longer runs are phrases and sentences, and break as Chinese does. A word joiner
    // holds the characters together; it takes no room and is not in the PDF's text.
    const auto han = [](QChar c) { return c.script() == QChar::Script_Han; };
    QString joined;
    joined.reserve(text.size() + text.size() / 2);
    // A range of numbers ("0.036～0.093", "−20～130") is one value: it keeps its two ends
    // together.
    const auto inRange = [&text](qsizetype i) {
        return text.at(i) == u'～' && i > 0 && i + 1 < text.size() && text.at(i - 1).isDigit() &&
               (text.at(i + 1).isDigit() || text.at(i + 1) == u'-' ||
                text.at(i + 1) == QChar(0x2212) || text.at(i + 1) == u'.');
    };
    // So is a fit's name ("H7/e8"): its hole and its shaft are never parted.
    const auto inFit = [&text](qsizetype i) {
        return text.at(i) == u'/' && i >= 2 && i + 2 < text.size() && text.at(i - 2) == u'H' &&
               text.at(i - 1).isDigit() && text.at(i + 1).isLower() &&
               text.at(i + 1).script() == QChar::Script_Latin && text.at(i + 2).isDigit();
    };
    for (qsizetype i = 0; i < text.size();) {
        if (inRange(i) || inFit(i)) {
            joined += QChar(0x2060);
            joined += text.at(i++);
            joined += QChar(0x2060);
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && han(text.at(end)))
            ++end;
        if (end == i) {
            joined += text.at(i++);
            continue;
        }
        for (qsizetype k = i; k < end; ++k) {
            if (k > i && end - i <= 4)
                joined += QChar(0x2060);
            joined += text.at(k);
        }
        i = end;
    }
    return joined;
}

QString chineseCommas(QString text) {
    const auto han = [](QChar c) { return c.script() == QChar::Script_Han; };
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text.at(i) == u',' && han(text.at(i - 1)) && han(text.at(i + 1)))
            text[i] = u'，';
    return text;
}

QList<Run> tabularRuns(const QString& cell, const QFont& figures, const QFont& words) {
    // The blanks kept unbreakable first: split, a run's blank at its end would not know.
    const QString text = keepTogether(chineseCommas(minusSigns(cell)));
    const auto lettered = [](QChar c) {
        return c.isLetter() &&
               (c.script() == QChar::Script_Latin || c.script() == QChar::Script_Greek);
    };
    // A word: letters, digits and the signs within a symbol or a unit ("m³/s", "Pa·s").
    const auto inWord = [&lettered](QChar c) {
        return lettered(c) || c.isDigit() || c == u'/' || c == u'·' || c == u'-' || c == u'²' ||
               c == u'³' || c == u'.';
    };
    QList<Run> runs;
    const auto add = [&runs](const QString& piece, const QFont& font) {
        if (!runs.isEmpty() && runs.last().font == font)
            runs.last().text += piece;
        else
            runs.append({piece, font});
    };
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && inWord(text.at(end)))
            ++end;
        if (end == i) {
            add(text.mid(i, 1), figures);
            ++i;
            continue;
        }
        const QString word = text.mid(i, end - i);
        add(word, std::any_of(word.cbegin(), word.cend(), lettered) ? words : figures);
        i = end;
    }
    return runs;
}

qreal advanceOf(const QList<Run>& runs, QPaintDevice* device) {
    qreal sum = 0;
    for (const Run& run : runs)
        sum += QFontMetricsF(run.font, device).horizontalAdvance(run.text);
    return sum;
}

QStringList Paragraph::lines() const {
    QStringList texts;
    for (int i = 0; i < layout_->lineCount(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        texts << layout_->text().mid(line.textStart(), line.textLength());
    }
    return texts;
}

Paragraph::Paragraph(const QList<Run>& runs, const QFont& base, QPaintDevice* device, qreal width,
                     Qt::Alignment alignment) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const Run& run : runs) {
        const QString together = keepTogether(chineseCommas(minusSigns(run.text)));
        QTextLayout::FormatRange range;
        range.start = int(text.size());
        range.length = int(together.size());
        range.format.setFont(run.font);
        range.format.setForeground(run.colour);
        formats.append(range);
        text += together;
    }
    // Symbols with a subscript set as a printed book sets them: h_min, Δ_max, t_1, t_m, Rz_1,
    // P_μ, q_v, Δ_run, ψ_run, n_tr, α_瓦. Only whole symbols: "hmin" in "hmin=30", never the
    // letters of a longer word.
    static const QRegularExpression subscripted(
        u"(?<![A-Za-z])(?:h(min)|Δ(min|max|run)|ψ(run)|n(tr)|α(瓦|轴)|t(1|m)|Rz(1|2)|P(μ)|q(v))"
        u"(?![A-Za-z0-9])"_s);
    for (auto match = subscripted.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const int index = found.lastCapturedIndex();
        QTextLayout::FormatRange range;
        range.start = int(found.capturedStart(index));
        range.length = int(found.capturedLength(index));
        range.format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        formats.append(range);
    }
    layout_ = std::make_shared<QTextLayout>(text, base, device);
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_->setTextOption(option);
    layout_->setFormats(formats);
    // Chinese text wants more room between its lines than Latin metrics give.
    const qreal leading = QFontMetricsF(base, device).height() * 0.3;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, height_});
        height_ += line.height() + leading;
    }
    layout_->endLayout();
    height_ -= leading;
}

QString endKeptTogether(const QString& text) {
    // Four characters: a two-character word, its bracket, and one more, the least a line of a
    // note's end should hold. Blanks break as they are.
    constexpr qsizetype kept = 4;
    QString joined = text;
    for (qsizetype i = joined.size() - 1, n = 1; i > 0 && n < kept; --i, ++n) {
        if (joined.at(i).isSpace() || joined.at(i - 1).isSpace())
            break;
        joined.insert(i, QChar(0x2060));
    }
    return joined;
}

qreal unbreakableWidth(const QString& text, const QFont& font, QPaintDevice* device) {
    QTextLayout layout(keepTogether(minusSigns(text)), font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(0);
        widest = std::max(widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return widest;
}

QList<qreal> columnWidths(const QList<ColumnNeed>& needs, qreal width) {
    qreal wanted = 0;
    qreal least = 0;
    for (const ColumnNeed& need : needs) {
        wanted += need.natural;
        least += need.least;
    }
    QList<qreal> widths;
    if (wanted <= width) {
        for (const ColumnNeed& need : needs)
            widths << need.natural + (width - wanted) / qreal(needs.size());
        return widths;
    }
    if (least >= width) { // not even the unbreakable pieces fit: every column in proportion
        for (const ColumnNeed& need : needs)
            widths << need.least * width / least;
        return widths;
    }
    for (const ColumnNeed& need : needs)
        widths << need.least;
    QList<qsizetype> order(needs.size());
    std::iota(order.begin(), order.end(), 0);
    const auto more = [&needs](qsizetype c) { return needs.at(c).natural - needs.at(c).least; };
    std::stable_sort(order.begin(), order.end(),
                     [&more](qsizetype a, qsizetype b) { return more(a) < more(b); });
    qreal room = width - least;
    qsizetype next = 0;
    for (; next < order.size() && more(order.at(next)) <= room / qreal(order.size() - next);
         ++next) {
        widths[order.at(next)] += more(order.at(next));
        room -= more(order.at(next));
    }
    qreal rest = 0;
    for (qsizetype i = next; i < order.size(); ++i)
        rest += more(order.at(i));
    for (qsizetype i = next; i < order.size(); ++i)
        widths[order.at(i)] += rest > 0 ? room * more(order.at(i)) / rest : 0;
    return widths;
}

QList<QList<Placed>> paginate(const QList<Block>& blocks, qreal top, qreal bottom) {
    QList<QList<Placed>> pages(1);
    qreal y = top;
    QList<const Block*> waiting;
    // The figures waiting that fit where the page stands, in their order.
    const auto placeWaiting = [&] {
        while (!waiting.isEmpty()) {
            const Block* figure = waiting.first();
            const bool first = pages.last().isEmpty();
            const qreal needed = (first ? 0 : figure->spaceBefore) + figure->height;
            if (!first && y + needed > bottom)
                break;
            y += first ? 0 : figure->spaceBefore;
            pages.last().append(Placed(figure, y));
            y += figure->height;
            waiting.removeFirst();
        }
    };
    // Starts a page, headed by the figures waiting that fit on it; not where a table goes on
    // over it: a figure never stands between two rows of a table, and waits for its end.
    const auto newPage = [&](bool figuresFirst) {
        pages.append(QList<Placed>());
        y = top;
        if (figuresFirst)
            placeWaiting();
    };
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks.at(i);
        const bool first = pages.last().isEmpty();
        qreal needed = (first ? 0 : block.spaceBefore) + block.height;
        if (block.floats && (!waiting.isEmpty() || (!first && y + needed > bottom))) {
            waiting << &block;
            continue;
        }
        qreal chain = block.height;
        for (qsizetype j = i; blocks.at(j).keepWithNext && j + 1 < blocks.size(); ++j) {
            const Block& following = blocks.at(j + 1);
            qreal next = following.spaceBefore + following.height;
            if (following.headings && following.headings != blocks.at(j).headings)
                next += following.headings->height;
            if (chain + next > bottom - top)
                break;
            chain += next;
        }
        // A table's row goes under its headings or a row of its own table; elsewhere the
        // headings come again first, where the table goes on under the words that say so.
        const auto headingsNeeded = [&] {
            if (!block.headings)
                return false;
            if (pages.last().isEmpty())
                return true;
            const Block* last = pages.last().last().first;
            return last != block.headings.get() && last != block.continuedHeadings.get() &&
                   last->headings != block.headings;
        };
        const auto headingsHere = [&]() -> const Block* {
            const bool goesOn = i > 0 && blocks.at(i - 1).headings == block.headings;
            return goesOn && block.continuedHeadings ? block.continuedHeadings.get()
                                                     : block.headings.get();
        };
        const auto neededHere = [&] {
            const bool empty = pages.last().isEmpty();
            const qreal headings = headingsNeeded() ? headingsHere()->height : 0;
            return (empty ? 0 : block.spaceBefore) + headings + chain;
        };
        needed = neededHere();
        const bool tableGoesOn =
            block.headings && i > 0 && blocks.at(i - 1).headings == block.headings;
        // On a fresh page the figures waiting go first, the block under them where it fits.
        while (y + needed > bottom && !pages.last().isEmpty()) {
            newPage(!tableGoesOn);
            needed = neededHere();
        }
        if (!pages.last().isEmpty())
            y += block.spaceBefore;
        if (headingsNeeded()) {
            const Block* headings = headingsHere();
            pages.last().append(Placed(headings, y));
            y += headings->height;
        }
        pages.last().append(Placed(&block, y));
        y += block.height;
        // Where a table ends, the figures that waited for it come under it where they fit.
        if (block.headings &&
            (i + 1 == blocks.size() || blocks.at(i + 1).headings != block.headings))
            placeWaiting();
        if (block.pageBreakAfter && i + 1 < blocks.size())
            newPage(true);
    }
    while (!waiting.isEmpty())
        newPage(true);
    return pages;
}

} // namespace bearing::report::paper
