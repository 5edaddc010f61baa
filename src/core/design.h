#pragma once

#include "field_store.h"
#include "shared_values.h"

#include <QString>

#include <optional>

namespace bearing {

enum class Window { Form1, Form2 };

// What the reactions need from the desktop. The windows implement it; tests fake it.
class Desktop {
public:
    virtual ~Desktop() = default;
    // The modal box of a failed check of the second window; returns once it is dismissed.
    virtual void warnClearance() = 0;
    virtual void showWindow(Window window) = 0; // shows it and hides the other
    // Puts the input focus into a field of the first window (which the caller has shown).
    virtual void focus(Form1Id field) = 0;
    virtual void quit() = 0;
    // The save dialog of the report: the chosen file name, or nothing when cancelled.
    virtual std::optional<QString> askReportFileName() = 0;
    virtual void reportSaveFailed(const QString& fileName, const QString& reason) = 0;
};

// A desktop with no windows and nothing modal, for work done with no person at the screen
// (reports checked from the command line, fuzzing): no window is shown, the save dialog is
// cancelled, and each clearance warning is counted rather than shown.
class SilentDesktop : public Desktop {
public:
    void warnClearance() override { ++clearanceWarnings; }
    void showWindow(Window) override {}
    void focus(Form1Id) override {}
    void quit() override {}
    std::optional<QString> askReportFileName() override { return std::nullopt; }
    void reportSaveFailed(const QString&, const QString&) override {}

    int clearanceWarnings = 0;
};

// One design: the sheets of both windows and the shared values, with their starting state.
class Design {
public:
    Design();
    Design(const Design&) = delete;
    Design& operator=(const Design&) = delete;

    // Both windows' fields and the shared values as at a fresh start, the reactions kept: a
    // design opened from a file is entered into this.
    void restart();
    // Whether the user has typed or chosen anything that a restart would lose.
    bool holdsInput() const;

    Form1Fields form1;
    Form2Fields form2;
    Module1 module1;
    Desktop* desktop = nullptr;

private:
    void setUpLists();
};

} // namespace bearing
