#include "report_check.h"

#include "engine.h"
#include "engine_inputs.h"
#include "first_window.h"
#include "fit_choice.h"
#include "numbers.h"
#include "second_window.h"
#include "verdicts.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace bearing::report_checks {

namespace {

// Presses a check of the second window and reads its verdict as the window shows it: its label
// on a pass, the clearance warning on a failure.
CheckVerdict pressCheck(Design& design, SilentDesktop& desktop, Form2Id button, Form2Id label,
                        const QString& passText) {
    const int before = desktop.clearanceWarnings;
    design.form2.fire(button, Event::Pressed);
    if (design.form2.text(label) == passText)
        return {CheckVerdict::State::Passes, passText};
    if (desktop.clearanceWarnings > before)
        return {CheckVerdict::State::Fails, engine::clearanceWarningText};
    return {CheckVerdict::State::NotMade, u"未校验"_s};
}

// S as its field takes it when typed: FormatNumber writes a large or small value with an
// exponent ("2E+15"), which a typed field reads only to its leading number (2). The fixed form,
// as long as it must be, reads back as the value given.
std::optional<QString> typedForm(double value) {
    for (const QString& text :
         {FormatNumber(value), QString::number(value, 'f', QLocale::FloatingPointShortest)})
        if (ReadNumber(text) == value)
            return text;
    return std::nullopt;
}

CheckVerdict materialVerdict(const Design& design, const report::ReportTexts& texts) {
    const QString shown = design.form1.text(form1::materialVerdict);
    if (shown == engine::materialPassText)
        return {CheckVerdict::State::Passes, shown};
    if (shown == engine::materialFailText)
        return {CheckVerdict::State::Fails, shown};
    const bool allowables = texts.text(form1::allowedPressure).value_or(QString()).size() +
                                texts.text(form1::allowedSpeed).value_or(QString()).size() +
                                texts.text(form1::allowedPv).value_or(QString()).size() >
                            0;
    return {CheckVerdict::State::NotMade,
            allowables ? u"未校验：d 或 B 为 0，无法计算 p"_s : u"未校验：报告中没有许用值"_s};
}

void chooseFit(CheckedReport& checked, const Design& design) {
    if (!checked.safetyFactor) {
        checked.fitNote = u"未推荐：配合按 hmin 校验选择，需要安全系数S（--safety-factor）"_s;
        return;
    }
    if (const QString missing = engine::permissibleFilmMissing(inputsOf(design));
        !missing.isEmpty()) {
        checked.fitNote = u"未推荐：配合按 hmin 校验选择，%1，〔h〕无值"_s.arg(missing);
        return;
    }
    const std::optional<engine::ClearanceStudy> study =
        engine::studyClearance(inputsOf(design), design.form1.text(form1::oilGrade));
    if (!study || !study->fits) {
        checked.fitNote = study ? u"未推荐：d 不在 GB/T 1800 的尺寸段（至 500 mm）内"_s
                                : u"未推荐：缺少 n 或 d，无法按相对间隙计算"_s;
        return;
    }
    // As a drawing writes it, the clearance range in micrometres' precision.
    const double diameter = study->fits->diameterMm;
    const auto range = [diameter](const engine::FitCandidate& fit) {
        return u"φ%1 %2，间隙 %3～%4 mm"_s.arg(FormatNumber(diameter), fits::fitName(fit.fit),
                                               QString::number(fit.smallestMm, 'f', 3),
                                               QString::number(fit.largestMm, 'f', 3));
    };
    if (const engine::FitCandidate* fit = study->fits->chosenFit()) {
        checked.fit = range(*fit);
        QString why;
        if (!engine::boreExpansionOf(design.form1.text(form1::materialFamily), &why))
            checked.runningNote = why;
        else if (fit->smallest.running && fit->largest.running)
            checked.running = std::pair(*fit->smallest.running, *fit->largest.running);
        return;
    }
    const engine::FitCandidate* closest = study->fits->closestFit();
    checked.fitNote = closest
                          ? u"没有配合在两端都满足两项校验；最接近的是 %1"_s.arg(range(*closest))
                          : u"没有配合在两端都满足两项校验"_s;
}

} // namespace

CheckedReport checkReport(const QString& path, std::optional<double> safetyFactor) {
    CheckedReport checked;
    checked.file = path;
    checked.safetyFactor = safetyFactor;
    std::variant<report::ReportTexts, report::ReportError> read = report::readReport(path);
    if (const report::ReportError* error = std::get_if<report::ReportError>(&read)) {
        checked.unreadable = error->reason;
        return checked;
    }
    checked.texts = std::get<report::ReportTexts>(std::move(read));

    Design design;
    SilentDesktop desktop;
    design.desktop = &desktop;
    first_window::attach(design);
    second_window::attach(design);
    checked.opened = report::enterReport(design, checked.texts);
    checked.material = materialVerdict(design, checked.texts);
    const PressedChecks pressed = pressChecks(design, desktop, safetyFactor);
    checked.film = pressed.film;
    checked.inletTemperature = pressed.inletTemperature;
    chooseFit(checked, design);
    if (!checked.fit && checked.runningNote.isEmpty())
        checked.runningNote = u"未推荐配合，运行间隙不作校验"_s;
    if (checked.safetyFactor)
        checked.transition =
            engine::transitionSpeedOf(inputsOf(design), design.form1.text(form1::oilGrade));
    return checked;
}

PressedChecks pressChecks(Design& design, SilentDesktop& desktop,
                          std::optional<double> safetyFactor) {
    PressedChecks pressed;
    const std::optional<QString> typed = safetyFactor ? typedForm(*safetyFactor) : std::nullopt;
    if (typed)
        design.form2.edit(form2::safetyFactor, *typed);
    if (safetyFactor && !typed) {
        pressed.film = {
            CheckVerdict::State::NotMade,
            u"未校验：安全系数S=%1 无法按所给的值填入"_s.arg(FormatNumber(*safetyFactor))};
    } else if (!safetyFactor) {
        pressed.film = {CheckVerdict::State::NotMade,
                        u"未校验：报告中没有安全系数S（可用 --safety-factor 给出）"_s};
    } else if (const QString missing = engine::permissibleFilmMissing(inputsOf(design));
               !missing.isEmpty()) {
        pressed.film = {CheckVerdict::State::NotMade, u"未校验：%1，〔h〕无值"_s.arg(missing)};
    } else {
        pressed.film =
            pressCheck(design, desktop, form2::checkFilm, form2::filmVerdict, engine::filmPassText);
    }
    pressed.inletTemperature = pressCheck(design, desktop, form2::checkInletTemperature,
                                          form2::inletVerdict, engine::inletPassText);
    return pressed;
}

int exitStatusOf(const QList<CheckedReport>& checked) {
    if (std::any_of(checked.begin(), checked.end(),
                    [](const CheckedReport& one) { return one.unreadable.has_value(); }))
        return 2;
    return std::all_of(checked.begin(), checked.end(),
                       [](const CheckedReport& one) { return one.passes(); })
               ? 0
               : 1;
}

} // namespace bearing::report_checks
