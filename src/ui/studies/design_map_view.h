#pragma once

#include "design_map_chart.h"
#include "probed_view.h"

#include <optional>
#include <utility>

namespace bearing::ui {

// The design map as a widget: a cross at the point pointed at (the mouse, or the arrow keys
// along both axes) whose values it says, and an accessible table, tm by ψ, with the verdict in
// each cell; the cell nearest the point pointed at is the table's current one.
class DesignMapView : public ProbedView {
    Q_OBJECT

public:
    explicit DesignMapView(QWidget* parent = nullptr);

    // A new map; where none is given the marks change and the map shown stays until one is.
    void showMap(std::optional<engine::DesignMap> map);
    void showMarks(pictures::DesignMapMarks marks);
    void clear();
    const std::optional<engine::DesignMap>& map() const { return map_; }
    const pictures::DesignMapMarks& marks() const { return marks_; }
    QString probeText() const override;
    std::optional<pictures::DesignMapLayout> chartLayout() const;
    // The table's row and column for a point of the map, the headings counted.
    static int tableRowOf(const engine::DesignMap& map, int row);
    static int tableColumnOf(const engine::DesignMap& map, int column);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void probeAt(std::optional<std::pair<int, int>> cell);
    // The cell the keys start from: the one pointed at, else the design's own.
    std::pair<int, int> startingCell() const;
    void followTable();

    std::optional<engine::DesignMap> map_;
    pictures::DesignMapMarks marks_;
};

} // namespace bearing::ui
