#include "reading_checks.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using namespace bearing;
using namespace Qt::StringLiterals;

// What a screen reader is told as the design goes on, heard where it is told: on the desktop's
// accessibility bus, which this test runs with (it is started by with_accessibility_bus.sh).
namespace {

// The events the program sends, with the object each is about.
QList<std::pair<QObject*, QAccessible::Event>> heardEvents;
// The child each focus event names: a cell of a table, say.
QList<std::pair<QObject*, int>> heardFocus;
// Every description told, with the text the widget then had and whether its window showed.
struct HeardDescription {
    QPointer<QObject> object;
    QString text;
    bool windowShown = false;
};
QList<HeardDescription> heardDescriptions;
void hear(QAccessibleEvent* event) {
    heardEvents.append({event->object(), event->type()});
    if (auto* widget = qobject_cast<QWidget*>(event->object());
        widget && event->type() == QAccessible::DescriptionChanged)
        heardDescriptions.append(
            {widget, QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description),
             widget->window()->isVisible()});
    if (event->type() == QAccessible::Focus)
        heardFocus.append({event->object(), event->child()});
}

bool heard(QObject* object, QAccessible::Event kind) {
    return heardEvents.contains(std::pair<QObject*, QAccessible::Event>(object, kind));
}

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// A D-Bus call answered while the program goes on serving the bus: the answer may come from
// the program itself.
std::optional<QDBusMessage> answered(QDBusConnection& bus, const QDBusMessage& call) {
    QDBusPendingCall pending = bus.asyncCall(call, 5000);
    if (!QTest::qWaitFor([&pending] { return pending.isFinished(); }, 6000))
        return std::nullopt;
    const QDBusMessage reply = pending.reply();
    if (reply.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    return reply;
}

// The program's own place on the accessibility bus and its objects, as a screen reader sees
// them: the registry lists the applications, the bridge names each object by its id.
class ScreenReader {
public:
    ScreenReader() {
        QDBusMessage ask = QDBusMessage::createMethodCall(u"org.a11y.Bus"_s, u"/org/a11y/bus"_s,
                                                          u"org.a11y.Bus"_s, u"GetAddress"_s);
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(ask);
        if (address.isValid())
            bus_ = QDBusConnection::connectToBus(address.value(), u"screen reader"_s);
    }
    ~ScreenReader() { QDBusConnection::disconnectFromBus(u"screen reader"_s); }

    // What the bus says of an object's property of the Accessible interface ("Description").
    std::optional<QString> property(QObject* object, const QString& name) {
        if (!findProgram())
            return std::nullopt;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
        return get(program_, u"/org/a11y/atspi/accessible/%1"_s.arg(QAccessible::uniqueId(face)),
                   name);
    }

private:
    std::optional<QString> get(const QString& service, const QString& path, const QString& name) {
        QDBusMessage get = QDBusMessage::createMethodCall(
            service, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
        get << u"org.a11y.atspi.Accessible"_s << name;
        const std::optional<QDBusMessage> reply = answered(bus_, get);
        if (!reply || reply->arguments().isEmpty())
            return std::nullopt;
        return qvariant_cast<QDBusVariant>(reply->arguments().first()).variant().toString();
    }

    // Of the applications the registry lists, the one whose name is this program's.
    bool findProgram() {
        if (!program_.isEmpty() || !bus_.isConnected())
            return !program_.isEmpty();
        QDBusMessage children = QDBusMessage::createMethodCall(
            u"org.a11y.atspi.Registry"_s, u"/org/a11y/atspi/accessible/root"_s,
            u"org.a11y.atspi.Accessible"_s, u"GetChildren"_s);
        const std::optional<QDBusMessage> reply = answered(bus_, children);
        if (!reply || reply->arguments().isEmpty())
            return false;
        const QDBusArgument list = reply->arguments().first().value<QDBusArgument>();
        QList<std::pair<QString, QString>> applications;
        list.beginArray();
        while (!list.atEnd()) {
            QString service;
            QDBusObjectPath path;
            list.beginStructure();
            list >> service >> path;
            list.endStructure();
            applications.append({service, path.path()});
        }
        list.endArray();
        for (const auto& [service, path] : applications)
            if (get(service, path, u"Name"_s) == QCoreApplication::applicationName())
                program_ = service;
        return !program_.isEmpty();
    }

    QDBusConnection bus_{u"none"_s};
    QString program_;
};

} // namespace

class TestAnnouncements : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Accessibility comes on once the bus has answered the program.
        UiFixture x;
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 15000);
        QAccessible::installUpdateHandler(hear);
    }

    // A verdict is heard as it comes up, wherever the focus is then: the label is a
    // notification that shows itself anew.
    void verdictsAreAnnounced() {
        UiFixture x;
        typeWorkedConditions(x);
        QTest::keyClicks(x.f1(Form1Id::Textpp), QStringLiteral("25"));
        QTest::keyClicks(x.f1(Form1Id::Textvv), QStringLiteral("80"));
        QTest::keyClicks(x.f1(Form1Id::Textpv), QStringLiteral("20"));
        auto* verdict = x.desktop.form1()->findChild<QLabel*>(QStringLiteral("Label11"));
        QCOMPARE(accessible(verdict)->role(), QAccessible::Notification);
        heardEvents.clear();
        QTest::mouseClick(x.f1<QPushButton>(Form1Id::Command1), Qt::LeftButton);
        QCOMPARE(accessible(verdict)->text(QAccessible::Name),
                 QStringLiteral("符合要求，所选轴承材料可用"));
        QVERIFY(heard(verdict, QAccessible::ObjectShow));

        // The same verdict again, from a check pressed again: heard again.
        heardEvents.clear();
        QTest::mouseClick(x.f1<QPushButton>(Form1Id::Command1), Qt::LeftButton);
        QVERIFY(heard(verdict, QAccessible::ObjectShow));

        // The second window's verdicts: the film check's here.
        QVERIFY(clickNextStep(x));
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command1), Qt::LeftButton);
        QTest::keyClicks(x.f2(Form2Id::Textybsl), QStringLiteral("0.6"));
        QTest::keyClicks(x.f2(Form2Id::Texts), QStringLiteral("2"));
        QTest::keyClicks(x.f2(Form2Id::Textrz1), QStringLiteral("3.2"));
        QTest::keyClicks(x.f2(Form2Id::Textrz2), QStringLiteral("6.3"));
        auto* film = x.desktop.form2()->findChild<QLabel*>(QStringLiteral("Label10"));
        heardEvents.clear();
        QTest::mouseClick(x.f2<QPushButton>(Form2Id::Command2), Qt::LeftButton);
        QCOMPARE(accessible(film)->role(), QAccessible::Notification);
        QVERIFY(heard(film, QAccessible::ObjectShow));
    }

    // The recommended range of ψ follows d into the ψ field's description, and a screen reader
    // is told so.
    void clearanceRangeChangeIsTold() {
        UiFixture x;
        typeWorkedConditions(x);
        QLineEdit* psi = x.f1(Form1Id::Textjx);
        heardEvents.clear();
        QTest::keyClick(x.f1(Form1Id::Textd), Qt::Key_Backspace);
        QVERIFY(heard(psi, QAccessible::DescriptionChanged));
    }

    // Typing tells a screen reader of descriptions that change, in windows that are shown.
    void screenReaderHearsOnlyWhatChanges() {
        UiFixture x;
        typeWorkedConditions(x);
        ui::Form2Window* w = clickNextStep(x);
        QVERIFY(w);
        QTest::mouseClick(x.f2<QAbstractButton>(Form2Id::Command1), Qt::LeftButton);
        QTest::keyClicks(x.f2(Form2Id::Textybsl), QStringLiteral("0.5"));
        const QString before = x.f2(Form2Id::Textybsl)->accessibleDescription();
        QVERIFY(before.contains(QStringLiteral("表五")));
        x.desktop.showWindow(Window::Form1);
        QVERIFY(!w->isVisible());
        heardDescriptions.clear();
        retype(x.f1(Form1Id::Textyunn), QStringLiteral("21.5"));
        retype(x.f1(Form1Id::Textbd), QStringLiteral("0.8"));
        retype(x.f1(Form1Id::Textd), QStringLiteral("120"));
        // The recommended range beside ψ changed with d, and was said.
        QVERIFY(std::any_of(
            heardDescriptions.begin(), heardDescriptions.end(),
            [&x](const HeardDescription& one) { return one.object == x.f1(Form1Id::Textjx); }));
        QHash<QObject*, QString> last;
        for (const HeardDescription& one : std::as_const(heardDescriptions)) {
            QVERIFY2(one.windowShown,
                     qPrintable(one.object ? one.object->objectName() : QString()));
            QVERIFY2(!last.contains(one.object) || last.value(one.object) != one.text,
                     qPrintable(one.object->objectName() + QStringLiteral(": ") + one.text));
            last.insert(one.object, one.text);
        }
        // Shown again, the second window's fields say what changed meanwhile: ε is now held
        // against table 5 at B/d 0.8.
        x.desktop.showWindow(Window::Form2);
        const std::optional<checks::ReadingCheck> now =
            checks::checkReading(x.design, Form2Id::Textybsl);
        QVERIFY(now);
        QVERIFY(x.f2(Form2Id::Textybsl)->accessibleDescription() != before);
        QVERIFY(x.f2(Form2Id::Textybsl)->accessibleDescription().contains(now->flagText()));
    }

    // The clearance window is a window to a screen reader, not a filler.
    void clearanceWindowIsAWindow() {
        UiFixture x;
        ui::Form2Window* second = reachWorkedSecondWindow(x);
        QVERIFY(second);
        ui::DesignStudiesWindow* window = openStudiesByKeys(second);
        QVERIFY(window);
        QCOMPARE(accessible(window)->role(), QAccessible::Window);
        QCOMPARE(accessible(window)->text(QAccessible::Name), window->windowTitle());
        ScreenReader reader;
        QCOMPARE(reader.property(window, u"Name"_s), std::optional(window->windowTitle()));
    }

    // Moving along ψ by keys, a screen reader asking the clearance picture for its description
    // over the bus gets the values at the ψ now pointed at.
    void clearancePictureTellsThePointOverTheBus() {
        UiFixture x;
        ui::Form2Window* second = reachWorkedSecondWindow(x);
        QVERIFY(second);
        ui::DesignStudiesWindow* window = openStudiesByKeys(second);
        QVERIFY(window);
        ui::ClearanceView* view = window->view();
        ScreenReader reader;
        QString before;
        for (int step = 0; step < 3; ++step) {
            QTest::keyClick(view, Qt::Key_Right);
            const QString expected = view->probeText();
            QVERIFY(!expected.isEmpty());
            QVERIFY(expected != before);
            const std::optional<QString> told = reader.property(view, u"Description"_s);
            QVERIFY2(told, "the accessibility bus did not answer");
            QVERIFY2(told->startsWith(expected), qPrintable(*told));
            before = expected;
        }
    }

    // The point of the design map moved by keys is told as the table's current cell, the one
    // the point is nearest of those the table holds; what it says is the picture's description.
    void designMapCellIsTold() {
        UiFixture x;
        ui::Form2Window* second = reachWorkedSecondWindow(x);
        QVERIFY(second);
        ui::DesignStudiesWindow* window = openStudiesByKeys(second);
        QVERIFY(window);
        window->pages()->setCurrentIndex(2);
        ui::DesignMapView* view = window->designMapView();
        QAccessibleInterface* map = accessible(view);
        QAccessibleTableInterface* table = map->tableInterface();
        QVERIFY(table);
        heardFocus.clear();
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(view, Qt::Key_PageDown);
        QVERIFY(!heardFocus.isEmpty());
        QCOMPARE(heardFocus.last().first, view);
        QCOMPARE(heardFocus.last().second, map->indexOfChild(table->cellAt(0, 1)));
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(view, Qt::Key_Right);
        QCOMPARE(heardFocus.last().second, map->indexOfChild(table->cellAt(0, 2)));
        QCOMPARE(map->text(QAccessible::Description), view->probeText());
    }
};

QTEST_MAIN(TestAnnouncements)
#include "test_announcements.moc"
