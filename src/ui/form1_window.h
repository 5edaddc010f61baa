#pragma once

#include "design.h"

#include <QWidget>

namespace bearing::ui {

class SheetBinding;
class TabbedContainer;

// The first window: working conditions, material check and lubricant, with the reference
// pages of tables 1 to 3 and figure 4.
class Form1Window : public QWidget {
    Q_OBJECT

public:
    explicit Form1Window(Design& design, QWidget* parent = nullptr);

    TabbedContainer* tabs() const { return tabs_; }
    QWidget* widgetFor(Form1Id id) const;
    // Closing from the frame is refused; only quitting lets the window go.
    void allowClose() { closeAllowed_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildLayout();
    void setFocusOrder();

    TabbedContainer* tabs_ = nullptr;
    SheetBinding* binding_ = nullptr;
    bool closeAllowed_ = false;
};

} // namespace bearing::ui
