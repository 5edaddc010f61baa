/*
 * Stacks the oil selection tables top to bottom in a picture, each laid out and painted as a
 * merged table in one shared style. Both entry points go through areas, so the grids returned for
 * other uses match the tables that are painted.
 */
#include "chart_painters.h"
#include "merged_table.h"
#include "reference_tables.h"
#include "song_face.h"

namespace bearing::charts {

namespace {

MergedTableStyle oilStyle() {
    const Qt::Alignment centred = Qt::AlignCenter;
    return {
        // speed, method, viscosity, oil name, and its grades taking the rest
        {66, 66, 60, 160, 0},
        {centred, centred, centred, centred, Qt::AlignLeft | Qt::AlignVCenter},
        pictures::songPixelFont(11),
        pictures::songPixelFont(14, true),
        24,
        18,
        16,
    };
}

// The two tables one above the other, every line of either getting the same share of the
// height.
QList<QRect> areas(QSize size, const QList<reference::MergedTable>& tables) {
    constexpr int margin = 5;
    constexpr int gap = 12;
    const MergedTableStyle look = oilStyle();
    int lines = 0;
    for (const reference::MergedTable& table : tables)
        lines += int(table.lines.size());
    // Per table, the title, the conditions line and the closing-rule pixel, plus a gap between
    // neighbours; what remains is shared among the tables' lines.
    const int fixed = int(tables.size()) * (look.titleHeight + look.conditionsHeight + 1) +
                      gap * int(tables.size() - 1);
    const int lineSpace = size.height() - margin - fixed;
    QList<QRect> result;
    int top = 0;
    int linesDone = 0;
    for (const reference::MergedTable& table : tables) {
        // Heights come from rounded cumulative shares, so they add up to lineSpace exactly.
        // Example: with lineSpace 301 over tables of 4 and 3 lines, the first grid gets 301·4/7 =
        // 172 and the second 301 − 172 = 129.
        const int before = lineSpace * linesDone / lines;
        linesDone += int(table.lines.size());
        const int gridHeight = lineSpace * linesDone / lines - before;
        // The extra pixel is the closing rule, which mergedTableGrid places on the area's last
        // pixel row.
        const int height = look.titleHeight + look.conditionsHeight + gridHeight + 1;
        result.append(QRect(margin, top, size.width() - 2 * margin, height));
        top += height + gap;
    }
    return result;
}

} // namespace

QList<PlacedGrid> oilSelectionGrids(QSize size) {
    const QList<reference::MergedTable> tables = reference::oilSelectionTables();
    const QList<QRect> places = areas(size, tables);
    QList<PlacedGrid> grids;
    for (qsizetype i = 0; i < tables.size(); ++i)
        grids.append(mergedTableGrid(places.at(i), tables.at(i), oilStyle()));
    return grids;
}

void paintOilSelectionTables(QPainter& painter, QSize size) {
    const QList<reference::MergedTable> tables = reference::oilSelectionTables();
    const QList<QRect> places = areas(size, tables);
    for (qsizetype i = 0; i < tables.size(); ++i)
        paintMergedTable(painter, places.at(i), tables.at(i), oilStyle());
}

} // namespace bearing::charts
