#pragma once

#include "clearance_view.h"
#include "design.h"
#include "design_map_view.h"
#include "fits_table.h"
#include "temperature_view.h"

#include <QWidget>

class QLabel;
class QTabWidget;
class QVBoxLayout;

namespace bearing::ui {

class DesignMapWorker;

// The window opened from the second window (Alt+J) that shows, for the design as it stands and
// following every change of it, which choices pass its two checks: ψ at the design's tm
// ("相对间隙ψ的选择"), tm at the design's ψ ("平均油温tm的选择"), and both together
// ("设计区域图（ψ–tm）"), a page each (Ctrl+Tab). It writes no field.
class DesignStudiesWindow : public QWidget {
    Q_OBJECT

public:
    DesignStudiesWindow(const Design& design, QWidget* parent);

    ClearanceView* view() const { return view_; }
    FitsTable* fitsTable() const { return fitsTable_; }
    TemperatureView* temperatureView() const { return temperatureView_; }
    DesignMapView* designMapView() const { return mapView_; }
    QTabWidget* pages() const { return pages_; }
    // The map of the design as it stands is still being worked out.
    bool mapPending() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Works the pictures out again for the design as it stands now; the map off the GUI thread.
    void refresh();
    // A page: the picture, the line that says its probe's values, and how to use it.
    // Returns the page's layout, for what a page shows beside its picture.
    QVBoxLayout* addPage(ProbedView* view, const QString& tab, const QString& probeName,
                         const QString& hint);

    const Design& design_;
    QTabWidget* pages_;
    ClearanceView* view_;
    FitsTable* fitsTable_;
    TemperatureView* temperatureView_;
    DesignMapView* mapView_;
    DesignMapWorker* mapWorker_;
    bool refreshPending_ = false;
};

} // namespace bearing::ui
