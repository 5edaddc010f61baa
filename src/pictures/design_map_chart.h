#pragma once

#include "clearance_chart.h"
#include "clearance_sweep.h"
#include "temperature_study.h"

#include <QFont>
#include <QLineF>
#include <QList>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// The design map, "设计区域图（ψ–tm）": ψ across and tm up, the region where hmin ≥ [h] and
// 35 ≤ t1 ≤ 45 ℃ shaded and bounded by its three lines, with the design's point, the
// recommended ψ range and the chosen fit's ψ range marked. Painted the same in the window and
// on the calculation sheet.
namespace bearing::pictures {

inline const QString designMapTitle = QStringLiteral("设计区域图（ψ–tm）");

struct DesignMapMarks {
    std::optional<engine::TemperaturePoint> designPoint; // at the design's own ψ and tm
    std::optional<double> designClearance;               // ψ typed
    std::optional<engine::ClearanceRange> recommended;
    std::optional<std::pair<double, double>> fitRange; // as ψ
    QString fitName;
    // The cell the user points at: its column and row.
    std::optional<std::pair<int, int>> probe;
};

// The marks for a design: its ψ and the fit's range as the clearance picture marks them, the
// recommended range of its sweep, the design at its own tm from the tm study.
DesignMapMarks designMapMarksOf(const ClearanceChartMarks& clearance,
                                const engine::ClearanceSweep& sweep,
                                const std::optional<engine::TemperatureSweep>& temperatures);

// Where things stand in the picture: the plot, with ψ across and tm up.
class DesignMapLayout {
public:
    DesignMapLayout(const QRectF& area, const engine::DesignMap& map, const DesignMapMarks& marks,
                    const QFont& font);

    QRectF plot() const { return plot_; }
    QRectF answerBox() const { return answer_; }
    QRectF legend() const { return legend_; } // the picture's last line
    double xOf(double clearanceRatio) const;
    double yOf(double meanTemperature) const;
    // The map's column and row nearest to a place in the plot, kept within the map.
    int columnAt(double x) const;
    int rowAt(double y) const;

private:
    QRectF plot_;
    QRectF answer_;
    QRectF legend_;
    double psiFrom_ = 0;
    double psiTo_ = 1;
    double tmFrom_ = 0;
    double tmTo_ = 1;
    int columns_ = 2;
    int rows_ = 2;
};

// The three boundaries of the region, as the map's cells give them: straight pieces, in ψ
// across and tm up, where the quantity crosses its limit between neighbouring points.
enum class Boundary { Film, Coolest, Warmest }; // hmin = [h], t1 = 35 ℃, t1 = 45 ℃
QList<QLineF> boundaryPieces(const engine::DesignMap& map, Boundary boundary);
QString boundaryLabel(Boundary boundary);

// Where every check passes, in the layout's pixels: each square of four neighbouring points
// cut by the three boundaries as their pieces run, so that the fill ends on the lines at any
// scale. Squares with a point the tables give no value for are left out, as the lines are.
QPainterPath passingRegion(const engine::DesignMap& map, const DesignMapLayout& layout);

void paintDesignMap(QPainter& painter, const QRectF& area, const engine::DesignMap& map,
                    const DesignMapMarks& marks, const QFont& font);

// What the map answers: the spans of ψ and tm the region covers, and whether the design's
// point lies in it.
QString designMapAnswer(const engine::DesignMap& map, const DesignMapMarks& marks);

// A point of the map in words: "ψ=0.0015，tm=50 ℃：hmin=…（〔h〕=…），t1=…，均满足".
QString describeMapCell(const engine::DesignMap& map, int column, int row);
// The same for a design at ψ.
QString describeMapPoint(std::optional<double> permissibleFilm, double clearanceRatio,
                         const engine::TemperaturePoint& point, const QString& filmNotMade = {});

} // namespace bearing::pictures
