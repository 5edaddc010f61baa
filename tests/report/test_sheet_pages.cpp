#include "calculation_sheet.h"
#include "clearance_chart.h"
#include "design.h"
#include "engine_inputs.h"
#include "recorded_pages.h"
#include "sheet_paper.h"
#include "sheet_pdf.h"
#include "worked_design.h"

#include <QDate>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

using namespace bearing;
using namespace Qt::StringLiterals;

// Fields typed anew after the worked design, those of the first window before its checks are
// pressed again.
using FirstChanges = QList<std::pair<Form1Id, QString>>;
using Changes = QList<std::pair<Form2Id, QString>>;

namespace {

// The worked design with those fields typed anew: the first window's before its checks.
void enterWorkedDesign(Design& design, const FirstChanges& first, const Changes& changes = {}) {
    worked::attachReactions(design);
    worked::enterFirstWindow(design);
    for (const auto& [field, text] : first)
        design.form1.edit(field, text);
    worked::enterSecondWindow(design);
    for (const auto& [field, text] : changes)
        design.form2.edit(field, text);
}

// The worked design's sheet set on pages that record where each text lands.
bool typesetWorkedSheet(recorded::RecordingPages& pages) {
    Design design;
    enterWorkedDesign(design, {});
    return report::typesetCalculationSheet(report::calculationSheet(design, QDate(2024, 9, 1)),
                                           pages)
        .has_value();
}

} // namespace

// Where the calculation sheet puts its texts on paper, seen through a device that records each
// text with its box: no pdftotext is needed.
class TestSheetPages : public QObject {
    Q_OBJECT

private slots:
    // In a table, a unit's Greek and Latin letters stand together as in the text ("μm", not
    // "μ m"); its numbers keep the Song face's figures of one width.
    void tableUnitsSetWithoutGaps_data() {
        QTest::addColumn<QString>("cell");
        QTest::newRow("μm") << u"μm"_s;
        QTest::newRow("Pμ") << u"Pμ"_s;
        QTest::newRow("Pa·s") << u"Pa·s"_s;
    }
    void tableUnitsSetWithoutGaps() {
        QFETCH(QString, cell);
        QImage image(600, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        const QFont figures = report::paper::songFace(20, false, false);
        const QFont words = report::paper::songFace(20);
        const QList<report::paper::Run> runs = report::paper::tabularRuns(cell, figures, words);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().font, words);
        QCOMPARE(report::paper::tabularRuns(u"0.0015"_s, figures, words).first().font, figures);
        {
            QPainter painter(&image);
            report::paper::Paragraph(runs, figures, &image, 580).draw(painter, {10, 10});
        }
        // The widest blank between two inked columns, against the letters' size.
        int first = -1;
        int last = -1;
        QList<bool> inked(image.width());
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qGray(image.pixel(x, y)) < 160) {
                    inked[x] = true;
                    first = first < 0 ? x : first;
                    last = x;
                }
        QVERIFY(first >= 0);
        int gap = 0;
        int blank = 0;
        for (int x = first; x <= last; ++x) {
            blank = inked.at(x) ? 0 : blank + 1;
            gap = std::max(gap, blank);
        }
        const qreal size = QFontMetricsF(words, &image).height();
        QVERIFY2(gap < size * 0.175,
                 qPrintable(u"%1 px blank, letters %2 px"_s.arg(gap).arg(size)));
    }

    // A table breaks between its rows: its headings head its rows on every page it reaches,
    // after the figures that head that page.
    void tableHeadingsComeAgainOnANewPage() {
        using report::paper::Block;
        const auto headings = std::make_shared<const Block>(Block{10, 0, false, {}});
        QList<Block> blocks{Block{70, 0, false, {}}};
        for (int r = 0; r < 4; ++r) {
            Block row{10, 0, false, {}};
            row.headings = headings;
            blocks << row;
        }
        Block figure{50, 0, false, {}};
        figure.floats = true;
        blocks.insert(1, figure); // waits: it does not fit under the text
        const auto placed = report::paper::paginate(blocks, 0, 100);
        QCOMPARE(placed.size(), 2);
        // Page 1: the text, the headings and two rows; page 2: the headings again, the last two
        // rows, and the figure, which waited for the table's end.
        const QList<const Block*> first{&blocks.at(0), headings.get(), &blocks.at(2),
                                        &blocks.at(3)};
        const QList<const Block*> second{headings.get(), &blocks.at(4), &blocks.at(5),
                                         &blocks.at(1)};
        QList<const Block*> got1;
        QList<const Block*> got2;
        for (const auto& [block, top] : placed.at(0))
            got1 << block;
        for (const auto& [block, top] : placed.at(1))
            got2 << block;
        QCOMPARE(got1, first);
        QCOMPARE(got2, second);
        QCOMPARE(placed.at(1).at(0).second, 0.0);
        QCOMPARE(placed.at(1).at(3).second, 30.0);
    }

    // A figure that does not fit waits and heads the next page; the text after it fills the
    // page it would have left blank. Figures keep their order; a block that fits nowhere but
    // on a page of its own still gets one.
    void figuresFloatToTheNextPage_data() {
        QTest::addColumn<QList<int>>("heights");      // negative: a figure
        QTest::addColumn<QList<QList<int>>>("pages"); // each page's blocks, by height
        QTest::newRow("text flows past a figure")
            << QList<int>{50, -60, 20, 20, 30} << QList<QList<int>>{{50, 20, 20}, {-60, 30}};
        QTest::newRow("a figure that fits stays")
            << QList<int>{30, -60, 20} << QList<QList<int>>{{30, -60}, {20}};
        QTest::newRow("two figures keep their order")
            << QList<int>{50, -60, -30, 10, 80} << QList<QList<int>>{{50, 10}, {-60, -30}, {80}};
        QTest::newRow("figures left at the end get their pages")
            << QList<int>{70, -60, -50} << QList<QList<int>>{{70}, {-60}, {-50}};
        QTest::newRow("the text under the figures where it fits")
            << QList<int>{90, -40, 50} << QList<QList<int>>{{90}, {-40, 50}};
    }
    void figuresFloatToTheNextPage() {
        QFETCH(QList<int>, heights);
        QFETCH(QList<QList<int>>, pages);
        QList<report::paper::Block> blocks;
        for (int h : heights) {
            report::paper::Block block{qreal(std::abs(h)), 0, false, {}};
            block.floats = h < 0;
            blocks << block;
        }
        const auto placed = report::paper::paginate(blocks, 0, 100);
        QList<QList<int>> got;
        for (const auto& page : placed) {
            got << QList<int>();
            qreal y = 0;
            for (const auto& [block, top] : page) {
                QCOMPARE(top, y); // one under the other, none overlapping
                y += block->height;
                QVERIFY(y <= 100 || page.size() == 1);
                got.last() << int(block->floats ? -block->height : block->height);
            }
        }
        QCOMPARE(got, pages);
    }

    // Where a numbered table goes on over a page, its headings come again under "续表N": the
    // block that says so, not the plain headings, heads its rows there.
    void continuedTableSaysSo() {
        using report::paper::Block;
        const auto headings = std::make_shared<const Block>(Block{10, 0, false, {}});
        const auto continued = std::make_shared<const Block>(Block{16, 0, false, {}});
        QList<Block> blocks{Block{70, 0, false, {}}};
        for (int r = 0; r < 4; ++r) {
            Block row{10, 0, false, {}};
            row.headings = headings;
            row.continuedHeadings = continued;
            blocks << row;
        }
        const auto placed = report::paper::paginate(blocks, 0, 100);
        QCOMPARE(placed.size(), 2);
        QCOMPARE(placed.at(0).at(1).first, headings.get());
        QCOMPARE(placed.at(1).at(0).first, continued.get());
        QCOMPARE(placed.at(1).at(1).first, &blocks.at(3));
        QCOMPARE(placed.at(1).at(1).second, 16.0);
        // and its rows follow without the headings again.
        QCOMPARE(placed.at(1).size(), 3);
    }

    // A figure that waits never lands between two rows of a table that goes on over the page:
    // it waits for the table's end and stands under it, the text after it going on below or
    // on the next page.
    void figureWaitsForTheTableToEnd() {
        QList<report::paper::Block> blocks;
        blocks << report::paper::Block{50, 0, false, {}};
        report::paper::Block figure{60, 0, false, {}};
        figure.floats = true;
        blocks << figure;
        const auto headings =
            std::make_shared<const report::paper::Block>(report::paper::Block{5, 0, false, {}});
        for (int r = 0; r < 6; ++r) {
            report::paper::Block row{10, 0, false, {}};
            row.headings = headings;
            blocks << row;
        }
        blocks << report::paper::Block{20, 0, false, {}};
        const auto placed = report::paper::paginate(blocks, 0, 100);
        QList<QList<int>> got;
        for (const auto& page : placed) {
            got << QList<int>();
            for (const auto& [block, top] : page)
                got.last() << int(block->floats ? -block->height : block->height);
        }
        QCOMPARE(got, (QList<QList<int>>{{50, 5, 10, 10, 10, 10}, {5, 10, 10, -60}, {20}}));
    }

    // A caption keeps a blank line from what follows it on its page.
    void captionsKeepTheirDistance() {
        recorded::RecordingPages pages;
        QVERIFY(typesetWorkedSheet(pages));
        // A caption's first run is "图", its number the next, on the same line.
        int captions = 0;
        for (const QList<recorded::PaintedText>& page : pages.engine.pages)
            for (qsizetype i = 0; i + 1 < page.size(); ++i) {
                const recorded::PaintedText& text = page.at(i);
                const recorded::PaintedText& number = page.at(i + 1);
                if (QString(text.text).remove(QChar(0x2060)) != u"图"_s || number.text.isEmpty() ||
                    !number.text.front().isDigit() ||
                    std::abs(number.box.top() - text.box.top()) > 2)
                    continue;
                ++captions;
                qreal next = std::numeric_limits<qreal>::max();
                for (const recorded::PaintedText& other : page)
                    if (other.box.top() > text.box.bottom() - 1 && !other.text.startsWith(u"第 "_s))
                        next = std::min(next, other.box.top());
                if (next < std::numeric_limits<qreal>::max())
                    QVERIFY2(
                        next - text.box.bottom() >= text.box.height() * 0.8,
                        qPrintable(
                            u"图%1: %2 under it"_s.arg(number.text).arg(next - text.box.bottom())));
            }
        QVERIFY2(captions == 4, qPrintable(QString::number(captions)));
    }

    // Symbols with a subscript are set with it lowered: hmin as h with "min" below,
    // t1 as t with "1" below, wherever the sheet writes them.
    void symbolsTakeTheirSubscripts_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("subscript");
        QTest::newRow("hmin") << u"h"_s << u"min"_s;
        QTest::newRow("t1") << u"t"_s << u"1"_s;
        QTest::newRow("Rz2") << u"Rz"_s << u"2"_s;
        QTest::newRow("Δmax") << u"Δ"_s << u"max"_s;
        QTest::newRow("Δrun") << u"Δ"_s << u"run"_s;
        QTest::newRow("ntr") << u"n"_s << u"tr"_s;
    }
    void symbolsTakeTheirSubscripts() {
        QFETCH(QString, symbol);
        QFETCH(QString, subscript);
        recorded::RecordingPages pages;
        QVERIFY(typesetWorkedSheet(pages));
        int lowered = 0;
        for (const QList<recorded::PaintedText>& page : pages.engine.pages)
            for (qsizetype i = 1; i < page.size(); ++i) {
                const recorded::PaintedText& before = page.at(i - 1);
                const recorded::PaintedText& after = page.at(i);
                if (after.text == subscript && before.text.endsWith(symbol) &&
                    after.box.top() > before.box.top())
                    ++lowered;
            }
        QVERIFY(lowered > 0);
    }

    // The summary at the head of the first page of calculation is a paragraph: its last line
    // starts at the left edge of the text, as its first does, not centred under it.
    void summaryIsAParagraph() {
        recorded::RecordingPages pages;
        QVERIFY(typesetWorkedSheet(pages));
        // The summary's lines: what stands on the second page between the running
        // head and the first heading, each line's left end.
        QMap<int, qreal> lineStarts;
        for (const recorded::PaintedText& text : pages.engine.pages.at(1)) {
            if (text.text.startsWith(u"一、"_s))
                break;
            if (text.box.top() < 60 || text.text.startsWith(u"第 "_s) ||
                text.text.trimmed().isEmpty())
                continue;
            const int line = qRound(text.box.top());
            lineStarts[line] = lineStarts.contains(line)
                                   ? std::min(lineStarts[line], text.box.left())
                                   : text.box.left();
        }
        QVERIFY(lineStarts.size() >= 2);
        for (qreal left : std::as_const(lineStarts))
            QVERIFY2(std::abs(left - lineStarts.first()) < 1,
                     qPrintable(u"%1 against %2"_s.arg(left).arg(lineStarts.first())));
    }

    // Where the Song face has no bold of its own (SimSun, UMing), its Chinese is set regular on
    // paper, and so is the Latin beside it: no bold "S" or "hmin" in a regular heading. The
    // pictures, drawn at pixel sizes, are not the sheet's own text.
    void latinTakesTheWeightOfTheSong() {
        const QString song = QFontInfo(report::paper::songFace(12, false, false)).family();
        const QStringList styles = QFontDatabase::styles(song);
        if (std::any_of(styles.begin(), styles.end(), [&song](const QString& style) {
                return QFontDatabase::weight(song, style) >= QFont::Bold;
            }))
            QSKIP("The Song face here has a bold of its own.");
        recorded::RecordingPages pages;
        QVERIFY(typesetWorkedSheet(pages));
        int headings = 0;
        for (const QList<recorded::PaintedText>& page : std::as_const(pages.engine.pages))
            for (const recorded::PaintedText& text : page) {
                if (text.font.pointSizeF() <= 0)
                    continue;
                headings += text.text.startsWith(u"五、"_s);
                QVERIFY2(!text.font.bold(), qPrintable(text.text));
            }
        QCOMPARE(headings, 1);
    }

    // However wide the line, a number keeps its unit and an equals sign its two sides: the
    // line never breaks between "46.78" and "℃", nor before or after "=", nor inside a short
    // word such as "平均", a fit's name ("H7/e8") or a range ("−20～130").
    void numbersKeepTheirUnits_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("t1") << u"tm 取 50 ℃ 时进油温度 t1 = 46.78 ℃，高于 45 ℃，应降低 tm"_s;
        QTest::newRow("hmin") << u"最小间隙处 ε≈0.466，hmin = 27.29 μm ≥ 〔h〕 = 19 μm，满足"_s;
        QTest::newRow("Cq") << u"与表七读数 Cq = 0.1 不符，查得 Cq ≈ 0.136"_s;
        QTest::newRow("clearance") << u"间隙范围 0.120～0.164 mm，平均 0.126 mm"_s;
        QTest::newRow("fit") << u"按校验选用配合H7/e8，常用配合中两端校验均满足且公差最宽"_s;
        QTest::newRow("a span below zero")
            << u"在tm=-20～130℃内t1均高于40℃，热平衡不成立，应另选油品或改变间隙"_s;
    }
    void numbersKeepTheirUnits() {
        QFETCH(QString, text);
        QImage page(2480, 200, QImage::Format_RGB32);
        page.setDotsPerMeterX(11811);
        page.setDotsPerMeterY(11811);
        const QFont font = report::paper::songFace(10.5);
        const qreal least = report::paper::unbreakableWidth(text, font, &page);
        const auto isUnit = [](QChar c) {
            return (c.isLetter() && c.script() != QChar::Script_Han) || c == u'℃';
        };
        for (qreal width = least; width < 2400; width += 9) {
            const QStringList lines =
                report::paper::Paragraph({{text, font}}, font, &page, width).lines();
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QString before = lines.at(i - 1).trimmed();
                const QString after = lines.at(i).trimmed();
                const bool split = before.endsWith(u'=') || after.startsWith(u'=') ||
                                   before.endsWith(u'≈') || before.endsWith(u'/') ||
                                   before.endsWith(u'～') || after.startsWith(u'～') ||
                                   (!before.isEmpty() && !after.isEmpty() &&
                                    before.back().isDigit() && isUnit(after.front()));
                QVERIFY2(!split, qPrintable(lines.join(u" | "_s)));
                // Nor inside a short Chinese word between other signs.
                static const QRegularExpression word(u"(?<!\\p{Han})\\p{Han}{2,4}(?!\\p{Han})"_s);
                const QString left = QString(before).remove(QChar(0x2060));
                const QString right = QString(after).remove(QChar(0x2060));
                for (auto match = word.globalMatch(text); match.hasNext();) {
                    const QString w = match.next().captured();
                    for (qsizetype k = 1; k < w.size(); ++k)
                        QVERIFY2(!(left.endsWith(w.left(k)) && right.startsWith(w.mid(k))),
                                 qPrintable(lines.join(u" | "_s)));
                }
            }
        }
    }

    // However wide the line, a note never leaves the end of its last word and its bracket alone
    // on a line ("数）").
    void noteEndsNotAlone() {
        QImage page(2480, 200, QImage::Format_RGB32);
        page.setDotsPerMeterX(11811);
        page.setDotsPerMeterY(11811);
        const QFont font = report::paper::songFace(10.5);
        const QFont note = report::paper::songFace(9);
        const QString text = u"CF = ψ²·(1000F)/(2ηvB) = 1.193"_s;
        const QString said = u"　（"_s + report::paper::endKeptTogether(
                                             u"即 Sommerfeld 数 So，又称承载量系数"_s + u"）"_s);
        for (qreal width = 400; width < 2400; width += 7) {
            const QStringList lines =
                report::paper::Paragraph({{text, font}, {said, note}}, font, &page, width).lines();
            const QString last = QString(lines.last()).remove(QChar(0x2060)).trimmed();
            QVERIFY2(lines.size() == 1 || last.size() >= 3, qPrintable(lines.join(u" | "_s)));
        }
    }

    // Nothing stands outside its page, and every page carries "第 i 页 共 N 页" once: the fits'
    // table, whose cells outgrow the line, and the clearance picture's answer, which outgrows
    // the picture when no ψ passes, among them.
    void everyTextStaysOnItsPage_data() {
        QTest::addColumn<FirstChanges>("first");
        QTest::addColumn<Changes>("changes");
        QTest::newRow("the worked design") << FirstChanges{} << Changes{};
        QTest::newRow("no fit: Rz 8 and 8 μm")
            << FirstChanges{} << Changes{{Form2Id::Textrz1, u"8"_s}, {Form2Id::Textrz2, u"8"_s}};
        QTest::newRow("no ψ passes: Rz 25 and 25 μm")
            << FirstChanges{} << Changes{{Form2Id::Textrz1, u"25"_s}, {Form2Id::Textrz2, u"25"_s}};
        QTest::newRow("ψ typed at the picture's right end")
            << FirstChanges{{Form1Id::Textjx, u"0.004"_s}} << Changes{};
        QTest::newRow("values missing")
            << FirstChanges{}
            << Changes{{Form2Id::Textcq, QString()}, {Form2Id::Textmctx, QString()}};
    }
    void everyTextStaysOnItsPage() {
        QFETCH(FirstChanges, first);
        QFETCH(Changes, changes);
        Design design;
        enterWorkedDesign(design, first, changes);
        const report::CalculationSheet sheet = report::calculationSheet(design, QDate(2024, 9, 1));
        recorded::RecordingPages pages;
        const std::optional<int> count = report::typesetCalculationSheet(sheet, pages);
        QVERIFY(count);
        QVERIFY(*count >= 4);
        const QStringList faults = recorded::misplacedTexts(pages, *count);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The pictures of ψ, tm and both together keep their texts inside themselves, from the
    // window at its smallest on: the ticks near their right edges and the scales' values, which
    // absurd designs make wider than the margin.
    void pictureTextsStayInside_data() {
        QTest::addColumn<FirstChanges>("first");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<double>("endAt"); // where the span drawn ends, if not where it would
        QTest::addColumn<int>("picture");  // the clearance picture, the tm picture, the map
        const QList<std::pair<const char*, FirstChanges>> designs = {
            {"the worked design", {}},
            {"cp 1: t1 down to -44000 ℃", {{Form1Id::Textcp, u"1"_s}}},
            {"cp 0.1", {{Form1Id::Textcp, u"0.1"_s}}},
            {"d 1 mm", {{Form1Id::Textd, u"1"_s}}},
            {"100000 rpm", {{Form1Id::Textn, u"100000"_s}}},
            {"3 rpm", {{Form1Id::Textn, u"3"_s}}},
        };
        const QSizeF sizes[] = {{480, 300}, {640, 420}, {900, 640}};
        const char* const names[] = {"ψ", "tm", "map"};
        for (int picture = 0; picture < 3; ++picture) {
            for (const auto& [name, first] : designs)
                for (const QSizeF& size : sizes)
                    QTest::addRow("%s: %s, %gx%g", names[picture], name, size.width(),
                                  size.height())
                        << first << size << 0.0 << picture;
            // A ψ tick on the very end: half its label lies beyond the plot.
            for (const QSizeF& size : sizes)
                QTest::addRow("%s: a tick at the right end, %gx%g", names[picture], size.width(),
                              size.height())
                    << FirstChanges{} << size << 0.002 << picture;
        }
    }
    void pictureTextsStayInside() {
        QFETCH(FirstChanges, first);
        QFETCH(QSizeF, size);
        QFETCH(double, endAt);
        QFETCH(int, picture);
        Design design;
        enterWorkedDesign(design, first);
        std::optional<engine::ClearanceStudy> study = pictures::clearanceStudyOf(design);
        QVERIFY(study);
        if (endAt > 0)
            study->sweep.to = endAt;
        const pictures::ClearanceChartMarks marks = pictures::clearanceMarksOf(design, study->fits);
        // The map, thousands of designs, only where it is the picture, and once for the three
        // sizes a design is drawn at.
        static QHash<QString, report::SheetStudies> mapped;
        QString key = QString::number(endAt);
        for (const auto& [id, text] : first)
            key += u'|' + QString::number(int(id)) + u'=' + text;
        report::SheetStudies studies;
        if (picture == 2) {
            if (!mapped.contains(key))
                mapped.insert(key, report::sheetStudiesOf(design, study));
            studies = mapped.value(key);
        } else if (picture == 1) {
            studies.temperatures =
                engine::sweepTemperature(inputsOf(design), design.form1.text(form1::oilGrade));
        }
        std::optional<report::SheetPicture> drawn;
        if (picture == 0)
            drawn = report::ClearanceFigure{study->sweep, marks, study->fits};
        else if (picture == 1 && studies.temperatures)
            drawn = report::TemperatureFigure{*studies.temperatures};
        else if (picture == 2 && studies.map)
            drawn = report::DesignMapFigure{
                *studies.map,
                pictures::designMapMarksOf(marks, study->sweep, studies.temperatures)};
        QVERIFY(drawn);
        recorded::RecordingPages pages;
        QPainter painter(&pages);
        QFont font(u"AR PL UMing CN"_s);
        font.setPixelSize(10);
        const QRectF area(QPointF(40, 40), size);
        report::paintSheetPicture(painter, area, *drawn, font);
        painter.end();
        QStringList outside;
        for (const recorded::PaintedText& text : pages.engine.pages.first())
            if (!area.adjusted(-1, -1, 1, 1).contains(text.box))
                outside << u"\"%1\" at %2,%3 to %4,%5"_s.arg(text.text)
                               .arg(text.box.left())
                               .arg(text.box.top())
                               .arg(text.box.right())
                               .arg(text.box.bottom());
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
    }
};

QTEST_MAIN(TestSheetPages)
#include "test_sheet_pages.moc"
