#include "fits_table.h"

#include "clearance_chart.h"

#include <QHeaderView>

using namespace Qt::StringLiterals;

namespace bearing::ui {

namespace {

// Rows shown before the table scrolls: the picture above keeps most of the page.
constexpr int visibleRows = 5;

} // namespace

FitsTable::FitsTable(QWidget* parent) : QTableWidget(parent) {
    setObjectName(u"fitsTable"_s);
    setAccessibleName(u"各配合两端热平衡后的 tm 与 hmin"_s);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setStretchLastSection(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    hide();
}

void FitsTable::showFits(const std::optional<engine::FitChoice>& fits) {
    const pictures::FitsTable table = fits ? pictures::fitsTable(*fits) : pictures::FitsTable{};
    clear();
    setColumnCount(int(table.headings.size()));
    setHorizontalHeaderLabels(table.headings);
    setRowCount(int(table.rows.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const QStringList& row = table.rows.at(r);
        for (int c = 0; c < row.size(); ++c)
            setItem(r, c, new QTableWidgetItem(row.at(c)));
    }
    setVisible(rowCount() > 0);
    updateGeometry();
}

QSize FitsTable::sizeHint() const {
    QSize size = QTableWidget::sizeHint();
    const int rows = std::min(rowCount(), visibleRows);
    int height = horizontalHeader()->sizeHint().height() + 2 * frameWidth();
    for (int r = 0; r < rows; ++r)
        height += rowHeight(r);
    size.setHeight(height);
    return size;
}

} // namespace bearing::ui
