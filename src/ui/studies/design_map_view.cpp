#include "design_map_view.h"

#include "accessible_table.h"
#include "temperature_chart.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace bearing::ui {

namespace {

// Every tenth point of the map and the last, across and up: as fine as one listens to.
constexpr int tableStride = 10;

QList<int> sampled(int count) {
    QList<int> indices;
    for (int i = 0; i < count; ++i)
        if (i % tableStride == 0 || i == count - 1)
            indices << i;
    return indices;
}

// The map as a table for a screen reader: a row for each tm, a column for each ψ, each cell
// the point in words.
charts::TableText mapTableText(const std::optional<engine::DesignMap>& map,
                               const pictures::DesignMapMarks& marks) {
    charts::TableText text;
    text.title = pictures::designMapTitle;
    text.headingRows = 1;
    text.headingColumns = 1;
    text.cells << reference::Cell{0, 0, 1, 1, u"tm/℃ \\ ψ"_s};
    text.rows = 1;
    text.columns = 1;
    if (!map)
        return text;
    text.title += u"："_s + pictures::designMapAnswer(*map, marks);
    const QList<int> columns = sampled(map->columns);
    const QList<int> rows = sampled(map->rows);
    text.columns = int(columns.size()) + 1;
    for (qsizetype c = 0; c < columns.size(); ++c)
        text.cells << reference::Cell{0, int(c) + 1, 1, 1,
                                      pictures::psiText(map->psiAt(columns.at(c)))};
    for (int row : rows) {
        text.cells << reference::Cell{text.rows, 0, 1, 1,
                                      pictures::temperatureText(map->tmAt(row))};
        // Each cell says its whole point, as the line under the picture does: a cell announced
        // as the keys move is heard with its ψ, tm, hmin, [h], t1 and the verdict.
        for (qsizetype c = 0; c < columns.size(); ++c)
            text.cells << reference::Cell{text.rows, int(c) + 1, 1, 1,
                                          pictures::describeMapCell(*map, columns.at(c), row)};
        ++text.rows;
    }
    return text;
}

QAccessibleInterface* mapViewFactory(const QString&, QObject* object) {
    if (auto* view = qobject_cast<DesignMapView*>(object))
        return new charts::AccessibleTable(view, mapTableText(view->map(), view->marks()));
    return nullptr;
}

// The sampled index nearest to a point's, as its place among the sampled ones.
int nearestSampled(int count, int index) {
    const QList<int> indices = sampled(count);
    const auto nearest = std::min_element(indices.cbegin(), indices.cend(), [index](int a, int b) {
        return std::abs(a - index) < std::abs(b - index);
    });
    return nearest == indices.cend() ? 0 : int(nearest - indices.cbegin());
}

} // namespace

DesignMapView::DesignMapView(QWidget* parent)
    : ProbedView(u"designMap"_s, pictures::designMapTitle, parent) {
    static const bool installed = [] {
        QAccessible::installFactory(mapViewFactory);
        return true;
    }();
    (void)installed;
}

int DesignMapView::tableRowOf(const engine::DesignMap& map, int row) {
    return 1 + nearestSampled(map.rows, row);
}

int DesignMapView::tableColumnOf(const engine::DesignMap& map, int column) {
    return 1 + nearestSampled(map.columns, column);
}

void DesignMapView::showMap(std::optional<engine::DesignMap> map) {
    const bool sameGrid = map && map_ && map->columns == map_->columns && map->rows == map_->rows;
    map_ = std::move(map);
    if (!sameGrid)
        marks_.probe.reset();
    if (auto* table =
            dynamic_cast<charts::AccessibleTable*>(QAccessible::queryAccessibleInterface(this)))
        table->setTableText(mapTableText(map_, marks_));
    sayProbe();
}

void DesignMapView::showMarks(pictures::DesignMapMarks marks) {
    marks.probe = marks_.probe;
    marks_ = std::move(marks);
    sayProbe();
}

void DesignMapView::clear() {
    marks_ = {};
    showMap(std::nullopt);
}

QString DesignMapView::probeText() const {
    if (!map_)
        return {};
    if (!marks_.probe) {
        if (!marks_.designPoint || !marks_.designClearance)
            return {};
        return u"本设计 "_s + pictures::describeMapPoint(map_->permissibleFilm,
                                                         *marks_.designClearance,
                                                         *marks_.designPoint, map_->filmNotMade);
    }
    return pictures::describeMapCell(*map_, marks_.probe->first, marks_.probe->second);
}

std::optional<pictures::DesignMapLayout> DesignMapView::chartLayout() const {
    if (!map_)
        return std::nullopt;
    return pictures::DesignMapLayout(chartArea(), *map_, marks_, chartFont());
}

void DesignMapView::paintEvent(QPaintEvent*) {
    if (!map_) {
        paintNothing(u"输入 n、d、ψ 并选定润滑油后，即可作出 ψ–tm 设计区域图"_s);
        return;
    }
    QPainter painter(this);
    pictures::paintDesignMap(painter, chartArea(), *map_, marks_, chartFont());
}

void DesignMapView::probeAt(std::optional<std::pair<int, int>> cell) {
    marks_.probe = cell;
    sayProbe();
    followTable();
}

// The table's current cell follows the point pointed at, and is announced as it moves.
void DesignMapView::followTable() {
    if (!map_ || !marks_.probe || !QAccessible::isActive())
        return;
    auto* table =
        dynamic_cast<charts::AccessibleTable*>(QAccessible::queryAccessibleInterface(this));
    if (!table)
        return;
    const int index = table->cellIndexAt(tableRowOf(*map_, marks_.probe->second),
                                         tableColumnOf(*map_, marks_.probe->first));
    if (index < 0)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
}

std::pair<int, int> DesignMapView::startingCell() const {
    if (marks_.probe)
        return *marks_.probe;
    if (const auto layout = chartLayout(); layout && marks_.designClearance && marks_.designPoint)
        return {layout->columnAt(layout->xOf(*marks_.designClearance)),
                layout->rowAt(layout->yOf(marks_.designPoint->meanTemperature))};
    return {0, 0};
}

void DesignMapView::mouseMoveEvent(QMouseEvent* event) {
    const std::optional<pictures::DesignMapLayout> layout = chartLayout();
    if (!layout || !layout->plot().contains(event->position()))
        return;
    probeAt(
        std::pair{layout->columnAt(event->position().x()), layout->rowAt(event->position().y())});
}

void DesignMapView::keyPressEvent(QKeyEvent* event) {
    // Left and right walk ψ a point at a time, up and down tm; the Page keys ten points of tm,
    // Home and End to either end of ψ.
    if (!map_) {
        QWidget::keyPressEvent(event);
        return;
    }
    auto [column, row] = startingCell();
    switch (event->key()) {
    case Qt::Key_Left:
        --column;
        break;
    case Qt::Key_Right:
        ++column;
        break;
    case Qt::Key_Up:
        ++row;
        break;
    case Qt::Key_Down:
        --row;
        break;
    case Qt::Key_PageUp:
        row += 10;
        break;
    case Qt::Key_PageDown:
        row -= 10;
        break;
    case Qt::Key_Home:
        column = 0;
        break;
    case Qt::Key_End:
        column = map_->columns - 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    probeAt(
        std::pair{std::clamp(column, 0, map_->columns - 1), std::clamp(row, 0, map_->rows - 1)});
}

} // namespace bearing::ui
