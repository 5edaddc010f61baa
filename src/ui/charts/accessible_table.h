#pragma once

#include "table_text.h"

#include <QAccessibleWidget>
#include <QHash>

#include <algorithm>

namespace bearing::charts {

// A reference picture as a screen reader meets it: a table named by its title, with rows,
// columns, headings and cells from the table's data (figure 4: a line of text a grade). What
// the picture marks for the design at hand is its description.
class AccessibleTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    AccessibleTable(QWidget* widget, TableText text);
    ~AccessibleTable() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return text_.columns; }
    // The rows of values: the headings are the columns' headers, not a row of their own.
    int rowCount() const override { return std::max(0, text_.rows - text_.headingRows); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    const TableText& tableText() const { return text_; }
    // New contents for a table that follows the design; its old cells are let go.
    void setTableText(TableText text);
    // The index of the cell that covers a place of the grid (its rows counted from the first
    // heading), or -1; and that cell.
    int cellIndexAt(int row, int column) const;
    QAccessibleInterface* cellOfGrid(int row, int column) const;

private:
    QAccessibleInterface* cellInterface(int index) const;

    TableText text_;
    mutable QHash<int, QAccessible::Id> cells_;
};

// Makes every chart panel and table 1 speak as such a table.
void installAccessibleTables();

} // namespace bearing::charts
