#pragma once

#include "chart.h"
#include "chart_marks.h"

#include <QImage>
#include <QWidget>

namespace bearing::charts {

// A picture panel: shows its chart at natural size from its top-left corner, clipped to the
// panel's own size. Its position in the frame is kept in twips, as the scroll bars set it;
// the widget stands on the nearest logical pixel. The picture is drawn on the first paint,
// not when the panel is made, and again only when the screen's pixel ratio changes.
class ChartPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int leftTwips READ leftTwips WRITE setLeftTwips)
    Q_PROPERTY(int topTwips READ topTwips WRITE setTopTwips)

public:
    ChartPanel(Chart chart, QWidget* frame);

    Chart chart() const { return chart_; }

    // Edges relative to the frame, in twips.
    int leftTwips() const { return leftTwips_; }
    int topTwips() const { return topTwips_; }
    void setLeftTwips(int twips);
    void setTopTwips(int twips);

    bool isDrawn() const { return !picture_.isNull(); }
    // The picture for a screen of that pixel ratio: drawn once, and again when the panel
    // comes onto a screen of another ratio.
    const QImage& pictureFor(qreal devicePixelRatio);

    // What the picture points at for the design at hand, drawn over it. A new set of marks
    // repaints them over the same picture; the picture itself is not drawn again.
    const QList<Mark>& marks() const { return marks_; }
    void setMarks(const QList<Mark>& marks);

signals:
    // The marks changed, or the panel moved behind its frame.
    void marksChanged();
    void moved();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of the picture the viewer's frame shows, in the panel's own pixels.
    QRect shownArea() const;
    void paintNotes(QPainter& painter);

    Chart chart_;
    int leftTwips_ = 0;
    int topTwips_ = 0;
    QImage picture_;
    QList<Mark> marks_;
};

} // namespace bearing::charts
