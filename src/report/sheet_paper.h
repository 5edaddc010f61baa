#pragma once

#include "calculation_sheet.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <QTextLayout>

#include <functional>
#include <memory>

// What the calculation sheet is set with on paper: the page's measure, the Song face, the
// colours of the verdicts, paragraphs of runs, the blocks that pages are made of, and the
// widths of a ruled table's columns.
namespace bearing::report::paper {

// The page's coordinates: dots of 1/300 inch.
inline constexpr int resolution = 300;

inline qreal mm(qreal millimetres) {
    return millimetres / 25.4 * resolution;
}

// The windows' Song face: SimSun where the system has it, AR PL UMing on Linux, Noto Serif
// CJK last. The report does not depend on the windows' code, so it names the faces itself.
// With `latinSerif`, Latin and Greek letters, digits and signs come from one proportional
// serif face (DejaVu Serif) as printed books set them: the Song faces' own are full-width or
// fixed-width ("30 μ m"). Each character comes from the first face that has it, so Chinese
// text, its punctuation and "〔〕" stay Song.
QFont songFace(qreal points, bool bold = false, bool latinSerif = true);

inline const QColor ink(0x00, 0x00, 0x00);
inline const QColor quiet(0x55, 0x55, 0x55);

QColor colourOf(SheetVerdict verdict);

// A run of text with one look, within a paragraph.
struct Run {
    QString text;
    QFont font;
    QColor colour = ink;
};

// The text with the blanks that must not break a line made unbreakable: between a number and
// its unit ("0.126 mm", "46.78 ℃") and on both sides of a relation ("hmin = 27.29 μm",
// "Cq ≈ 0.1"), and a short Chinese word between other signs ("平均 0.126 mm") held together.
// A formula still breaks at its operators, a Chinese phrase between its characters.
QString keepTogether(QString text);

// A table cell's text in runs: its words of Latin or Greek letters ("μm", "H6/d6", "ZSnSb11Cu6")
// in the proportional serif `words`, everything else (its numbers, Chinese, signs) in `figures`,
// whose digits are all of one width and line up down a column.
QList<Run> tabularRuns(const QString& text, const QFont& figures, const QFont& words);
// How wide runs are set on one line.
qreal advanceOf(const QList<Run>& runs, QPaintDevice* device);

// One comma width on paper: a Latin comma between two Chinese characters (the windows' own
// verdict "符合条件,可实现液体动力润滑") is set as the full-width one the sheet's Chinese uses.
QString chineseCommas(QString text);

// Runs set into lines of a given width. Chinese text breaks between any two characters,
// formulas at their operators where they must; never inside a number with its unit or around
// an equals sign (keepTogether).
class Paragraph {
public:
    Paragraph(const QList<Run>& runs, const QFont& base, QPaintDevice* device, qreal width,
              Qt::Alignment alignment = Qt::AlignLeft);

    qreal height() const { return height_; }
    void draw(QPainter& painter, QPointF at) const { layout_->draw(&painter, at); }
    // Each line's text as set, for a look at where the lines broke.
    QStringList lines() const;

private:
    std::shared_ptr<QTextLayout> layout_;
    qreal height_ = 0;
};

// A paragraph at its place within a line of the sheet.
struct Piece {
    Paragraph paragraph;
    QPointF at;
};

// What is set on a page as one piece: never split between pages.
struct Block {
    qreal height = 0;
    qreal spaceBefore = 0;
    bool keepWithNext = false; // a heading stays with what follows it
    std::function<void(QPainter&, qreal top)> draw;
    bool pageBreakAfter = false; // the next block starts a page (after the cover)
    // A figure: where it does not fit, the text after it goes on filling the page and the
    // figure heads the next one, as books set their figures.
    bool floats = false;
    // A table's row: where its table goes on over a new page, its headings are set again above
    // its first row there.
    std::shared_ptr<const Block> headings = {};
    // The same headings where the table goes on, under the words that say so ("续表1").
    std::shared_ptr<const Block> continuedHeadings = {};
};

// A block and where its top goes on its page.
using Placed = std::pair<const Block*, qreal>;

// Blocks to pages between `top` and `bottom`: a block that does not fit goes to the next page,
// and takes the heading before it along, as long as the two fit on a page of their own. A
// block taller than a page (none of the sheet's is) starts a page of its own. A figure that
// does not fit waits, the blocks after it filling the page, and heads the next page; the
// figures keep their order. A table breaks between its rows, its headings set again on the
// next page.
QList<QList<Placed>> paginate(const QList<Block>& blocks, qreal top, qreal bottom);

// A text whose last few characters stay on one line: a note never leaves its closing word
// and bracket ("数）") alone on a line of their own.
QString endKeptTogether(const QString& text);

// The widest piece of a text that cannot be broken: a number with its sign and unit, a fit's
// limits, a Latin word; Chinese text breaks between any two characters.
qreal unbreakableWidth(const QString& text, const QFont& font, QPaintDevice* device);

// A table's column: the width of its widest cell in one line, and of its widest piece that
// cannot be broken.
struct ColumnNeed {
    qreal natural = 0;
    qreal least = 0;
};

// Columns over a width: all as wide as they want and the room left shared evenly when they fit.
// Otherwise each column first gets its unbreakable width; then, the columns that want least
// first, each gets the whole of what it still wants while that is no more than an even share of
// the room left, and the rest share what remains in proportion to what they want. Short cells
// thus stay on one line, long texts run on, and no number is broken inside.
QList<qreal> columnWidths(const QList<ColumnNeed>& needs, qreal width);

// The faces of the sheet.
struct Fonts {
    QFont title = songFace(18, true);
    QFont heading = songFace(12, true);
    QFont body = songFace(10.5);
    QFont bodyBold = songFace(10.5, true);
    QFont note = songFace(9);
    QFont noteBold = songFace(9, true);
};

} // namespace bearing::report::paper
