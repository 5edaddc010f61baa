#pragma once

#include "design.h"
#include "design_window.h"

#include <QPointer>

namespace bearing::ui {

class DesignStudiesWindow;

// The second window: load coefficient, film thickness, thermal balance and friction, with
// the coefficient tables 5 to 7 and their interpolation panels.
class Form2Window : public DesignWindow {
    Q_OBJECT

public:
    explicit Form2Window(Design& design, QWidget* parent = nullptr);

    QWidget* widgetFor(Form2Id id) const;

    // The clearance picture's window, opened from the button beside "计算" (or Alt+J); made
    // the first time it is asked for.
    DesignStudiesWindow* studiesWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void buildLayout(const Form2Fields& sheet);
    void announceFields();
    void setFocusOrder();
    void addClearanceButton();

    const Design& design_;
    QPointer<DesignStudiesWindow> clearanceWindow_;
    bool shownBefore_ = false;
};

} // namespace bearing::ui
