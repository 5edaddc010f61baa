#include "chart_painters.h"
#include "merged_table.h"
#include "reference_tables.h"
#include "song_face.h"

namespace bearing::charts {

namespace {

MergedTableStyle materialStyle() {
    const Qt::Alignment centred = Qt::AlignCenter;
    return {
        // 名称, 代号, [p], [v], [pv], temperature, hardness, and the use taking the rest: each
        // wide enough for its longest name, grade or range on one line
        {56, 106, 38, 46, 64, 56, 56, 0},
        {centred, centred, centred, centred, centred, centred, centred,
         Qt::AlignLeft | Qt::AlignVCenter},
        pictures::songPixelFont(10),
        pictures::songPixelFont(15, true),
        28,
        0,
        14,
    };
}

QRect area(QSize size) {
    constexpr int margin = 5;
    return {margin, 0, size.width() - 2 * margin, size.height() - margin};
}

} // namespace

QList<PlacedGrid> materialTableGrids(QSize size) {
    return {mergedTableGrid(area(size), reference::materialTable(), materialStyle())};
}

void paintMaterialTable(QPainter& painter, QSize size) {
    paintMergedTable(painter, area(size), reference::materialTable(), materialStyle());
}

} // namespace bearing::charts
