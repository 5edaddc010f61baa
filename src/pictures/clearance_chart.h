#pragma once

#include "clearance_sweep.h"
#include "design.h"
#include "fit_choice.h"
#include "plot_axes.h"

#include <QFont>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

// The clearance picture, "相对间隙ψ的选择": over ψ, hmin against [h] above and t1 against 35 to
// 45 ℃ below, the span where both checks pass shaded, the recommended range and the current ψ
// marked (and a fit's clearance range, where one is chosen). Painted the same in the window
// and on the calculation sheet.
namespace bearing::pictures {

inline const QString clearanceChartTitle = QStringLiteral("相对间隙ψ的选择");

struct ClearanceChartMarks {
    std::optional<double> currentClearance; // ψ typed on the first window
    // A fit's smallest and largest clearance as ψ (Δ / d), and its name ("H7/f6").
    std::optional<std::pair<double, double>> fitRange;
    QString fitName;
    // The chosen fit's clearances when running, as ψ, where they move from those made.
    std::optional<std::pair<double, double>> runningRange;
    std::optional<double> probe; // the ψ the user points at, drawn as a thin line
};

// Where things stand in the picture: the two plots and the ψ scale shared by both.
class ClearanceChartLayout {
public:
    // The answer and its basis under the title take as many lines as they need at the area's
    // width, up to three each; the plots take what is left.
    ClearanceChartLayout(const QRectF& area, const engine::ClearanceSweep& sweep, const QFont& font,
                         const std::optional<engine::FitChoice>& fits = {});

    QRectF filmPlot() const { return plots_.upper; }
    QRectF inletPlot() const { return plots_.lower; }
    // Where the answer and its basis are written.
    QRectF answerBox() const { return plots_.answer; }
    QRectF basisBox() const { return plots_.basis; }
    const TwoPlots& plots() const { return plots_; }
    double xOf(double clearanceRatio) const;
    double clearanceAt(double x) const;

private:
    TwoPlots plots_;
    double from_ = 0;
    double to_ = 1;
};

// The sweep, its band and the fit the checks choose for a design, as the picture and the sheet
// show them: the design's fields as the engine reads them, the oil chosen, the ψ typed.
std::optional<engine::ClearanceStudy> clearanceStudyOf(const Design& design);
// The marks: the ψ typed, and the range of the fit the checks choose.
ClearanceChartMarks clearanceMarksOf(const Design& design,
                                     const std::optional<engine::FitChoice>& fits);

void paintClearanceChart(QPainter& painter, const QRectF& area, const engine::ClearanceSweep& sweep,
                         const ClearanceChartMarks& marks, const QFont& font,
                         const std::optional<engine::FitChoice>& fits = {});

// What the picture answers, in one sentence: the span of ψ where both checks pass (or that there
// is none, and what to do), the recommended range, and the fit the checks choose.
QString clearanceAnswer(const engine::ClearanceSweep& sweep,
                        const std::optional<engine::FitChoice>& fits = {});

// Where both checks pass, in ψ: "ψ = 0.00103～0.00167", "ψ ≥ 0.00133（算至 ψ=0.00589 仍满足）";
// empty where nowhere.
QString bandText(const engine::PassingBand& band);
// The same in mm of diametral clearance on the bore d: "Δ = 0.103～0.167 mm".
QString bandInMillimetres(const engine::PassingBand& band, double diameterMm);

// A clearance in mm as a drawing gives it: three decimals, the zeros kept ("0.120").
QString clearanceMillimetres(double mm);
// A fit's clearance range in mm: "0.120～0.294".
QString fitClearanceText(const engine::FitCandidate& fit);

// The chosen fit's clearance when running, where the bore grows otherwise than the journal:
// "；运行间隙 0.138～0.309 mm（ψ 0.00138～0.00309），两端校验均满足"; empty where it does not
// move by half a micrometre or is not worked out.
QString runningText(const engine::FitCandidate& fit);

// The fits looked at, side by side by their clearances and how each end came out with the heat
// balance closed there (or at the tm assumed, where figure 4 has no line for the oil): the
// chosen one marked "（选用）", or where none qualifies the closest "（最接近）"; no row where the
// film check cannot be made. The clearance page and the sheet list the same.
struct FitsTable {
    QStringList headings;
    QList<QStringList> rows;
    QList<qsizetype> candidates; // the candidate behind each row
};
FitsTable fitsTable(const engine::FitChoice& choice);

// The recommended range as the first window writes it: "0.0009～0.0015".
QString recommendedText(const engine::ClearanceRange& range);

// Which ν and tm the picture works with: "按输入的 ν=20 mm²/s、tm=50 ℃ 计算，…".
QString basisText(const engine::ClearanceSweep& sweep);

// A point of the sweep in words: "ψ=0.0015：hmin=30 μm（〔h〕=19 μm），t1=42.98 ℃，均满足".
QString describePoint(const engine::ClearanceSweep& sweep, const engine::SweepPoint& point);

// What a point of the sweep says of the two checks: "均满足", which of them fails ("hmin 不满足",
// "t1 不满足", "两项均不满足"), or "无法校验" where a value for either is missing.
// "缺少 S，〔h〕无值，hmin 未校验".
QString filmNotMadeText(const QString& why);
// Where both checks pass once the heat balance is closed at each ψ, in one sentence.
QString balancedBandText(const engine::PassingBand& balanced);
QString pointVerdict(const engine::SweepPoint& point, const QString& filmNotMade = {});

// ψ as the picture writes it, to three significant digits.
QString psiText(double clearanceRatio);

} // namespace bearing::pictures
