#pragma once

#include "fit_choice.h"
#include "report_replay.h"
#include "transition_speed.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A saved report checked as a teacher would check it: its inputs entered into a design of its
// own, what the file holds that they do not give, each check as the windows judge it, and the
// fit the checks choose.
namespace bearing::report_checks {

struct CheckVerdict {
    enum class State { Passes, Fails, NotMade };
    State state = State::NotMade;
    QString text; // the window's words, or why the check was not made
};

struct CheckedReport {
    QString file;
    std::optional<QString> unreadable; // why the file is no report that could be read
    report::ReportTexts texts;
    report::OpenedReport opened;
    std::optional<double> safetyFactor; // S as given for the check; the report holds none
    CheckVerdict material;
    CheckVerdict film;
    CheckVerdict inletTemperature;
    // The fit the checks choose ("H7/f7，间隙 0.036～0.090 mm"), or why none is given.
    std::optional<QString> fit;
    QString fitNote;
    // The chosen fit's smallest and largest clearance when running, or why they are not given.
    std::optional<std::pair<engine::RunningEnd, engine::RunningEnd>> running;
    QString runningNote;
    // The speed below which hmin < [h]; none without [h].
    std::optional<engine::TransitionSpeed> transition;

    bool passes() const {
        return !unreadable && opened.consistent() &&
               material.state == CheckVerdict::State::Passes &&
               film.state == CheckVerdict::State::Passes &&
               inletTemperature.state == CheckVerdict::State::Passes;
    }
};

// The film check and the fit need S; without it they are said not to be made, never made with
// a value of the program's choosing.
CheckedReport checkReport(const QString& path, std::optional<double> safetyFactor);

// The second window's two checks pressed on an entered report, as its user presses them: S put
// in first where given. The film check is made only where [h] has a value (S, Rz1 and Rz2
// given): the window would read an empty one as 0 and pass any film.
struct PressedChecks {
    CheckVerdict film;
    CheckVerdict inletTemperature;
};
PressedChecks pressChecks(Design& design, SilentDesktop& desktop,
                          std::optional<double> safetyFactor);

// The check in words, a few lines a report; the same as one JSON object with the fields by
// their readable names ("load", "filmThickness").
QString checkText(const CheckedReport& checked);
QJsonObject checkJson(const CheckedReport& checked);

// 2 where a file could not be read as a report, else 1 where any is not consistent or any check
// does not pass, else 0.
int exitStatusOf(const QList<CheckedReport>& checked);

} // namespace bearing::report_checks
