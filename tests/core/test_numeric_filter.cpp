/*
 * Checks the numeric entry filter in two ways: a table of text and key code pairs goes through
 * refusesNumericKey, and FilterNumericKey is run on the form1 fields of a fresh Design to watch
 * each field's readOnly flag and background. Digits and the two deleting codes pass, and a decimal
 * point passes only after a digit and only while the text has no point anywhere. Everything else
 * is refused: signs, separators, letters, control keys and full-width digits.
 */
#include "design.h"
#include "numeric_filter.h"

#include <QTest>

using namespace bearing;

// The numeric entry filter: which keys it refuses, and the fields it leaves as they were.
class TestNumericFilter : public QObject {
    Q_OBJECT

private slots:
    // Codes go in as plain ints, so 8 and 127 stand for the deleting keys, while 3, 22 and 24 are
    // Ctrl+C, Ctrl+V and Ctrl+X. These are refused like any other character.
    void numericKey_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("refused");
        for (int c = '0'; c <= '9'; ++c)
            QTest::addRow("digit %c", c) << QString() << c << false;
        QTest::newRow("backspace") << QStringLiteral("1") << 8 << false;
        QTest::newRow("delete char") << QStringLiteral("1") << 127 << false;
        QTest::newRow("point into empty") << QString() << 46 << true;
        QTest::newRow("point after digit") << QStringLiteral("12") << 46 << false;
        QTest::newRow("second point") << QStringLiteral("12.5") << 46 << true;
        QTest::newRow("point anywhere counts") << QStringLiteral(".5") << 46 << true;
        QTest::newRow("minus") << QStringLiteral("1") << int('-') << true;
        QTest::newRow("plus") << QStringLiteral("1") << int('+') << true;
        QTest::newRow("comma") << QStringLiteral("1") << int(',') << true;
        QTest::newRow("blank") << QStringLiteral("1") << int(' ') << true;
        QTest::newRow("letter e") << QStringLiteral("1") << int('e') << true;
        QTest::newRow("enter") << QStringLiteral("1") << 13 << true;
        QTest::newRow("escape") << QStringLiteral("1") << 27 << true;
        QTest::newRow("ctrl+c") << QStringLiteral("1") << 3 << true;
        QTest::newRow("ctrl+v") << QStringLiteral("1") << 22 << true;
        QTest::newRow("ctrl+x") << QStringLiteral("1") << 24 << true;
        QTest::newRow("full-width digit") << QStringLiteral("1") << 0xFF11 << true;
    }
    void numericKey() {
        QFETCH(QString, text);
        QFETCH(int, code);
        QFETCH(bool, refused);
        QCOMPARE(refusesNumericKey(text, code), refused);
    }

    // Enter (13) leaves Textf read-only and a digit then clears the flag. For Textd the digit
    // clears readOnly but leaves its ReadOnlyGrey background, so the two are kept apart.
    void filterSetsAndKeepsReadOnly() {
        Design design;
        Form1Fields& s = design.form1;
        FilterNumericKey(s, Form1Id::Textf, 13);
        QVERIFY(s.field(Form1Id::Textf).readOnly);
        FilterNumericKey(s, Form1Id::Textf, '7');
        QVERIFY(!s.field(Form1Id::Textf).readOnly);
        // A digit opens a field that the entry order still keeps grey, but not its colour.
        FilterNumericKey(s, Form1Id::Textd, '4');
        QVERIFY(!s.field(Form1Id::Textd).readOnly);
        QCOMPARE(s.field(Form1Id::Textd).background, Background::ReadOnlyGrey);
    }
};

// QTEST_APPLESS_MAIN builds no QApplication, so Design and the filter run here with no GUI
// application object.
QTEST_APPLESS_MAIN(TestNumericFilter)
#include "test_numeric_filter.moc"
