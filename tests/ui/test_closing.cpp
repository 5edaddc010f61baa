#include "window_fixture.h"

#include <QPushButton>

using namespace bearing;

// Neither window closes from its frame; "结束" on either ends the program at once.
namespace {

QWidget* shown(UiFixture& x, int window) {
    if (window == 2) {
        typeWorkedConditions(x);
        clickNextStep(x);
        return x.desktop.form2();
    }
    return x.desktop.form1();
}

QWidget* endButton(UiFixture& x, int window) {
    return window == 2 ? x.f2<QWidget>(Form2Id::Command6) : x.f1<QWidget>(Form1Id::Command3);
}

} // namespace

class TestClosing : public QObject {
    Q_OBJECT

private slots:
    void windowsRefuseToClose_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("Form1") << 1;
        QTest::newRow("Form2") << 2;
    }
    void windowsRefuseToClose() {
        QFETCH(int, window);
        UiFixture x;
        QWidget* w = shown(x, window);
        QVERIFY(w->isVisible());
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        // And so does the other one, once it is shown in its place.
        x.desktop.showWindow(window == 1 ? Window::Form2 : Window::Form1);
        QWidget* other = window == 1 ? static_cast<QWidget*>(x.desktop.form2())
                                     : static_cast<QWidget*>(x.desktop.form1());
        QVERIFY(!other->close());
        QVERIFY(other->isVisible());
    }

    // Each row ends the event loop of the test program, and the next starts another.
    void endQuitsAtOnce_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("Form1, before Form2 was ever shown") << 1;
        QTest::newRow("Form2, Form1 hidden") << 2;
    }
    void endQuitsAtOnce() {
        QFETCH(int, window);
        UiFixture x;
        shown(x, window);
        QWidget* end = endButton(x, window);
        QTimer::singleShot(0, end, [end] { QTest::mouseClick(end, Qt::LeftButton); });
        QTimer failsafe;
        failsafe.setSingleShot(true);
        QObject::connect(&failsafe, &QTimer::timeout, &failsafe, [] { QCoreApplication::exit(1); });
        failsafe.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        if (window == 1)
            QVERIFY(!x.desktop.form2IfCreated());
    }
};

QTEST_MAIN(TestClosing)
#include "test_closing.moc"
