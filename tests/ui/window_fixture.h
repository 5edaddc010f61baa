#pragma once

#include "app_desktop.h"
#include "design.h"
#include "form1_window.h"
#include "form2_window.h"
#include "performance.h"
#include "save_report.h"
#include "selection.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

// A whole program on the offscreen platform: the design with every reaction and both
// windows, Form1 shown as at start.
struct UiFixture {
    UiFixture() : desktop(design) {
        bearing::selection::attach(design);
        bearing::performance::attach(design);
        bearing::report::attach(design);
        desktop.form1()->show();
    }
    ~UiFixture() { desktop.allowClosing(); }

    template <typename T = QLineEdit> T* f1(bearing::Form1Id id) {
        return qobject_cast<T*>(desktop.form1()->widgetFor(id));
    }
    template <typename T = QLineEdit> T* f2(bearing::Form2Id id) {
        return qobject_cast<T*>(desktop.form2()->widgetFor(id));
    }

    bearing::Design design;
    bearing::ui::AppDesktop desktop;
};

// Answers the next modal window with `answer` once it appears, and remembers what it was.
// A modal window that nobody expects fails the test instead of hanging it.
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                timer_.stop();
                seen = modal;
                title = modal->windowTitle();
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    text = box->text();
                    icon = box->icon();
                }
                answer_(modal);
            }
        });
        timer_.start();
    }
    QWidget* seen = nullptr;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;

private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
};

inline void pressOk(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        box->button(QMessageBox::Ok)->click();
    else
        modal->close();
}

// Fails fast when a modal box shows that the test did not ask for.
class UnexpectedModalGuard : public QObject {
public:
    UnexpectedModalGuard() {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, this, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                qWarning("unexpected modal window: %s", qPrintable(modal->windowTitle()));
                modal->close();
                QTest::qFail("an unexpected modal window appeared", __FILE__, __LINE__);
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};
