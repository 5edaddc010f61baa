#pragma once

#include "design.h"

#include <QWidget>

namespace bearing::ui {

class SheetBinding;
class TabbedContainer;

// The second window: load coefficient, film thickness, thermal balance and friction, with
// the coefficient tables 5 to 7 and their interpolation panels.
class Form2Window : public QWidget {
    Q_OBJECT

public:
    explicit Form2Window(Design& design, QWidget* parent = nullptr);

    TabbedContainer* tabs() const { return tabs_; }
    QWidget* widgetFor(Form2Id id) const;
    void allowClose() { closeAllowed_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    void setFocusOrder();

    TabbedContainer* tabs_ = nullptr;
    SheetBinding* binding_ = nullptr;
    bool closeAllowed_ = false;
    bool shownBefore_ = false;
};

} // namespace bearing::ui
