/*
 * Checks refillGrades, which fills the grade list Cmb4 of the first window's fields from a family
 * index. The data-driven test starts each case from a list that already holds family 4's grades
 * and a typed text. It then checks the new entries and whether the text was kept. The other slots
 * check that a second refill replaces the list rather than appending to it, that a cleared text
 * stays cleared, and that no other field changes.
 */
#include "design.h"
#include "grade_refill.h"

#include <QTest>

using namespace bearing;
using bearing::first_window::refillGrades;

// What a family chosen in Cmb3 puts into the grade list Cmb4.
class TestGradeRefill : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the family index, the exact grades expected and whether a typed text is
    // cleared. Among families 0 to 6 only family 1 clears it, while families 7 to 11 and -1
    // (nothing chosen) leave the list empty and clear the text.
    void refill_data() {
        QTest::addColumn<int>("family");
        QTest::addColumn<QStringList>("grades");
        QTest::addColumn<bool>("textCleared");
        QTest::newRow("tin-antimony")
            << 0 << QStringList{QStringLiteral("ZSnSb11Cu6"), QStringLiteral("ZSnSb8Cu4")} << false;
        QTest::newRow("lead-antimony")
            << 1
            << QStringList{QStringLiteral("ZPbSb16Sn16Cu2"), QStringLiteral("ZPbSb15Sn5Cu3Cd2")}
            << true;
        QTest::newRow("tin bronze")
            << 2 << QStringList{QStringLiteral("ZCuSn10P1"), QStringLiteral("ZCuSn5Pb5Zn5")}
            << false;
        QTest::newRow("lead bronze") << 3 << QStringList{QStringLiteral("ZCuPb30")} << false;
        QTest::newRow("brass") << 4
                               << QStringList{QStringLiteral("ZCuZn16Si4"),
                                              QStringLiteral("ZCuZn38Mn2Pb2")}
                               << false;
        QTest::newRow("aluminium")
            << 5 << QStringList{QStringLiteral("AlSn20Cu"), QStringLiteral("AlSi4Cd")} << false;
        QTest::newRow("cast iron")
            << 6 << QStringList{QStringLiteral("HT150"), QStringLiteral("HT200")} << false;
        for (int f = 7; f <= 11; ++f)
            QTest::addRow("family %d", f) << f << QStringList{} << true;
        QTest::newRow("none chosen") << -1 << QStringList{} << true;
    }
    void refill() {
        QFETCH(int, family);
        QFETCH(QStringList, grades);
        QFETCH(bool, textCleared);
        Design design;
        Form1Fields& s = design.form1;
        // Start from a list that holds another family's grades and a typed text.
        refillGrades(s, 4);
        s.setText(Form1Id::Cmb4, QStringLiteral("my grade"));
        refillGrades(s, family);
        QCOMPARE(s.field(Form1Id::Cmb4).entries, grades);
        QCOMPARE(s.text(Form1Id::Cmb4), textCleared ? QString() : QStringLiteral("my grade"));
    }

    void leadBronzeAfterTinAntimonyListsOneGrade() {
        Design design;
        refillGrades(design.form1, 0);
        // Family 0 leaves two entries and family 3 has one, so any leftover shows as a longer
        // list.
        refillGrades(design.form1, 3);
        QCOMPARE(design.form1.field(Form1Id::Cmb4).entries, QStringList{QStringLiteral("ZCuPb30")});
    }

    void woodThenLeadAntimony() {
        Design design;
        refillGrades(design.form1, 11);
        QVERIFY(design.form1.field(Form1Id::Cmb4).entries.isEmpty());
        QVERIFY(design.form1.text(Form1Id::Cmb4).isEmpty());
        // Family 1 clears the text itself, so it stays empty, and its two grades replace the empty
        // list.
        refillGrades(design.form1, 1);
        QCOMPARE(design.form1.field(Form1Id::Cmb4).entries.size(), 2);
        QVERIFY(design.form1.text(Form1Id::Cmb4).isEmpty());
    }

    void refillTouchesNothingElse() {
        Design design;
        Form1Fields& s = design.form1;
        s.setText(Form1Id::Textpp, QStringLiteral("25"));
        s.setText(Form1Id::Label11, QStringLiteral("verdict"));
        refillGrades(s, 2);
        QCOMPARE(s.text(Form1Id::Textpp), QStringLiteral("25"));
        QCOMPARE(s.text(Form1Id::Label11), QStringLiteral("verdict"));
        // Cmb3 still shows its starting caption, so refilling the grades must not write the chosen
        // family back into Cmb3.
        QCOMPARE(s.text(Form1Id::Cmb3), QStringLiteral("选择名称"));
    }
};

QTEST_APPLESS_MAIN(TestGradeRefill)
#include "test_grade_refill.moc"
