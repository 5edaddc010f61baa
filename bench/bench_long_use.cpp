// Memory in long use: both windows driven offscreen as a user drives them, through 10 000 typed
// keys, the reference pictures' tabs and 100 save dialogs opened and cancelled, after a warm-up
// of the same mix at a fifth of the length. Prints the resident and the private memory as it
// goes and the growth after the warm-up; fails (exit status 1) when the resident memory grew
// by more than 2 MiB.
//   bench_long_use [keys]     (default 10000; a dialog every 100 keys, a tab every 20)
//
// A plain program rather than a Google Benchmark: what it measures is one long run and its
// memory at the end, where a benchmark repeats a body and times it. The save dialog is Qt's
// own, opened by "保存主要参数" and cancelled from a timer once it has been up for 20 ms.
#include "app_desktop.h"
#include "design.h"
#include "design_studies_window.h"
#include "first_window.h"
#include "form1_window.h"
#include "form2_window.h"
#include "save_report.h"
#include "second_window.h"
#include "startup.h"
#include "tabbed_container.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace bearing;

namespace {

// The resident memory and the private part of it, the pages no file backs ("Anonymous:"), in
// MiB.
struct Memory {
    double resident = 0;
    double anonymous = 0;
};

Memory memoryNow() {
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    Memory memory;
    if (!rollup.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const auto kib = [&line](const char* key) {
            return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toDouble() / 1024;
        };
        if (line.startsWith("Rss:"))
            memory.resident = kib("Rss:");
        else if (line.startsWith("Anonymous:"))
            memory.anonymous = kib("Anonymous:");
    }
    return memory;
}

// Cancels every modal window once it has been up for a moment, as a user who looks and
// closes it: the save dialog (after its folder was read) and any box the typing brings up.
class ModalCloser : public QObject {
public:
    ModalCloser() {
        timer_.setInterval(2);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != seen_) {
                seen_ = modal;
                upFor_.start();
                return;
            }
            if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && upFor_.elapsed() >= 20) {
                dialog->reject();
                seen_ = nullptr;
                ++closed;
            }
        });
        timer_.start();
    }
    int closed = 0;

private:
    QTimer timer_;
    QWidget* seen_ = nullptr;
    QElapsedTimer upFor_;
};

class User {
public:
    User() : desktop_(design_) {
        first_window::attach(design_);
        second_window::attach(design_);
        report::attach(design_);
        desktop_.form1()->show();
        QApplication::processEvents();
        // The working conditions of a whole design, so that "下一步" leads on.
        const std::pair<Form1Id, const char*> conditions[] = {
            {Form1Id::Textf, "10000"}, {Form1Id::Textn, "1000"},    {Form1Id::Textd, "100"},
            {Form1Id::Textbd, "1"},    {Form1Id::Textjx, "0.0015"}, {Form1Id::Textmd, "900"},
            {Form1Id::Textcp, "1900"}, {Form1Id::Texttm, "50"},     {Form1Id::Textyunn, "20"}};
        for (const auto& [id, text] : conditions)
            QTest::keyClicks(desktop_.form1()->widgetFor(id), QString::fromLatin1(text));
        QApplication::processEvents();
    }
    ~User() { desktop_.allowClosing(); }

    // One stretch of use: `count` keys typed into the fields of the window in front, a tab
    // changed every 20 keys, and every 100 keys a turn to the second window, its save dialog
    // opened and cancelled, and back.
    void use(int count) {
        for (int i = 0; i < count; ++i) {
            typeKey();
            ++steps_;
            if (steps_ % 20 == 0)
                changeTab();
            if (steps_ % 100 == 0)
                saveAndReturn();
        }
    }

    int keys = 0;
    int tabs = 0;
    int dialogs = 0;
    int pictures = 0;
    int boxes = 0;
    ModalCloser closer;

private:
    ui::DesignWindow* front() {
        auto* second = desktop_.form2IfCreated();
        return second && second->isVisible() ? static_cast<ui::DesignWindow*>(second)
                                             : static_cast<ui::DesignWindow*>(desktop_.form1());
    }

    // The fields of the window in front that the user types into now: those on the entry
    // background. (A refused key leaves a field read-only until the next key it takes.)
    QList<QLineEdit*> typedFields() {
        QList<QLineEdit*> fields;
        const bool second = front() != desktop_.form1();
        const FieldStore& sheet = second ? static_cast<const FieldStore&>(design_.form2)
                                         : static_cast<const FieldStore&>(design_.form1);
        for (int i = 0; i < sheet.count(); ++i) {
            const Field& field = sheet.fieldAt(i);
            if (field.kind != Kind::Entry || field.typing == Typing::None || !field.enabled ||
                field.background != Background::Window)
                continue;
            QWidget* widget = second ? desktop_.form2()->widgetFor(Form2Id(i))
                                     : desktop_.form1()->widgetFor(Form1Id(i));
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                fields << edit;
        }
        return fields;
    }

    // Mostly digits and points, some corrections, now and then a letter the filter refuses or
    // the whole text selected to be typed over; a field is left for another every few keys.
    void typeKey() {
        if (!field_ || keys % 8 == 0) {
            const QList<QLineEdit*> fields = typedFields();
            if (fields.isEmpty())
                return;
            field_ = fields.at(int(random_() % fields.size()));
            field_->setFocus(Qt::TabFocusReason);
        }
        const unsigned roll = random_() % 20;
        if (roll < 10)
            QTest::keyClick(field_, char('0' + random_() % 10));
        else if (roll < 12)
            QTest::keyClick(field_, '.');
        else if (roll < 15 || field_->text().size() > 10)
            QTest::keyClick(field_, Qt::Key_Backspace);
        else if (roll < 17)
            QTest::keyClick(field_, roll == 15 ? Qt::Key_Left : Qt::Key_Right);
        else if (roll < 18)
            QTest::keyClick(field_, 'a');
        else
            QTest::keyClick(field_, Qt::Key_A, Qt::ControlModifier);
        ++keys;
        QApplication::processEvents();
    }

    void changeTab() {
        QTabBar* bar = front()->tabs()->tabBar();
        const int to =
            (bar->currentIndex() + 1 + int(random_() % (bar->count() - 1))) % bar->count();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(to).center());
        ++tabs;
        field_ = nullptr;
        QApplication::processEvents();
    }

    // On the second window: the clearance picture opened, looked over by keys and
    // the pointer and closed (Esc); the save dialog opened and cancelled; then either back
    // by "上一步", or, every other time, by a film check that fails ([h] far above any hmin)
    // and whose box is answered.
    void saveAndReturn() {
        if (front() == desktop_.form1())
            click(desktop_.form1()->widgetFor(Form1Id::Command2));
        if (front() == desktop_.form1())
            return;
        lookAtClearancePicture();
        const int closedBefore = closer.closed;
        click(desktop_.form2()->widgetFor(Form2Id::Command5));
        dialogs += closer.closed - closedBefore;
        if (steps_ % 200 == 0) {
            const std::pair<Form2Id, const char*> film[] = {
                {Form2Id::Texts, "99"}, {Form2Id::Textrz1, "9"}, {Form2Id::Textrz2, "9"}};
            for (const auto& [id, text] : film) {
                auto* edit = qobject_cast<QLineEdit*>(desktop_.form2()->widgetFor(id));
                edit->setFocus(Qt::TabFocusReason);
                QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, QString::fromLatin1(text));
            }
            const int boxesBefore = closer.closed;
            click(desktop_.form2()->widgetFor(Form2Id::Command2));
            boxes += closer.closed - boxesBefore;
        }
        if (front() != desktop_.form1())
            click(desktop_.form2()->widgetFor(Form2Id::Command7));
        field_ = nullptr;
    }

    void lookAtClearancePicture() {
        ui::Form2Window* second = desktop_.form2();
        click(second->findChild<QWidget*>(QStringLiteral("clearanceChartButton")));
        auto* picture = second->findChild<ui::DesignStudiesWindow*>();
        if (!picture || !picture->isVisible())
            return;
        ++pictures;
        auto* view = picture->findChild<ui::ClearanceView*>();
        view->setFocus(Qt::OtherFocusReason);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(view, i < 3 ? Qt::Key_Right : Qt::Key_Left);
        for (int x = 40; x < view->width(); x += 60)
            QTest::mouseMove(view, QPoint(x, view->height() / 2));
        QTest::keyClick(view, Qt::Key_Escape);
        QApplication::processEvents();
    }

    static void click(QWidget* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
    }

    Design design_;
    ui::AppDesktop desktop_;
    QLineEdit* field_ = nullptr;
    int steps_ = 0;
    std::mt19937 random_{24};
};

QtMessageHandler qtMessages = nullptr;

void keepQuietAboutSizeHints(QtMsgType type, const QMessageLogContext& context,
                             const QString& message) {
    // Nor can it raise a window.
    if (!message.contains(QLatin1String("propagateSizeHints")) &&
        !message.contains(QLatin1String("does not support raise")))
        qtMessages(type, context, message);
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen unless told otherwise (QT_QPA_PLATFORM=xcb under Xvfb, for instance).
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says at every dialog that it cannot pass on size hints.
    qtMessages = qInstallMessageHandler(keepQuietAboutSizeHints);
    QApplication app(argc, argv);
    ui::setUpApplication();
    const int keys = argc > 1 ? std::max(100, QByteArray(argv[1]).toInt()) : 10000;
    constexpr double allowedGrowthMib = 2;

    User user;
    const auto report = [&user](const char* phase) {
        const Memory memory = memoryNow();
        std::printf("%-10s %7d %6d %8d %9d %6d %10.1f %14.1f\n", phase, user.keys, user.tabs,
                    user.dialogs, user.pictures, user.boxes, memory.resident, memory.anonymous);
        std::fflush(stdout);
        return memory;
    };
    std::printf("%-10s %7s %6s %8s %9s %6s %10s %14s\n", "", "keys", "tabs", "dialogs", "pictures",
                "boxes", "RSS (MiB)", "private (MiB)");
    report("start");
    user.use(keys / 5);
    const Memory warm = report("warm");
    Memory last = warm;
    for (int tenth = 0; tenth < 10; ++tenth) {
        user.use(keys / 10);
        last = report(tenth == 9 ? "end" : "");
    }
    const double grown = last.resident - warm.resident;
    std::printf("after the warm-up: RSS %+.2f MiB, private %+.2f MiB (goal: RSS within %.0f MiB, "
                "%s)\n",
                grown, last.anonymous - warm.anonymous, allowedGrowthMib,
                grown <= allowedGrowthMib ? "met" : "missed");
    return grown <= allowedGrowthMib ? 0 : 1;
}
