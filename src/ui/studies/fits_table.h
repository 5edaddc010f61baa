#pragma once

#include "fit_choice.h"

#include <QTableWidget>

#include <optional>

namespace bearing::ui {

// Under the clearance picture: the fits looked at, each with its clearance range and how its
// two ends come out with the heat balance closed there, as the sheet lists them. Read only; a
// keyboard or screen-reader user reaches it with Tab. Hidden where no fit is looked for.
class FitsTable : public QTableWidget {
    Q_OBJECT

public:
    explicit FitsTable(QWidget* parent = nullptr);

    void showFits(const std::optional<engine::FitChoice>& fits);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The chosen fit in sight, whatever the rows above it.
    void keepChosenInSight();

    std::optional<int> chosenRow_;
};

} // namespace bearing::ui
