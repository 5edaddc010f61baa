#include "stroked_signs.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace bearing::charts {

namespace {

// A sign's measures in em, those of a serif face that has it: its advance; the stroke's ends
// from the pen position, its middle above the baseline and its weight; and the ascent and
// descent of that face, which a line with the sign takes where they exceed the text's own.
// Laid out with these, the letters around the sign stand where they would beside the glyph.
struct Sign {
    char16_t character;
    double advance;
    double from;
    double to;
    double height;
    double weight;
    double ascent;
    double descent;
};

// Noto Serif CJK's minus sign, and DejaVu Serif's raised minus with its middle at the middle of
// a raised digit, where a reader looks for the sign of an exponent.
constexpr Sign signs[] = {
    {u'\u2212', 0.580, 0.038, 0.543, 0.360, 0.042, 1.151, 0.286},
    {u'\u207B', 0.5264, 0.067, 0.461, 0.488, 0.044, 0.9282, 0.2358},
};

const Sign* signOf(QChar c) {
    for (const Sign& sign : signs)
        if (c == sign.character)
            return &sign;
    return nullptr;
}

// A face's metrics come in 64ths of a pixel.
double onMetricGrid(double pixels) {
    return std::round(pixels * 64) / 64;
}

double emOf(const QPainter& painter) {
    const QFont& font = painter.font();
    return font.pixelSize() > 0 ? font.pixelSize()
                                : font.pointSizeF() * painter.device()->logicalDpiY() / 72;
}

// The height of the stroke's middle, from the pen position and the rise above the baseline. The
// letters are drawn with their baseline on a whole pixel of the device; the stroke keeps to the
// middle of one row of pixels, crisp as the hinted letters beside it.
double strokeMiddle(const QPainter& painter, QPointF pen, double rise) {
    const QTransform toDevice = painter.deviceTransform();
    if (toDevice.type() > QTransform::TxScale)
        return pen.y() - rise;
    const QPointF onDevice = toDevice.map(pen);
    const double middle = std::round(onDevice.y()) - rise * toDevice.m22();
    return toDevice.inverted().map(QPointF(onDevice.x(), std::floor(middle) + 0.5)).y();
}

} // namespace

void drawTextWithSigns(QPainter& painter, const QRectF& box, int alignment, const QString& text) {
    if (!std::any_of(text.begin(), text.end(), [](QChar c) { return signOf(c) != nullptr; })) {
        painter.drawText(box, alignment, text);
        return;
    }
    const QFontMetricsF metrics(painter.font(), painter.device());
    const double em = emOf(painter);

    // The text as runs of letters between the signs.
    struct Run {
        QString letters;
        const Sign* sign = nullptr;
        double advance = 0;
    };
    QList<Run> runs;
    double width = 0;
    double ascent = metrics.ascent();
    double descent = metrics.descent();
    for (const QChar c : text) {
        if (const Sign* sign = signOf(c)) {
            runs.append({{}, sign, onMetricGrid(sign->advance * em)});
            ascent = std::max(ascent, onMetricGrid(sign->ascent * em));
            descent = std::max(descent, onMetricGrid(sign->descent * em));
        } else if (runs.isEmpty() || runs.last().sign) {
            runs.append({QString(c)});
        } else {
            runs.last().letters += c;
        }
    }
    for (Run& run : runs) {
        if (!run.sign)
            run.advance = metrics.horizontalAdvance(run.letters);
        width += run.advance;
    }

    double x = box.left();
    if (alignment & Qt::AlignRight)
        x = box.right() - width;
    else if (alignment & Qt::AlignHCenter)
        x = box.left() + (box.width() - width) / 2;
    double baseline = box.top() + ascent;
    if (alignment & Qt::AlignBottom)
        baseline = box.bottom() - descent;
    else if (alignment & Qt::AlignVCenter)
        baseline = box.top() + (box.height() - ascent - descent) / 2 + ascent;

    const QPen letters = painter.pen();
    for (const Run& run : std::as_const(runs)) {
        if (run.sign) {
            const double y = strokeMiddle(painter, QPointF(x, baseline), run.sign->height * em);
            painter.setPen(
                QPen(letters.color(), run.sign->weight * em, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QLineF(x + run.sign->from * em, y, x + run.sign->to * em, y));
            painter.setPen(letters);
        } else {
            painter.drawText(QPointF(x, baseline), run.letters);
        }
        x += run.advance;
    }
}

} // namespace bearing::charts
