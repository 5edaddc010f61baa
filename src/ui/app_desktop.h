#pragma once

#include "design.h"

#include <QObject>

#include <functional>
#include <memory>

namespace bearing::ui {

class Form1Window;
class Form2Window;

// The desktop side of a design: owns the two windows, shows one at a time, and answers
// what the reactions ask of the desktop.
class AppDesktop : public QObject, public Desktop {
    Q_OBJECT

public:
    explicit AppDesktop(Design& design, QObject* parent = nullptr);
    ~AppDesktop() override;

    Form1Window* form1() const { return form1_.get(); }
    // Created on first use; stays for the whole run.
    Form2Window* form2();
    Form2Window* form2IfCreated() const { return form2_.get(); }

    void warnClearance() override;
    void showWindow(Window window) override;
    void focus(Form1Id field) override;
    void quit() override;
    std::optional<QString> askReportFileName() override;
    void reportSaveFailed(const QString& fileName, const QString& reason) override;

    // Ending the desktop session must still end the program.
    void allowClosing();

    // Asks for a saved report and enters it into the design as a user would, after asking
    // whether to replace what the windows hold. A file that cannot be read is told, and the
    // windows stay exactly as they were, the focus too. The file is only read. Whether the
    // report was opened.
    void openReport();
    bool openReport(const QString& fileName);

private:
    Design& design_;
    std::unique_ptr<Form1Window> form1_;
    std::unique_ptr<Form2Window> form2_;
};

} // namespace bearing::ui
