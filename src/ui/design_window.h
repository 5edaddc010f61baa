#pragma once

#include "chart_viewer.h"
#include "design.h"

#include <QList>
#include <QWidget>

namespace bearing::ui {

class FieldBinding;
class TabbedContainer;

// What both windows share: the program's frame, a tabbed container of reference pages, the
// binding to their sheet, and a close that only quitting lifts.
class DesignWindow : public QWidget {
    Q_OBJECT

public:
    explicit DesignWindow(const QString& name, QWidget* parent = nullptr);

    TabbedContainer* tabs() const { return tabs_; }
    void allowClose() { closeAllowed_ = true; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // The pictures point at what the design needs; their marks follow every change of it.
    void markPicturesFor(const Design& design);

    TabbedContainer* tabs_ = nullptr;
    FieldBinding* binding_ = nullptr;
    QList<charts::Viewer> viewers_; // in the order of their pages

private:
    bool closeAllowed_ = false;
};

} // namespace bearing::ui
