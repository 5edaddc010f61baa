// The calculation sheet set on paper for designs around the worked one: every input near its
// worked value, far from it, or any number, each list's entry, each button pressed or not. The
// pages are painted onto a device that records each text, the pictures onto an image as the
// screen paints them. No text may stand outside its page, the pages are numbered 1 to N, and
// no printed number is a NaN or an infinity.
// A run sets a few of the sheet's sections after its cover, most often one, for Qt's text
// layout takes nearly all of a run's time; the clearance study behind section 八 and the
// picture is a coarse one (a few dozen ψ where the windows take some 700): fuzz_engine tries
// the study itself, here only what it gives is set.
#include "bearing_sketch.h"
#include "calculation_sheet.h"
#include "clearance_chart.h"
#include "design.h"
#include "engine_inputs.h"
#include "first_window.h"
#include "fit_choice.h"
#include "fuzz_input.h"
#include "numbers.h"
#include "recorded_pages.h"
#include "second_window.h"
#include "sheet_pdf.h"

#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>

using namespace bearing;
using namespace Qt::StringLiterals;
using recorded::PaintedText;
using recorded::RecordingPages;

namespace {

// A typed value: mostly the worked design's own, then one scaled up or down by as much as
// e⁸, now and then any number the windows can show.
QString typed(fuzz::Input& in, double worked) {
    const uint8_t how = in.byte();
    if (how < 112)
        return FormatNumber(worked);
    if (how < 224)
        return FormatNumber(worked * std::exp((int(how) - 168) / 7.0));
    if (how < 240)
        return QString();
    return FormatNumber(double(in.value<int32_t>()) / 1000.0);
}

void choose(fuzz::Input& in, Form1Fields& f1, Form1Id list, const QString& worked) {
    const uint8_t how = in.byte();
    const QStringList& entries = f1.field(list).entries;
    const int index = how < 160 ? int(entries.indexOf(worked)) : int(how % (entries.size() + 1));
    f1.choose(list, index);
}

void press(fuzz::Input& in, FieldStore& sheet, int id, uint8_t skipBelow = 24) {
    if (in.byte() >= skipBelow)
        sheet.fireAt(id, Event::Pressed);
}

// The worked design's steps with the fuzzer's values and choices.
void enter(Design& design, fuzz::Input& in) {
    using enum Form1Id;
    Form1Fields& f1 = design.form1;
    f1.edit(Textf, typed(in, 10000));
    f1.edit(Textn, typed(in, 1000));
    f1.edit(Textd, typed(in, 100));
    choose(in, f1, Cmb1, u"径向轴承"_s);
    choose(in, f1, Cmb2, u"剖分式"_s);
    f1.edit(Textbd, typed(in, 1));
    choose(in, f1, Cmb3, u"锡锑合金"_s);
    choose(in, f1, Cmb4, u"ZSnSb11Cu6"_s);
    f1.edit(Textpp, typed(in, 25));
    f1.edit(Textvv, typed(in, 80));
    f1.edit(Textpv, typed(in, 20));
    press(in, f1, f1.index(Command1));
    f1.edit(Textjx, typed(in, 0.0015));
    choose(in, f1, Cmb5, u"L-FD32"_s);
    f1.edit(Textmd, typed(in, 900));
    f1.edit(Textcp, typed(in, 1900));
    f1.edit(Texttm, typed(in, 50));
    f1.edit(Textyunn, typed(in, 20));

    Form2Fields& f2 = design.form2;
    press(in, f2, f2.index(Form2Id::Command1));
    f2.edit(Form2Id::Textybsl, typed(in, 0.6));
    f2.fire(Form2Id::Textybsl, Event::FocusLeft);
    f2.edit(Form2Id::Texts, typed(in, 2));
    f2.edit(Form2Id::Textrz1, typed(in, 3.2));
    f2.edit(Form2Id::Textrz2, typed(in, 6.3));
    press(in, f2, f2.index(Form2Id::Command2));
    f2.edit(Form2Id::Textmctx, typed(in, 3));
    f2.edit(Form2Id::Textcq, typed(in, 0.1));
    press(in, f2, f2.index(Form2Id::Command3));
    press(in, f2, f2.index(Form2Id::Command4));
}

void checkPages(const RecordingPages& pages, int count) {
    const QStringList faults = recorded::misplacedTexts(pages, count);
    if (!faults.isEmpty())
        fuzz::fail("a text stands off its place", faults.first());
    for (const QList<PaintedText>& page : pages.engine.pages)
        for (const PaintedText& text : page)
            if (fuzz::hasNonFinite(text.text))
                fuzz::fail("a printed number is a NaN or an infinity", text.text);
}

// From one section on, one or (now and then) more, the conclusion among them.
void keepSomeSections(report::CalculationSheet& sheet, fuzz::Input& in) {
    const qsizetype all = sheet.sections.size() + 1;
    const qsizetype from = in.byte() % all;
    const uint8_t how = in.byte();
    const qsizetype count = how < 192 ? 1 : 1 + how % all;
    if (from + count < all)
        sheet.conclusion = {};
    sheet.sections = sheet.sections.mid(from, count);
}

// The pictures as the screen paints them, onto an image of a size the fuzzer picks.
void paintPictures(const report::CalculationSheet& sheet, fuzz::Input& in) {
    const int width = 120 + in.byte() * 3;
    const int height = 90 + in.byte() * 2;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(u"AR PL UMing CN"_s);
    font.setPixelSize(8 + in.byte() % 10);
    const QRectF area(0, 0, width, height);
    for (const report::SheetSection& section : sheet.sections)
        for (const report::SheetFigure& figure : section.figures)
            report::paintSheetPicture(painter, area, figure.picture, font);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input in(data, size);
    Design design;
    SilentDesktop desktop;
    design.desktop = &desktop;
    first_window::attach(design);
    second_window::attach(design);
    enter(design, in);

    // Coarse studies: the full ones are most of a run's time and find nothing more in the
    // setting of the sheet.
    const int points = 2 + in.byte() % 31;
    const int bandSamples = 2 + in.byte() % 31;
    const int temperaturePoints = 2 + in.byte() % 31;
    const int mapColumns = 2 + in.byte() % 15;
    const int mapRows = 2 + in.byte() % 15;
    report::CalculationSheet sheet = report::calculationSheet(
        design, QDate(2024, 9, 1),
        report::sheetStudiesOf(design,
                               engine::studyClearance(inputsOf(design),
                                                      design.form1.text(form1::oilGrade), points,
                                                      bandSamples),
                               temperaturePoints, mapColumns, mapRows));
    keepSomeSections(sheet, in);
    // To look at a reproducer's pages: BEARING_FUZZ_PDF=sheet.pdf fuzz_typeset crash-…
    if (const QString out = qEnvironmentVariable("BEARING_FUZZ_PDF"); !out.isEmpty()) {
        QFile file(out);
        if (const auto pdf = report::calculationSheetPdf(sheet);
            pdf && file.open(QIODevice::WriteOnly))
            file.write(*pdf);
    }
    RecordingPages pages;
    const std::optional<int> count = report::typesetCalculationSheet(sheet, pages);
    if (!count)
        fuzz::fail("the sheet could not be set", QString());
    checkPages(pages, *count);
    paintPictures(sheet, in);
    return 0;
}
