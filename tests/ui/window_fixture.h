#pragma once

#include "app_desktop.h"
#include "design.h"
#include "design_studies_window.h"
#include "first_window.h"
#include "form1_window.h"
#include "form2_window.h"
#include "save_report.h"
#include "second_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

// A whole program on the offscreen platform: the design with every reaction and both
// windows, Form1 shown as at start.
struct UiFixture {
    UiFixture() : desktop(design) {
        bearing::first_window::attach(design);
        bearing::second_window::attach(design);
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

// The working conditions of the worked design, typed into the first window key by key in
// the entry order; tm is left open so that a design can miss the inlet temperature range.
inline void typeWorkedConditions(UiFixture& x, const QString& tm = QStringLiteral("50")) {
    using enum bearing::Form1Id;
    const std::pair<bearing::Form1Id, QString> entries[] = {
        {Textf, QStringLiteral("10000")},   {Textn, QStringLiteral("1000")},
        {Textd, QStringLiteral("100")},     {Textbd, QStringLiteral("1")},
        {Textjx, QStringLiteral("0.0015")}, {Textmd, QStringLiteral("900")},
        {Textcp, QStringLiteral("1900")},   {Texttm, tm},
        {Textyunn, QStringLiteral("20")},
    };
    for (const auto& [id, text] : entries)
        QTest::keyClicks(x.f1(id), text);
}

// "下一步" on the first window, as the user reaches the second one.
// A field's text replaced as a user does it: into the field, all of it selected, erased, and
// the new text typed through the entry filter.
inline void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// A list's entry chosen as a user does it: into the list, then the down arrow until it shows.
inline void pick(QComboBox* list, int entry) {
    list->setFocus();
    while (list->currentIndex() < entry)
        QTest::keyClick(list->isEditable() ? static_cast<QWidget*>(list->lineEdit()) : list,
                        Qt::Key_Down);
}

inline bearing::ui::Form2Window* clickNextStep(UiFixture& x) {
    QTest::mouseClick(x.f1<QAbstractButton>(bearing::Form1Id::Command2), Qt::LeftButton);
    return x.desktop.form2IfCreated();
}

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
                kind = QString::fromLatin1(modal->metaObject()->className());
                title = modal->windowTitle();
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    text = box->text();
                    icon = box->icon();
                    buttons = box->standardButtons();
                }
                answer_(modal);
            }
        });
        timer_.start();
    }
    // Only tells whether one came: a box on the stack of its caller is gone once answered.
    QWidget* seen = nullptr;
    QString kind; // class name
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;

private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
};

inline void pressOk(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (QAbstractButton* ok = box ? box->button(QMessageBox::Ok) : nullptr)
        ok->click();
    else
        modal->close();
}

// Fails fast when a modal box shows that the test did not ask for; `expected` tells the ones
// it did (answered by a ModalAnswerer of its own).
class UnexpectedModalGuard : public QObject {
public:
    explicit UnexpectedModalGuard(std::function<bool(QWidget*)> expected = {}) {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, this, [expected = std::move(expected)] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && !(expected && expected(modal))) {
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

// Every field's text, to show that nothing was written.
inline QStringList textsOf(const bearing::FieldStore& sheet) {
    QStringList texts;
    for (int i = 0; i < sheet.count(); ++i)
        texts << sheet.fieldAt(i).text;
    return texts;
}

// The worked conditions typed and the worked oil chosen, the second window reached and its
// first step taken, and S, Rz1 and Rz2 typed (unless left out): a design the clearance
// window's three pages all draw and judge.
inline bearing::ui::Form2Window* reachWorkedSecondWindow(UiFixture& x, bool filmInputs = true) {
    typeWorkedConditions(x);
    auto* oils = x.f1<QComboBox>(bearing::Form1Id::Cmb5);
    oils->setFocus();
    while (oils->currentText() != QStringLiteral("L-FD32") &&
           oils->currentIndex() + 1 < oils->count())
        QTest::keyClick(oils->lineEdit(), Qt::Key_Down);
    bearing::ui::Form2Window* second = clickNextStep(x);
    if (!second || !QTest::qWaitForWindowActive(second))
        return nullptr;
    QTest::mouseClick(x.f2<QAbstractButton>(bearing::Form2Id::Command1), Qt::LeftButton);
    if (filmInputs) {
        using enum bearing::Form2Id;
        for (const auto& [id, text] :
             {std::pair{Texts, QStringLiteral("2")}, std::pair{Textrz1, QStringLiteral("3.2")},
              std::pair{Textrz2, QStringLiteral("6.3")}})
            QTest::keyClicks(x.f2(id), text);
    }
    return second;
}

// The clearance window opened by Alt+J from the field that has the focus, once its design map
// (worked out off the GUI thread) is there; none where it does not come.
inline bearing::ui::DesignStudiesWindow* openStudiesByKeys(bearing::ui::Form2Window* second) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_J, Qt::AltModifier);
    bearing::ui::DesignStudiesWindow* window = second->studiesWindow();
    const bool shown = QTest::qWaitFor([window] { return window->isVisible(); }) &&
                       QTest::qWaitFor([window] { return !window->mapPending(); }, 10000) &&
                       window->designMapView()->map().has_value();
    return shown ? window : nullptr;
}
