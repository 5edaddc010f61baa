#include "bearing_sketch.h"
#include "blocked_places.h"
#include "calculation_sheet.h"
#include "design.h"
#include "fake_desktop.h"
#include "file_size_limit.h"
#include "files.h"
#include "pdf_text.h"
#include "save_report.h"
#include "sheet_paper.h"
#include "tool_skip.h"
#include "worked_design.h"

#include <QDate>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace bearing;
using namespace Qt::StringLiterals;

namespace {

// A design with every reaction of the save button and a desktop that answers its dialog.
struct SaveFixture {
    SaveFixture() : desktop(design) {
        report::attach(design);
        worked::attachReactions(design);
        worked::enterFirstWindow(design);
        worked::enterSecondWindow(design);
    }

    // Saves under that name in a folder of its own; the written bytes.
    QByteArray save(const QString& name) {
        desktop.reportFileName = dir.filePath(name);
        design.form2.fire(Form2Id::Command5, Event::Pressed);
        return readAll(dir.filePath(name));
    }

    Design design;
    FakeDesktop desktop;
    QTemporaryDir dir;
};

// Empty fields and a film that the roughness makes too thin.
void breakTheDesign(Design& design) {
    design.form1.edit(Form1Id::Textcp, QString());
    design.form2.edit(Form2Id::Textrz1, u"10"_s);
    design.form2.edit(Form2Id::Textrz2, u"10"_s);
    design.form2.setText(Form2Id::Label10, QString());
    design.form2.edit(Form2Id::Textcq, QString());
    design.form2.setText(Form2Id::Textdt, QString());
    design.form2.setText(Form2Id::Textt1, QString());
    design.form2.setText(Form2Id::Label15, QString());
}

// What the sheet of the design must show, in its order: every section title, and for every
// line its name and content, the steps of a formula each, the notes, the checks' conditions
// and verdicts.
QStringList fragmentsOf(const report::CalculationSheet& sheet) {
    QStringList fragments{sheet.title};
    for (const report::CoverLine& line : sheet.cover)
        fragments << line.label + u"："_s + line.value;
    fragments << sheet.program << sheet.summary;
    QList<report::SheetSection> sections = sheet.sections;
    sections.append(sheet.conclusion);
    for (const report::SheetSection& section : sections) {
        if (!section.continuesPrevious)
            fragments << section.title;
        if (!section.subheading.isEmpty())
            fragments << section.subheading;
        const auto lineFragments = [&fragments](const report::SheetLine& line) {
            fragments << line.name;
            if (line.kind == report::SheetLine::Kind::Check)
                fragments << line.conditions << u"结论："_s + line.value;
            else
                fragments << report::expressionOf(line);
            if (!line.note.isEmpty())
                fragments << line.note;
        };
        const qsizetype before = section.linesBeforeTable();
        for (qsizetype i = 0; i < before; ++i)
            lineFragments(section.lines.at(i));
        if (section.table) {
            fragments << section.table->headings;
            for (const QStringList& row : section.table->rows)
                fragments << row;
        }
        for (qsizetype i = before; i < section.lines.size(); ++i)
            lineFragments(section.lines.at(i));
    }
    // Printed with one comma width: the windows' "符合条件,可实现…" reads "符合条件，可实现…".
    for (QString& fragment : fragments)
        fragment = report::paper::chineseCommas(fragment);
    return fragments;
}

// The figures' captions in their order: a figure floats to the next page where it does not
// fit, so that its place among the lines is not fixed.
QStringList captionsOf(const report::CalculationSheet& sheet) {
    QStringList captions;
    for (const report::SheetSection& section : sheet.sections)
        for (const report::SheetFigure& figure : section.figures)
            captions << figure.caption;
    return captions;
}

int pageCount(const QString& path) {
    const QString info = pdf::run(u"pdfinfo"_s, {path}).value_or(QString());
    static const QRegularExpression pages(u"Pages:\\s+(\\d+)"_s);
    return pages.match(info).captured(1).toInt();
}

QString pageText(const QString& path, int page) {
    return pdf::run(u"pdftotext"_s,
                    {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, u"-f"_s, QString::number(page), u"-l"_s,
                     QString::number(page), path, u"-"_s})
        .value_or(QString());
}

// The first pixel in the rectangle that is not white, if any.
std::optional<QPoint> firstInk(const QImage& image, const QRect& rect) {
    const QRect inside = rect.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 245)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

QString textOfPdf(const QByteArray& bytes, const QTemporaryDir& dir) {
    const QString path = dir.filePath(u"look.pdf"_s);
    writeAll(path, bytes);
    return pdf::textOf(path).value_or(QString());
}

} // namespace

class TestSheetPdf : public QObject {
    Q_OBJECT

private slots:
    void init() {
        if (!pdf::canReadText())
            BEARING_SKIP_WITHOUT_TOOL(pdf::missingTool());
    }

    // The worked design saved under a .pdf name: a PDF whose text holds every section title,
    // every value of the report in the report's order and the formulas with their numbers.
    void workedDesign() {
        SaveFixture x;
        const QDate before = QDate::currentDate();
        const QByteArray bytes = x.save(u"cs.pdf"_s);
        const QDate after = QDate::currentDate();
        QCOMPARE(x.desktop.calls, QStringList{u"askReportFileName"_s});
        QVERIFY(bytes.startsWith("%PDF-"));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        const QString text = pdf::textOf(x.dir.filePath(u"cs.pdf"_s)).value_or(QString());
        QVERIFY(!text.isEmpty());

        const QString date = u"日期：%1"_s;
        QVERIFY(pdf::withoutBlanks(text).contains(date.arg(before.toString(u"yyyy年M月d日"_s))) ||
                pdf::withoutBlanks(text).contains(date.arg(after.toString(u"yyyy年M月d日"_s))));
        const QStringList titles = {
            u"液体动力润滑径向滑动轴承设计计算说明书"_s,
            u"设计者："_s,
            u"班级："_s,
            u"学号："_s,
            u"指导教师："_s,
            u"日期："_s,
            u"计算程序：Varnek设计"_s,
            u"材料验算、油膜厚度校验、进油温度校验均符合要求"_s,
            u"一、已知条件"_s,
            u"二、轴承形式"_s,
            u"三、宽径比和轴承宽度"_s,
            u"四、轴承材料的选择与验算"_s,
            u"五、承载能力计算"_s,
            u"（一）相对间隙与润滑油"_s,
            u"（二）最小油膜厚度"_s,
            u"六、热平衡计算"_s,
            u"七、摩擦功耗、流量和间隙"_s,
            u"八、配合选择与间隙验算"_s,
            u"九、主要设计结果"_s,
            u"结论"_s,
        };
        QCOMPARE(pdf::firstOutOfOrder(text, titles).value_or(QString()), QString());

        // The 34 lines of the report, value by value.
        const QStringList reportValues = {
            u"F = 10000 N"_s,
            u"n = 1000 r/min"_s,
            u"d = 100 mm"_s,
            u"径向轴承"_s,
            u"剖分式"_s,
            u"B/d = 1"_s,
            u"= 100 mm"_s,
            u"= 1 MPa"_s,
            u"= 5.236 m/s"_s,
            u"= 5.236 MPa·m/s"_s,
            u"锡锑合金 ZSnSb11Cu6"_s,
            u"〔p〕 = 25 MPa"_s,
            u"〔v〕 = 80 m/s"_s,
            u"〔pv〕 = 20 MPa·m/s"_s,
            u"ψ = 0.0015"_s,
            u"L-FD32"_s,
            u"ρ = 900 kg/m³"_s,
            u"Cp = 1900 J/(kg·K)"_s,
            u"tm = 50 ℃"_s,
            u"ν = 20 mm²/s"_s,
            u"= 0.018 Pa·s"_s,
            u"= 1.193"_s,
            u"ε = 0.6"_s,
            u"= 30 μm"_s,
            u"Rz1 = 3.2 μm"_s,
            u"Rz2 = 6.3 μm"_s,
            u"Cμ = 3"_s,
            u"Cq = 0.1"_s,
            u"= 14.04 ℃"_s,
            u"= 42.98 ℃"_s,
            u"= 0.0045"_s,
            u"= 0.2356 kW"_s,
            u"= 7.85×10⁻⁶ m³/s"_s,
            u"= 0.15 mm"_s,
            u"= 0.2063 mm"_s,
            u"= 0.2528 mm"_s,
        };
        QCOMPARE(pdf::firstOutOfOrder(text, reportValues).value_or(QString()), QString());

        const QStringList formulas = {
            u"B = d·(B/d) = 100×1 = 100 mm"_s,
            u"p = F/(dB) = 10000/(100×100) = 1 MPa"_s,
            u"v = πdn/60000 = π×100×1000/60000 = 5.236 m/s"_s,
            u"pv = v·F/(dB) = 5.236×10000/(100×100) = 5.236 MPa·m/s"_s,
            u"p = 1 MPa < 〔p〕 = 25 MPa，满足"_s,
            u"结论：符合要求，所选轴承材料可用"_s,
            u"ψ = (0.6～1)·⁴√v/1000 = (0.6～1)×⁴√5.236/1000 = 0.0009～0.0015"_s,
            u"η = ρ·ν/10⁶ = 900×20/10⁶ = 0.018 Pa·s"_s,
            u"v = πdn/60000 = π×100×1000/60000 = 5.24 m/s"_s,
            u"CF = ψ²·(1000F)/(2ηvB) = 0.0015²×(1000×10000)/(2×0.018×5.24×100) = 1.193"_s,
            u"表五 B/d=1.0 行：ε=0.5 时 CF=0.853，ε=0.6 时 CF=1.263；按 CF=1.193 线性插值得 "
            u"ε=0.583"_s,
            u"hmin = ψ·1000·d·(1-ε)/2 = 0.0015×1000×100×(1-0.6)/2 = 30 μm"_s,
            u"〔h〕 = S·(Rz1+Rz2) = 2×(3.2+6.3) = 19 μm"_s,
            u"hmin = 30 μm ≥ 〔h〕 = 19 μm，满足"_s,
            u"表六 B/d=1.0 行、ε=0.6 列：Cμ=3.28"_s,
            u"表七 B/d=1.0 行、ε=0.6 列：Cq=0.136"_s,
            u"Δt = Cμ·0.8·p·10⁶/(Cp·Cq·ρ) = 3×0.8×1×10⁶/(1900×0.1×900) = 14.04 ℃"_s,
            u"t1 = tm-Δt/2 = 50-14.04/2 = 42.98 ℃"_s,
            u"结论：35℃≤t1≤45℃，符合温度要求"_s,
            u"μ = ψ·Cμ = 0.0015×3 = 0.0045"_s,
            u"Pμ = F·μ·v/1000 = 10000×0.0045×5.236/1000 = 0.2356 kW"_s,
            u"qv = ψ·Cq·B·d·v/10⁶ = 0.0015×0.1×100×100×5.236/10⁶ = 7.85×10⁻⁶ m³/s"_s,
            u"Δ = d·ψ = 100×0.0015 = 0.15 mm"_s,
            u"Δmin = (1000ψ-0.125)·Δ = (1000×0.0015-0.125)×0.15 = 0.2063 mm"_s,
            u"Δmax = (1000ψ+0.185)·Δ = (1000×0.0015+0.185)×0.15 = 0.2528 mm"_s,
        };
        QCOMPARE(pdf::firstOutOfOrder(text, formulas).value_or(QString()), QString());
        // Saving computes the journal speed afresh, whatever the file.
        QCOMPARE(x.design.module1.JournalSpeed, 100.0 * 1000.0 * 3.1415926 / 60000);
    }

    // Every line of the sheet reaches the paper, in its order.
    void everyLineIsPrinted_data() {
        QTest::addColumn<bool>("broken");
        QTest::newRow("the worked design") << false;
        QTest::newRow("empty fields and a failed check") << true;
    }
    void everyLineIsPrinted() {
        QFETCH(bool, broken);
        SaveFixture x;
        if (broken)
            breakTheDesign(x.design);
        const QByteArray bytes = x.save(u"cs.pdf"_s);
        const QString text = textOfPdf(bytes, x.dir);
        const report::CalculationSheet sheet =
            report::calculationSheet(x.design, QDate::currentDate());
        QCOMPARE(pdf::firstOutOfOrder(text, fragmentsOf(sheet)).value_or(QString()), QString());
        QCOMPARE(pdf::firstOutOfOrder(text, captionsOf(sheet)).value_or(QString()), QString());
    }

    // Missing values are shown as missing, never as 0, and the failed check is stated in
    // its section, in the conclusion and at the top.
    void missingValuesAndAFailedCheck() {
        SaveFixture x;
        breakTheDesign(x.design);
        const QString text = pdf::withoutBlanks(textOfPdf(x.save(u"cs.pdf"_s), x.dir));
        for (const QString& shown : {
                 u"Cp=—"_s,
                 u"Cq=—"_s,
                 u"Δt=Cμ·0.8·p·10⁶/(Cp·Cq·ρ)=3×0.8×1×10⁶/(—×—×900)=—"_s,
                 u"t1=tm−Δt/2=50−—/2=—"_s,
                 u"hmin=30μm<〔h〕=40μm，不满足"_s,
                 u"结论：不符合条件，不能实现液体动力润滑，应重新选择相对间隙ψ"_s,
                 u"结论：未校验（缺少t1）"_s,
                 u"本设计不符合要求：油膜厚度校验未通过。另有进油温度校验未校验。"_s,
             })
            QVERIFY2(text.contains(shown), qPrintable(shown));
        for (const QString& zero :
             {u"比定压热容Cp=0"_s, u"流量系数Cq=0"_s, u"=0℃"_s, u"(0×0×900)"_s})
            QVERIFY2(!text.contains(zero), qPrintable(zero));
        QVERIFY(!text.contains(u"各项校验均符合要求"_s));
    }

    // What a student hands in: the cover, numbers as an engineer writes them, the fits looked at
    // and the one the checks choose with its checks at the extreme clearances, the summary
    // table and the sketch with its values.
    void everyItemOfTheSheet() {
        SaveFixture x;
        const QString text = textOfPdf(x.save(u"cs.pdf"_s), x.dir);
        const QStringList items = {
            u"设计者："_s,
            u"班级："_s,
            u"学号："_s,
            u"指导教师："_s,
            u"日期："_s,
            u"p = F/(dB) = 10000/(100×100) = 1 MPa"_s,
            u"ψ = (0.6～1)·⁴√v/1000"_s,
            u"= 7.85×10⁻⁶ m³/s"_s,
            u"八、配合选择与间隙验算"_s,
            u"Δmin～Δmax = 0.2063～0.2528 mm"_s,
            u"校验通过范围"_s,
            u"Δ = 0.103～0.167 mm"_s,
            u"H9/d9（选用）"_s,
            u"H9/e9"_s,
            u"0.072～0.246"_s,
            u"选用配合"_s,
            u"φ100 H9(+0.087/0)/d9(-0.120/-0.207)"_s,
            u"最小间隙处校验"_s,
            u"hmin = 31.94 μm ≥ 〔h〕 = 19 μm，满足"_s,
            u"最大间隙处校验"_s,
            u"热平衡 tm≈43 ℃"_s,
            u"九、主要设计结果"_s,
            u"项目 符号 数值 单位"_s,
            u"轴颈直径 d 100 mm"_s,
            u"配合 H9/d9"_s,
            u"许用油膜厚度 〔h〕 19 μm"_s,
            u"润滑油流量 qv 7.85×10⁻⁶ m³/s"_s,
        };
        QCOMPARE(pdf::firstOutOfOrder(text, items).value_or(QString()), QString());
        // The figures in their order, each floating to where it fits after its section.
        const QStringList figures = {
            u"图1 相对间隙ψ与最小油膜厚度、进油温度"_s,
            u"平均油温tm的选择"_s,
            u"热平衡 tm≈47℃"_s,
            u"图2 平均油温tm与最小油膜厚度、进油温度"_s,
            u"设计区域图（ψ–tm）"_s,
            u"hmin=〔h〕"_s,
            u"本设计"_s,
            u"图3 设计区域图（ψ–tm）"_s,
            u"Δ=0.15 mm"_s,
            u"φ100"_s,
            u"e=0.045 mm"_s,
            u"hmin=30 μm"_s,
            u"B=100 mm"_s,
            u"图4 轴承示意图"_s,
        };
        QCOMPARE(pdf::firstOutOfOrder(text, figures).value_or(QString()), QString());
        // The tables numbered in their order, each with its caption over it.
        QCOMPARE(pdf::firstOutOfOrder(text, {u"表1 各配合的间隙与两端热平衡后的校验"_s, u"配合"_s,
                                             u"表2 主要设计结果"_s, u"项目"_s})
                     .value_or(QString()),
                 QString());
        // No power written with a caret, no number in E notation, no point left dangling.
        for (const QString& sign : {u"^"_s, u"E-0"_s, u"E+0"_s})
            QVERIFY2(!text.contains(sign), qPrintable(sign));
        static const QRegularExpression dangling(u"\\d\\.(?!\\d)"_s);
        const QRegularExpressionMatch match = dangling.match(text);
        QVERIFY2(!match.hasMatch(), qPrintable(text.mid(match.capturedStart() - 20, 40)));
    }

    // Every page is numbered "第 n 页 共 N 页" from 1; every page after the first has the
    // running head; no page ends with a section's heading.
    void pages() {
        SaveFixture x;
        x.save(u"cs.pdf"_s);
        const QString path = x.dir.filePath(u"cs.pdf"_s);
        const int count = pageCount(path);
        QVERIFY(count > 1);
        const report::CalculationSheet sheet =
            report::calculationSheet(x.design, QDate::currentDate());
        QStringList headings{sheet.conclusion.title};
        for (const report::SheetSection& section : sheet.sections)
            headings << section.title;
        for (int page = 1; page <= count; ++page) {
            QStringList lines = pageText(path, page).split(u'\n');
            for (QString& line : lines)
                line = line.simplified();
            lines.removeAll(QString());
            QVERIFY(!lines.isEmpty());
            QCOMPARE(lines.takeLast(), u"第 %1 页 共 %2 页"_s.arg(page).arg(count));
            // The cover carries the title alone, with no running head above it.
            if (page == 1)
                QCOMPARE(lines.first(), sheet.title);
            if (page > 1) {
                QVERIFY2(lines.first().startsWith(sheet.title), qPrintable(lines.first()));
                QVERIFY2(lines.first().endsWith(sheet.program), qPrintable(lines.first()));
            }
            QVERIFY2(!headings.contains(lines.last()),
                     qPrintable(u"page %1 ends with %2"_s.arg(page).arg(lines.last())));
        }
    }

    // The pages as a printer puts them on paper: nothing runs into the margins or down into
    // the page number, and the sketch of the bearing is drawn.
    void renderedPages() {
        if (QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
            BEARING_SKIP_WITHOUT_TOOL(
                "pdftoppm is not installed (poppler-utils; tools/setup.sh installs it)");
        SaveFixture x;
        x.save(u"cs.pdf"_s);
        const QString path = x.dir.filePath(u"cs.pdf"_s);
        const int count = pageCount(path);
        constexpr int dpi = 50;
        const auto px = [](double millimetres) { return int(millimetres / 25.4 * dpi); };
        int sketchPage = 0;
        int tint = 0; // the passing band's light green, as the screen shows it
        for (int page = 1; page <= count; ++page) {
            if (pageText(path, page).contains(u"图4"_s))
                sketchPage = page;
            const QString prefix = x.dir.filePath(u"page%1"_s.arg(page));
            QVERIFY(pdf::run(u"pdftoppm"_s, {u"-r"_s, QString::number(dpi), u"-f"_s,
                                             QString::number(page), u"-l"_s, QString::number(page),
                                             u"-png"_s, u"-singlefile"_s, path, prefix}));
            const QImage image(prefix + u".png"_s);
            QVERIFY(!image.isNull());
            QCOMPARE(image.width(), px(210) + 1);
            for (int y = 0; y < image.height(); ++y)
                for (int xx = 0; xx < image.width(); ++xx) {
                    const QColor c = image.pixelColor(xx, y);
                    tint += std::abs(c.red() - 204) <= 4 && std::abs(c.green() - 233) <= 4 &&
                            std::abs(c.blue() - 211) <= 4;
                }
            // The margins are 25 mm inside, 20 mm outside, 15 mm at the head and the foot; the
            // text ends 10 mm above the foot margin, the page number 6 mm above it.
            const QList<std::pair<QString, QRect>> blank = {
                {u"inner margin"_s, QRect(QPoint(0, 0), QPoint(px(24), px(297) - 1))},
                {u"outer margin"_s, QRect(QPoint(px(191), 0), QPoint(px(210) - 1, px(297) - 1))},
                {u"foot margin"_s, QRect(QPoint(0, px(283)), QPoint(px(210) - 1, px(297) - 1))},
                {u"above the page number"_s,
                 QRect(QPoint(px(25), px(273)), QPoint(px(190), px(277)))},
            };
            for (const auto& [where, band] : blank) {
                const std::optional<QPoint> ink = firstInk(image, band);
                QVERIFY2(!ink, qPrintable(u"page %1, %2: ink at (%3, %4)"_s.arg(page)
                                              .arg(where)
                                              .arg(ink.value_or(QPoint()).x())
                                              .arg(ink.value_or(QPoint()).y())));
            }
        }
        QVERIFY(sketchPage > 0);
        // Drawn opaque, the tint is kept by a format that allows no transparency.
        QVERIFY2(tint > 1000, qPrintable(QString::number(tint)));
        // The bush's grey and the oil film's blue, over a good part of the page.
        const QImage image(x.dir.filePath(u"page%1.png"_s.arg(sketchPage)));
        int grey = 0;
        int blue = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int xx = 0; xx < image.width(); ++xx) {
                const QColor c = image.pixelColor(xx, y);
                if (std::abs(c.red() - 215) <= 4 && std::abs(c.green() - 215) <= 4 &&
                    std::abs(c.blue() - 215) <= 4)
                    ++grey;
                if (c.blue() > c.red() + 20)
                    ++blue;
            }
        }
        QVERIFY2(grey > 2000, qPrintable(QString::number(grey)));
        QVERIFY2(blue > 200, qPrintable(QString::number(blue)));
    }

    // One comma width on paper: the film check's verdict, which the window writes with a Latin
    // comma, is printed with the Chinese one the rest of the sheet uses.
    void oneCommaWidth() {
        if (!pdf::canReadText())
            BEARING_SKIP_WITHOUT_TOOL(pdf::missingTool());
        SaveFixture x;
        const QString text = pdf::withoutBlanks(textOfPdf(x.save(u"cs.pdf"_s), x.dir));
        QVERIFY(text.contains(u"符合条件，可实现液体动力润滑"_s));
        QVERIFY(!text.contains(u"符合条件,可实现液体动力润滑"_s));
    }

    // An archive's PDF, PDF/A-1b: its XMP says so and carries the title and the program, an
    // sRGB output intent goes with it; the figures' tints, drawn opaque, print as on screen.
    void archivedAsPdfA1b() {
        SaveFixture x;
        x.save(u"cs.pdf"_s);
        const QString path = x.dir.filePath(u"cs.pdf"_s);
        const std::optional<QString> meta = pdf::run(u"pdfinfo"_s, {u"-meta"_s, path});
        QVERIFY(meta);
        for (const QString& expected : {u"pdfaid:part=\"1\""_s, u"pdfaid:conformance=\"B\""_s,
                                        u"液体动力润滑径向滑动轴承设计计算说明书</rdf:li>"_s,
                                        u"xmp:CreatorTool=\"Varnek设计\""_s})
            QVERIFY2(meta->contains(expected), qPrintable(*meta));
        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.contains("/OutputIntents"));
        QVERIFY(bytes.contains("/GTS_PDFA1"));
    }

    // A4 pages, and the faces go with the file.
    void a4PagesWithTheFontEmbedded() {
        SaveFixture x;
        x.save(u"cs.pdf"_s);
        const QString path = x.dir.filePath(u"cs.pdf"_s);
        const std::optional<QString> info = pdf::run(u"pdfinfo"_s, {path});
        QVERIFY(info);
        QVERIFY2(info->contains(u"(A4)"_s), qPrintable(*info));
        const std::optional<QString> fonts = pdf::run(u"pdffonts"_s, {path});
        QVERIFY(fonts);
        // A heading of two lines, then one font a line: name, type, encoding, emb, sub, uni.
        const QStringList lines = fonts->split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY2(!lines.isEmpty(), qPrintable(*fonts));
        for (const QString& line : lines) {
            const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 7 && columns.at(columns.size() - 5) == u"yes"_s,
                     qPrintable(*fonts));
        }
        const QString face = lines.first().split(u' ').first();
        QVERIFY2(face.contains(u"UMing"_s) || face.contains(u"SimSun"_s) ||
                     face.contains(u"NotoSerifCJK"_s),
                 qPrintable(face));
        // The Latin and Greek letters of the text in one proportional serif face.
        QVERIFY2(fonts->contains(u"DejaVuSerif"_s), qPrintable(*fonts));
    }

    // The name decides the kind of file: .pdf in any case gives the sheet, anything else the
    // text report.
    void nameDecidesTheKind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sheet");
        QTest::newRow(".pdf") << u"cs.pdf"_s << true;
        QTest::newRow(".PDF") << u"CS.PDF"_s << true;
        QTest::newRow(".Pdf") << u"design.Pdf"_s << true;
        QTest::newRow(".txt") << u"cs.txt"_s << false;
        QTest::newRow(".pdf.txt") << u"cs.pdf.txt"_s << false;
        QTest::newRow("pdf without a point") << u"cspdf"_s << false;
    }
    void nameDecidesTheKind() {
        QFETCH(QString, name);
        QFETCH(bool, sheet);
        SaveFixture x;
        const QByteArray bytes = x.save(name);
        QCOMPARE(bytes.startsWith("%PDF-"), sheet);
        QCOMPARE(bytes.startsWith(QByteArray::fromHex("b9a4d7f7d4d8bac946ceaa")), !sheet);
    }

    // A write that fails leaves what was there byte for byte, and the user is told why.
    void failedWriteKeepsTheOldFile_data() {
        QTest::addColumn<int>("place"); // a BlockedPlace, or -1 for a file size limit
        QTest::newRow("beyond the file size limit") << -1;
        QTest::newRow("a folder of that name") << int(BlockedPlace::FolderOfThatName);
        QTest::newRow("a folder that is a file") << int(BlockedPlace::FolderIsAFile);
    }
    void failedWriteKeepsTheOldFile() {
        QFETCH(int, place);
        SaveFixture x;
        BlockedScene scene{x.dir.filePath(u"cs.pdf"_s), x.dir.filePath(u"cs.pdf"_s)};
        if (place < 0)
            writeAll(scene.kept, oldReport);
        else
            scene = makeBlockedPlace(BlockedPlace(place), x.dir.path(), u"cs.pdf"_s);
        const QStringList before = entriesOf(x.dir.path());
        x.desktop.reportFileName = scene.target;
        {
            // The old file is far smaller than the sheet.
            std::optional<FileSizeLimit> limit;
            if (place < 0)
                limit.emplace(4096);
            x.design.form2.fire(Form2Id::Command5, Event::Pressed);
        }
        QCOMPARE(readAll(scene.kept), oldReport);
        QCOMPARE(entriesOf(x.dir.path()), before);
        QCOMPARE(x.desktop.calls, (QStringList{u"askReportFileName"_s, u"reportSaveFailed"_s}));
        QCOMPARE(x.desktop.failedFile, scene.target);
        if (place < 0)
            QCOMPARE(x.desktop.failReason, u"文件超过了允许写入的大小。"_s);
        QVERIFY(!x.desktop.failReason.isEmpty());
    }

    // The load presses the journal down: the film is thinnest under it and thickest over it,
    // in the ratio (1 − ε) : (1 + ε). Counted in the column through the bore's centre, where
    // the film's blue lies above and below the journal.
    void sketchPutsTheThinnestFilmUnderTheLoad() {
        QImage image(600, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            pictures::BearingSketch sketch;
            sketch.diameterMm = 100;
            sketch.widthMm = 100;
            sketch.clearanceMm = 0.15;
            sketch.eccentricity = 0.6;
            sketch.filmThicknessUm = 30;
            QFont font(u"Noto Serif CJK SC"_s);
            font.setPixelSize(12);
            pictures::paintBearingSketch(painter, QRectF(0, 0, 600, 300), sketch, font);
        }
        const auto isFilm = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return c.blue() > c.red() + 20 && c.blue() > c.green() + 5;
        };
        QRect film;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 2; ++x)
                if (isFilm(x, y))
                    film |= QRect(x, y, 1, 1);
        QVERIFY(film.width() > 50);
        const int column = film.center().x();
        int above = 0;
        int below = 0;
        for (int y = film.top(); y <= film.bottom(); ++y)
            if (isFilm(column, y))
                ++(y < film.center().y() ? above : below);
        QVERIFY2(below > 0 && above > 2 * below,
                 qPrintable(u"film above the journal %1 px, below %2 px"_s.arg(above).arg(below)));
    }

    // A pipe or a device chosen for the sheet stays what it is, and the user is told that the
    // sheet, not the report, cannot go there.
    void sheetIntoAPipeNamesTheSheet() {
        SaveFixture x;
        const QString target = x.dir.filePath(u"cs.pdf"_s);
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
        x.desktop.reportFileName = target;
        x.design.form2.fire(Form2Id::Command5, Event::Pressed);
        QCOMPARE(x.desktop.calls, (QStringList{u"askReportFileName"_s, u"reportSaveFailed"_s}));
        QCOMPARE(x.desktop.failReason,
                 u"这个名称指向的不是普通文件（是设备、管道或套接字），不能写入计算说明书。"_s);
        QVERIFY(QFileInfo(target).isFile() == false);
    }
};

QTEST_MAIN(TestSheetPdf)
#include "test_sheet_pdf.moc"
