/*
 * Drives the second window's buttons through a PerformanceFixture, which binds to a design holding
 * both windows' fields and a desktop. The desktop records each outside effect as a string in
 * calls, along with the focused field and an onWarn hook. Navigation buttons must produce only
 * their one call and leave entries alone. A passing value makes either check button write a
 * verdict; a failing one empties it, warns, returns to the first window and focuses Textjx. A last
 * test shows that filling and pressing the first window's fields leaves the second window's texts
 * untouched.
 */
#include "performance_fixture.h"

#include <QTest>

using namespace bearing;

class TestForm2Navigation : public QObject {
    Q_OBJECT

private slots:
    // Row names are the buttons' captions, and each row expects exactly one recorded call.
    void buttons_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("上一步") << int(Form2Id::Command7) << QStringList{"show Form1"};
        QTest::newRow("结束") << int(Form2Id::Command6) << QStringList{"quit"};
    }
    void buttons() {
        QFETCH(int, button);
        QFETCH(QStringList, calls);
        PerformanceFixture fixture;
        auto& [design, desktop] = fixture;
        // A value typed beforehand must survive the press, so navigation does not reset entries.
        design.form2.setText(Form2Id::Textybsl, QStringLiteral("0.6"));
        design.form2.fire(static_cast<Form2Id>(button), Event::Pressed);
        QCOMPARE(desktop.calls, calls);
        QCOMPARE(design.form2.text(Form2Id::Textybsl), QStringLiteral("0.6"));
    }

    // Both failed checks of the window share one way back: the verdict is emptied before
    // the warning, and after it the user is on the first window in the field of ψ.
    void failedCheck_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("passingText");
        QTest::addColumn<QString>("failingText");
        QTest::newRow("校验hmin") << int(Form2Id::Command2) << int(Form2Id::Label10)
                                  << int(Form2Id::Texthmin) << QStringLiteral("30.")
                                  << QStringLiteral("29.");
        QTest::newRow("验算t1") << int(Form2Id::Command3) << int(Form2Id::Label15)
                                << int(Form2Id::Textt1) << QStringLiteral("40")
                                << QStringLiteral("46");
    }
    void failedCheck() {
        QFETCH(int, button);
        QFETCH(int, verdict);
        QFETCH(int, field);
        QFETCH(QString, passingText);
        QFETCH(QString, failingText);
        PerformanceFixture fixture;
        auto& [design, desktop] = fixture;
        // These entries are the same in both runs, so only the checked field differs. With them,
        // 30. passes and 29. fails the hmin check, and 40 passes and 46 fails the t1 check.
        design.form2.setText(Form2Id::Texts, QStringLiteral("2"));
        design.form2.setText(Form2Id::Textrz1, QStringLiteral("5"));
        design.form2.setText(Form2Id::Textrz2, QStringLiteral("10"));

        design.form2.setText(static_cast<Form2Id>(field), passingText);
        design.form2.fire(static_cast<Form2Id>(button), Event::Pressed);
        QVERIFY(!design.form2.text(static_cast<Form2Id>(verdict)).isEmpty());
        // A passing check stays on this window, with no warning, navigation or focus recorded.
        QVERIFY(desktop.calls.isEmpty());

        QString verdictDuringWarning = QStringLiteral("not asked");
        // The desktop runs this hook on a warning, so it captures the verdict as it stands while
        // the warning is shown.
        desktop.onWarn = [&] {
            verdictDuringWarning = design.form2.text(static_cast<Form2Id>(verdict));
        };
        design.form2.setText(static_cast<Form2Id>(field), failingText);
        design.form2.fire(static_cast<Form2Id>(button), Event::Pressed);

        QCOMPARE(verdictDuringWarning, QString());
        QCOMPARE(design.form2.text(static_cast<Form2Id>(verdict)), QString());
        QCOMPARE(desktop.calls, (QStringList{"warnClearance", "show Form1", "focus Textjx"}));
        // The focus goes to the first window's ψ: the field's type names the window.
        QCOMPARE(desktop.focusField, std::optional<Form1Id>(Form1Id::Textjx));
        // The failing value is not erased by the way back.
        QCOMPARE(design.form2.text(static_cast<Form2Id>(field)), failingText);
    }

    // The second window reads the first window's fields when its own reactions run; entering
    // them changes nothing on it by itself.
    void firstWindowEntriesAloneChangeNothing() {
        PerformanceFixture fixture;
        auto& [design, desktop] = fixture;
        QStringList before;
        for (int i = 0; i < design.form2.count(); ++i)
            before << design.form2.fieldAt(i).text;
        for (int i = 0; i < design.form1.count(); ++i)
            if (design.form1.fieldAt(i).kind == Kind::Entry)
                design.form1.setTextAt(i, QStringLiteral("7"));
        // Pressed is fired on every field, not only on buttons, and still no desktop call may
        // appear.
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
