#pragma once

#include "design.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Records what the reactions ask of the desktop, in order, and answers the save dialog.
class FakeDesktop : public bearing::Desktop {
public:
    explicit FakeDesktop(bearing::Design& design) { design.desktop = this; }

    void warnClearance() override {
        calls << QStringLiteral("warnClearance");
        if (onWarn)
            onWarn();
    }
    void showWindow(bearing::Window window) override {
        shown = window;
        calls << (window == bearing::Window::Form1 ? QStringLiteral("show Form1")
                                                   : QStringLiteral("show Form2"));
    }
    void focus(bearing::Form1Id field) override {
        focusField = field;
        calls << QStringLiteral("focus %1").arg(bearing::nameOf(field));
    }
    void quit() override { calls << QStringLiteral("quit"); }
    std::optional<QString> askReportFileName() override {
        calls << QStringLiteral("askReportFileName");
        return reportFileName;
    }
    void reportSaveFailed(const QString& fileName, const QString& reason) override {
        calls << QStringLiteral("reportSaveFailed");
        failedFile = fileName;
        failReason = reason;
    }

    QStringList calls;
    std::optional<bearing::Window> shown;
    std::optional<bearing::Form1Id> focusField;
    std::function<void()> onWarn;
    std::optional<QString> reportFileName;
    QString failedFile;
    QString failReason;
};
