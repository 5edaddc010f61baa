#include "width_ratio_table.h"

#include "accessible_table.h"
#include "catalogues.h"
#include "fonts.h"
#include "layout_units.h"

#include <QPainter>

namespace bearing::ui {

namespace {

constexpr int textTop = 300;    // twips, first text line of both columns
constexpr int lineHeight = 210; // twips, one text line
constexpr int kindsLeft = 240;
constexpr int ratioLeft = 2760;

struct Rule {
    int x1, y1, x2, y2;
};
constexpr Rule rules[] = {
    {4500, 600, 60, 600},  {60, 1020, 4500, 1020}, {60, 1440, 4500, 1440}, {60, 1860, 4500, 1860},
    {0, 2280, 4500, 2280}, {60, 2700, 4500, 2700}, {60, 3540, 4440, 3540}, {1980, 120, 1980, 3600},
};

QRect textLine(int left, int line) {
    return twipRect(left, textTop + lineHeight * (line - 1), 1800, lineHeight);
}

} // namespace

WidthRatioTable::WidthRatioTable(QWidget* parent) : QWidget(parent) {
    charts::installAccessibleTables();
    setAutoFillBackground(true);
    // The table's background is the title-bar text colour, white in the usual schemes.
    setBackgroundRole(QPalette::HighlightedText);
}

void WidthRatioTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    for (const Rule& r : rules)
        painter.drawLine(px(r.x1), px(r.y1), px(r.x2), px(r.y2));

    painter.setFont(fontFor(FontRole::Default));
    const auto flags = Qt::AlignLeft | Qt::AlignVCenter;
    painter.drawText(textLine(kindsLeft, 1), flags, QStringLiteral("机器种类"));
    painter.drawText(textLine(ratioLeft, 1), flags, QStringLiteral("B/d"));
    // Each row has two text lines; the last row lists its machines on three, with the
    // ratio beside the middle one.
    int line = 3;
    for (const catalogue::WidthRatioRow& row : catalogue::widthRatios()) {
        for (int i = 0; i < row.machines.size(); ++i)
            painter.drawText(textLine(kindsLeft, line + i), flags, row.machines.at(i));
        painter.drawText(textLine(ratioLeft, line + (row.machines.size() - 1) / 2), flags,
                         row.ratio);
        line += 2;
    }
}

} // namespace bearing::ui
