#include "clearance_chart.h"
#include "design_map_chart.h"
#include "device_metric.h"
#include "plot_labels.h"
#include "song_face.h"
#include "temperature_chart.h"
#include "worked_inputs.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTest>
#include <QTextItem>

using namespace bearing;
using namespace Qt::StringLiterals;

// The plotted pictures as a printed figure has them: no label inside a plot crosses a line or
// a curve, each shading has its legend, and the shadings stay apart in black and white.
namespace {

const QString worked32 = u"L-FD32"_s;
const QRectF area(0, 0, 680, 408); // as the sheet draws them

struct Stroke {
    QPainterPath outline; // on the device
    QColor colour;
};
struct Text {
    QString text;
    QRectF box;
};

// Keeps every text with its box, and every line or curve drawn a pixel wide or more as the
// outline its pen covers; the light grid and the hatching's hairlines are not lines a label
// must keep off.
class Recorder : public QPaintEngine {
public:
    Recorder() : QPaintEngine(QPaintEngine::AllFeatures) {}
    QList<Stroke> strokes;
    QList<Text> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath& path) override { keep(path); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode != PolylineMode)
            path.closeSubpath();
        keep(path);
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        texts << Text{item.text(), painter()->combinedTransform().mapRect(box)};
    }
    Type type() const override { return QPaintEngine::User; }

private:
    void keep(const QPainterPath& path) {
        const QPen pen = painter()->pen();
        if (pen.style() == Qt::NoPen || pen.widthF() < 1)
            return;
        QPainterPathStroker stroker;
        stroker.setWidth(pen.widthF());
        strokes << Stroke{painter()->combinedTransform().map(stroker.createStroke(path)),
                          pen.color()};
    }
};

class RecordingDevice : public QPaintDevice {
public:
    Recorder engine;
    QPaintEngine* paintEngine() const override { return const_cast<Recorder*>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override {
        return deviceMetric(metric, area.size(), 96, devicePixelRatioFScale());
    }
};

// A design around the worked one, each of its pictures painted by `paint`.
struct Pictures {
    engine::ClearanceStudy clearance;
    pictures::ClearanceChartMarks marks;
    engine::TemperatureSweep temperatures;
    engine::DesignMap map;
    pictures::DesignMapMarks mapMarks;
};

Pictures picturesOf(const engine::Inputs& inputs) {
    Pictures p;
    p.clearance = *engine::studyClearance(inputs, worked32);
    p.marks.currentClearance = inputs.relativeClearance;
    if (const engine::FitCandidate* fit =
            p.clearance.fits ? p.clearance.fits->chosenFit() : nullptr) {
        const engine::ClearanceRange range =
            engine::asClearanceRatio(*fit, p.clearance.fits->diameterMm);
        p.marks.fitRange = std::pair{range.lower, range.upper};
        p.marks.fitName = fits::fitName(fit->fit);
    }
    p.temperatures = *engine::sweepTemperature(inputs, worked32);
    p.map =
        *engine::mapDesignForOil(inputs, worked32, p.clearance.sweep.from, p.clearance.sweep.to);
    p.mapMarks = pictures::designMapMarksOf(p.marks, p.clearance.sweep, p.temperatures);
    return p;
}

enum class Picture { Clearance, Temperature, Map };

void paint(QPainter& painter, const Pictures& p, Picture which) {
    const QFont font = pictures::songPixelFont(12);
    switch (which) {
    case Picture::Clearance:
        pictures::paintClearanceChart(painter, area, p.clearance.sweep, p.marks, font,
                                      p.clearance.fits);
        break;
    case Picture::Temperature:
        pictures::paintTemperatureChart(painter, area, p.temperatures, font);
        break;
    case Picture::Map:
        pictures::paintDesignMap(painter, area, p.map, p.mapMarks, font);
        break;
    }
}

QList<QRectF> plotsOf(const Pictures& p, Picture which) {
    const QFont font = pictures::songPixelFont(12);
    switch (which) {
    case Picture::Clearance: {
        const pictures::ClearanceChartLayout layout(area, p.clearance.sweep, font,
                                                    p.clearance.fits);
        return {layout.filmPlot(), layout.inletPlot()};
    }
    case Picture::Temperature: {
        const pictures::TemperatureChartLayout layout(area, p.temperatures, font);
        return {layout.filmPlot(), layout.inletPlot()};
    }
    case Picture::Map:
        return {pictures::DesignMapLayout(area, p.map, p.mapMarks, font).plot()};
    }
    return {};
}

engine::Inputs changed(double load, double speed, double psi) {
    engine::Inputs in = worked::inputs();
    in.load = load;
    in.rotationalSpeed = speed;
    in.relativeClearance = psi;
    return in;
}

QImage rendered(const Pictures& p, Picture which) {
    QImage image(area.size().toSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, p, which);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(engine::Inputs)
Q_DECLARE_METATYPE(Picture)

class TestPlotLabels : public QObject {
    Q_OBJECT

    static void designs() {
        QTest::addColumn<engine::Inputs>("inputs");
        QTest::addColumn<Picture>("picture");
        const QList<std::pair<const char*, engine::Inputs>> designs{
            {"worked", worked::inputs()},
            {"light load", changed(4000, 1000, 0.0015)},
            {"heavy load", changed(30000, 1000, 0.0015)},
            {"slow", changed(10000, 400, 0.001)},
            {"fast", changed(10000, 3000, 0.002)},
            {"ψ at the recommended end", changed(10000, 1000, 0.0009)},
            {"ψ beyond the picture", changed(10000, 1000, 0.05)},
        };
        for (const auto& [name, inputs] : designs) {
            QTest::addRow("%s, ψ", name) << inputs << Picture::Clearance;
            QTest::addRow("%s, tm", name) << inputs << Picture::Temperature;
            QTest::addRow("%s, map", name) << inputs << Picture::Map;
        }
    }

private slots:
    // Every text inside a plot keeps off every line and curve drawn there: the limits, the
    // curves, the marked ψ and tm, the fit's edges, the recommended range, the boundaries.
    void labelsCrossNoLine_data() { designs(); }
    void labelsCrossNoLine() {
        QFETCH(engine::Inputs, inputs);
        QFETCH(Picture, picture);
        const Pictures p = picturesOf(inputs);
        RecordingDevice device;
        {
            QPainter painter(&device);
            paint(painter, p, picture);
        }
        const QList<QRectF> plots = plotsOf(p, picture);
        int labels = 0;
        for (const Text& text : device.engine.texts) {
            const bool inside = std::any_of(plots.cbegin(), plots.cend(), [&](const QRectF& plot) {
                return plot.contains(text.box.center());
            });
            if (!inside)
                continue;
            ++labels;
            const QRectF letters = text.box.adjusted(0.5, 1, -0.5, -1);
            for (const Stroke& stroke : device.engine.strokes)
                QVERIFY2(!stroke.outline.intersects(letters),
                         qPrintable(u"“%1” at (%2, %3) is crossed by a line in %4"_s.arg(
                             text.text, QString::number(text.box.x()),
                             QString::number(text.box.y()), stroke.colour.name())));
        }
        QVERIFY(labels >= 2);
    }

    // A label keeps off the labels set before it: of two that ask for the same places, the
    // second takes the next one free.
    void labelsKeepOffEachOther() {
        pictures::PlotLabels labels;
        const QList<QRectF> places{QRectF(100, 100, 80, 20), QRectF(100, 140, 80, 20)};
        labels.ask(places, u"ψ=0.0015"_s, Qt::black);
        labels.ask(places, u"tm=50℃"_s, Qt::black);
        RecordingDevice device;
        {
            QPainter painter(&device);
            painter.setFont(pictures::songPixelFont(12));
            labels.draw(painter);
        }
        QCOMPARE(device.engine.texts.size(), 2);
        const QRectF first = device.engine.texts.at(0).box;
        const QRectF second = device.engine.texts.at(1).box;
        QVERIFY2(!first.intersects(second),
                 qPrintable(u"both at y %1 and %2"_s.arg(first.y()).arg(second.y())));
    }

    // A design's ψ beyond the span drawn is pointed at by an arrow at that edge, its value
    // beside it inside the lower plot.
    void psiBeyondThePictureIsPointedAt() {
        const Pictures p = picturesOf(changed(10000, 1000, 0.05));
        QVERIFY(p.clearance.sweep.to < 0.05);
        RecordingDevice device;
        {
            QPainter painter(&device);
            paint(painter, p, Picture::Clearance);
        }
        const pictures::ClearanceChartLayout layout(area, p.clearance.sweep,
                                                    pictures::songPixelFont(12), p.clearance.fits);
        const QRectF inlet = layout.inletPlot();
        QString text;
        for (const Text& t : device.engine.texts)
            if (inlet.contains(t.box.center()) && t.box.center().x() > inlet.center().x())
                text += t.text;
        // In the right half, ψ being beyond the right edge.
        QVERIFY2(text.contains(u"ψ=0.05"_s), qPrintable(text));
        const bool arrow = std::any_of(
            device.engine.strokes.cbegin(), device.engine.strokes.cend(), [&](const Stroke& s) {
                const QRectF box = s.outline.boundingRect();
                return box.right() > inlet.right() - 6 && box.left() > inlet.right() - 30 &&
                       box.width() > 10 && box.height() < 6 && box.top() < inlet.top() + 20;
            });
        QVERIFY(arrow);
    }

    // Under each picture a legend names its shadings; the fit's band is hatched, the passing
    // band a flat tint: in grey, one shows stripes and the other an even light grey apart from
    // the paper's white.
    void bandsStayApartInBlackAndWhite() {
        const Pictures p = picturesOf(worked::inputs());
        const QImage image =
            rendered(p, Picture::Clearance).convertToFormat(QImage::Format_Grayscale8);
        const pictures::ClearanceChartLayout layout(area, p.clearance.sweep,
                                                    pictures::songPixelFont(12), p.clearance.fits);
        const QRectF film = layout.filmPlot();
        const int y = int(film.top() + film.height() * 0.75); // under the curve, over 0
        const auto greyAt = [&](double psi) { return qGray(image.pixel(int(layout.xOf(psi)), y)); };
        // The passing band outside the fit: even, neither white nor dark.
        const double passingOnly =
            (p.clearance.sweep.band.spans.first().from + p.marks.fitRange->first) / 2;
        QVERIFY2(greyAt(passingOnly) < 245 && greyAt(passingOnly) > 180,
                 qPrintable(QString::number(greyAt(passingOnly))));
        // The fit's band: dark stripes across a light ground.
        int stripes = 0;
        bool dark = false;
        for (int x = int(layout.xOf(p.marks.fitRange->first)) + 3;
             x < int(layout.xOf(p.marks.fitRange->second)) - 3; ++x) {
            const bool now = qGray(image.pixel(x, y)) < 170;
            stripes += now && !dark;
            dark = now;
        }
        QVERIFY2(stripes >= 5, qPrintable(QString::number(stripes)));

        RecordingDevice device;
        {
            QPainter painter(&device);
            paint(painter, p, Picture::Clearance);
        }
        QString texts; // in runs of one face each
        for (const Text& t : device.engine.texts)
            texts += t.text;
        for (const QString& legend : {u"两项校验均满足"_s, u"H9/d9 的间隙范围"_s, u"本设计 ψ"_s})
            QVERIFY2(texts.contains(legend), qPrintable(texts));
    }
};

QTEST_MAIN(TestPlotLabels)
#include "test_plot_labels.moc"
