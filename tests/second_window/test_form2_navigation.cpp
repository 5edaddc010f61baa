/*
 * Tests the second window's navigation. The back and end buttons hand their request to the
 * fixture's desktop without touching entered values. Writing or pressing fields on the first
 * window leaves every second-window field as it was.
 */
#include "second_window_fixture.h"

#include <QTest>

using namespace bearing;

class TestForm2Navigation : public QObject {
    Q_OBJECT

private slots:
    void buttons_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("calls");
        // The fixture's desktop records each request as text, so the back button appears as "show
        // Form1" and the end button as "quit".
        QTest::newRow("上一步") << int(Form2Id::Command7) << QStringList{"show Form1"};
        QTest::newRow("结束") << int(Form2Id::Command6) << QStringList{"quit"};
    }
    void buttons() {
        QFETCH(int, button);
        QFETCH(QStringList, calls);
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        design.form2.setText(Form2Id::Textybsl, QStringLiteral("0.6"));
        design.form2.fire(static_cast<Form2Id>(button), Event::Pressed);
        QCOMPARE(desktop.calls, calls);
        // ε is read back to show the buttons leave the window's entries untouched.
        QCOMPARE(design.form2.text(Form2Id::Textybsl), QStringLiteral("0.6"));
    }

    // The second window reads the first window's fields when its own reactions run; entering
    // them changes nothing on it by itself.
    void firstWindowEntriesAloneChangeNothing() {
        SecondWindowFixture fixture;
        auto& [design, desktop] = fixture;
        QStringList before;
        for (int i = 0; i < design.form2.count(); ++i)
            before << design.form2.fieldAt(i).text;
        for (int i = 0; i < design.form1.count(); ++i)
            if (design.form1.fieldAt(i).kind == Kind::Entry)
                design.form1.setTextAt(i, QStringLiteral("7"));
        for (int i = 0; i < design.form1.count(); ++i)
            design.form1.fireAt(i, Event::Pressed);
        QStringList after;
        for (int i = 0; i < design.form2.count(); ++i)
            after << design.form2.fieldAt(i).text;
        QCOMPARE(after, before);
        QVERIFY(desktop.calls.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestForm2Navigation)
#include "test_form2_navigation.moc"
