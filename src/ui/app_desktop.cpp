#include "app_desktop.h"

#include "findings_box.h"
#include "form1_window.h"
#include "form2_window.h"
#include "report_dialog.h"
#include "report_replay.h"
#include "verdicts.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

namespace bearing::ui {

AppDesktop::AppDesktop(Design& design, QObject* parent)
    : QObject(parent), design_(design), form1_(std::make_unique<Form1Window>(design)) {
    design.desktop = this;
    connect(form1_.get(), &Form1Window::openReportRequested, this,
            qOverload<>(&AppDesktop::openReport));
}

AppDesktop::~AppDesktop() {
    if (design_.desktop == this)
        design_.desktop = nullptr;
}

Form2Window* AppDesktop::form2() {
    if (!form2_)
        form2_ = std::make_unique<Form2Window>(design_);
    return form2_.get();
}

void AppDesktop::warnClearance() {
    QWidget* parent = form2_ && form2_->isVisible() ? static_cast<QWidget*>(form2_.get())
                                                    : static_cast<QWidget*>(form1_.get());
    QMessageBox box(QMessageBox::Warning, engine::clearanceWarningTitle,
                    engine::clearanceWarningText, QMessageBox::Ok, parent);
    box.exec();
}

void AppDesktop::showWindow(Window window) {
    if (window == Window::Form2) {
        form1_->hide();
        form2()->show();
        form2_->activateWindow();
    } else {
        form1_->show();
        form1_->activateWindow();
        if (form2_)
            form2_->hide();
    }
}

void AppDesktop::focus(Form1Id field) {
    if (QWidget* w = form1_->widgetFor(field))
        w->setFocus(Qt::OtherFocusReason);
}

void AppDesktop::quit() {
    allowClosing();
    // exit(), not quit(): quit() asks the windows to close and would be refused.
    QCoreApplication::exit(0);
}

void AppDesktop::allowClosing() {
    form1_->allowClose();
    if (form2_)
        form2_->allowClose();
}

std::optional<QString> AppDesktop::askReportFileName() {
    return askReportFile(form2());
}

void AppDesktop::reportSaveFailed(const QString& fileName, const QString& reason) {
    QMessageBox box(
        QMessageBox::Critical, QStringLiteral("保存主要参数"),
        QStringLiteral("无法保存文件“%1”：%2").arg(QDir::toNativeSeparators(fileName), reason),
        QMessageBox::Ok, form2());
    box.exec();
}

void AppDesktop::openReport() {
    // Once the dialog and a box have closed in turn, Qt leaves no window active: where nothing
    // was opened, the field that had the focus gets it back, its caret where it was.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const std::optional<QString> fileName = askOpenReportFile(form1_.get());
    if (fileName && openReport(*fileName))
        return;
    if (focused && focused->isVisible()) {
        focused->activateWindow();
        focused->setFocus(Qt::ActiveWindowFocusReason);
    }
}

bool AppDesktop::openReport(const QString& fileName) {
    const QString title = QStringLiteral("打开报告");
    const QString name = QFileInfo(fileName).fileName();
    std::variant<report::ReportTexts, report::ReportError> read = report::readReport(fileName);
    if (const report::ReportError* error = std::get_if<report::ReportError>(&read)) {
        QMessageBox box(QMessageBox::Critical, title,
                        QStringLiteral("无法打开报告“%1”：%2").arg(name, error->reason),
                        QMessageBox::Ok, form1_.get());
        box.exec();
        return false;
    }
    if (design_.holdsInput()) {
        QMessageBox ask(
            QMessageBox::Question, title,
            QStringLiteral("打开报告“%1”将替换两个窗口中现有的全部输入和结果。是否打开？")
                .arg(name),
            QMessageBox::Open | QMessageBox::Cancel, form1_.get());
        ask.setDefaultButton(QMessageBox::Open);
        if (ask.exec() != QMessageBox::Open)
            return false;
    }
    const report::OpenedReport opened =
        report::enterReport(design_, std::get<report::ReportTexts>(read));
    const QStringList findings = report::findingsOf(opened);
    FindingsBox box(
        findings.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, title,
        findings.isEmpty()
            ? QStringLiteral("已打开报告“%1”，各项结果均由输入得出。").arg(name)
            : QStringLiteral("已打开报告“%1”。报告中以下各项与输入不符或需要核对：").arg(name),
        QMessageBox::Ok, form1_.get());
    // One finding a line, each marked where it starts, since a long one wraps.
    QStringList lines;
    for (const QString& finding : findings + QStringList{report::safetyFactorMissing()})
        lines << QStringLiteral("• ") + finding;
    box.setInformativeText(FindingsBox::quotedKeptWhole(lines.join(QLatin1Char('\n'))));
    box.exec();
    return true;
}

} // namespace bearing::ui
