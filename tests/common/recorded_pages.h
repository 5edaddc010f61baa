#pragma once

#include "device_metric.h"
#include "sheet_pdf.h"

#include <QFont>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextItem>

// Pages of the calculation sheet painted onto nothing: every text is kept with the box it
// lands in on its page, so that a check can see what stands where. Lines and pictures are
// not kept.
namespace recorded {

struct PaintedText {
    QString text;
    QRectF box;
    QFont font;
};

// Keeps every text painted, where it lands on the page; draws nothing else.
class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    QList<QList<PaintedText>> pages{{}};

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        pages.last().append(
            PaintedText{item.text(), painter()->combinedTransform().mapRect(box), item.font()});
    }
    Type type() const override { return QPaintEngine::User; }
};

class RecordingPages : public QPaintDevice, public bearing::report::SheetPages {
public:
    RecordingPages() : size_(bearing::report::sheetPageArea().size()) {}

    RecordingEngine engine;

    QPaintDevice& device() override { return *this; }
    bool newPage() override {
        engine.pages.append(QList<PaintedText>());
        return true;
    }
    QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&engine); }
    QSizeF pageSize() const { return size_; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        return deviceMetric(metric, size_, bearing::report::sheetResolution(),
                            devicePixelRatioFScale());
    }

private:
    QSizeF size_;
};

// What stands where it should not: a text outside its page (a glyph may reach a hair past its
// advance, a letter may not), a page count that is not the pages painted, a page without its
// number "第 i 页 共 N 页" exactly once. Empty when all is in place.
inline QStringList misplacedTexts(const RecordingPages& pages, int count) {
    using namespace Qt::StringLiterals;
    const QList<QList<PaintedText>>& painted = pages.engine.pages;
    QStringList faults;
    if (painted.size() != count)
        faults << u"%1 pages painted, %2 counted"_s.arg(painted.size()).arg(count);
    const QRectF page = QRectF(QPointF(0, 0), pages.pageSize()).adjusted(-2, -2, 2, 2);
    for (int i = 0; i < painted.size(); ++i) {
        const QString folio = u"第 %1 页 共 %2 页"_s.arg(i + 1).arg(count);
        int folios = 0;
        for (const PaintedText& text : painted.at(i)) {
            // A text of no width (a word joiner) still has its place: both its ends.
            const bool inside = text.box.width() > 0 ? page.contains(text.box)
                                                     : page.contains(text.box.topLeft()) &&
                                                           page.contains(text.box.bottomRight());
            if (!inside)
                faults << u"page %1: \"%2\" at %3,%4 to %5,%6 outside 0,0 to %7,%8"_s.arg(i + 1)
                              .arg(text.text)
                              .arg(text.box.left())
                              .arg(text.box.top())
                              .arg(text.box.right())
                              .arg(text.box.bottom())
                              .arg(pages.pageSize().width())
                              .arg(pages.pageSize().height());
            folios += text.text == folio;
        }
        if (folios != 1)
            faults << u"page %1: its number \"%2\" %3 times"_s.arg(i + 1).arg(folio).arg(folios);
    }
    return faults;
}

} // namespace recorded
