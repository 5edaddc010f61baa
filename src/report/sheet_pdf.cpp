#include "sheet_pdf.h"

#include "sheet_paper.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <numeric>

using namespace Qt::StringLiterals;

namespace bearing::report {

using namespace paper;

namespace {

class Typesetter {
public:
    Typesetter(QPaintDevice* device, qreal width) : device_(device), width_(width) {}

    QList<Block> blocksOf(const CalculationSheet& sheet) const {
        // The cover, a page of its own: the title a third down, the lines to fill in, the date
        // and the program.
        QList<Block> blocks;
        Block title = centred({{sheet.title, fonts_.title}}, 0);
        const qreal lead = mm(55);
        title.height += lead;
        title.draw = [draw = title.draw, lead](QPainter& painter, qreal top) {
            draw(painter, top + lead);
        };
        blocks << title << cover(sheet.cover, mm(30));
        Block program =
            centred({{u"计算程序：%1"_s.arg(sheet.program), fonts_.note, quiet}}, mm(30));
        program.keepWithNext = false;
        program.pageBreakAfter = true;
        // Whether the design holds is said at once, not only at the end: a paragraph, justified,
        // as a sentence of several lines reads.
        blocks << program
               << paragraph({{sheet.summary, fonts_.bodyBold, colourOf(sheet.overall)}}, 0);
        // One column of names for the whole sheet, as wide as its longest name within limits.
        const QFontMetricsF metrics(fonts_.body, device_);
        qreal names = mm(30);
        for (const SheetSection& section : sheet.sections)
            for (const SheetLine& line : section.lines)
                names = std::max(names, metrics.horizontalAdvance(line.name) + mm(0.5));
        names = std::min(names, mm(42));
        for (const SheetSection& section : sheet.sections)
            appendSection(blocks, section, names);
        appendSection(blocks, sheet.conclusion, names, true);
        return blocks;
    }

private:
    Block centred(const QList<Run>& runs, qreal spaceBefore) const {
        return paragraph(runs, spaceBefore, Qt::AlignHCenter);
    }

    Block paragraph(const QList<Run>& runs, qreal spaceBefore,
                    Qt::Alignment alignment = Qt::AlignJustify) const {
        const Paragraph text(runs, runs.first().font, device_, width_, alignment);
        return {text.height(), spaceBefore, true, [text](QPainter& painter, qreal top) {
                    text.draw(painter, {0, top});
                }};
    }

    // The cover's lines under the title: each label, and a rule to write on, with the value
    // over it where the program knows it.
    Block cover(const QList<CoverLine>& lines, qreal spaceBefore) const {
        const QFontMetricsF metrics(fonts_.body, device_);
        const qreal pitch = metrics.height() * 1.9;
        const qreal ruleWidth = mm(60);
        qreal labelWidth = 0;
        for (const CoverLine& line : lines)
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(line.label + u"："_s));
        const qreal left = (width_ - labelWidth - ruleWidth) / 2;
        const QFont face = fonts_.body;
        return {pitch * qreal(lines.size()), spaceBefore, true,
                [lines, pitch, ruleWidth, labelWidth, left, face](QPainter& painter, qreal top) {
                    painter.save();
                    painter.setFont(face);
                    const QFontMetricsF metrics(face, painter.device());
                    for (qsizetype i = 0; i < lines.size(); ++i) {
                        const qreal baseline = top + pitch * qreal(i) + metrics.ascent();
                        painter.setPen(ink);
                        painter.drawText(QPointF(left, baseline), lines.at(i).label + u"："_s);
                        const qreal x = left + labelWidth;
                        if (!lines.at(i).value.isEmpty())
                            painter.drawText(QPointF(x + mm(2), baseline), lines.at(i).value);
                        painter.setPen(QPen(quiet, mm(0.2)));
                        const qreal y = baseline + metrics.descent();
                        painter.drawLine(QPointF(x, y), QPointF(x + ruleWidth, y));
                    }
                    painter.restore();
                }};
    }

    void appendSection(QList<Block>& blocks, const SheetSection& section, qreal names,
                       bool conclusion = false) const {
        if (!section.continuesPrevious) {
            const Paragraph title({{section.title, fonts_.heading}}, fonts_.heading, device_,
                                  width_);
            const qreal rule = mm(1.2);
            const qreal width = width_;
            blocks << Block{title.height() + rule, mm(6), true,
                            [title, rule, width](QPainter& painter, qreal top) {
                                title.draw(painter, {0, top});
                                const qreal y = top + title.height() + rule / 2;
                                painter.save();
                                painter.setPen(QPen(quiet, mm(0.2)));
                                painter.drawLine(QPointF(0, y), QPointF(width, y));
                                painter.restore();
                            }};
        }
        if (!section.subheading.isEmpty()) {
            const Paragraph subheading({{section.subheading, fonts_.bodyBold}}, fonts_.bodyBold,
                                       device_, width_);
            blocks << Block{subheading.height(), section.continuesPrevious ? mm(5) : mm(2), true,
                            [subheading](QPainter& painter, qreal top) {
                                subheading.draw(painter, {0, top});
                            }};
        }
        const qsizetype before = section.linesBeforeTable();
        for (qsizetype i = 0; i < before; ++i)
            blocks << row(section.lines.at(i), names, conclusion);
        if (section.table)
            blocks << table(*section.table);
        for (qsizetype i = before; i < section.lines.size(); ++i)
            blocks << row(section.lines.at(i), names, conclusion);
        for (const SheetFigure& figure : section.figures)
            blocks << this->figure(figure);
    }

    // A ruled table, its columns as wide as their widest cell and spread over the text's width.
    // Where the cells do not fit in one line each, the narrow columns keep their width, the wide
    // ones share what is left and their cells run to further lines within the column.
    QList<Block> table(const SheetTable& table) const {
        const qreal padding = mm(1.5);
        const qsizetype columns = table.headings.size();
        QList<QStringList> rows{table.headings};
        rows << table.rows;
        // A wide table is set a size smaller, as books set them, before its cells run on. Its
        // numbers stay in the Song face, whose digits are all of one width: columns of numbers
        // line up, and the narrower figures leave the cells whole. Its words and units take the
        // proportional serif of the text ("μm", not "μ m").
        const auto tabular = [](QFont font) {
            QStringList families = font.families();
            families.removeAll(u"DejaVu Serif"_s);
            font.setFamilies(families);
            return font;
        };
        struct Faces {
            QFont headingFigures, headingWords, bodyFigures, bodyWords;
            QList<Run> runs(qsizetype row, const QString& text) const {
                return row == 0 ? tabularRuns(text, headingFigures, headingWords)
                                : tabularRuns(text, bodyFigures, bodyWords);
            }
        };
        const auto needsAt = [&](const Faces& faces) {
            QList<ColumnNeed> needs(columns);
            for (qsizetype r = 0; r < rows.size(); ++r)
                for (qsizetype c = 0; c < std::min(columns, rows.at(r).size()); ++c) {
                    const QString& text = rows.at(r).at(c);
                    ColumnNeed& need = needs[c];
                    need.natural = std::max(need.natural,
                                            advanceOf(faces.runs(r, text), device_) + 2 * padding);
                    // Measured in the wider of the two faces: the cell stays whole either way.
                    const QFont& wider = r == 0 ? faces.headingWords : faces.bodyWords;
                    need.least =
                        std::max(need.least, unbreakableWidth(text, wider, device_) + 2 * padding);
                }
            return needs;
        };
        const auto wanted = [](const QList<ColumnNeed>& needs) {
            qreal sum = 0;
            for (const ColumnNeed& need : needs)
                sum += need.natural;
            return sum;
        };
        Faces faces{tabular(fonts_.bodyBold), fonts_.bodyBold, tabular(fonts_.body), fonts_.body};
        QList<ColumnNeed> needs = needsAt(faces);
        if (wanted(needs) > width_) {
            faces = {tabular(fonts_.noteBold), fonts_.noteBold, tabular(fonts_.note), fonts_.note};
            needs = needsAt(faces);
        }
        const QList<qreal> widths = columnWidths(needs, width_);

        QList<QList<Paragraph>> cells;
        QList<qreal> heights;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QFont& font = r == 0 ? faces.headingFigures : faces.bodyFigures;
            QList<Paragraph> line;
            qreal height = 0;
            for (qsizetype c = 0; c < columns; ++c) {
                const QString text = c < rows.at(r).size() ? rows.at(r).at(c) : QString();
                line << Paragraph(faces.runs(r, text), font, device_, widths.at(c) - 2 * padding);
                height = std::max(height, line.last().height());
            }
            cells << line;
            heights << height + 2 * padding;
        }
        // A block a row, each ruled all round; the headings on a light ground, set again where
        // the table goes on over a page.
        const qreal width = width_;
        const auto rowBlock = [&](qsizetype r) {
            const QList<Paragraph> line = cells.at(r);
            const qreal height = heights.at(r);
            const bool headings = r == 0;
            return Block{
                height, 0, false,
                [line, widths, height, padding, width, headings](QPainter& painter, qreal top) {
                    painter.save();
                    if (headings)
                        painter.fillRect(QRectF(0, top, width, height), QColor(0xee, 0xee, 0xee));
                    painter.setPen(ink);
                    qreal x = 0;
                    for (qsizetype c = 0; c < widths.size(); ++c) {
                        line.at(c).draw(painter, {x + padding, top + padding});
                        x += widths.at(c);
                    }
                    painter.setPen(QPen(quiet, mm(0.2)));
                    painter.drawLine(QPointF(0, top), QPointF(width, top));
                    painter.drawLine(QPointF(0, top + height), QPointF(width, top + height));
                    x = 0;
                    painter.drawLine(QPointF(0, top), QPointF(0, top + height));
                    for (qreal w : widths) {
                        x += w;
                        painter.drawLine(QPointF(x, top), QPointF(x, top + height));
                    }
                    painter.restore();
                }};
        };
        // No page holds fewer than three of its rows where it has more: the first three stay
        // together, and so do the last three.
        const auto headings = std::make_shared<const Block>(rowBlock(0));
        QList<Block> blocks;
        // Its number and caption over it, kept with its first rows; where it goes on over a
        // page, "续表N" over its headings there.
        std::shared_ptr<const Block> continued;
        if (table.number > 0) {
            const Paragraph caption(
                {{u"表%1 %2"_s.arg(table.number).arg(table.caption), fonts_.note, quiet}},
                fonts_.note, device_, width, Qt::AlignHCenter);
            blocks << Block{caption.height(), mm(3), true, [caption](QPainter& painter, qreal top) {
                                caption.draw(painter, {0, top});
                            }};
            const Paragraph goesOn({{u"续表%1"_s.arg(table.number), fonts_.note, quiet}},
                                   fonts_.note, device_, width, Qt::AlignHCenter);
            const qreal gap = mm(1);
            continued = std::make_shared<const Block>(
                Block{goesOn.height() + gap + headings->height, 0, false,
                      [goesOn, gap, headings](QPainter& painter, qreal top) {
                          goesOn.draw(painter, {0, top});
                          headings->draw(painter, top + goesOn.height() + gap);
                      }});
        }
        const qsizetype last = cells.size() - 1;
        for (qsizetype r = 1; r <= last; ++r) {
            Block row = rowBlock(r);
            row.headings = headings;
            row.continuedHeadings = continued;
            row.spaceBefore = r == 1 ? (continued ? mm(1) : mm(3)) : 0;
            row.keepWithNext = r < last && (r < 3 || r >= last - 2);
            blocks << row;
        }
        if (last < 1) { // headings alone
            Block alone = *headings;
            alone.spaceBefore = continued ? mm(1) : mm(3);
            blocks << alone;
        }
        return blocks;
    }

    // A picture the width of the text, with its caption under it and a blank line under that;
    // kept whole on one page.
    // Drawn as on the screen, 680 pixels wide, and scaled to the text's width: its lines and
    // letters keep their proportions.
    Block figure(const SheetFigure& figure) const {
        const qreal width = width_;
        const qreal ratio = heightRatio(figure.picture);
        const qreal height = width * ratio;
        const Paragraph caption({{figure.caption, fonts_.note, quiet}}, fonts_.note, device_, width,
                                Qt::AlignHCenter);
        constexpr qreal screenWidth = 680;
        QFont face = fonts_.note;
        face.setPixelSize(12);
        const auto picture = figure.picture;
        // A blank line's room under the caption, so that it never touches what follows.
        const qreal after = QFontMetricsF(fonts_.body, device_).height();
        Block block{height + caption.height() + mm(1) + after, mm(3), false,
                    [picture, width, height, ratio, caption, face](QPainter& painter, qreal top) {
                        painter.save();
                        painter.translate(0, top);
                        painter.scale(width / screenWidth, width / screenWidth);
                        const QRectF area(0, 0, screenWidth, screenWidth * ratio);
                        paintSheetPicture(painter, area, picture, face);
                        painter.restore();
                        caption.draw(painter, {0, top + height + mm(1)});
                    }};
        block.floats = true;
        return block;
    }

    Run noteOf(const SheetLine& line) const {
        return {u"　（"_s + paper::endKeptTogether(line.note + u"）"_s), fonts_.note, quiet};
    }

    // A quantity written out as by hand: its steps joined by equals signs, a full line broken
    // before an equals sign, and the next line's sign under the first one.
    QList<Piece> quantityPieces(const SheetLine& line, qreal width) const {
        const QFontMetricsF metrics(fonts_.body, device_);
        const QStringList parts = expressionParts(line);
        const QString equals = u" = "_s;
        const qreal hanging = metrics.horizontalAdvance(parts.first());
        QStringList lines{parts.first()};
        for (qsizetype i = 1; i < parts.size(); ++i) {
            const QString joined = lines.last() + equals + parts.at(i);
            const qreal room = lines.size() == 1 ? width : width - hanging;
            if (metrics.horizontalAdvance(joined) <= room)
                lines.last() = joined;
            else
                lines << equals.mid(1) + parts.at(i);
        }
        QList<Piece> pieces;
        qreal y = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const qreal x = i == 0 ? 0 : hanging + metrics.horizontalAdvance(u" "_s);
            QList<Run> runs{{lines.at(i), fonts_.body}};
            if (i + 1 == lines.size() && !line.note.isEmpty())
                runs << noteOf(line);
            const Paragraph paragraph(runs, fonts_.body, device_, width - x);
            pieces << Piece{paragraph, {x, y}};
            y += paragraph.height() + lineGap();
        }
        return pieces;
    }

    QList<Piece> contentOf(const SheetLine& line, bool conclusion, qreal width) const {
        QList<Run> runs;
        const QString separator(QChar::LineSeparator);
        switch (line.kind) {
        case SheetLine::Kind::Quantity:
            return quantityPieces(line, width);
        case SheetLine::Kind::Check:
            for (const QString& condition : line.conditions)
                runs << Run{condition + separator, fonts_.body};
            runs << Run{u"结论："_s + line.value, fonts_.bodyBold, colourOf(line.verdict)};
            break;
        case SheetLine::Kind::Choice:
            if (conclusion)
                runs << Run{line.value, fonts_.bodyBold, colourOf(line.verdict)};
            else
                runs << Run{line.value, fonts_.body};
            break;
        case SheetLine::Kind::Reading:
            runs << Run{line.value, fonts_.body};
            break;
        }
        if (!line.note.isEmpty())
            runs << noteOf(line);
        return {Piece{Paragraph(runs, fonts_.body, device_, width), {0, 0}}};
    }

    qreal lineGap() const { return QFontMetricsF(fonts_.body, device_).height() * 0.3; }

    // The name in a column of its own, the line's content beside it. The lines of the
    // conclusion stay together.
    Block row(const SheetLine& line, qreal nameWidth, bool conclusion) const {
        const qreal indent = mm(3);
        const qreal gap = mm(3);
        const QColor nameColour = line.kind == SheetLine::Kind::Reading ? quiet : ink;
        const Paragraph name({{line.name, fonts_.body, nameColour}}, fonts_.body, device_,
                             nameWidth);
        const qreal contentLeft = indent + nameWidth + gap;
        const QList<Piece> content = contentOf(line, conclusion, width_ - contentLeft);
        const qreal contentHeight = content.last().at.y() + content.last().paragraph.height();
        return {
            std::max(name.height(), contentHeight), mm(1.8), conclusion,
            [name, content, indent, contentLeft](QPainter& painter, qreal top) {
                name.draw(painter, {indent, top});
                for (const Piece& piece : content)
                    piece.paragraph.draw(painter, {contentLeft + piece.at.x(), top + piece.at.y()});
            }};
    }

    QPaintDevice* device_;
    qreal width_;
    Fonts fonts_;
};

void drawPageFrame(QPainter& painter, const CalculationSheet& sheet, const QRectF& page, int number,
                   int count) {
    // The running head and the folio in the Song face alone: each is one run of one face.
    const QFont face = songFace(9, false, false);
    painter.save();
    painter.setFont(face);
    painter.setPen(quiet);
    const qreal band = mm(6);
    // The first page carries the title; the others a running head.
    if (number > 1) {
        const QRectF head(0, 0, page.width(), band);
        painter.drawText(head, Qt::AlignLeft | Qt::AlignTop, sheet.title);
        painter.drawText(head, Qt::AlignRight | Qt::AlignTop, sheet.program);
        painter.setPen(QPen(quiet, mm(0.2)));
        painter.drawLine(QPointF(0, band), QPointF(page.width(), band));
        painter.setPen(quiet);
    }
    const QRectF foot(0, page.height() - band, page.width(), band);
    painter.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom,
                     u"第 %1 页 共 %2 页"_s.arg(number).arg(count));
    painter.restore();
}

} // namespace

QRectF sheetPageArea() {
    const QPageLayout layout = sheetPageLayout();
    return layout.paintRectPixels(resolution);
}

int sheetResolution() {
    return resolution;
}

QPageLayout sheetPageLayout() {
    // A wider inner margin, for binding the sheet with the rest of the design.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 15, 20, 15),
                       QPageLayout::Millimeter);
}

std::optional<int> typesetCalculationSheet(const CalculationSheet& sheet, SheetPages& pages) {
    const QRectF page = sheetPageArea();
    const Typesetter typesetter(&pages.device(), page.width());
    const QList<Block> blocks = typesetter.blocksOf(sheet);
    const auto placed = paginate(blocks, mm(10), page.height() - mm(10));

    QPainter painter;
    if (!painter.begin(&pages.device()))
        return std::nullopt;
    for (qsizetype i = 0; i < placed.size(); ++i) {
        if (i > 0 && !pages.newPage())
            return std::nullopt;
        drawPageFrame(painter, sheet, page, int(i + 1), int(placed.size()));
        painter.setPen(ink);
        for (const auto& [block, top] : placed.at(i))
            block->draw(painter, top);
    }
    if (!painter.end())
        return std::nullopt;
    return int(placed.size());
}

namespace {

class PdfPages : public SheetPages {
public:
    explicit PdfPages(QPdfWriter& writer) : writer_(writer) {}
    QPaintDevice& device() override { return writer_; }
    bool newPage() override { return writer_.newPage(); }

private:
    QPdfWriter& writer_;
};

} // namespace

std::optional<QByteArray> calculationSheetPdf(const CalculationSheet& sheet) {
    // Fonts need a GUI application; without one nothing can be set.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return std::nullopt;
        QPdfWriter writer(&buffer);
        // PDF/A-1b: the fonts, an sRGB output intent and the title in XMP go with the file, as
        // archives ask; the sheet draws nothing translucent that the format would lose.
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setResolution(resolution);
        writer.setTitle(sheet.title);
        writer.setCreator(sheet.program);
        writer.setPageLayout(sheetPageLayout());
        PdfPages pages(writer);
        if (!typesetCalculationSheet(sheet, pages))
            return std::nullopt;
    }
    return bytes;
}

} // namespace bearing::report
