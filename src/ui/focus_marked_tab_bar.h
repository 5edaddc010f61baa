#pragma once

#include <QTabBar>
#include <QTabWidget>

namespace bearing::ui {

// A tab strip that shows it has the focus whenever it has it: a frame in the highlight colour
// inside the current tab, like the pictures' own. The style draws its focus mark only once the
// keyboard has moved the focus in that window, so a strip given the focus otherwise (a report
// opened, a click) showed none.
class FocusMarkedTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A tab widget whose strip is a FocusMarkedTabBar.
class FocusMarkedTabWidget : public QTabWidget {
public:
    explicit FocusMarkedTabWidget(QWidget* parent = nullptr);
};

} // namespace bearing::ui
