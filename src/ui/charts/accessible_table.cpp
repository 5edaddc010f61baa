#include "accessible_table.h"

#include "chart_panel.h"
#include "width_ratio_table.h"

namespace bearing::charts {

namespace {

// One cell of a reference table.
class AccessibleCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleCell(const AccessibleTable* table, int index) : table_(table), index_(index) {}

    bool isValid() const override { return table_->isValid(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return const_cast<AccessibleTable*>(table_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name || t == QAccessible::Value ? cell().text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return table_->rect(); }
    QAccessible::Role role() const override {
        const reference::Cell& c = cell();
        if (c.row < table_->tableText().headingRows)
            return QAccessible::ColumnHeader;
        if (c.column < table_->tableText().headingColumns)
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        QList<QAccessibleInterface*> headers;
        for (int row = 0; row < table_->tableText().headingRows; ++row)
            if (QAccessibleInterface* header = table_->cellOfGrid(row, cell().column))
                headers << header;
        return headers;
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        QList<QAccessibleInterface*> headers;
        for (int column = 0; column < table_->tableText().headingColumns; ++column)
            if (QAccessibleInterface* header = table_->cellOfGrid(cell().row, column))
                headers << header;
        return headers;
    }
    int columnIndex() const override { return cell().column; }
    // A heading's row is before the first row of values.
    int rowIndex() const override { return cell().row - table_->tableText().headingRows; }
    int columnExtent() const override { return cell().columnSpan; }
    int rowExtent() const override { return cell().rowSpan; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    const reference::Cell& cell() const { return table_->tableText().cells.at(index_); }

    const AccessibleTable* table_;
    int index_;
};

QAccessibleInterface* tableFactory(const QString&, QObject* object) {
    if (auto* panel = qobject_cast<ChartPanel*>(object))
        return new AccessibleTable(panel, tableTextOf(panel->chart()));
    if (auto* table = qobject_cast<ui::WidthRatioTable*>(object))
        return new AccessibleTable(table, widthRatioText());
    return nullptr;
}

} // namespace

AccessibleTable::AccessibleTable(QWidget* widget, TableText text)
    : QAccessibleWidget(widget,
                        text.lines.isEmpty() ? QAccessible::Table : QAccessible::StaticText),
      text_(std::move(text)) {}

AccessibleTable::~AccessibleTable() {
    for (QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
}

QString AccessibleTable::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name:
        return text_.title;
    case QAccessible::Description: {
        // What the picture points at, then (for figure 4) what it shows, a line each; for the
        // pictures of the design, the values at the point the user points at.
        QStringList lines;
        if (const QString said = widget()->accessibleDescription(); !said.isEmpty())
            lines << said;
        if (auto* panel = qobject_cast<const ChartPanel*>(object()))
            for (const Mark& mark : panel->marks())
                if (!lines.contains(mark.tip))
                    lines << mark.tip;
        lines << text_.lines;
        return lines.join(u'\n');
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

int AccessibleTable::childCount() const {
    return int(text_.cells.size());
}

QAccessibleInterface* AccessibleTable::child(int index) const {
    if (index < 0 || index >= text_.cells.size())
        return nullptr;
    return cellInterface(index);
}

int AccessibleTable::indexOfChild(const QAccessibleInterface* child) const {
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    return cells_.key(id, -1);
}

void* AccessibleTable::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface && text_.lines.isEmpty())
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleTable::setTableText(TableText text) {
    for (QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
    text_ = std::move(text);
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent reset(widget(),
                                               QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
}

int AccessibleTable::cellIndexAt(int row, int column) const {
    for (int i = 0; i < text_.cells.size(); ++i) {
        const reference::Cell& c = text_.cells.at(i);
        if (row >= c.row && row < c.row + c.rowSpan && column >= c.column &&
            column < c.column + c.columnSpan)
            return i;
    }
    return -1;
}

QAccessibleInterface* AccessibleTable::cellOfGrid(int row, int column) const {
    const int index = cellIndexAt(row, column);
    return index < 0 ? nullptr : cellInterface(index);
}

QAccessibleInterface* AccessibleTable::cellAt(int row, int column) const {
    return row < 0 ? nullptr : cellOfGrid(row + text_.headingRows, column);
}

QString AccessibleTable::columnDescription(int column) const {
    QStringList headings;
    for (int row = 0; row < text_.headingRows; ++row)
        if (const int index = cellIndexAt(row, column); index >= 0)
            headings << text_.cells.at(index).text;
    headings.removeDuplicates();
    return headings.join(u' ');
}

QString AccessibleTable::rowDescription(int row) const {
    const int index =
        text_.headingColumns > 0 && row >= 0 ? cellIndexAt(row + text_.headingRows, 0) : -1;
    return index < 0 ? QString() : text_.cells.at(index).text;
}

QAccessibleInterface* AccessibleTable::cellInterface(int index) const {
    if (const auto it = cells_.constFind(index); it != cells_.cend())
        return QAccessible::accessibleInterface(*it);
    auto* cell = new AccessibleCell(this, index);
    cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

void installAccessibleTables() {
    static const bool installed = [] {
        QAccessible::installFactory(tableFactory);
        return true;
    }();
    (void)installed;
}

} // namespace bearing::charts
