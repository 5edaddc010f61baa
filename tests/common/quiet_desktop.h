#pragma once

#include "design.h"

#include <QString>

#include <optional>

// A desktop with nothing modal, no window and a cancelled save dialog: no run touches the disk.
class QuietDesktop : public bearing::Desktop {
public:
    void warnClearance() override {}
    void showWindow(bearing::Window) override {}
    void focus(bearing::Form1Id) override {}
    void quit() override {}
    std::optional<QString> askReportFileName() override { return std::nullopt; }
    void reportSaveFailed(const QString&, const QString&) override {}
};
