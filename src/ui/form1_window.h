#pragma once

#include "design.h"
#include "design_window.h"

namespace bearing::ui {

// The first window: working conditions, material check and lubricant, with the reference
// pages of tables 1 to 3 and figure 4.
class Form1Window : public DesignWindow {
    Q_OBJECT

public:
    explicit Form1Window(Design& design, QWidget* parent = nullptr);

    QWidget* widgetFor(Form1Id id) const;

signals:
    // "打开报告…" or Ctrl+O.
    void openReportRequested();

private:
    void addOpenReportButton();
    void buildLayout(const Form1Fields& sheet);
    void announceFields();
    void describeClearanceRange(const Form1Fields& sheet);
    void setFocusOrder();
};

} // namespace bearing::ui
