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
    // One line to a row, as the sheet sets them, so that five rows stand under the picture.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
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
    chosenRow_.reset();
    for (int r = 0; r < rowCount(); ++r) {
        const QStringList& row = table.rows.at(r);
        const bool chosen = fits->chosen == table.candidates.at(r);
        for (int c = 0; c < row.size(); ++c) {
            auto* item = new QTableWidgetItem(row.at(c));
            if (chosen) {
                QFont bold = font();
                bold.setBold(true);
                item->setFont(bold);
            }
            setItem(r, c, item);
        }
        if (chosen)
            chosenRow_ = r;
    }
    setVisible(rowCount() > 0);
    keepChosenInSight();
    updateGeometry();
}

void FitsTable::keepChosenInSight() {
    if (chosenRow_)
        scrollToItem(item(*chosenRow_, 0), QAbstractItemView::PositionAtCenter);
}

void FitsTable::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    // Laid out only once shown: the chosen fit is brought into sight again at its real size.
    keepChosenInSight();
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
